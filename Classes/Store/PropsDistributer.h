#pragma once
#include "Common/GameTypes.h"
#include "Store/PurchaseProtocol.h"
#include "s2d/Node.h"

// The goods distributer: the first listener of the grant dispatcher. It writes a granted item's
// goods into the ledgers and the archive, counts the grant as one purchase and saves the archive
// with the goods, all in one archive transaction. It shows nothing and keeps no state.
class PropsDistributer : public s2d::Node, public PurchaseProtocol {
public:
    // The one distributer, alive for the whole run; only the dispatcher asks for it.
    static PropsDistributer* getInstance();

    void onPurchaseStateChanged(PurchaseItem item, PurchaseState state) override;
    std::string getTypeName() const override { return "PropsDistributer"; }

    // The goods of the limited-time offer (item 11), which its popup names.
    static constexpr int kPreferentialDiamonds = 360;

private:
    void grant(PurchaseItem item);
};
