/*
 * Keeps a statement open on one stored table and tracks whether it has a row. Open checks its
 * arguments before touching the table, and Close also runs when the database closes.
 */
#include "jetprobe/engine/Recordset.h"

#include "jetprobe/engine/EngineError.h"
#include "jetprobe/engine/Statement.h"
#include "jetprobe/engine/TableDef.h"

namespace jetprobe {

namespace {

[[noreturn]] void Refuse(const QString& description)
{
    throw EngineError{EngineError::FromEngine, true, 0, description};
}

} // namespace

Recordset::Recordset(Database* database) : DatabaseChild(database) {}

// Defined here because unique_ptr needs the complete Statement type to delete it.
Recordset::~Recordset() = default;

void Recordset::Open(TableDef* table, int type, int /*options*/)
{
    const Database& db = Owner();
    if (IsOpen())
        Refuse(QStringLiteral("The recordset is already open."));
    if (type != dbOpenTable)
        Refuse(QStringLiteral("Only table-type recordsets are available."));
    if (!table || !table->IsOpen())
        Refuse(QStringLiteral("Object invalid or no longer set."));
    if (!table->IsStored())
        Refuse(QStringLiteral("The table definition is not part of the database."));
    auto rows = std::make_unique<Statement>(db, QStringLiteral("SELECT * FROM ") + QuoteName(table->Name()));
    // Stepping a local statement leaves the recordset closed if the read fails. An empty table
    // gives an open recordset already at EOF.
    m_eof = !rows->Step();
    m_rows = std::move(rows);
}

void Recordset::Close()
{
    m_rows.reset();
    m_eof = true;
}

} // namespace jetprobe
