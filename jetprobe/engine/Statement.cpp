/*
 * Carries one SQL statement from preparation through binding and stepping to reading text, raising
 * failures through its Database, which must outlive it.
 */
#include "jetprobe/engine/Statement.h"

#include "jetprobe/engine/Database.h"

#include <sqlcipher/sqlite3.h>

namespace jetprobe {

Statement::Statement(const Database& db, const QString& sql) : m_db(db)
{
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db.Handle(), text.constData(), int(text.size()), &m_stmt, nullptr);
    // The destructor does not run when this throws, but a failed prepare leaves m_stmt null, so
    // nothing is left to finalize.
    if (rc != SQLITE_OK)
        db.RaiseEngineError(rc);
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::Bind(int index, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, since bytes is gone when this method returns.
    const int rc = sqlite3_bind_text(m_stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        m_db.RaiseEngineError(rc);
}

bool Statement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    m_db.RaiseEngineError(rc);
}

QString Statement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace jetprobe
