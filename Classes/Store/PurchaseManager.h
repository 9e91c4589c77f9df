#pragma once
#include "Common/GameTypes.h"
#include "Common/ListenerList.h"
#include "Store/PurchaseProtocol.h"

// The grant dispatcher: a screen chooses a store item and every listener hears that it was
// granted, in registration order. The goods distributer registers first, at creation, so the goods
// are in the ledgers and the archive before any screen reacts.
class PurchaseManager {
public:
    static PurchaseManager* getInstance();

    // Ignores null and a listener already listed.
    void addPurchaseDelegate(PurchaseProtocol* listener);
    void removePurchaseDelegate(PurchaseProtocol* listener) { delegates_.remove(listener); }
    bool hasPurchaseDelegate(const PurchaseProtocol* listener) const { return delegates_.contains(listener); }

    // Grants the item at once: every listener is told before this returns.
    void doPurchase(PurchaseItem item);
    void messageAllDelegatesPurchaseStateChanged(PurchaseItem item, PurchaseState state);

private:
    PurchaseManager() = default;

    ListenerList<PurchaseProtocol> delegates_;
};
