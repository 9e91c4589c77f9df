/*
 * Shows the loading screen and uses the resource loader's progress reports to drive the game's
 * start-up. init builds the picture and bar, then starts the loading with this layer as listener;
 * a report runs the next pending step and moves the bar, and the one that reaches 1.0 finishes the
 * remaining steps and schedules the main scene. The finished flag is kept at file level, so it can
 * still be asked for after this layer is gone.
 */
#include "Common/LoadingLayer.h"

#include "Common/MainGameScene.h"
#include "Common/LoadingScene.h"
#include "Common/ResourceLoader.h"
#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/HaremManager.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "Services/ShareManager.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/ActionProgressTimer.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Log.h"
#include "s2d/ProgressTimer.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kFont = "minijianhuali.fnt";
bool s_startupFinished = false;

}  // namespace

LoadingLayer* LoadingLayer::create() { return s2d::create<LoadingLayer>(); }

bool LoadingLayer::init() {
    if (!s2d::Layer::init()) return false;
    startupStep_ = 0;
    initLayout();
    // Must follow initLayout: a progress report uses progressBar_, which is created there.
    ResourceLoader::getInstance()->loadBaseUIResource(this);
    return true;
}

// Takes this layer off the loader's listeners, so no later report reaches a destroyed object.
LoadingLayer::~LoadingLayer() { ResourceLoader::getInstance()->removeListener(this); }

bool LoadingLayer::isStartupFinished() { return s_startupFinished; }

// Resets the flag only; the step counter belongs to the layer and starts at 0 in each new one.
void LoadingLayer::forgetStartup() { s_startupFinished = false; }

void LoadingLayer::initLayout() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    const float scale = g_IMAGE_SCALE;
    addChild(s2d::LayerColor::create(s2d::Color4B(255, 255, 255, 255)));

    rulerSprite_ = s2d::Sprite::createWithSpriteFrameName("dynasty_ani_sodrun_1.png");
    rulerSprite_->setScale(scale);
    rulerSprite_->setPosition(window.width / 2, 0.6f * window.height);
    addChild(rulerSprite_);

    auto* reading = s2d::Label::createWithBMFont(kFont, "读取中...");
    reading->setColor(s2d::Color3B(0, 0, 0));
    reading->setScale(scale);
    // Places the label one full label height below the ruler's lower edge: at scale 1, a ruler
    // centred at 576 and 200 high with a label 30 high gives 576 - 100 - 30 = 446.
    const float readingY = rulerSprite_->getPositionY() - rulerSprite_->getContentSize().height * scale / 2 -
                           reading->getContentSize().height * scale;
    reading->setPosition(window.width / 2, readingY);
    addChild(reading);

    auto* barBackground = s2d::Sprite::createWithSpriteFrameName("ui_battle_hp_red.png");
    barBackground->setScale(scale);
    const float barY = readingY - reading->getContentSize().height * scale / 2 -
                       barBackground->getContentSize().height * scale;
    barBackground->setPosition(window.width / 2, barY);
    addChild(barBackground);

    progressBar_ = s2d::ProgressTimer::create(s2d::Sprite::createWithSpriteFrameName("ui_battle_hp_green.png"));
    progressBar_->setType(s2d::ProgressTimer::Type::BAR);
    // The bar changes in width only, and the midpoint at x 0 makes it grow from the left edge.
    progressBar_->setBarChangeRate(s2d::Vec2(1, 0));
    progressBar_->setMidpoint(s2d::Vec2(0, 0.5f));
    progressBar_->setPercentage(0);
    const s2d::Size background = barBackground->getContentSize();
    // As a child of the background the bar inherits its scale, so this uses the unscaled size and
    // the bar gets no scale of its own.
    progressBar_->setPosition(background.width / 2, background.height / 2);
    barBackground->addChild(progressBar_);

    auto* notice = s2d::Label::createWithBMFont(kFont, "加载不会消耗任何流量");
    notice->setColor(s2d::Color3B(0, 0, 0));
    notice->setScale(scale);
    notice->setPosition(window.width / 2, barY - background.height * scale / 2 - notice->getContentSize().height * scale);
    addChild(notice);
}

void LoadingLayer::runStartupStep(int step) {
    switch (step) {
        case 0:
            GameArchiveManager::getInstance()->getGameCalendarTimes();
            break;
        case 1:
            ShareManager::getInstance()->setUpShareKit();
            break;
        case 2:
            GamePlayData::getInstance()->loadDataFromGamePlay();
            break;
        case 3:
            AchievementManager::getInstance()->loadDataFromGamePlay();
            break;
        case 4:
            ActiveEventManager::getInstance()->loadDataFromGamePlay();
            HaremManager::getInstance();
            break;
        case 5:
            // The singleton holds the clock for the whole run, though it is in no scene.
            AssetsTimer::getInstance()->start();
            // Set after the last step's work, so isStartupFinished stays false while a step is
            // still pending.
            s_startupFinished = true;
            break;
        default:
            break;
    }
}

// Progress is counted in reports, not by fraction. With four reports from 0.25 to 1.0, steps 0 to
// 3 run one per report, and the last report also runs steps 4 and 5. Reports beyond the sixth run
// no step and only move the bar.
void LoadingLayer::onBaseResourceLoadingPercent(float fraction) {
    if (startupStep_ < kStartupStepCount) runStartupStep(startupStep_);
    ++startupStep_;
    // The fraction runs to 1 and the bar to 100, so a report of 0.25 animates from the bar's
    // present percentage to 25.
    progressBar_->runAction(s2d::ProgressFromTo::create(kBarDuration, progressBar_->getPercentage(), fraction * 100));
    s2d::log("Loading... %f", fraction);
    if (fraction < 1.0f) return;
    // A pack with fewer records than steps: the rest run now, in order, before the main scene.
    for (; startupStep_ < kStartupStepCount; ++startupStep_) runStartupStep(startupStep_);
    // The delay matches the bar's 0.3 s animation, giving it time to fill before the scene
    // changes.
    runAction(s2d::Sequence::create(s2d::DelayTime::create(kEnterDelay),
                                    s2d::CallFunc::create([this] { enterGame(); }), nullptr));
}

void LoadingLayer::enterGame() { SceneManager::getInstance()->replaceScene(MainGameScene::create()); }
