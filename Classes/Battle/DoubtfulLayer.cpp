#include "Battle/DoubtfulLayer.h"

#include <algorithm>
#include <array>

#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Sprite.h"

namespace {
constexpr const char* kFightPicture = "ui_kaizhan_anniu.png";
constexpr const char* kStartFighting = "NC_START_FIGHTING";
constexpr const char* kBackDoubtful = "NC_BACK_DOUBTFUL";
constexpr int kLastGeneral = 20;
}  // namespace

DoubtfulLayer* DoubtfulLayer::create(s2d::Size size) { return s2d::create<DoubtfulLayer>(size); }

bool DoubtfulLayer::init(s2d::Size size) {
    size_ = size;
    if (!StandInPopupLayer::init()) return false;
    auto* fight = s2d::MenuItemSprite::create(s2d::Sprite::createWithSpriteFrameName(kFightPicture),
                                              s2d::Sprite::createWithSpriteFrameName(kFightPicture),
                                              [this](s2d::Ref* sender) { toggleFightingButton(sender); });
    fight->setPosition(kFightButtonX, kFightButtonY);
    auto* menu = s2d::Menu::create({fight});
    menu->setPosition(0, 0);
    addChild(menu);
    return true;
}

void DoubtfulLayer::fillEmptyLanes() {
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    std::array<GENERAL_TYPES, 3> lanes{};
    for (int lane = 0; lane < 3; ++lane) lanes[static_cast<size_t>(lane)] = formation->getSquadGeneral(static_cast<SquadType>(lane));
    int next = 0;
    for (int lane = 0; lane < 3; ++lane) {
        if (lanes[static_cast<size_t>(lane)] != eGeneralType_None) continue;
        while (next <= kLastGeneral &&
               (archive->isGeneralBuy(static_cast<GENERAL_TYPES>(next)) == 0 ||
                std::find(lanes.begin(), lanes.end(), static_cast<GENERAL_TYPES>(next)) != lanes.end())) {
            ++next;
        }
        if (next > kLastGeneral) return;
        lanes[static_cast<size_t>(lane)] = static_cast<GENERAL_TYPES>(next);
        formation->setSquadGeneral(static_cast<SquadType>(lane), static_cast<GENERAL_TYPES>(next));
    }
}

void DoubtfulLayer::toggleFightingButton(s2d::Ref*) {
    fillEmptyLanes();
    SceneManager::getInstance()->popLayer(this);
    AssetsBattle::getInstance()->setIsAnyFighting(true);
    s2d::NotificationCenter::getInstance()->postNotification(kStartFighting);
}

void DoubtfulLayer::toggleCloseButton(s2d::Ref* sender) {
    StandInPopupLayer::toggleCloseButton(sender);
    s2d::NotificationCenter::getInstance()->postNotification(kBackDoubtful);
}
