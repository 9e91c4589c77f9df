/*
 * Opens a scope on the shared database when constructed and closes it once: through commit(), or
 * as a rollback from the destructor when commit() never ran.
 */
#include "GameArchiveManager/ArchiveTransaction.h"

#include "Data/GameDatabase.h"

ArchiveTransaction::ArchiveTransaction()
    : database_(GameDatabase::getInstance()), outermost_(database_->archiveScopeDepth() == 0) {
    database_->openArchiveScope();
}

ArchiveTransaction::~ArchiveTransaction() {
    if (!closed_) database_->closeArchiveScope(false);
}

bool ArchiveTransaction::commit() {
    if (closed_) return committed_;
    closed_ = true;
    committed_ = database_->closeArchiveScope(true);
    return committed_;
}
