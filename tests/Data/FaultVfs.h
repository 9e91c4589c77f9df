#pragma once

// A file layer under SQLite that makes the disk fail on demand, as a full disk or a failing
// device would: installed as SQLite's default for the object's lifetime, so every connection
// opened meanwhile (the game's own included) goes through it.
class FaultVfs {
public:
    enum class Fault {
        None,
        DiskFull,  // writes, truncations, syncs and new shared memory answer SQLITE_FULL
        IoError,   // reads and shared memory answer SQLITE_IOERR
    };

    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    void setFault(Fault fault);
};
