#include "Store/StoreFixture.h"

#include <sstream>

#include "Data/GameDatabase.h"

void StoreTest::SetUpTestSuite() {
    files_ = std::make_unique<DatabaseFixture>();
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
        const char* items[] = {"0", "0", "1", "2", "3", "12"};
        sql << "INSERT INTO T_Store VALUES (" << id << ", 'gold" << id << ".png', 'title" << id << ".png', 'desc" << id
            << ".png', 3, '0', '" << items[id - 101] << "', " << id - 93 << ");";
    }
    const char* giftItems[] = {"5", "6", "10", "7", "8", "9"};
    for (int id = 201; id <= 206; ++id) {
        sql << "INSERT INTO T_Store VALUES (" << id << ", 'gift" << id << ".png', 'title" << id << ".png', 'desc" << id
            << ".png', 3, '0', '" << giftItems[id - 201] << "', " << id - 187 << ");";
    }
    const double probabilities[] = {0.25, 0.25, 0.125, 0.125, 0.125, 0.0625, 0.0625};
    for (int type = 0; type < 7; ++type) {
        sql << "INSERT INTO T_Cards VALUES (" << type << ", " << probabilities[type] << ", 'card" << type
            << "', 'card_icon_" << type << ".png', '0', '0');";
    }
    return sql.str();
}

void StoreTest::storeAndRestart(const std::vector<std::pair<std::string, std::string>>& keys) {
    for (const auto& [key, value] : keys) GameDatabase::getInstance()->setGameAValueForKey(key, value);
    restart();
}

NotificationCounter::NotificationCounter(std::string name) : name_(std::move(name)) {
    s2d::NotificationCenter::getInstance()->addObserver(this, [this](s2d::Ref*) { ++count_; }, name_);
}

NotificationCounter::~NotificationCounter() { s2d::NotificationCenter::getInstance()->removeObserver(this, name_); }
