/*
 * Passes a chosen store item straight to the registered listeners as granted, with
 * PropsDistributer listed while the single instance is being made.
 */
#include "Store/PurchaseManager.h"

#include "Store/PropsDistributer.h"

PurchaseManager* PurchaseManager::getInstance() {
    static PurchaseManager* instance = [] {
        auto* manager = new PurchaseManager();
        manager->addPurchaseDelegate(PropsDistributer::getInstance());
        return manager;
    }();
    return instance;
}

void PurchaseManager::addPurchaseDelegate(PurchaseProtocol* listener) {
    // A listener listed twice would hear one grant twice, and the distributer would then pay the
    // goods twice.
    if (delegates_.contains(listener)) return;
    delegates_.add(listener);
}

void PurchaseManager::doPurchase(PurchaseItem item) {
    messageAllDelegatesPurchaseStateChanged(item, ePurchaseState_Granted);
}

void PurchaseManager::messageAllDelegatesPurchaseStateChanged(PurchaseItem item, PurchaseState state) {
    delegates_.broadcast(&PurchaseProtocol::onPurchaseStateChanged, item, state);
}
