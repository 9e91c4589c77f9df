/*
 * Builds a popup whose height follows the number of rows on offer, with the rows in a vertical
 * scroll view. The two online switches are read once at the start, so the row count, the panel's
 * height and the rows added all agree. rows_ keeps the rows in display order and also serves as
 * the counter for placing them. onEnter plays the opening animation once.
 */
#include "Store/FreeGoldLayer.h"

#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Services/BackEndParamHelper.h"
#include "Store/FreeGoldItem.h"
#include "s2d/Director.h"
#include "s2d/Menu.h"
#include "s2d/Scale9Sprite.h"

namespace {
const s2d::Rect kPanelInsets(299, 100, 1, 70);
// Panel height given to each row, 164. Three rows make a panel of 492 + 86 + 22 = 600, and a
// single row one of 272.
constexpr float kRowBand = 492.0f / 3.0f;
constexpr float kTopMargin = 86;
constexpr float kMargin = 22;
}  // namespace

FreeGoldLayer* FreeGoldLayer::create() { return s2d::create<FreeGoldLayer>(); }

bool FreeGoldLayer::init() {
    if (!s2d::Layer::init()) return false;
    initFreeLayer();
    return true;
}

void FreeGoldLayer::initFreeLayer() {
    BackEndParamHelper* params = BackEndParamHelper::getInstance();
    const bool rate = params->isRateEnabled();
    const bool share = params->getEnableShare();
    const int rows = 1 + (rate ? 1 : 0) + (share ? 1 : 0);

    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    panel_ = s2d::Scale9Sprite::createWithSpriteFrameName("ui_libao_freeGold.png", kPanelInsets);
    const float panelWidth = panel_->getContentSize().width;
    panel_->setContentSize(s2d::Size(panelWidth, rows * kRowBand + kTopMargin + kMargin));
    panel_->setPosition(window.width / 2, window.height / 2);
    // At scale 0 the panel cannot be seen until onEnter passes it to PopInPanel.
    panel_->setScale(0);
    addChild(panel_);
    const s2d::Size ps = panel_->getContentSize();

    const s2d::Size viewSize(ps.width - 2 * kMargin, ps.height - kTopMargin - kMargin);
    scrollView_ = s2d::ScrollView::create(viewSize);
    scrollView_->setAnchorPoint(s2d::Vec2(0, 0));
    scrollView_->setPosition(kMargin, kMargin);
    scrollView_->setDirection(s2d::ScrollView::Direction::VERTICAL);
    scrollView_->setDelegate(this);
    panel_->addChild(scrollView_);

    // This row is made only to measure its height and is not added to the list. The height is
    // needed before the loop, because rows are placed downwards from the top of the whole list.
    const float rowHeight = FreeGoldItem::createWithContentWidth(FreeGoldItem::kVideo, viewSize.width)->getContentSize().height;
    const float listHeight = rows * rowHeight;
    s2d::Node* container = scrollView_->getContainer();
    for (int kind : {FreeGoldItem::kVideo, FreeGoldItem::kShare, FreeGoldItem::kRate}) {
        if (kind == FreeGoldItem::kShare && !share) continue;
        if (kind == FreeGoldItem::kRate && !rate) continue;
        auto* row = FreeGoldItem::createWithContentWidth(kind, viewSize.width);
        row->setAnchorPoint(s2d::Vec2(0, 1));
        // With the anchor at its top left, a row hangs down from this point. For three rows of 150
        // the tops are at 450, 300 and 150. rows_.size() must still be the number of earlier rows
        // here, so the push_back comes afterwards.
        row->setPosition(0, listHeight - static_cast<float>(rows_.size()) * rowHeight);
        container->addChild(row);
        rows_.push_back(row);
    }
    container->setContentSize(s2d::Size(container->getContentSize().width, listHeight));
    scrollView_->setContentSize(container->getContentSize());
    // Lines up the top of the list with the top of the view, as y grows upwards. A list of 450 in
    // a view of 492 is moved up by 42; one taller than the view would get a negative offset and
    // start at its first row.
    scrollView_->setContentOffset(s2d::Vec2(0, viewSize.height - listHeight));

    auto* close = ScreenToolkit::pictureItem("ui_czc_guanbi.png", [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    close->setPosition(ps.width - close->getContentSize().width * 0.45f, ps.height - 20);
    auto* menu = s2d::Menu::create({close});
    menu->setPosition(0, 0);
    panel_->addChild(menu);
}

void FreeGoldLayer::onEnter() {
    s2d::Layer::onEnter();
    // Entering the scene again leaves the open panel as it is.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void FreeGoldLayer::toggleCloseButton(s2d::Ref*) { SceneManager::getInstance()->popLayer(this); }

// The layer is the scroll view's delegate and must implement both callbacks, but it has nothing to
// update when the list moves.
void FreeGoldLayer::scrollViewDidScroll(s2d::ScrollView*) {}

void FreeGoldLayer::scrollViewDidZoom(s2d::ScrollView*) {}
