#pragma once
#include <set>
#include <string>
#include <vector>

#include "Common/GameTypes.h"
#include "Data/GameDataRecords.h"
#include "s2d/Node.h"

class CardReward;

// Deals the card-flip reward and holds its table. A deal is six kinds: entry 0 the player's card,
// drawn from the card rows' probabilities; entries 1 to 5 fillers that make the table look full.
class CardContainer : public s2d::Node {
public:
    static constexpr int kDealSize = 6;

    static CardContainer* createCardReward(int rows, int columns);
    bool init(int rows, int columns);
    bool initCardReward(int rows, int columns);

    // Appends one deal to `deal`; the sizes do not change the draw.
    static void getRandomCardTypes(int rows, int columns, std::vector<CARD_TYPES>& deal);
    // Adds distinct numbers of low..high, none of them excluded, to `result` until it holds
    // `count`; refuses (false, nothing added) a range that cannot hold them.
    static bool getRandowNums(int low, int high, int count, const std::set<int>& excluded, std::set<int>& result);

    // The player's card for one fraction: the first row whose running sum of probabilities
    // reaches r; when none does, the last row with a probability above 0.
    static CARD_TYPES drawPlayerCard(const std::vector<CardAttributes>& rows, float r);
    // The engine's random fraction: the next rand() divided by 2^31, as a float.
    static float randomFraction();

    CardReward* getCardReward() const { return cardReward_; }
    std::string getTypeName() const override { return "CardContainer"; }

private:
    CardReward* cardReward_ = nullptr;
};
