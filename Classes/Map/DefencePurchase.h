#pragma once
#include <functional>

#include "GamePlayData/BigInteger.h"

// A defence level bought for coins and morale, as both defence screens sell them: a coin
// shortfall opens the coin exchange (popup 29), a morale shortfall the morale message, and
// nothing is spent. Otherwise the balances and the step's archive writes are stored in one
// scope; when that cannot be stored the balances are put back.
class DefencePurchase {
public:
    static constexpr const char* kMoraleShortText = "请到后宫点击美女获得亲密度，亲密度越高产出士气越多";
    static constexpr const char* kMoraleShortTitle = "士气不足";

    // True when paid; `step` makes the archive writes of the purchase.
    static bool buy(const BigInteger& coins, const BigInteger& morale, const std::function<void()>& step);
};
