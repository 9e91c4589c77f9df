#pragma once
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GamePlayData/BigInteger.h"

// One step that grants or pays (a store grant or exchange, a won level, a card, a gift),
// stored all or nothing: its archive writes and a full save of the ledgers go in one archive
// transaction. When that cannot be stored the ledgers are put back as they were when the step
// began, as the archive's values are, so the goods are never kept without the price nor the
// price without the goods.
//
//     LedgerTransaction step;
//     ... raise or lower the ledgers, write the goods ...
//     if (!step.commit()) { /* nothing of it is stored; the ledgers are back */ }
class LedgerTransaction {
public:
    LedgerTransaction();
    LedgerTransaction(const LedgerTransaction&) = delete;
    LedgerTransaction& operator=(const LedgerTransaction&) = delete;

    // Saves and commits; false when nothing of the step was stored (then the ledgers are back).
    bool commit();

private:
    void restoreLedgers() const;

    ArchiveTransaction scope_;
    BigInteger coins_;
    BigInteger diamonds_;
    BigInteger morale_;
    BigInteger prestige_;
    BigInteger pills_;
    float drumsLife_;
};
