/*
 * Puts a thin layer between SQLite and its default file system that can refuse changes on demand.
 * SQLite calls the functions in gVfs and kMethods, which pass the work on to the real file system;
 * writes, truncations and deletions first ask Allow. One global state holds the budget and
 * counters, so all files and databases opened through this layer share them. Get has to run before
 * a database is opened under the layer's name, since it fills in gReal and registers gVfs.
 */
#include "support/fault_vfs.h"

#include <sqlite3.h>

#include <cstring>

namespace wendra::test {
namespace {

// Tripped latches at the first refused change and stays set until FailAfter or Disarm clears it.
// Writes counts refused changes too, and counts while disarmed.
struct State {
    bool Armed = false;
    int Budget = 0;
    bool Tripped = false;
    int Writes = 0;
};
State gState;
sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gVfs;

// Counts one change; false once the budget is used up.
bool Allow() {
    ++gState.Writes;
    if (!gState.Armed) return true;
    // With a budget of 2, two changes pass and bring it to 0; the third sets Tripped and is
    // refused, as are those after it.
    if (gState.Tripped || gState.Budget <= 0) {
        gState.Tripped = true;
        return false;
    }
    --gState.Budget;
    return true;
}

// SQLite sees this struct as an sqlite3_file, so pMethods must stay the first member.
struct FaultFile {
    const sqlite3_io_methods* pMethods;
    sqlite3_file* Real;
};

sqlite3_file* RealOf(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->Real; }

int Close(sqlite3_file* f) { return RealOf(f)->pMethods->xClose(RealOf(f)); }
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
    return RealOf(f)->pMethods->xRead(RealOf(f), buf, n, off);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
    if (!Allow()) return SQLITE_IOERR_WRITE;
    return RealOf(f)->pMethods->xWrite(RealOf(f), buf, n, off);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (!Allow()) return SQLITE_IOERR_TRUNCATE;
    return RealOf(f)->pMethods->xTruncate(RealOf(f), size);
}
// A sync uses up no budget. It still succeeds when the budget has just reached 0, and fails once a
// change has been refused.
int Sync(sqlite3_file* f, int flags) {
    if (gState.Armed && gState.Tripped) return SQLITE_IOERR_FSYNC;
    return RealOf(f)->pMethods->xSync(RealOf(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealOf(f)->pMethods->xFileSize(RealOf(f), size); }
int Lock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xLock(RealOf(f), level); }
int Unlock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xUnlock(RealOf(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg); }
int SectorSize(sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f)); }

// Interface version 1 tells SQLite to leave the shared-memory and memory-mapping entries alone,
// which is why they can be null.
const sqlite3_io_methods kMethods = {
    1,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// The real file's object lies directly behind the FaultFile, in the same block that SQLite
// allocates from szOsFile. Opening is not counted as a change, even when it creates a file.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ff = reinterpret_cast<FaultFile*>(file);
    ff->pMethods = nullptr;
    ff->Real = reinterpret_cast<sqlite3_file*>(ff + 1);
    int rc = gReal->xOpen(gReal, name, ff->Real, flags, outFlags);
    // SQLite calls xClose after a failed open if pMethods is set. Copying the real file's state
    // here makes sure Close is reached just when the real file has methods to close with.
    if (ff->Real->pMethods) ff->pMethods = &kMethods;
    return rc;
}

// Deleting counts as a change because removing the rollback journal is what commits a transaction
// in SQLite's default journal mode.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (!Allow()) return SQLITE_IOERR_DELETE;
    return gReal->xDelete(gReal, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return gReal->xAccess(gReal, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return gReal->xFullPathname(gReal, name, n, out); }
void* DlOpen(sqlite3_vfs*, const char* name) { return gReal->xDlOpen(gReal, name); }
void DlError(sqlite3_vfs*, int n, char* msg) { gReal->xDlError(gReal, n, msg); }
void (*DlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return gReal->xDlSym(gReal, h, sym); }
void DlClose(sqlite3_vfs*, void* h) { gReal->xDlClose(gReal, h); }
int Randomness(sqlite3_vfs*, int n, char* out) { return gReal->xRandomness(gReal, n, out); }
int Sleep(sqlite3_vfs*, int us) { return gReal->xSleep(gReal, us); }
int CurrentTime(sqlite3_vfs*, double* t) { return gReal->xCurrentTime(gReal, t); }

} // namespace

FaultVfs& FaultVfs::Get() {
    static FaultVfs instance;
    // The initializer of a static local runs once, so later calls to Get skip the registration and
    // leave the state as it is.
    static bool registered = [] {
        gReal = sqlite3_vfs_find(nullptr);
        std::memset(&gVfs, 0, sizeof gVfs);
        gVfs.iVersion = 1;
        // Room for both objects that Open places in the block; a smaller size would let the real
        // file system write past its end.
        gVfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + gReal->szOsFile;
        gVfs.mxPathname = gReal->mxPathname;
        gVfs.zName = kFaultVfsName;
        gVfs.xOpen = Open;
        gVfs.xDelete = Delete;
        gVfs.xAccess = Access;
        gVfs.xFullPathname = FullPathname;
        gVfs.xDlOpen = DlOpen;
        gVfs.xDlError = DlError;
        gVfs.xDlSym = DlSym;
        gVfs.xDlClose = DlClose;
        gVfs.xRandomness = Randomness;
        gVfs.xSleep = Sleep;
        gVfs.xCurrentTime = CurrentTime;
        // The 0 keeps the real file system as the default, so a database has to name this one to
        // use it.
        return sqlite3_vfs_register(&gVfs, 0) == SQLITE_OK;
    }();
    (void)registered;
    return instance;
}

// Starts from a fresh state, so WritesSeen counts from this call on. A budget of 0 refuses the
// very first change.
void FaultVfs::FailAfter(int writes) {
    gState = State{};
    gState.Armed = true;
    gState.Budget = writes;
}

// Leaves the write count alone, so WritesSeen can still be read afterwards.
void FaultVfs::Disarm() {
    gState.Armed = false;
    gState.Tripped = false;
}
bool FaultVfs::Tripped() const { return gState.Tripped; }
int FaultVfs::WritesSeen() const { return gState.Writes; }

} // namespace wendra::test
