#pragma once
#include <utility>

#include "Common/ListenerList.h"
#include "GamePlayData/BigInteger.h"

// The count and listener list every currency ledger shares: the count lives in memory (the
// archive's full save writes it), a change is applied unchecked (callers compare before they
// spend) and a broadcast hands each listener its own copy of the count.
template <class Protocol, void (Protocol::*Notify)(BigInteger)>
class CurrencyLedger {
public:
    explicit CurrencyLedger(BigInteger count) : count_(std::move(count)) {}

    const BigInteger& count() const { return count_; }
    void set(BigInteger count) { count_ = std::move(count); }
    void add(const BigInteger& amount) { count_ += amount; }

    void addObserver(Protocol* listener) { listeners_.add(listener); }
    void removeObserver(Protocol* listener) { listeners_.remove(listener); }
    void notify() {
        listeners_.forEach([this](Protocol* listener) { (listener->*Notify)(count_); });
    }

private:
    BigInteger count_;
    ListenerList<Protocol> listeners_;
};
