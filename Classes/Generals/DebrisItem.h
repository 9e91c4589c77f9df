#pragma once
#include "Common/SceneManager.h"
#include "s2d/Node.h"

namespace s2d {
class Sprite;
}

// One city of the fragment popup's list: the fragments its first occupation grants, and a stamp
// once they were granted.
class DebrisItem : public s2d::Node {
public:
    static DebrisItem* createWithContentWidth(int index, const GENERALDEBRISDATA& data, float width);
    bool init(int index, const GENERALDEBRISDATA& data, float width);
    void initLayout();

    int getIndex() const { return index_; }
    s2d::Sprite* getStamp() const { return stamp_; }
    std::string getTypeName() const override { return "DebrisItem"; }

private:
    int index_ = 0;
    GENERALDEBRISDATA data_;
    s2d::Sprite* stamp_ = nullptr;
};
