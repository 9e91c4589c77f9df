#include "Battle/BattleStage/BattleStage.h"

#include "Common/GameScale.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "Map/ForcesWarManager.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kDebrisButtonPicture = "ui_zhanbao_zhanbaoN.png";
constexpr const char* kDebrisButtonPressedPicture = "ui_zhanbao_zhanbaoP.png";
constexpr const char* kUnreadDotPicture = "ui_zhanbao_yuan.png";
constexpr const char* kNewReport = "NC_NEW_DEBRIS";
constexpr int kButtonMenuZOrder = 1;
const s2d::Vec2 kUnreadDotAt(0.25f, 0.75f);  // shares of the button
constexpr float kUnreadCountScale = 0.7f;
const s2d::Color3B kUnreadCountColour(255, 255, 255);

}  // namespace

BattleStage* BattleStage::create(s2d::Size size) { return s2d::create<BattleStage>(size); }

bool BattleStage::init(s2d::Size size) {
    if (!s2d::Node::init()) return false;
    setContentSize(size);
    initLayout();
    return true;
}

BattleStage::~BattleStage() { s2d::NotificationCenter::getInstance()->removeObserver(this, kNewReport); }

void BattleStage::initLayout() {
    const s2d::Size size = getContentSize();
    debrisButton_ = ScreenToolkit::pictureItem(kDebrisButtonPicture, kDebrisButtonPressedPicture,
                                               [this](s2d::Ref* sender) { onDebrisButton(sender); });
    debrisButton_->setScale(g_IMAGE_SCALE);
    const s2d::Size button = debrisButton_->getContentSize();
    debrisButton_->setPosition(size.width - button.width * 0.5f * g_IMAGE_SCALE, button.height * 0.5f * g_IMAGE_SCALE);
    debrisButton_->setVisible(!GameArchiveManager::getInstance()->getTeamOccupiedCities(eTeamType_Player).empty());
    auto* menu = s2d::Menu::create({debrisButton_});
    menu->setPosition(0, 0);
    addChild(menu, kButtonMenuZOrder);

    unreadDot_ = ScreenToolkit::frameSprite(kUnreadDotPicture);
    unreadDot_->setPosition(kUnreadDotAt.x * button.width, kUnreadDotAt.y * button.height);
    debrisButton_->addChild(unreadDot_);
    unreadCount_ = ScreenToolkit::bitmapLabel("", kUnreadCountScale, kUnreadCountColour);
    unreadCount_->setPosition(unreadDot_->getContentSize().width / 2, unreadDot_->getContentSize().height / 2);
    unreadDot_->addChild(unreadCount_);
    onNewDebris(nullptr);

    s2d::NotificationCenter::getInstance()->addObserver(this, [this](s2d::Ref* sender) { onNewDebris(sender); }, kNewReport);
}

void BattleStage::onDebrisButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Reports);
}

void BattleStage::onNewDebris(s2d::Ref*) {
    const int unread = ForcesWarManager::getInstance()->getCurrentNotReadDebrisNumber();
    unreadDot_->setVisible(unread != 0);
    unreadCount_->setString(std::to_string(unread));
}
