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
    setContentSize(size);
    initLayout();
    return true;
}

GeneralUpgradeScroll::~GeneralUpgradeScroll() {
    GameArchiveManager::getInstance()->removeOccupyACityObserver(this);
    CourtManager::getInstance()->removeCourtStepObserver(this);
    s2d::NotificationCenter::getInstance()->removeAllObservers(this);
}

void GeneralUpgradeScroll::initLayout() {
    const s2d::Size size = getContentSize();
    scrollView_ = s2d::ScrollView::create(size);
    scrollView_->setAnchorPoint(s2d::Vec2::ANCHOR_BOTTOM_LEFT);
    scrollView_->setPosition(0, 0);
    scrollView_->setDirection(s2d::ScrollView::Direction::VERTICAL);
    scrollView_->setDelegate(this);
    addChild(scrollView_);

    content_ = s2d::Layer::create();
    content_->setAnchorPoint(s2d::Vec2::ANCHOR_BOTTOM_LEFT);
    content_->setPosition(0, 0);
    scrollView_->setContainer(content_);

    s2d::Sprite* decoration = ScreenToolkit::frameSprite(kDecoration);
    decoration->setAnchorPoint(s2d::Vec2(0.5f, 0));
    decoration->setPosition(0.5f * size.width, 0);
    const float width = decoration->getContentSize().width;
    if (width > 0) decoration->setScale(size.width / width);
    addChild(decoration);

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
        if (archive->isGeneralBuy(generalOf(id)) == 0 && archive->getGeneralLevel(generalOf(id)) > 0) return true;
    }
    return false;
}

void GeneralUpgradeScroll::reloadUpgradeItems() {
    updateIsAllUnlockGeneralBuy();
    ScreenToolkit::removeChildrenAtFrameEnd(content_);

    // Rows are placed by their own heights, whatever frame each general's currency gives.
    const float width = content_->getContentSize().width;
    std::vector<GeneralUpgradeItem*> rows;
    float total = 0;
    for (int id = 0; id < kGeneralCount; ++id) {
        if (!isListed(generalOf(id))) continue;
        GeneralUpgradeItem* row = GeneralUpgradeItem::create(id, width);
        if (row == nullptr) continue;
        rows.push_back(row);
        total += row->getContentSize().height;
    }
    float top = total;
    for (GeneralUpgradeItem* row : rows) {
        row->setAnchorPoint(s2d::Vec2(0, 1));
        row->setPosition(0, top);
        content_->addChild(row);
        top -= row->getContentSize().height;
    }
    scrollView_->setContentSize(s2d::Size(width, total));
    scrollView_->setContentOffsetInDuration(s2d::Vec2(0, scrollView_->getViewSize().height - total),
                                            kScrollBackDuration);
}

std::vector<GeneralUpgradeItem*> GeneralUpgradeScroll::getRows() const {
    std::vector<GeneralUpgradeItem*> rows;
    for (s2d::Node* child : content_->getChildren()) {
        if (auto* row = dynamic_cast<GeneralUpgradeItem*>(child)) rows.push_back(row);
    }
    return rows;
}

void GeneralUpgradeScroll::updateIsAllUnlockGeneralBuy() {
    ScreenToolkit::postRedDot(kRedDotNotification, hasGeneralToRecruit());
}

void GeneralUpgradeScroll::onGeneralInfo(s2d::Ref*) { reloadUpgradeItems(); }

void GeneralUpgradeScroll::onOccupyACityUpdated(int, int, bool takenByPlayer) {
    if (!takenByPlayer) return;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    for (const MyGeneralOverviewData& general : GeneralDataHelper::getInstance()->getAllMyGeneralOverviewData()) {
        const GENERAL_TYPES id = generalOf(general.generalId);
        if (archive->getGeneralHasDebrisNumber(id) <= 0 || archive->isGeneralBuy(id) != 0) continue;
        archive->setGeneralLevel(id, archive->getCurrentStageID());
        reloadUpgradeItems();
        ScreenToolkit::postRedDot(kRedDotNotification, true);
        return;
    }
}

void GeneralUpgradeScroll::onCourtStepChanged(int step) {
    if (step == kRebuildCourtStep) reloadUpgradeItems();
}

void GeneralUpgradeScroll::onEnter() {
    s2d::Node::onEnter();
    scrollView_->setTouchEnabled(GameArchiveManager::getInstance()->getTutorialCount() > kTutorialOver);
    updateIsAllUnlockGeneralBuy();
}
