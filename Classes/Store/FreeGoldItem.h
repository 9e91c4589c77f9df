#pragma once
#include "s2d/Node.h"

namespace s2d {
class MenuItemSprite;
}

// One way to earn free diamonds in the free-diamond list: 0 video, 1 share, 2 rate.
class FreeGoldItem : public s2d::Node {
public:
    static constexpr int kVideo = 0;
    static constexpr int kShare = 1;
    static constexpr int kRate = 2;

    static FreeGoldItem* createWithContentWidth(int kind, float width);
    bool init(int kind, float width);

    void initLayout();
    // The row offers nothing to touch yet.
    void toggleButton(s2d::Ref* sender);
    // The reward of a finished share: 5 diamonds; the share row also goes out of offer for today.
    void shareSuccess(bool succeeded);

    int getKind() const { return kind_; }
    s2d::MenuItemSprite* getButton() const { return button_; }
    std::string getTypeName() const override { return "FreeGoldItem"; }
    std::string describeContent() const override { return "kind=" + std::to_string(kind_); }

private:
    int kind_ = kVideo;
    s2d::MenuItemSprite* button_ = nullptr;
};
