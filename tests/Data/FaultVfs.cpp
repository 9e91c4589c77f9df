/*
 * Wraps SQLite's default file layer so that tests can make file operations fail. The constructor
 * registers a copy of the default layer with its open function replaced; a file opened through it
 * gets kMethods, whose functions either return an error code or pass the call to the base file
 * stored behind our header. The fault and the counters are globals because SQLite's callbacks
 * receive no FaultVfs object, so connections on any thread share them, hence the atomics.
 */
#include "Data/FaultVfs.h"

#include <sqlcipher/sqlite3.h>

#include <atomic>

namespace {

std::atomic<FaultVfs::Fault> s_fault{FaultVfs::Fault::None};
std::atomic<long long> s_reads{0};
std::atomic<long long> s_failingRead{0};
std::atomic<long long> s_syncs{0};
sqlite3_vfs* s_base = nullptr;
sqlite3_vfs s_vfs;

bool diskFull() { return s_fault == FaultVfs::Fault::DiskFull; }
bool ioError() { return s_fault == FaultVfs::Fault::IoError; }

// Our file: SQLite allocates szOsFile bytes; the base file follows our header.
struct File {
    sqlite3_file header;
    // The first byte after our header, inside the block that SQLite allocated from szOsFile.
    sqlite3_file* base() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* fileOf(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
sqlite3_file* baseOf(sqlite3_file* file) { return fileOf(file)->base(); }

int xClose(sqlite3_file* f) { return baseOf(f)->pMethods->xClose(baseOf(f)); }
int xRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    // After failReadOnce(3), reads 1 and 2 pass, read 3 fails and read 4 passes again, because the
    // count has moved on. The count is at least 1 after the increment, so 0 matches no read. Under
    // IoError the condition ends before the increment, so those reads are not counted.
    if (ioError() || ++s_reads == s_failingRead) return SQLITE_IOERR_READ;
    return baseOf(f)->pMethods->xRead(baseOf(f), buffer, amount, offset);
}
int xWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (diskFull()) return SQLITE_FULL;
    if (ioError()) return SQLITE_IOERR_WRITE;
    return baseOf(f)->pMethods->xWrite(baseOf(f), buffer, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (diskFull()) return SQLITE_FULL;
    return baseOf(f)->pMethods->xTruncate(baseOf(f), size);
}
int xSync(sqlite3_file* f, int flags) {
    // Counted before the fault is looked at, so a sync refused by a full disk counts too.
    ++s_syncs;
    if (diskFull()) return SQLITE_FULL;
    return baseOf(f)->pMethods->xSync(baseOf(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return baseOf(f)->pMethods->xFileSize(baseOf(f), size); }
int xLock(sqlite3_file* f, int lock) { return baseOf(f)->pMethods->xLock(baseOf(f), lock); }
int xUnlock(sqlite3_file* f, int lock) { return baseOf(f)->pMethods->xUnlock(baseOf(f), lock); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return baseOf(f)->pMethods->xCheckReservedLock(baseOf(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return baseOf(f)->pMethods->xFileControl(baseOf(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return baseOf(f)->pMethods->xSectorSize(baseOf(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return baseOf(f)->pMethods->xDeviceCharacteristics(baseOf(f)); }
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    if (diskFull()) return SQLITE_FULL;
    if (ioError()) return SQLITE_IOERR_SHMMAP;
    return baseOf(f)->pMethods->xShmMap(baseOf(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return baseOf(f)->pMethods->xShmLock(baseOf(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { baseOf(f)->pMethods->xShmBarrier(baseOf(f)); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) { return baseOf(f)->pMethods->xShmUnmap(baseOf(f), deleteFlag); }
int xFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    // No memory-mapped reads: every read goes through xRead and its fault.
    *out = nullptr;
    (void)f, (void)offset, (void)amount;
    return SQLITE_OK;
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    (void)f, (void)offset, (void)page;
    return SQLITE_OK;
}

// The entries follow the field order of sqlite3_io_methods. Version 3 tells SQLite that the
// shared-memory and fetch functions are present.
const sqlite3_io_methods kMethods = {3,          xClose,        xRead,     xWrite,        xTruncate,
                                     xSync,      xFileSize,     xLock,     xUnlock,       xCheckReservedLock,
                                     xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock,
                                     xShmBarrier, xShmUnmap,    xFetch,    xUnfetch};

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File* ours = fileOf(file);
    // SQLite looks at pMethods even after a failed open, so it stays null until the base file is
    // open.
    ours->header.pMethods = nullptr;
    const int result = s_base->xOpen(s_base, name, ours->base(), flags, outFlags);
    // Closed through us only when the base file opened (SQLite closes a file with methods).
    if (result == SQLITE_OK && ours->base()->pMethods != nullptr) ours->header.pMethods = &kMethods;
    return result;
}

}  // namespace

FaultVfs::FaultVfs() {
    s_base = sqlite3_vfs_find(nullptr);
    // The copy keeps the base's other functions and its private data, so deletion, access checks
    // and path handling run as before.
    s_vfs = *s_base;
    s_vfs.zName = "quindar-fault";
    // Room for both parts: if the base needs 120 bytes and our header takes 8, SQLite allocates
    // 128 for each file.
    s_vfs.szOsFile = static_cast<int>(sizeof(File)) + s_base->szOsFile;
    s_vfs.xOpen = xOpen;
    s_fault = Fault::None;
    s_failingRead = 0;
    s_syncs = 0;
    sqlite3_vfs_register(&s_vfs, 1);
}

FaultVfs::~FaultVfs() {
    s_fault = Fault::None;
    sqlite3_vfs_unregister(&s_vfs);
    sqlite3_vfs_register(s_base, 1);
}

void FaultVfs::setFault(Fault fault) { s_fault = fault; }

void FaultVfs::failReadOnce(long long n) {
    s_reads = 0;
    s_failingRead = n;
}

long long FaultVfs::readsSince() const { return s_reads; }

long long FaultVfs::syncs() const { return s_syncs; }
