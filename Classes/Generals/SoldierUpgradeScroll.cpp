/*
 * Fills a scrolling list with freshly created rows and replaces them all at once when a technology
 * unlocks or a soldier arm reports an update. Those notices all end in reloadUpgradeItems, which
 * also makes this object the delegate of the new soldier rows, so that the next report can arrive.
 * No pointers to single rows are kept; the getters find them among the content's children by type.
 * The tutorial notification takes a separate path, which measures one soldier row's button and
 * puts a spotlight on the parent node.
 */
#include "Generals/SoldierUpgradeScroll.h"

#include "Common/ScreenToolkit.h"
#include "Common/ShieldLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/CourtManager.h"
#include "Generals/ArcherUpgItem.h"
#include "Generals/CavalryUpgItem.h"
#include "Generals/InfantryUpgItem.h"
#include "Generals/StateTechnologyItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kDecoration = "ui_trophy_sfx.png";
constexpr int kArcherSpotlightStep = 10;

}  // namespace

SoldierUpgradeScroll* SoldierUpgradeScroll::createWithContentSize(const s2d::Size& size) {
    return s2d::create<SoldierUpgradeScroll>(size);
}

bool SoldierUpgradeScroll::init(const s2d::Size& size) {
    if (!s2d::Node::init()) return false;
    s2d::NotificationCenter::getInstance()->addObserver(this, &SoldierUpgradeScroll::onAddShield_Bubing,
                                                        kTutorialNotification);
    // The size has to be set before initLayout, which passes getContentSize() on to the list it
    // builds.
    setContentSize(size);
    initLayout();
    return true;
}

// The tutorial observer from init and the technology observer from initLayout both have this
// object as target, so one call drops both. Left registered, a later post would call into a
// destroyed node.
SoldierUpgradeScroll::~SoldierUpgradeScroll() { s2d::NotificationCenter::getInstance()->removeAllObservers(this); }

void SoldierUpgradeScroll::initLayout() {
    content_ = s2d::Layer::create();
    scrollView_ = ScreenToolkit::addVerticalList(this, getContentSize(), this, content_);
    ScreenToolkit::addWidthFittedPicture(this, kDecoration);

    // Needs content_ and scrollView_ in place, since the reload empties the one and fills the
    // other.
    reloadUpgradeItems();
    ScreenToolkit::addListTouchGuard(this);
    s2d::NotificationCenter::getInstance()->addObserver(this, &SoldierUpgradeScroll::onTechnologyUnlcoked,
                                                        CourtManager::kTechnologyUnlockedNotification);
}

void SoldierUpgradeScroll::reloadUpgradeItems() {
    // A soldier row may be running the handler that asked for this: it lives to the frame's end.
    ScreenToolkit::removeChildrenAtFrameEnd(content_);
    const float width = content_->getContentSize().width;

    InfantryUpgItem* infantry = InfantryUpgItem::createWithContentWidth(eSoldierUpgrade_Infantry, width);
    ArcherUpgItem* archer = ArcherUpgItem::createWithContentWidth(eSoldierUpgrade_Archer, width);
    CavalryUpgItem* cavalry = CavalryUpgItem::createWithContentWidth(eSoldierUpgrade_Cavalry, width);
    std::vector<s2d::Node*> rows{infantry, archer, cavalry};
    for (int k = 0; k < kTechnologyRows; ++k) {
        rows.push_back(StateTechnologyItem::createWithContentWidth(static_cast<StateTechnologyType>(k), width));
    }
    ScreenToolkit::fillList(scrollView_, rows, width);
    // A row whose creation failed is null and is skipped here.
    if (infantry != nullptr) infantry->addDelegate(this);
    if (archer != nullptr) archer->addDelegate(this);
    if (cavalry != nullptr) cavalry->addDelegate(this);
}

std::vector<SoldierUpgItem*> SoldierUpgradeScroll::getSoldierRows() const {
    std::vector<SoldierUpgItem*> rows;
    for (s2d::Node* child : content_->getChildren()) {
        if (auto* row = dynamic_cast<SoldierUpgItem*>(child)) rows.push_back(row);
    }
    return rows;
}

std::vector<StateTechnologyItem*> SoldierUpgradeScroll::getTechnologyRows() const {
    std::vector<StateTechnologyItem*> rows;
    for (s2d::Node* child : content_->getChildren()) {
        if (auto* row = dynamic_cast<StateTechnologyItem*>(child)) rows.push_back(row);
    }
    return rows;
}

void SoldierUpgradeScroll::onTechnologyUnlcoked(s2d::Ref*) { reloadUpgradeItems(); }
void SoldierUpgradeScroll::onInfantryUpdate() { reloadUpgradeItems(); }
void SoldierUpgradeScroll::onArcherUpdate() { reloadUpgradeItems(); }
void SoldierUpgradeScroll::onCavalryUpdate() { reloadUpgradeItems(); }

void SoldierUpgradeScroll::onAddShield_Bubing(s2d::Ref*) {
    const std::vector<SoldierUpgItem*> rows = getSoldierRows();
    // Index 1 is the archer row and index 0 the infantry row, which relies on the order in which
    // reloadUpgradeItems lists them.
    const size_t index = GameArchiveManager::getInstance()->getTutorialCount() == kArcherSpotlightStep ? 1 : 0;
    s2d::Node* host = getParent();
    if (index >= rows.size() || host == nullptr) return;
    s2d::MenuItemSprite* target = rows[index]->getUpgradeButton();
    const s2d::Size content = target->getContentSize();
    const s2d::Vec2 centre = target->convertToWorldSpace(s2d::Vec2(0.5f * content.width, 0.5f * content.height));
    // Two parents up from the button is the node whose scale counts here. getContentSize leaves
    // that scale out, so it is multiplied in by hand: a 100 by 40 button under a holder scaled 0.5
    // gets a 50 by 20 spotlight.
    const s2d::Node* holder = target->getParent() != nullptr ? target->getParent()->getParent() : nullptr;
    const float scale = holder != nullptr ? holder->getScale() : 1.0f;
    ShieldLayer* spotlight =
        ShieldLayer::create(centre, s2d::Size(content.width * scale, content.height * scale),
                            FingerSprite::eFingerDirection_Up, "点击升级小兵", FingerSprite::eHintAlignment_Centre, true);
    if (spotlight == nullptr) return;
    // The centre is in world coordinates, but the spotlight becomes a child of host. Offsetting it
    // by the negated world position of host's origin puts its own origin back on the world's: with
    // host at (0, 120) it goes to (0, -120). The sum assumes an unscaled host.
    spotlight->setPosition(s2d::Vec2::ZERO - host->convertToWorldSpace(s2d::Vec2::ZERO));
    host->addChild(spotlight, kSpotlightZOrder);
}

bool SoldierUpgradeScroll::isTouchOutsideList(s2d::Touch* touch, s2d::Event*) const {
    return ScreenToolkit::isTouchOutsideList(this, touch);
}
