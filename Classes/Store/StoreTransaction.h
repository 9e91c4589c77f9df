#pragma once
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GamePlayData/BigInteger.h"

// One store step (a grant, a paid exchange) stored all or nothing: its archive writes and a full
// save of the ledgers go in one archive transaction. When that cannot be stored the ledgers it
// touched are put back as they were when the step began, as the archive's values are, so the
// goods are never kept without the price nor the price without the goods.
class StoreTransaction {
public:
    StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    // Saves and commits; false when nothing of the step was stored (then the ledgers are back).
    bool commit();

private:
    void restoreLedgers() const;

    ArchiveTransaction scope_;
    BigInteger coins_;
    BigInteger diamonds_;
    BigInteger pills_;
    float drumsLife_;
};
