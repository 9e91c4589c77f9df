#pragma once

#include "GamePlayData/BigInteger.h"

// The coins of one offline-earnings collection while they fly to the coin counter. Each coin
// credits its amount on arrival; after the last one a full save zeroes the stored offline total
// together with the ledgers. A save while coins still fly (the game going to the background, the
// periodic save) first credits every coin not yet arrived and zeroes the total, so no save holds
// half a collection; the coins then finish their flight and credit nothing more.
class OnHookCoinFlight {
public:
    static OnHookCoinFlight* getInstance();
    // Tests: forgets the instance and any collection in flight.
    static void destroyInstance();

    // A collection of `coins` coins worth `amountPerCoin` each starts flying; returns its serial,
    // which every one of its coins hands back on arrival. An earlier collection still owed is
    // settled by a full save first. With no coins the total is zeroed by a full save at once.
    int begin(int coins, const BigInteger& amountPerCoin);
    // A coin of collection `serial` arrived: credited unless that collection was settled; the
    // last one saves.
    void coinArrived(int serial);
    // Run by the full save before it writes the ledgers: credits the coins still owed and zeroes
    // the stored total when a collection is due.
    void settle();

    int getCoinsOwed() const { return owed_; }
    bool isSettled() const { return owed_ == 0 && !zeroDue_; }

private:
    OnHookCoinFlight() = default;

    int serial_ = 0;
    int owed_ = 0;
    BigInteger amountPerCoin_;
    bool zeroDue_ = false;
};
