/*
 * Wraps one SQLite connection and tracks the objects that depend on it. Open and Create both go
 * through OpenHandle and close the handle again when a later step fails, so a failed call leaves
 * no half-open database. Children enter themselves in the list when built and leave it when
 * destroyed; Close notifies them and cuts their pointers before it releases the connection.
 */
#include "jetprobe/engine/Database.h"

#include "jetprobe/engine/EngineError.h"
#include "jetprobe/engine/Statement.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <new>
#include <sqlcipher/sqlite3.h>

namespace jetprobe {

namespace {

EngineError LayerError(const QString& description)
{
    return EngineError{EngineError::Misuse, true, 0, description};
}

void StartEngine()
{
    if (sqlite3_initialize() != SQLITE_OK)
        throw EngineError{EngineError::EngineNotStarted, false, 0, QString()};
}

} // namespace

// Doubling inner quotes keeps the name a single identifier: a"b becomes "a""b".
QString QuoteName(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

Database::~Database()
{
    Close();
}

void Database::OpenHandle(const QString& fileName, int flags)
{
    if (m_db)
        throw LayerError(QStringLiteral("The database object is already open."));
    StartEngine();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(fileName.toUtf8().constData(), &db, flags, nullptr);
    // SQLite normally hands back a handle even when opening fails, so that the error can be read;
    // null means it could not allocate one.
    if (!db)
        throw std::bad_alloc();
    m_db = db;
    m_fileName = fileName;
    if (rc != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before Close releases it.
        EngineError error{EngineError::FromEngine, true, sqlite3_extended_errcode(db),
                          QString::fromUtf8(sqlite3_errmsg(db)) + QStringLiteral(": ") + fileName};
        Close();
        if (rc == SQLITE_NOMEM)
            throw std::bad_alloc();
        throw error;
    }
    sqlite3_extended_result_codes(db, 1);
}

void Database::Open(const QString& fileName, bool exclusive, bool readOnly)
{
    // SQLite takes a file of no bytes for a new database; a file left empty is no database to open.
    const QFileInfo file(fileName);
    if (file.isFile() && file.size() == 0)
        throw EngineError{EngineError::FromEngine, true, SQLITE_NOTADB,
                          QStringLiteral("file is not a database: ") + fileName};
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new database.
    OpenHandle(fileName, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    try {
        if (exclusive)
            Execute(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        // SQLite opens any file lazily; reading the schema is what tells a database from other bytes.
        Statement probe(*this, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        probe.Step();
    } catch (...) {
        // Unwinding has already finalized the probe statement by the time this runs.
        Close();
        throw;
    }
}

void Database::Create(const QString& fileName, int /*options: SQLite has one file format*/)
{
    // Checked before the file is made: if only OpenHandle refused, the handler below would close
    // the connection already in use.
    if (m_db)
        throw LayerError(QStringLiteral("The database object is already open."));
    StartEngine();
    // Made with O_EXCL, so a file that appears meanwhile is not taken over either.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QString why = QFile::exists(fileName) ? QStringLiteral("Database already exists")
                                                    : file.errorString();
        throw EngineError{EngineError::FromEngine, true, 0, why + QStringLiteral(": ") + fileName};
    }
    file.close();
    try {
        // Open would refuse this file, which still has no bytes.
        OpenHandle(fileName, SQLITE_OPEN_READWRITE);
        // Writes the file header, so the new file reads as a database from now on.
        Execute(QStringLiteral("PRAGMA user_version = 1"));
    } catch (...) {
        Close();
        // Reached only after this call made the file itself, so no earlier file is deleted.
        QFile::remove(fileName);
        throw;
    }
}

void Database::Close()
{
    for (DatabaseChild* child : std::vector<DatabaseChild*>(m_children)) {
        child->OnDatabaseClosing();
        // With the pointer cut, a child destroyed later leaves the list alone, even if the
        // database object is gone.
        child->m_database = nullptr;
    }
    m_children.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

sqlite3* Database::Handle() const
{
    if (!m_db)
        throw LayerError(QStringLiteral("Object invalid or no longer set."));
    return m_db;
}

void Database::RaiseEngineError(int rc) const
{
    // Extended codes carry the primary code in their low byte: 1555 & 0xFF is 19, a constraint
    // failure.
    if ((rc & 0xFF) == SQLITE_NOMEM)
        throw std::bad_alloc();
    if (!m_db)
        throw EngineError{EngineError::FromEngine, false, rc, QString()};
    throw EngineError{EngineError::FromEngine, true, sqlite3_extended_errcode(m_db),
                      QString::fromUtf8(sqlite3_errmsg(m_db))};
}

// The name is compared as a bound value, so it needs no quoting; NOCASE ignores case for ASCII
// letters only.
bool Database::HasTable(const QString& name) const
{
    Statement query(*this, QStringLiteral(
        "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"));
    query.Bind(1, name);
    return query.Step();
}

void Database::Execute(const QString& sql) const
{
    const QByteArray text = sql.toUtf8();
    // Runs several statements if the text holds them, stopping at the first error; result rows are
    // discarded.
    const int rc = sqlite3_exec(Handle(), text.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        RaiseEngineError(rc);
}

DatabaseChild::DatabaseChild(Database* database) : m_database(database)
{
    if (m_database)
        m_database->m_children.push_back(this);
}

DatabaseChild::~DatabaseChild()
{
    if (m_database) {
        auto& list = m_database->m_children;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

Database& DatabaseChild::Owner() const
{
    // The second test catches a child built on a database that was not opened yet.
    if (!m_database || !m_database->IsOpen())
        throw LayerError(QStringLiteral("Object invalid or no longer set."));
    return *m_database;
}

} // namespace jetprobe
