/*
 * Builds every court row once, then picks and stacks the ones to show each time the court changes.
 * The full set stays in rows_, indexed by minister, while shown_ holds the current selection from
 * top to bottom. A reload lists the ruler, the summoned ministers with paid ones slotted in
 * between, and last one minister still to be summoned. An unlock notification and a court level
 * change both trigger it and differ only in where the list is scrolled afterwards.
 */
#include "MainScreen/OfficeUpgradeScroll.h"

#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/MinisterUpgItem.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kDecoration = "ui_trophy_sfx.png";
// Paid ministers must be the last four records: with 28 records, 28 - 4 = 24 ends the ordinary
// range exactly where the paid one begins.
constexpr int kFirstPaidMinister = 24;
constexpr int kOrdinaryRow = 1;
constexpr int kPaidMinisterCount = 4;
// The ordinary minister after which each paid minister 24 to 27 is shown.
constexpr int kPaidAfter[kPaidMinisterCount] = {3, 7, 11, 16};

}  // namespace

OfficeUpgradeScroll* OfficeUpgradeScroll::createWithContentSize(const s2d::Size& size) {
    return s2d::create<OfficeUpgradeScroll>(size);
}

bool OfficeUpgradeScroll::init(const s2d::Size& size) {
    if (!s2d::Node::init()) return false;
    // The size has to be set before initLayout, which reads it back for the list and the row
    // width.
    setContentSize(size);
    initLayout();
    return true;
}

OfficeUpgradeScroll::~OfficeUpgradeScroll() {
    // Undoes both registrations made at the end of initLayout, so neither source keeps a pointer
    // to a destroyed list.
    s2d::NotificationCenter::getInstance()->removeAllObservers(this);
    CourtManager::getInstance()->removeCourtLevelObserver(this);
}

void OfficeUpgradeScroll::initLayout() {
    const s2d::Size size = getContentSize();
    container_ = s2d::Layer::create();
    scrollView_ = ScreenToolkit::addVerticalList(this, size, this, container_);
    s2d::log("OfficeUpgradeScroll: the court list bounces at its ends: %s", scrollView_->isBounceable() ? "yes" : "no");

    const int count = GamePlayData::getInstance()->getMinisterDataCount();
    for (int i = 0; i < count; ++i) {
        MinisterUpgItem* row = MinisterUpgItem::createWithContentWidth(i, size.width);
        if (row == nullptr) continue;
        row->setAnchorPoint(s2d::Vec2(0, 1));
        rows_.emplace_back(row);
    }
    // Every ruler, ordinary and paid row of one width is as high as the first of its kind.
    auto heightOf = [this](int index) {
        // Gives 0 for a row that doesn't exist, so a short minister table isn't read past its end.
        return index < static_cast<int>(rows_.size()) ? rows_[index]->getContentSize().height : 0.0f;
    };
    rulerHeight_ = heightOf(0);
    rowHeight_ = heightOf(kOrdinaryRow);
    paidHeight_ = heightOf(kFirstPaidMinister);

    ScreenToolkit::addWidthFittedPicture(this, kDecoration);

    // Needs the finished rows_ and the scroll view, so it comes after both; 0 opens the list at
    // its top.
    reloadUpgradeItems(0);
    ScreenToolkit::addListTouchGuard(this);
    s2d::NotificationCenter::getInstance()->addObserver(this, &OfficeUpgradeScroll::onReceivedMinisterUnlcoked,
                                                        MinisterUpgItem::kUnlockedNotification);
    CourtManager::getInstance()->addCourtLevelObserver(this);
}

void OfficeUpgradeScroll::reloadUpgradeItems(int where) {
    shown_.clear();
    // Only detaches the rows; rows_ still holds them, and the chosen ones are added again below.
    container_->removeAllChildren();
    const int count = static_cast<int>(rows_.size());
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    int n = 0;
    int p = 0;
    const int ordinaryEnd = count - kPaidMinisterCount;
    std::vector<bool> listed(count, false);
    auto append = [&](int index) {
        // Refuses an index out of range or already listed, so no row is added twice; the result
        // lets the callers count real additions only.
        if (index < 0 || index >= count || listed[index]) return false;
        listed[index] = true;
        shown_.push_back(rows_[index]);
        return true;
    };
    for (int i = 0; i < ordinaryEnd; ++i) {
        // The ruler is listed whatever its level; other rows in this pass need a level above 0.
        if (i != 0 && archive->getMinisterLevel(i) <= 0) continue;
        if (append(i)) ++n;
        for (int k = 0; k < kPaidMinisterCount; ++k) {
            // A paid minister appears once the ordinary one before it is summoned, whatever its
            // own level. With 1, 2 and 3 summoned, the list becomes 0, 1, 2, 3, 24 and then
            // candidate 4.
            if (kPaidAfter[k] == i && append(kFirstPaidMinister + k)) ++p;
        }
    }
    // The next candidate: the lowest ordinary minister not summoned and not shown (with a gap in
    // the summoned ones, "row n" would repeat a shown row).
    for (int i = 1; i < ordinaryEnd && n + p < count; ++i) {
        if (archive->getMinisterLevel(i) <= 0 && !listed[i]) {
            if (append(i)) ++n;
            // One candidate is enough. With 1 and 3 summoned it is 2, placed last: 0, 1, 3, 24, 2.
            break;
        }
    }

    // The total is needed first because y grows upwards while rows are laid from the top. Heights
    // 200, 100 and 100 give 400, with row tops at 400, 200 and 100.
    float height = 0;
    for (const auto& row : shown_) height += row->getContentSize().height;
    float y = 0;
    for (const auto& row : shown_) {
        row->setAnchorPoint(s2d::Vec2(0, 1));
        row->setPosition(0, height - y);
        y += row->getContentSize().height;
        container_->addChild(row.get());
    }
    const float width = scrollView_->getViewSize().width;
    container_->setContentSize(s2d::Size(width, y));
    scrollView_->setContentSize(container_->getContentSize());
    if (where == 0) {
        // Lines up the top edges: a view of 300 over content of 400 gives -100. Content shorter
        // than the view gets a positive offset and still starts at the top.
        scrollView_->setContentOffset(s2d::Vec2(0, scrollView_->getViewSize().height - y), false);
    } else {
        // Offset 0 shows the bottom end, where the next candidate stands.
        scrollView_->setContentOffset(s2d::Vec2(0, 0), false);
    }
}

void OfficeUpgradeScroll::onReceivedMinisterUnlcoked(s2d::Ref*) { reloadUpgradeItems(1); }

void OfficeUpgradeScroll::onCourtLevelChanged(int) { reloadUpgradeItems(0); }

std::vector<int> OfficeUpgradeScroll::getShownMinisterIds() const {
    std::vector<int> ids;
    for (const auto& row : shown_) ids.push_back(row->getMinisterID());
    return ids;
}

// Looks in the full set, so it also finds rows that aren't currently shown; an index out of range
// gives null.
MinisterUpgItem* OfficeUpgradeScroll::getRow(int ministerIndex) const {
    if (ministerIndex < 0 || ministerIndex >= static_cast<int>(rows_.size())) return nullptr;
    return rows_[ministerIndex].get();
}

// Yields text such as "rows=0,1,24", in display order, or just "rows=" when nothing is shown.
std::string OfficeUpgradeScroll::describeContent() const {
    std::string text = "rows=";
    for (size_t i = 0; i < shown_.size(); ++i) text += (i > 0 ? "," : "") + std::to_string(shown_[i]->getMinisterID());
    return text;
}
