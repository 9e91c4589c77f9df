/*
 * Builds the store popup and switches its tabs. init settles the tab and initStoreLayer makes the
 * panel, the tab buttons and the list; changeItemSelect then marks one button and has the list
 * rebuilt for that tab. Taps on the tab buttons go through the same method, so the button looks,
 * tab_ and the visible list change together.
 */
#include "Store/StoreLayer.h"

#include <algorithm>

#include "Common/GameScale.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Store/StoreScroll.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/Scale9Sprite.h"

namespace {

constexpr const char* kPanelPicture = "ui_shop_bj.png";
const s2d::Rect kPanelInsets(290, 80, 2, 43);
constexpr float kPanelHeight = 840;
const s2d::Color4B kBackdrop(0, 0, 0, 150);
constexpr const char* kClosePicture = "ui_czc_guanbi.png";

struct TabButton {
    const char* normal;
    const char* selected;
    float x;
};
// Indexed by the Tab values, so the rows must keep the order exchange, diamonds, gifts.
constexpr TabButton kTabButtons[StoreLayer::kTabCount] = {
    {"ui_shop_button_tab_exchangeN.png", "ui_shop_button_tab_exchangeP.png", 123},
    {"ui_shop_button_yuanbao_tabN.png", "ui_shop_button_yuanbao_tabP.png", 298},
    {"ui_shop_button_tab_presentN.png", "ui_shop_button_tab_presentP.png", 473},
};
constexpr float kTabTopMargin = 102;
const s2d::Size kListSize(538, 652);
// The buttons lie above the list, so the list's outside-touch filter never hides them.
constexpr int kListZOrder = 0;
constexpr int kButtonsZOrder = 1;

}  // namespace

StoreLayer* StoreLayer::create(int tab) { return s2d::create<StoreLayer>(tab); }

bool StoreLayer::init(int tab) {
    if (!s2d::Layer::init()) return false;
    // An unknown tab is replaced here, since changeItemSelect would ignore it and leave no list
    // chosen by the caller.
    tab_ = tab >= kTabExchange && tab < kTabCount ? tab : kTabExchange;
    initStoreLayer();
    return true;
}

void StoreLayer::initStoreLayer() {
    addChild(s2d::LayerColor::create(kBackdrop));

    panel_ = ScreenToolkit::addPopupPanel(this, kPanelPicture, kPanelInsets, kPanelHeight);
    const s2d::Size panel = panel_->getContentSize();

    std::vector<s2d::MenuItem*> buttons;
    float tabY = 0;
    float tabHeight = 0;
    for (int tab = 0; tab < kTabCount; ++tab) {
        const TabButton& look = kTabButtons[tab];
        tabs_[tab] = ScreenToolkit::pictureItem(look.normal, look.selected,
                                                [this](s2d::Ref* sender) { toggleMainButton(sender); });
        // The exchange tab is the first pass of the loop, so its height fixes tabY before any
        // button is placed; the other two share that line.
        if (tab == kTabExchange) {
            tabHeight = tabs_[tab]->getContentSize().height;
            tabY = panel.height - kTabTopMargin - tabHeight / 2;
        }
        tabs_[tab]->setPosition(look.x, tabY);
        buttons.push_back(tabs_[tab]);
    }
    auto* close = ScreenToolkit::pictureItem(kClosePicture, kClosePicture,
                                             [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    // The centre lies 0.45 of the button's width inside the right edge, so a button 60 wide sticks
    // out by 3.
    close->setPosition(panel.width - 0.45f * close->getContentSize().width, panel.height - 20);
    buttons.push_back(close);
    auto* menu = s2d::Menu::createWithArray(buttons);
    menu->setPosition(0, 0);
    panel_->addChild(menu, kButtonsZOrder);

    list_ = StoreScroll::createWithContentSize(kListSize);
    list_->setAnchorPoint(s2d::Vec2(0.5f, 1));
    // The list hangs from the lower edge of the tabs. With a panel 840 high and tabs 80 high, tabY
    // is 840 - 102 - 40 = 698 and the list's top 658, which leaves 6 below its 652.
    list_->setPosition(panel.width / 2, tabY - tabHeight / 2);
    panel_->addChild(list_, kListZOrder);

    // Shrinks the panel when the layer is too low for it: a layer 756 high and a panel 840 high
    // give at most 0.9.
    popInScale_ = std::min(g_IMAGE_SCALE, getContentSize().height / panel.height);
    // Needs tabs_ and list_, so it ends the build. StoreScroll has already loaded its exchange
    // list by now; this call brings up the requested tab.
    changeItemSelect(tab_);
}

void StoreLayer::onEnter() {
    s2d::Layer::onEnter();
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_, popInScale_);
}

void StoreLayer::changeItemSelect(int tab) {
    // Unlike init, a bad tab is ignored here and the current one stays. Passing the current tab is
    // not a no-op: it rebuilds the list and returns it to its top.
    if (tab < kTabExchange || tab >= kTabCount) return;
    tab_ = tab;
    for (int t = 0; t < kTabCount; ++t) {
        if (t == tab) {
            tabs_[t]->selected();
        } else {
            tabs_[t]->unselected();
        }
    }
    list_->reloadUpgradeItems(tab);
}

void StoreLayer::toggleMainButton(s2d::Ref* sender) {
    ScreenToolkit::playTap();
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (sender == tabs_[tab]) changeItemSelect(tab);
    }
}

void StoreLayer::toggleCloseButton(s2d::Ref*) { SceneManager::getInstance()->popLayer(this); }
