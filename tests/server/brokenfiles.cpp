/*
 * Wraps SQLite's default file system in one that hands calls on to it until the file concerned is
 * broken. Breaking works by count: openFile() stamps a file with the current generation,
 * breakOpenFiles() raises the count, and a file with a lower stamp has its reads, writes, syncs
 * and new locks refused. Sector size, device characteristics and file controls go through even
 * then. The count and the wrapped file system are shared by the whole process, so only one
 * BrokenFiles may live at a time.
 */
#include "brokenfiles.h"

#include <atomic>
#include <sqlite3.h>

namespace servertest {
namespace {

std::atomic<int> generation{0};
sqlite3_vfs* realVfs = nullptr;

// Our header, then the real file of the system's file system.
struct File
{
    // Must stay the first member: SQLite passes a pointer to it, which fileOf() casts back to the
    // File.
    sqlite3_file base;
    int generation;
    // Valid only because SQLite allocates szOsFile bytes per file, which the constructor sets to
    // this header plus the real file.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* fileOf(sqlite3_file* p)
{
    return reinterpret_cast<File*>(p);
}

bool broken(sqlite3_file* p)
{
    // A file opened at generation 0 works while the count is 0 and is broken for good once it is
    // 1, since the count never goes down.
    return fileOf(p)->generation < generation;
}

sqlite3_file* real(sqlite3_file* p)
{
    return fileOf(p)->real();
}

const sqlite3_io_methods* methodsOf(sqlite3_file* p)
{
    return real(p)->pMethods;
}

// Each call goes to the real file unless the file is broken; what ends a use (close, unlock,
// unmap) always goes through.
const sqlite3_io_methods brokenMethods = {
    3,
    [](sqlite3_file* p) { return methodsOf(p)->xClose(real(p)); },
    [](sqlite3_file* p, void* out, int n, sqlite3_int64 at) {
        return broken(p) ? SQLITE_IOERR_READ : methodsOf(p)->xRead(real(p), out, n, at);
    },
    [](sqlite3_file* p, const void* in, int n, sqlite3_int64 at) {
        return broken(p) ? SQLITE_IOERR_WRITE : methodsOf(p)->xWrite(real(p), in, n, at);
    },
    [](sqlite3_file* p, sqlite3_int64 size) {
        return broken(p) ? SQLITE_IOERR_TRUNCATE : methodsOf(p)->xTruncate(real(p), size);
    },
    [](sqlite3_file* p, int flags) {
        return broken(p) ? SQLITE_IOERR_FSYNC : methodsOf(p)->xSync(real(p), flags);
    },
    [](sqlite3_file* p, sqlite3_int64* size) {
        return broken(p) ? SQLITE_IOERR_FSTAT : methodsOf(p)->xFileSize(real(p), size);
    },
    [](sqlite3_file* p, int level) {
        return broken(p) ? SQLITE_IOERR_LOCK : methodsOf(p)->xLock(real(p), level);
    },
    [](sqlite3_file* p, int level) { return methodsOf(p)->xUnlock(real(p), level); },
    [](sqlite3_file* p, int* out) {
        return broken(p) ? SQLITE_IOERR_CHECKRESERVEDLOCK : methodsOf(p)->xCheckReservedLock(real(p), out);
    },
    [](sqlite3_file* p, int op, void* arg) { return methodsOf(p)->xFileControl(real(p), op, arg); },
    [](sqlite3_file* p) { return methodsOf(p)->xSectorSize(real(p)); },
    [](sqlite3_file* p) { return methodsOf(p)->xDeviceCharacteristics(real(p)); },
    [](sqlite3_file* p, int page, int size, int extend, void volatile** out) {
        return broken(p) ? SQLITE_IOERR_SHMMAP : methodsOf(p)->xShmMap(real(p), page, size, extend, out);
    },
    [](sqlite3_file* p, int offset, int n, int flags) {
        // Releasing a shared-memory lock comes through this same call with SQLITE_SHM_UNLOCK and
        // must reach the real file, or the lock would stay held.
        return broken(p) && (flags & SQLITE_SHM_LOCK) ? SQLITE_IOERR_SHMLOCK
                                                      : methodsOf(p)->xShmLock(real(p), offset, n, flags);
    },
    [](sqlite3_file* p) { methodsOf(p)->xShmBarrier(real(p)); },
    [](sqlite3_file* p, int deleteFlag) { return methodsOf(p)->xShmUnmap(real(p), deleteFlag); },
    // A broken file maps nothing, so that SQLite reads it, and fails.
    [](sqlite3_file* p, sqlite3_int64 at, int n, void** out) {
        if (!broken(p)) return methodsOf(p)->xFetch(real(p), at, n, out);
        *out = nullptr;
        return SQLITE_OK;
    },
    [](sqlite3_file* p, sqlite3_int64 at, void* page) { return methodsOf(p)->xUnfetch(real(p), at, page); },
};

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* p, int flags, int* outFlags)
{
    File* f = fileOf(p);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
    // file is open.
    f->base.pMethods = nullptr;
    const int rc = realVfs->xOpen(realVfs, name, f->real(), flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    f->generation = generation;
    f->base.pMethods = &brokenMethods;
    return SQLITE_OK;
}

} // namespace

BrokenFiles::BrokenFiles()
{
    // Found before registering, or the default would be this very file system and its calls would
    // come back to themselves.
    realVfs = sqlite3_vfs_find(nullptr);
    m_vfs = new sqlite3_vfs(*realVfs);
    m_vfs->zName = "brokenfiles";
    m_vfs->szOsFile = int(sizeof(File)) + realVfs->szOsFile;
    m_vfs->xOpen = openFile;
    m_vfs->xDelete = [](sqlite3_vfs*, const char* name, int sync) {
        return realVfs->xDelete(realVfs, name, sync);
    };
    m_vfs->xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
        return realVfs->xAccess(realVfs, name, flags, out);
    };
    m_vfs->xFullPathname = [](sqlite3_vfs*, const char* name, int n, char* out) {
        return realVfs->xFullPathname(realVfs, name, n, out);
    };
    sqlite3_vfs_register(m_vfs, 1);
}

BrokenFiles::~BrokenFiles()
{
    // Connections opened through m_vfs keep a pointer to it, so they must be closed before this
    // runs.
    sqlite3_vfs_unregister(m_vfs);
    delete m_vfs;
}

void BrokenFiles::breakOpenFiles()
{
    ++generation;
}

} // namespace servertest
