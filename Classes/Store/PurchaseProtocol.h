#pragma once
#include "Common/GameTypes.h"

// The listener of item grants. Listeners register with the grant dispatcher while they are built
// and leave it in their destructors; nobody deletes a listener through this interface.
class PurchaseProtocol {
public:
    virtual void onPurchaseStateChanged(PurchaseItem item, PurchaseState state) = 0;

protected:
    ~PurchaseProtocol() = default;
};
