#include "Services/MoreGameLayer.h"

MoreGameLayer* MoreGameLayer::create(MoreGameLayerDelegate* delegate) { return s2d::create<MoreGameLayer>(delegate); }

bool MoreGameLayer::init(MoreGameLayerDelegate* delegate) {
    delegate_ = delegate;
    return StandInPopupLayer::init();
}
