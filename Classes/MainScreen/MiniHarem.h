#pragma once
#include "Common/GameTypes.h"
#include "Common/HaremDataProtocol.h"
#include "s2d/Node.h"
#include "s2d/Sprite.h"

class IntimacyStar;

// A small animated figure of an owned lady on the upper harem stage, with her star row and, now
// and then, a speech bubble.
class MiniHarem : public s2d::Node, public HaremDataProtocol {
public:
    static MiniHarem* create(HaremType lady);
    ~MiniHarem() override;
    bool init(HaremType lady);

    virtual HaremType getHaremType() const { return lady_; }
    virtual void setHaremType(HaremType lady) { lady_ = lady; }
    void onHaremDataUpdate() override;
    void onHaremHave(HaremType, bool) override {}

    void showRandomDialog();
    void hideRandomDialog();
    bool getDialogShowEnable() const { return dialogShowEnable_; }
    s2d::Sprite* getFigure() const { return figure_; }
    IntimacyStar* getStars() const { return stars_; }
    std::string getTypeName() const override { return "MiniHarem"; }

    static constexpr const char* kDialogName = "Dialog";

private:
    HaremType lady_ = eHaremType_None;
    s2d::Sprite* figure_ = nullptr;
    IntimacyStar* stars_ = nullptr;
    bool dialogShowEnable_ = false;
};
