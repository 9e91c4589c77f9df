#pragma once
#include <array>

#include "s2d/Node.h"
#include "s2d/Sprite.h"

// A row of five star slots, the first n lit: a harem lady's star level.
class IntimacyStar : public s2d::Node {
public:
    static IntimacyStar* create();
    bool init() override;

    void updateStarNum(int stars);
    int getShownStarNum() const;
    std::string getTypeName() const override { return "IntimacyStar"; }

private:
    std::array<s2d::Sprite*, 5> litStars_{};
};
