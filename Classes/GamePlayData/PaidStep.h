#pragma once
#include <functional>

#include "GamePlayData/BigInteger.h"

// One purchase paid from a ledger: the balance is checked at the moment of paying, never goes
// below 0, and the archive receives the lowered balance together with the goods, so a crash
// keeps both or neither.
class PaidStep {
public:
    enum class Currency { Coins, Diamonds, AwakenPills };

    // Whether the balance covers the price (a negative price never does).
    static bool canAfford(Currency currency, const BigInteger& price);
    // Records the goods and the lowered balance in one archive scope, then lowers the ledger's
    // balance (its observers see the goods already); false, changing nothing, when the balance
    // is short or the archive did not store the step.
    static bool pay(Currency currency, const BigInteger& price, const std::function<void()>& goods);
    // The reverse: the archive receives the change and the raised balance together, then the
    // ledger's balance rises; false, changing nothing, for a negative amount or a refused store.
    static bool credit(Currency currency, const BigInteger& amount, const std::function<void()>& change);

private:
    static bool store(Currency currency, const BigInteger& balance, const std::function<void()>& change);
    static BigInteger balance(Currency currency);
    static void setBalance(Currency currency, const BigInteger& balance);
};
