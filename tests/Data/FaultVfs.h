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
    // Fails the `n`th read from now (counted from 1, every file) once with an I/O error; 0 fails
    // none. Each read counts, so a run without a fault tells how many reads a step makes.
    void failReadOnce(long long n);
    long long readsSince() const;
    // Syncs asked of any file since the layer was installed (each a flush to the disk).
    long long syncs() const;
};
