/*
 * Builds the small store database and the running scene on which the store tests rest. The
 * database text is made once per suite, and a test can then write archive keys and restart to read
 * them. The screen fixture adds a harness, recorded audio and picture sizes, and notes how many
 * pop-ups are open at the start. Tear-down closes pop-ups down to that number and then releases
 * things in the reverse order of set-up.
 */
#include "Store/StoreFixture.h"

#include <sstream>

#include "Common/SceneManager.h"
#include "Data/GameDatabase.h"
#include "s2d/Director.h"
#include "s2d/Layer.h"
#include "s2d/Scene.h"
#include "s2d/SpriteFrameCache.h"

void StoreTest::SetUpTestSuite() {
    files_ = std::make_unique<DatabaseFixture>();
    // storeSql() only inserts rows and creates no table, so its text has to follow the game
    // data's.
    files_->packageGamePlay(gamePlaySql() + storeSql());
}

std::string StoreTest::storeSql() {
    std::ostringstream sql;
    sql << "INSERT INTO T_Store VALUES (1, 'icon1.png', '铜钱', '获得%s铜钱', 2, '20', '0', 1);"
           "INSERT INTO T_Store VALUES (2, 'icon2.png', '大量铜钱', '获得%s铜钱', 2, '80', '0', 2);"
           "INSERT INTO T_Store VALUES (3, 'icon3.png', '后备队', '三种兵种各进阶一阶', 2, '5', '0', 3);"
           "INSERT INTO T_Store VALUES (4, 'icon4.png', '觉醒丹', '获得2颗觉醒丹', 2, '30', '0', 4);"
           "INSERT INTO T_Store VALUES (5, 'icon5.png', '大量觉醒丹', '获得15颗觉醒丹', 2, '100', '0', 5);"
           "INSERT INTO T_Store VALUES (6, 'icon6.png', '战鼓升级', '升级战鼓', 2, '200', '0', 6);"
           "INSERT INTO T_Store VALUES (7, 'icon7.png', '修鼓', '鼓耐久回满', 2, '20', '0', 7);";
    for (int id = 101; id <= 106; ++id) {
        // Indexed by id − 101, so the gold packs 103 and 105 sell items 1 and 3. The last column,
        // id − 93, runs from 8 to 13 and so continues the 1 to 7 of the exchange rows.
        const char* items[] = {"0", "0", "1", "2", "3", "12"};
        sql << "INSERT INTO T_Store VALUES (" << id << ", 'gold" << id << ".png', 'title" << id << ".png', 'desc" << id
            << ".png', 3, '0', '" << items[id - 101] << "', " << id - 93 << ");";
    }
    // Follows the bag ids and not the item order: bag 203 sells item 10 for 3 × 3 = 9 and has 203
    // − 187 = 16 in the last column. Tests of the recommended packs rely on these pairs.
    const char* giftItems[] = {"5", "6", "10", "7", "8", "9"};
    for (int id = 201; id <= 206; ++id) {
        sql << "INSERT INTO T_Store VALUES (" << id << ", 'gift" << id << ".png', 'title" << id << ".png', 'desc" << id
            << ".png', 3, '" << 3 * (id - 200) << "', '" << giftItems[id - 201] << "', " << id - 187 << ");";
    }
    // The seven values add up to exactly 1, and as powers of two they lose nothing when written as
    // text and read back.
    const double probabilities[] = {0.25, 0.25, 0.125, 0.125, 0.125, 0.0625, 0.0625};
    for (int type = 0; type < 7; ++type) {
        sql << "INSERT INTO T_Cards VALUES (" << type << ", " << probabilities[type] << ", 'card" << type
            << "', 'card_icon_" << type << ".png', '0', '0');";
    }
    return sql.str();
}

void StoreTest::storeAndRestart(const std::vector<std::pair<std::string, std::string>>& keys) {
    // All keys are written before the single restart, so the new run sees them together. An empty
    // list merely restarts.
    for (const auto& [key, value] : keys) GameDatabase::getInstance()->setGameAValueForKey(key, value);
    restart();
}

NotificationCounter::NotificationCounter(std::string name) : name_(std::move(name)) {
    // Uses name_ because the parameter has been moved from. The callback holds this object's
    // address, so the destructor has to remove it under the same name.
    s2d::NotificationCenter::getInstance()->addObserver(this, [this](s2d::Ref*) { ++count_; }, name_);
}

NotificationCounter::~NotificationCounter() { s2d::NotificationCenter::getInstance()->removeObserver(this, name_); }

void StoreScreenTest::SetUp() {
    StoreTest::SetUp();
    harness_ = std::make_unique<s2d::testkit::Harness>(s2d::Size(512, 768));
    audio_ = std::make_unique<s2d::testkit::ScopedRecordingAudio>();
    // The pictures at the sizes of the placeholder atlases, so the rows have their real heights.
    const struct {
        const char* name;
        s2d::Size size;
    } frames[] = {
        {"ui_shop_bj.png", s2d::Size(600, 170)},         {"ui_shop_bjt.png", s2d::Size(530, 170)},
        {"ui_shop_bjt2.png", s2d::Size(530, 150)},       {"ui_shop_duihuan2N.png", s2d::Size(150, 80)},
        {"ui_shop_goumai.png", s2d::Size(130, 60)},      {"ui_panel_upgrade_frame.png", s2d::Size(300, 120)},
        {"ui_briefing_card_back.png", s2d::Size(150, 200)}, {"ui_briefing_card_face.png", s2d::Size(150, 200)},
        {"ui_fanbai_jinpai.png", s2d::Size(150, 200)},   {"ui_briefing_frame.png", s2d::Size(603, 200)},
        {"ui_fanpai_yijianlingqu.png", s2d::Size(180, 60)}, {"ui_czc_guanbi.png", s2d::Size(120, 50)},
        {"ui_shop_button_tab_exchangeN.png", s2d::Size(160, 60)},
    };
    // Registered before the scene runs and before a test builds a screen, since rows are measured
    // from their pictures when they are made.
    for (const auto& frame : frames) s2d::SpriteFrameCache::getInstance()->setPlaceholderSizeFor(frame.name, frame.size);
    harness_->runScene();
    SceneManager::getInstance()->clearRequestedDisplayLayers();
    // Read last, so that pop-ups opened from here on count as the test's own.
    popupsBefore_ = SceneManager::getInstance()->getOpenDialogCount();
}

void StoreScreenTest::TearDown() {
    // Must happen while the harness and its scene still exist. The check after it reports a pop-up
    // that could not be closed.
    closePopups();
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), popupsBefore_) << "popups left open";
    SceneManager::getInstance()->clearRequestedDisplayLayers();
    audio_.reset();
    harness_.reset();
    StoreTest::TearDown();
}

void StoreScreenTest::closePopups() const {
    SceneManager* dispatcher = SceneManager::getInstance();
    // The number of tries is fixed by the dialogs open at the start, so a pop that fails to lower
    // the count cannot loop for ever. With 3 open and 1 before the test, two successful pops end
    // it.
    for (int tries = dispatcher->getOpenDialogCount(); tries > 0 && dispatcher->getOpenDialogCount() > popupsBefore_;
         --tries) {
        s2d::Layer* layer = dispatcher->getCurrentDisplayLayer();
        if (layer == nullptr || layer->getParent() == nullptr) {
            // The topmost is gone; close what is still on the scene.
            s2d::Scene* scene = s2d::Director::getInstance()->getRunningScene();
            s2d::Node* shield = scene != nullptr ? scene->getChildByTag(SceneManager::kShieldingTag) : nullptr;
            // Nothing is left to close on the scene, so the loop ends even if the count is still
            // too high, and tear-down reports the difference.
            if (shield == nullptr || shield->getChildren().empty()) break;
            dispatcher->popLayer(dynamic_cast<s2d::Layer*>(shield->getChildren().at(0)));
            // The step of the loop still runs, so this path uses up a try as well.
            continue;
        }
        dispatcher->popLayer(layer);
    }
}

bool StoreScreenTest::requested(SMDisplayLayerType type) {
    // Looks through the types requested since the list was last cleared, which set-up does before
    // a test begins.
    for (int t : SceneManager::getInstance()->getRequestedDisplayLayers()) {
        if (t == type) return true;
    }
    return false;
}

s2d::Vec2 StoreScreenTest::centreOf(const s2d::Node* node) {
    const s2d::Size size = node->getContentSize();
    // Starts from the middle of the node's own area, so the conversion takes in the scale, anchor
    // and position of the node and its parents.
    return node->convertToWorldSpace(s2d::Vec2(size.width / 2, size.height / 2));
}

void StoreScreenTest::show(s2d::Node* node) const { harness_->scene()->addChild(node); }
