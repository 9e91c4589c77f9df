#pragma once

class GameDatabase;

// One all-or-nothing change of the archive, such as a paid step that stores its goods and its
// price together, or the full save.
//
//     ArchiveTransaction scope;
//     archive->setCurrentDiamond(...);
//     archive->setGeneralBuy(...);
//     if (!scope.commit()) { /* nothing of it is stored: undo in memory, tell the player */ }
//
// - Nesting: a scope opened while another is open joins the outermost one; only the outermost
//   commits. An inner commit() answers whether the scope can still commit (false once any write
//   in it failed); the outermost commit() answers whether everything was stored.
// - Writes inside are coalesced (the last value of each key) and flushed in one SQL transaction
//   right before its one COMMIT; reads inside see them.
// - A failed write, a failed COMMIT, or a scope (inner or outer) left without commit() rolls the
//   whole outermost scope back: no key of it is stored. The archive manager's cached values
//   are then read again from the archive.
// - GameDatabase::setArchiveWritesOneByOne(true) (tests) executes each write at once inside
//   the open SQL transaction instead; the stored result is the same.
class ArchiveTransaction {
public:
    ArchiveTransaction();
    // Without commit(), rolls the whole scope back.
    ~ArchiveTransaction();
    ArchiveTransaction(const ArchiveTransaction&) = delete;
    ArchiveTransaction& operator=(const ArchiveTransaction&) = delete;

    // Once per scope; a second call answers the first call's result.
    bool commit();
    bool isOutermost() const { return outermost_; }

private:
    GameDatabase* database_;
    bool outermost_;
    bool closed_ = false;
    bool committed_ = false;
};
