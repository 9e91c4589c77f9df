/*
 * Keeps the generals list in step with the archive by replacing all its rows rather than editing
 * them. initLayout() builds the list once and then subscribes to city captures, court steps and a
 * refresh notification; each of these handlers leads to reloadUpgradeItems() when its condition
 * holds. A reload recomputes the red dot, discards the old rows and creates new ones from the
 * archive's present state. A captured city also writes to the archive first, giving a level to one
 * general not yet recruited, and that level is what the red dot test looks for.
 */
#include "Generals/GeneralUpgradeScroll.h"

#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/CourtManager.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Generals/GeneralUpgradeItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kDecoration = "ui_trophy_sfx.png";
constexpr int kTutorialOver = 25;

GENERAL_TYPES generalOf(int id) { return static_cast<GENERAL_TYPES>(id); }

}  // namespace

GeneralUpgradeScroll* GeneralUpgradeScroll::createWithContentSize(const s2d::Size& size) {
    return s2d::create<GeneralUpgradeScroll>(size);
}

bool GeneralUpgradeScroll::init(const s2d::Size& size) {
    if (!s2d::Node::init()) return false;
    // The size must be set before initLayout(), which reads it back to dimension the scroll view.
    setContentSize(size);
    initLayout();
    return true;
}

GeneralUpgradeScroll::~GeneralUpgradeScroll() {
    // Undoes the three registrations made in initLayout(). An observer added there needs its
    // removal here, or its source would go on calling a destroyed list.
    GameArchiveManager::getInstance()->removeOccupyACityObserver(this);
    CourtManager::getInstance()->removeCourtStepObserver(this);
    s2d::NotificationCenter::getInstance()->removeAllObservers(this);
}

void GeneralUpgradeScroll::initLayout() {
    // The content layer and scroll view have to exist before the first reload, which takes the row
    // width from one and fills the other.
    content_ = s2d::Layer::create();
    scrollView_ = ScreenToolkit::addVerticalList(this, getContentSize(), this, content_);
    ScreenToolkit::addWidthFittedPicture(this, kDecoration);

    reloadUpgradeItems();
    ScreenToolkit::addListTouchGuard(this);

    GameArchiveManager::getInstance()->addOccupyACityObserver(this);
    CourtManager::getInstance()->addCourtStepObserver(this);
    s2d::NotificationCenter::getInstance()->addObserver(this, &GeneralUpgradeScroll::onGeneralInfo,
                                                        kRefreshGeneralInfoNotification);
}

bool GeneralUpgradeScroll::isListed(GENERAL_TYPES general) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    return archive->isGeneralBuy(general) != 0 || archive->getGeneralHasDebrisNumber(general) > 0;
}

bool GeneralUpgradeScroll::hasGeneralToRecruit() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    for (int id = 0; id < kGeneralCount; ++id) {
        // Fragments are not consulted. A general not recruited with stored level 7 turns the dot
        // on, while one with level 0 does not, however many fragments he has.
        if (archive->isGeneralBuy(generalOf(id)) == 0 && archive->getGeneralLevel(generalOf(id)) > 0) return true;
    }
    return false;
}

void GeneralUpgradeScroll::reloadUpgradeItems() {
    updateIsAllUnlockGeneralBuy();
    // The old rows go at the end of the frame, so a row whose own callback led to this reload is
    // not destroyed while still running.
    ScreenToolkit::removeChildrenAtFrameEnd(content_);

    // Rows are placed by their own heights, whatever frame each general's currency gives.
    const float width = content_->getContentSize().width;
    std::vector<s2d::Node*> rows;
    for (int id = 0; id < kGeneralCount; ++id) {
        if (isListed(generalOf(id))) rows.push_back(GeneralUpgradeItem::create(id, width));
    }
    ScreenToolkit::fillList(scrollView_, rows, width, kScrollBackDuration);
}

std::vector<GeneralUpgradeItem*> GeneralUpgradeScroll::getRows() const {
    std::vector<GeneralUpgradeItem*> rows;
    for (s2d::Node* child : content_->getChildren()) {
        // Children of another type give null from the cast and are skipped.
        if (auto* row = dynamic_cast<GeneralUpgradeItem*>(child)) rows.push_back(row);
    }
    return rows;
}

void GeneralUpgradeScroll::updateIsAllUnlockGeneralBuy() {
    // Posts false as well as true, so the same call also clears a dot that no longer applies.
    ScreenToolkit::postRedDot(kRedDotNotification, hasGeneralToRecruit());
}

void GeneralUpgradeScroll::onGeneralInfo(s2d::Ref*) { reloadUpgradeItems(); }

void GeneralUpgradeScroll::onOccupyACityUpdated(int, int, bool takenByPlayer) {
    if (!takenByPlayer) return;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // Candidates come in the order of the overview data, which decides who is first; the list's id
    // order plays no part.
    for (const MyGeneralOverviewData& general : GeneralDataHelper::getInstance()->getAllMyGeneralOverviewData()) {
        const GENERAL_TYPES id = generalOf(general.generalId);
        // Passes over generals without fragments and those already recruited. The stored level is
        // not tested, so the next capture picks the same general again while he still qualifies.
        if (archive->getGeneralHasDebrisNumber(id) <= 0 || archive->isGeneralBuy(id) != 0) continue;
        // The level becomes the current stage id: a capture in stage 12 stores 12.
        archive->setGeneralLevel(id, archive->getCurrentStageID());
        reloadUpgradeItems();
        // The reload has already posted a dot based on stored levels. This post turns it on
        // whatever level was stored, even 0.
        ScreenToolkit::postRedDot(kRedDotNotification, true);
        // One capture levels one general at most.
        return;
    }
}

void GeneralUpgradeScroll::onCourtStepChanged(int step) {
    if (step == kRebuildCourtStep) reloadUpgradeItems();
}

void GeneralUpgradeScroll::onEnter() {
    s2d::Node::onEnter();
    // Scrolling stays off up to count 25 and is allowed from 26. The count is read on entry, so
    // passing 25 while the list is showing takes effect here the next time it enters.
    scrollView_->setTouchEnabled(GameArchiveManager::getInstance()->getTutorialCount() > kTutorialOver);
    updateIsAllUnlockGeneralBuy();
}
