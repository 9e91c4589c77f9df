#pragma once
#include "Services/MoreGameLayerDelegate.h"

// Keeps whether a more-games page is on show.
class MoreGameHelper : public MoreGameLayerDelegate {
public:
    static MoreGameHelper* getInstance();
    void showMoreGame() {}
    void onMoreGameClosed() override { showing_ = false; }
    bool isShowing() const { return showing_; }

private:
    MoreGameHelper() = default;
    bool showing_ = false;
};
