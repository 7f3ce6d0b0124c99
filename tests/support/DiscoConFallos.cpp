/*
 * Wraps SQLite's default file layer (VFS) in a second one that forwards calls to the real layer
 * and makes one chosen read, write or sync return an error. preparar() looks up the real layer
 * once and fills the wrapper's table. The constructor registers the wrapper as the default, so a
 * database opened afterwards gets files whose method table is `metodos`. Their read, write and
 * sync methods ask falla() first, which counts against the one Estado that armar() sets. The
 * destructor makes the real layer the default again.
 */
#include "tests/support/DiscoConFallos.h"

#include <sqlcipher/sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace {

// One fault plan for the whole process, shared by every file open through the wrapper: writes to a
// database and to its journal advance the same counter.
struct Estado {
    bool armado = false;
    DiscoConFallos::Operacion operacion = DiscoConFallos::Escritura;
    int n = 0;
    int cuenta = 0;
    bool disparo = false;
    int codigo = 0;
};
Estado estado;

// The real layer, taken before ours became the default. Both live for the whole process: the engine
// keeps pointers to the layer of every file it opened.
sqlite3_vfs* real = nullptr;
sqlite3_vfs envoltura;

// `base` must stay the first member, because the engine hands back a sqlite3_file* that R() casts
// to Archivo*. The engine allocates szOsFile bytes per file, which preparar() sets to this struct
// plus the real layer's own size, so both fit in one block.
struct Archivo {
    sqlite3_file base;
    sqlite3_file* real;  // the real layer's file, right after this struct
};

sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<Archivo*>(f)->real; }

// The error this operation answers, or 0 when it goes through.
int falla(DiscoConFallos::Operacion op, int propio)
{
    if (!estado.armado || estado.operacion != op) return 0;
    // The counter moves only while armed and only for the matching kind. With n = 3 the first two
    // calls make it 1 and 2 and go through, the third matches and fails, and the fourth makes it 4
    // and goes through.
    if (++estado.cuenta != estado.n) return 0;
    estado.disparo = true;
    return estado.codigo ? estado.codigo : propio;
}

int xClose(sqlite3_file* f) { return R(f)->pMethods->xClose(R(f)); }
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 o)
{
    if (const int rc = falla(DiscoConFallos::Lectura, SQLITE_IOERR_READ)) return rc;
    return R(f)->pMethods->xRead(R(f), p, n, o);
}
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 o)
{
    if (const int rc = falla(DiscoConFallos::Escritura, SQLITE_IOERR_WRITE)) return rc;
    return R(f)->pMethods->xWrite(R(f), p, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 s) { return R(f)->pMethods->xTruncate(R(f), s); }
int xSync(sqlite3_file* f, int flags)
{
    if (const int rc = falla(DiscoConFallos::Sincronizacion, SQLITE_IOERR_FSYNC)) return rc;
    return R(f)->pMethods->xSync(R(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* s) { return R(f)->pMethods->xFileSize(R(f), s); }
int xLock(sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); }
int xUnlock(sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* r) { return R(f)->pMethods->xCheckReservedLock(R(f), r); }
int xFileControl(sqlite3_file* f, int op, void* a) { return R(f)->pMethods->xFileControl(R(f), op, a); }
int xSectorSize(sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); }
int xShmMap(sqlite3_file* f, int i, int sz, int e, void volatile** p)
{
    // `metodos` declares version 3, so the engine may call the shared-memory and mapping methods
    // even if the real file's table is older and ends before them. The version is therefore
    // checked before the pointer is read, here and in the methods below.
    return R(f)->pMethods->iVersion >= 2 ? R(f)->pMethods->xShmMap(R(f), i, sz, e, p) : SQLITE_IOERR_SHMMAP;
}
int xShmLock(sqlite3_file* f, int o, int n, int fl)
{
    return R(f)->pMethods->iVersion >= 2 ? R(f)->pMethods->xShmLock(R(f), o, n, fl) : SQLITE_IOERR_SHMLOCK;
}
void xShmBarrier(sqlite3_file* f)
{
    if (R(f)->pMethods->iVersion >= 2) R(f)->pMethods->xShmBarrier(R(f));
}
int xShmUnmap(sqlite3_file* f, int d)
{
    return R(f)->pMethods->iVersion >= 2 ? R(f)->pMethods->xShmUnmap(R(f), d) : SQLITE_OK;
}
int xFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p)
{
    // A null page with SQLITE_OK tells the engine that nothing is mapped, and it then reads
    // through xRead.
    if (R(f)->pMethods->iVersion >= 3) return R(f)->pMethods->xFetch(R(f), o, n, p);
    *p = nullptr;
    return SQLITE_OK;
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p)
{
    return R(f)->pMethods->iVersion >= 3 ? R(f)->pMethods->xUnfetch(R(f), o, p) : SQLITE_OK;
}

const sqlite3_io_methods metodos = {3,      xClose,          xRead,        xWrite,      xTruncate,
                                    xSync,  xFileSize,       xLock,        xUnlock,     xCheckReservedLock,
                                    xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock,
                                    xShmBarrier,  xShmUnmap,   xFetch,       xUnfetch};

// Opens the real file in the space behind the Archivo. The real layer gets `real` as its layer
// argument, not the wrapper, since it may use its own fields.
int xOpen(sqlite3_vfs*, const char* nombre, sqlite3_file* f, int flags, int* salida)
{
    auto* a = reinterpret_cast<Archivo*>(f);
    a->real = reinterpret_cast<sqlite3_file*>(a + 1);
    // Zeroed so that pMethods is null if the real open fails before setting it; the choice of
    // methods below depends on that.
    std::memset(a->real, 0, size_t(real->szOsFile));
    const int rc = real->xOpen(real, nombre, a->real, flags, salida);
    // The engine calls xClose whenever the methods are set, even after a failed open.
    a->base.pMethods = a->real->pMethods ? &metodos : nullptr;
    return rc;
}

int xDelete(sqlite3_vfs*, const char* n, int s) { return real->xDelete(real, n, s); }
int xAccess(sqlite3_vfs*, const char* n, int fl, int* r) { return real->xAccess(real, n, fl, r); }
int xFullPathname(sqlite3_vfs*, const char* n, int sz, char* o) { return real->xFullPathname(real, n, sz, o); }
void* xDlOpen(sqlite3_vfs*, const char* n) { return real->xDlOpen(real, n); }
void xDlError(sqlite3_vfs*, int n, char* m) { real->xDlError(real, n, m); }
void (*xDlSym(sqlite3_vfs*, void* h, const char* s))(void) { return real->xDlSym(real, h, s); }
void xDlClose(sqlite3_vfs*, void* h) { real->xDlClose(real, h); }
int xRandomness(sqlite3_vfs*, int n, char* o) { return real->xRandomness(real, n, o); }
int xSleep(sqlite3_vfs*, int us) { return real->xSleep(real, us); }
int xCurrentTime(sqlite3_vfs*, double* t) { return real->xCurrentTime(real, t); }
int xGetLastError(sqlite3_vfs*, int n, char* m) { return real->xGetLastError ? real->xGetLastError(real, n, m) : 0; }
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return real->xCurrentTimeInt64(real, t); }
int xSetSystemCall(sqlite3_vfs*, const char* n, sqlite3_syscall_ptr p) { return real->xSetSystemCall(real, n, p); }
sqlite3_syscall_ptr xGetSystemCall(sqlite3_vfs*, const char* n) { return real->xGetSystemCall(real, n); }
const char* xNextSystemCall(sqlite3_vfs*, const char* n) { return real->xNextSystemCall(real, n); }

void preparar()
{
    // The lookup must happen only once: while the wrapper is the default, sqlite3_vfs_find would
    // return the wrapper itself and each forwarded call would recurse without end.
    if (real) return;
    sqlite3_initialize();
    real = sqlite3_vfs_find(nullptr);
    // Version 3 is needed because xCurrentTimeInt64 (from version 2) and the system-call methods
    // (from version 3) are forwarded without a check of their own.
    if (!real || real->iVersion < 3) throw std::runtime_error("no hay una capa de archivos real que envolver");
    envoltura = sqlite3_vfs{3,           int(sizeof(Archivo)) + real->szOsFile,
                            real->mxPathname, nullptr,
                            "disco-con-fallos", nullptr,
                            xOpen,       xDelete,
                            xAccess,     xFullPathname,
                            xDlOpen,     xDlError,
                            xDlSym,      xDlClose,
                            xRandomness, xSleep,
                            xCurrentTime, xGetLastError,
                            xCurrentTimeInt64, xSetSystemCall,
                            xGetSystemCall, xNextSystemCall};
}
}  // namespace

DiscoConFallos::DiscoConFallos()
{
    preparar();
    estado = {};
    // The 1 makes it the default. Registering a layer that is already registered is allowed and
    // just moves it to the front, so one test after another can construct this class with the same
    // `envoltura`.
    sqlite3_vfs_register(&envoltura, 1);
}

DiscoConFallos::~DiscoConFallos()
{
    // Drops a fault that is still armed, so files that outlive this object no longer fail.
    estado = {};
    // Files still open through the wrapper keep working: it stays registered, no longer the default.
    sqlite3_vfs_register(real, 1);
}

// Replaces the whole state, in the field order of Estado, so the counter and the fired flag start
// again with each arming.
void DiscoConFallos::armar(Operacion operacion, int n, int codigo) { estado = {true, operacion, n, 0, false, codigo}; }
// Stops the counting but leaves the rest, so disparo() and cuenta() still answer for the last
// arming.
void DiscoConFallos::desarmar() { estado.armado = false; }
bool DiscoConFallos::disparo() const { return estado.disparo; }
int DiscoConFallos::cuenta() const { return estado.cuenta; }
