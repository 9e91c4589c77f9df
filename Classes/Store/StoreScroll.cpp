/*
 * Fills three scroll views from one table of store rows and shows one of them. initLayout makes
 * the views and the runner rows once; reloadUpgradeItems then counts the rows for each list,
 * empties the views and places rows from the top down, with bought or finished ones in a later
 * group. The static tests on store ids decide both the counts and the placing, so the two passes
 * must keep using the same ones.
 */
#include "Store/StoreScroll.h"

#include <vector>

#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/RunnersUpgItem.h"
#include "Services/BackEndParamHelper.h"
#include "Store/ExchangeItem.h"
#include "Store/GiftItem.h"
#include "Store/GoldItem.h"
#include "s2d/Layer.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Touch.h"

namespace {

constexpr const char* kFramePicture = "ui_shop_dikuang.png";
const s2d::Rect kFrameInsets(15, 15, 40, 40);
constexpr float kRowShare = 0.98f;
constexpr float kViewLeftShare = 0.01f;

// The rows measured for the spacing of the lists.
constexpr int kSampleExchangeId = 1;
constexpr int kSampleGiftId = 201;
constexpr int kSampleRunner = 1;

// Same numbers as StoreLayer::Tab, whose values arrive here as plain ints.
constexpr int kTabExchange = 0;
constexpr int kTabDiamonds = 1;
constexpr int kTabGifts = 2;
constexpr int kTrainingReserveId = 3;
constexpr int kDrumUpgradeId = 6;
constexpr int kVideoPackId = 101;
constexpr int kOnlinePackId = 106;
constexpr int kSuperValueGiftId = 205;
constexpr int kTopSoldierClass = 4;
constexpr int kTopDrumLevel = 2;

// A row that could not be made measures 0.
float heightOf(const s2d::Node* row) { return row != nullptr ? row->getContentSize().height : 0.0f; }

}  // namespace

StoreScroll* StoreScroll::createWithContentSize(const s2d::Size& size) { return s2d::create<StoreScroll>(size); }

bool StoreScroll::init(const s2d::Size& size) {
    if (!s2d::Node::init()) return false;
    // Has to precede initLayout, which derives the frame and the row size from it.
    setContentSize(size);
    initLayout();
    return true;
}

// Splits by range alone: 6 is an exchange row, 101 a diamonds row and 205 a gift. Ids of 200 and
// more all count as gifts.
int StoreScroll::tabOfStoreId(int id) {
    if (id < 100) return kTabExchange;
    if (id < 200) return kTabDiamonds;
    return kTabGifts;
}

// Only two rows can finish. The training row needs all three arms at class 4, so levels 4, 4 and 3
// keep it open; the drum row needs level 2. Any other id gives false.
bool StoreScroll::isExchangeFinished(int id) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    if (id == kTrainingReserveId) {
        for (SOLDIER_TYPES arm : {eSoldierType_Infantry, eSoldierType_Archer, eSoldierType_Cavalry}) {
            if (archive->getSoldierTrainLevel(arm) < kTopSoldierClass) return false;
        }
        return true;
    }
    return id == kDrumUpgradeId && archive->getDrumsLevel() >= kTopDrumLevel;
}

bool StoreScroll::isGiftOwned(int id) {
    // This bag never counts as owned, so its row keeps its place among the unowned gifts even
    // after a purchase.
    if (id == kSuperValueGiftId) return false;
    return GameArchiveManager::getInstance()->hasBoughtPackage(static_cast<GiftBagType>(id)) != 0;
}

// Pack 101 is never listed and pack 106 only when the back-end parameter allows it. Both the count
// and the placing ask here, so a left out pack leaves no gap.
bool StoreScroll::isPackPlaced(int id) {
    if (id == kVideoPackId) return false;
    if (id == kOnlinePackId) return BackEndParamHelper::getInstance()->getEnableYuanBaoInShop();
    return true;
}

s2d::ScrollView* StoreScroll::getScrollView(int tab) const {
    switch (tab) {
        case kTabExchange: return exchangeView_;
        case kTabDiamonds: return diamondsView_;
        case kTabGifts: return giftsView_;
        default: return nullptr;
    }
}

bool StoreScroll::isTouchOutsideList(s2d::Touch* touch) const { return ScreenToolkit::isTouchOutsideList(this, touch); }

void StoreScroll::initLayout() {
    const s2d::Size size = getContentSize();
    auto* frame = s2d::Scale9Sprite::createWithSpriteFrameName(kFramePicture, kFrameInsets);
    frame->setContentSize(size);
    frame->setPosition(size.width / 2, size.height / 2);
    addChild(frame);

    // With the 0.01 offset below, the views keep a margin of 1% of the width on both sides: 538
    // wide gives rows of 527.24 starting at 5.38.
    rowSize_ = s2d::Size(kRowShare * size.width, kRowShare * size.height);
    for (s2d::ScrollView** view : {&diamondsView_, &giftsView_, &exchangeView_}) {
        *view = s2d::ScrollView::create(rowSize_, s2d::Layer::create());
        (*view)->setDirection(s2d::ScrollView::Direction::VERTICAL);
        (*view)->setAnchorPoint(s2d::Vec2(0, 0));
        (*view)->setPosition(kViewLeftShare * size.width, 0);
        (*view)->setDelegate(this);
        (*view)->getContainer()->setPosition(0, 0);
        frame->addChild(*view);
    }

    const int runners = GamePlayData::getInstance()->getRunnersDataCount();
    // Made once and kept in runnerRows_, which holds them while a reload empties the views. The
    // other rows are made anew each time.
    for (int runner = 0; runner < runners; ++runner) {
        RunnersUpgItem* row = RunnersUpgItem::createWithContentWidth(runner, rowSize_.width);
        if (row == nullptr) continue;
        row->setAnchorPoint(s2d::Vec2(0, 1));
        runnerRows_.pushBack(row);
    }

    ScreenToolkit::addListTouchGuard(this);
    reloadUpgradeItems(kTabExchange);
}

void StoreScroll::reloadUpgradeItems(int tab) {
    const std::vector<StoreData> rows = GamePlayData::getInstance()->getStoreData();
    const float width = rowSize_.width;
    // These sample rows are only measured and never placed. The exchange height also spaces the
    // diamonds list, so GoldItem rows need that height to sit flush.
    const float he = heightOf(ExchangeItem::createWithContentWidth(kSampleExchangeId, width));
    const float hg = heightOf(GiftItem::createWithContentWidth(kSampleGiftId, width));
    const float hr = runnerRows_.empty() ? 0.0f
                     : heightOf(RunnersUpgItem::createWithContentWidth(
                           runnerRows_.size() > static_cast<size_t>(kSampleRunner) ? kSampleRunner : 0, width));

    int exchangeRows = 0;
    int finishedRows = 0;
    int packRows = 0;
    int giftRows = 0;
    for (const StoreData& row : rows) {
        const int list = tabOfStoreId(row.storeId);
        if (list == kTabExchange) {
            ++exchangeRows;
            finishedRows += isExchangeFinished(row.storeId) ? 1 : 0;
        } else if (list == kTabDiamonds) {
            packRows += isPackPlaced(row.storeId) ? 1 : 0;
        } else {
            // Owned bags count too, since they are placed further down and not dropped.
            ++giftRows;
        }
    }
    const int runners = static_cast<int>(runnerRows_.size());
    // Every row of the exchange list fits, whatever the runner rows' own height.
    const float exchangeHeight = static_cast<float>(exchangeRows) * he + static_cast<float>(runners) * hr;
    const float diamondsHeight = static_cast<float>(packRows) * he;
    const float giftsHeight = static_cast<float>(giftRows) * hg;

    // Must come before the placing: the runner rows are still children from the last reload and
    // are about to be added again.
    for (s2d::ScrollView* view : {diamondsView_, giftsView_, exchangeView_}) view->getContainer()->removeAllChildren();

    const float x = rowSize_.width / 2;
    // y is the row's top edge, measured from the container's bottom. The callers advance their
    // counter in the argument, so a null row still uses up its place and leaves a gap.
    auto place = [x](s2d::ScrollView* view, s2d::Node* row, float y) {
        if (row == nullptr) return;
        row->setAnchorPoint(s2d::Vec2(0.5f, 1));
        row->setPosition(x, y);
        view->getContainer()->addChild(row);
    };
    int exchangeAt = 0;
    int packAt = 0;
    int giftAt = 0;
    for (const StoreData& row : rows) {
        const int id = row.storeId;
        switch (tabOfStoreId(id)) {
            case kTabExchange:
                // Skipped without advancing exchangeAt, so the open rows close up; the last loop
                // places the finished ones.
                if (isExchangeFinished(id)) break;
                place(exchangeView_, ExchangeItem::createWithContentWidth(id, width), exchangeHeight - exchangeAt++ * he);
                break;
            case kTabDiamonds:
                if (!isPackPlaced(id)) break;
                place(diamondsView_, GoldItem::createWithContentWidth(id, width), diamondsHeight - packAt++ * he);
                break;
            default:
                if (isGiftOwned(id)) break;
                place(giftsView_, GiftItem::createWithContentWidth(id, width), giftsHeight - giftAt++ * hg);
                break;
        }
    }
    // Goes on with the same giftAt, so owned bags follow directly after the unowned ones.
    for (const StoreData& row : rows) {
        if (tabOfStoreId(row.storeId) != kTabGifts || !isGiftOwned(row.storeId)) continue;
        place(giftsView_, GiftItem::createWithContentWidth(row.storeId, width), giftsHeight - giftAt++ * hg);
    }
    // Five exchange rows of 100, one of them finished, and three runners of 120 make the list 860
    // high. The open rows take 860 down to 460, the runners start at 460 and end at 100, and the
    // finished row fills the last 100 down to 0.
    const float runnersTop = exchangeHeight - static_cast<float>(exchangeRows - finishedRows) * he;
    for (int j = 0; j < runners; ++j) place(exchangeView_, runnerRows_.at(j), runnersTop - static_cast<float>(j) * hr);
    const float finishedTop = runnersTop - static_cast<float>(runners) * hr;
    int finishedAt = 0;
    for (const StoreData& row : rows) {
        if (tabOfStoreId(row.storeId) != kTabExchange || !isExchangeFinished(row.storeId)) continue;
        place(exchangeView_, ExchangeItem::createWithContentWidth(row.storeId, width),
              finishedTop - static_cast<float>(finishedAt++) * he);
    }

    // In tab order, because the loop below indexes it by tab.
    const float heights[] = {exchangeHeight, diamondsHeight, giftsHeight};
    for (int t = kTabExchange; t <= kTabGifts; ++t) {
        s2d::ScrollView* view = getScrollView(t);
        view->setVisible(t == tab);
        // Hidden views keep their old size and offset, so a view must be brought up through this
        // method and not just by making it visible. A tab outside 0 to 2 hides all three.
        if (t != tab) continue;
        const s2d::Size viewSize = view->getViewSize();
        view->getContainer()->setContentSize(s2d::Size(viewSize.width, heights[t]));
        view->setContentSize(view->getContainer()->getContentSize());
        // Lines the content's top up with the view's top, once the new size is set. In a view 600
        // high, content of 860 gets the offset -260 and content of 400 gets 200, which keeps a
        // short list at the top.
        view->setContentOffset(s2d::Vec2(0, viewSize.height - heights[t]), false);
    }
}
