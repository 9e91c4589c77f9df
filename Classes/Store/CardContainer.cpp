/*
 * Draws six card kinds, hands them to a CardReward and takes on that table's scaled size. The
 * player's card is drawn by probability before the table exists and always goes first; the table
 * relies on that place to know which card he wins. The other five are chosen by separate rules
 * that ignore the probabilities and are shuffled among themselves.
 */
#include "Store/CardContainer.h"

#include "GamePlayData/GamePlayData.h"
#include "Store/CardReward.h"
#include "s2d/Log.h"
#include "s2d/Random.h"

namespace {

constexpr double kTwoTo31 = 2147483648.0;
constexpr size_t kPositionalRows = 4;

CARD_TYPES cardType(int value) { return static_cast<CARD_TYPES>(value); }

// 5 below 0.2, 6 below 0.4, 1 below 0.6, else 5 (bounds included).
CARD_TYPES drawnFiller(double r) {
    if (r <= 0.2) return eCardType_Diamonds;
    if (r <= 0.4) return eCardType_AwakenPills;
    if (r <= 0.6) return eCardType_MiddleCoins;
    return eCardType_Diamonds;
}

// The type of row int(r x 3 + 0.5) of the stored order; none past the table.
CARD_TYPES positionalFiller(const std::vector<CardAttributes>& rows, double r) {
    // Adding 0.5 before the cut rounds to the nearest row: 0.1 gives row 0, 0.5 gives row 2 and
    // 0.9 gives row 3. Rows 0 and 3 thus cover a sixth of the range each, rows 1 and 2 a third
    // each.
    const size_t index = static_cast<size_t>(r * 3.0 + 0.5);
    return index < rows.size() && index < kPositionalRows ? cardType(rows[index].cardId) : eCardType_None;
}

}  // namespace

CardContainer* CardContainer::createCardReward(int rows, int columns) {
    return s2d::create<CardContainer>(rows, columns);
}

bool CardContainer::init(int rows, int columns) {
    if (!s2d::Node::init()) return false;
    cardReward_ = nullptr;
    return initCardReward(rows, columns);
}

float CardContainer::randomFraction() {
    // A float cannot hold every 31-bit value, so a rand() just below 2^31 rounds to exactly 1.0.
    // Users of the fraction must accept 1.0 as well.
    return static_cast<float>(static_cast<double>(s2d::Random::getInstance()->rand()) / kTwoTo31);
}

CARD_TYPES CardContainer::drawPlayerCard(const std::vector<CardAttributes>& rows, float r) {
    float sum = 0.0f;
    for (const CardAttributes& row : rows) {
        sum += row.probability;
        // With probabilities 0.1, 0.3 and 0.6, a fraction of 0.25 passes the first sum, 0.1, and
        // stops at the second, 0.4.
        if (r <= sum) return cardType(row.cardId);
    }
    // Reached when the sums end below r, for example through float rounding. Rows without a chance
    // are skipped, so such a card is not dealt by the fallback.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->probability > 0.0f) return cardType(row->cardId);
    }
    return eCardType_None;
}

void CardContainer::getRandomCardTypes(int, int, std::vector<CARD_TYPES>& deal) {
    const std::vector<CardAttributes> rows = GamePlayData::getInstance()->getCardDatas();
    const CARD_TYPES chosen = drawPlayerCard(rows, randomFraction());
    std::vector<CARD_TYPES> fillers = {eCardType_Diamonds, eCardType_MiddleCoins};
    fillers.push_back(drawnFiller(randomFraction()));
    for (int i = 0; i < 2; ++i) fillers.push_back(positionalFiller(rows, randomFraction()));
    // Only the fillers are shuffled; the chosen card must stay at entry 0.
    s2d::Random::getInstance()->shuffle(fillers);
    deal.push_back(chosen);
    deal.insert(deal.end(), fillers.begin(), fillers.end());
}

bool CardContainer::getRandowNums(int low, int high, int count, const std::set<int>& excluded, std::set<int>& result) {
    if (high < low) {
        s2d::logWarning("getRandowNums: an empty range from %d to %d", low, high);
        return false;
    }
    // Widened first, because high - low + 1 can overflow an int.
    const long long span = static_cast<long long>(high) - low + 1;
    auto inRange = [low, high](int v) { return v >= low && v <= high; };
    // What the draw can still add: the range less the excluded values and those already held.
    long long addable = span;
    for (int v : excluded) addable -= inRange(v) ? 1 : 0;
    for (int v : result) addable -= inRange(v) && excluded.count(v) == 0 ? 1 : 0;
    // Without this refusal the loop below would never end. For 1 to 5 without 2, four numbers can
    // be added to an empty result, so a count of 5 is refused.
    if (static_cast<long long>(result.size()) + addable < count) {
        s2d::logWarning("getRandowNums: %d numbers cannot be drawn from %d to %d", count, low, high);
        return false;
    }
    while (static_cast<long long>(result.size()) < count) {
        const int v = static_cast<int>(s2d::Random::getInstance()->lrand48() % span + low);
        // A repeated number leaves the set unchanged, so the loop simply draws again.
        if (excluded.count(v) == 0) result.insert(v);
    }
    return true;
}

bool CardContainer::initCardReward(int rows, int columns) {
    std::vector<CARD_TYPES> deal;
    getRandomCardTypes(rows, columns, deal);
    // The table needs exactly rows x columns kinds, so a deal of six fits 2 by 3 or 3 by 2.
    cardReward_ = CardReward::createWithRect(rows, columns, deal);
    if (cardReward_ == nullptr) return false;
    cardReward_->setPosition(0, 0);
    addChild(cardReward_);
    const s2d::Size table = cardReward_->getContentSize();
    // A content size does not include a node's own scale, so the table's scale is multiplied in
    // here.
    setContentSize(s2d::Size(table.width * cardReward_->getScaleX(), table.height * cardReward_->getScaleY()));
    setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    return true;
}
