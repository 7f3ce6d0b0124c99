#include "platform/dao/Internal.h"
#include "platform/dao/JetText.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>

namespace dao {

namespace {
QList<Workspace*>& abiertos()
{
    static QList<Workspace*> lista;
    return lista;
}

// A refusal of the opening closes the half-open connection.
[[noreturn]] void rechazar(sqlite3*& db, const Error& e)
{
    sqlite3_close_v2(db);
    db = nullptr;
    detail::raise(e.Number, e.Description);
}

void siHayRechazo(sqlite3*& db, const Error& e)
{
    if (e.Number != 0) rechazar(db, e);
}

// Runs a fixed statement of the opening sequence.
void paso(sqlite3*& db, const char* sql, const QString& path)
{
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) rechazar(db, detail::engineError(db, rc, path));
}
}

Workspace::~Workspace() { Close(); }

Database* Workspace::OpenDatabase(const QString& path, bool exclusive, bool readOnly, const QString& password)
{
    sqlite3* db = nullptr;
    // Never SQLITE_OPEN_CREATE: a missing file is an error, not a new empty database.
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) rechazar(db, detail::engineError(db, rc, path));
    sqlite3_extended_result_codes(db, 1);
    // Nothing is written before these checks and the table check below: a refused file keeps its bytes.
    siHayRechazo(db, detail::checkBeforeFirstRead(db, path, readOnly));
    if (!password.isEmpty()) {
        QByteArray key = password.toUtf8();
        rc = sqlite3_key(db, key.constData(), int(key.size()));
        key.fill('\0');
        if (rc != SQLITE_OK) rechazar(db, detail::engineError(db, rc, path));
    }
    if (exclusive) paso(db, "PRAGMA locking_mode = EXCLUSIVE", path);
    // Whole-portfolio lists read the same pages again and again: keep them decrypted in memory (the
    // exclusive lock keeps the cache valid between statements), and sort in memory, not in temp files.
    paso(db, "PRAGMA cache_size = -65536", path);
    paso(db, "PRAGMA temp_store = MEMORY", path);
    // The key is only checked at the first read, and another program's lock shows there too.
    paso(db, "SELECT count(*) FROM sqlite_master", path);
    siHayRechazo(db, detail::checkTables(db, path));
    // Take the write lock now and keep it for the whole run.
    if (exclusive && !readOnly) paso(db, "BEGIN EXCLUSIVE; COMMIT", path);
    rc = registerJetText(db);
    if (rc != SQLITE_OK) rechazar(db, detail::engineError(db, rc, path));
    auto d = std::unique_ptr<Database>(new Database);
    d->attach(db, path);
    d->ws_ = this;
    dbs_.push_back(std::move(d));
    return dbs_.back().get();
}

void Workspace::BeginTrans()
{
    if (inTrans_) detail::raise(SQLITE_MISUSE, QStringLiteral("Ya hay una transacción abierta"));
    std::vector<Database*> iniciadas;
    for (auto& d : dbs_) {
        if (!d->IsOpen()) continue;
        Error e = detail::checkNotMoved(d->handle(), d->Name());
        if (e.Number == 0) {
            const int rc = sqlite3_exec(d->handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) e = detail::engineError(d->handle(), rc, d->Name());
        }
        if (e.Number != 0) {
            for (Database* o : iniciadas) sqlite3_exec(o->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            detail::raise(e.Number, e.Description);
        }
        iniciadas.push_back(d.get());
    }
    if (iniciadas.empty()) detail::raise(SQLITE_MISUSE, QStringLiteral("No hay una base de datos abierta"));
    for (Database* d : iniciadas) d->begun_ = true;
    inTrans_ = true;
    failed_ = false;
}

void Workspace::CommitTrans()
{
    if (!inTrans_) detail::raise(SQLITE_MISUSE, QStringLiteral("No hay una transacción abierta"));
    if (failed_) {
        Rollback();
        throw TransactionFailed();
    }
    // A transaction the engine already ended (or a database closed under it) kept nothing:
    // skipping its COMMIT would report a save that did not happen.
    for (auto& d : dbs_)
        if (d->begun_ && (!d->IsOpen() || sqlite3_get_autocommit(d->handle()))) {
            Rollback();
            detail::raiseLostTransaction();
        }
    for (auto& d : dbs_) {
        if (!d->begun_) continue;
        const int rc = sqlite3_exec(d->handle(), "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            // The engine may have ended the transaction itself; otherwise it stays for Rollback.
            if (sqlite3_get_autocommit(d->handle())) endTransaction();
            detail::raiseEngine(d->handle(), rc, d->Name());
        }
        d->begun_ = false;
    }
    endTransaction();
}

void Workspace::Rollback()
{
    for (auto& d : dbs_)
        if (d->IsOpen() && !sqlite3_get_autocommit(d->handle()))
            sqlite3_exec(d->handle(), "ROLLBACK", nullptr, nullptr, nullptr);  // the statement's error shows
    endTransaction();
}

void Workspace::endTransaction()
{
    for (auto& d : dbs_) d->begun_ = false;
    inTrans_ = false;
    failed_ = false;
}

void Workspace::Close()
{
    Rollback();
    for (auto& d : dbs_) d->Close();
}

Workspace* DBEngine::CreateWorkspace(const QString& name, const QString& user, const QString&, int)
{
    auto* ws = new Workspace;
    ws->name_ = name;
    ws->user_ = user;
    abiertos().append(ws);
    return ws;
}

QList<Workspace*> DBEngine::workspaces() { return abiertos(); }

void DBEngine::releaseWorkspace(Workspace* ws)
{
    if (!ws || !abiertos().removeOne(ws)) return;
    delete ws;
}

}  // namespace dao
