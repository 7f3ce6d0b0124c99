/*
 * Builds the SQL for tables, columns and indexes and tracks whether a definition is unused, new or
 * stored. For a new one, fields and then indexes are gathered in memory until Append writes them
 * in one transaction. For a stored one, each change goes to the file at once. Closing the database
 * returns the definition to the unused state.
 */
#include "jetprobe/engine/TableDef.h"

#include "jetprobe/engine/Constants.h"
#include "jetprobe/engine/EngineError.h"
#include "jetprobe/engine/Statement.h"

#include <QStringList>

namespace jetprobe {

namespace {

[[noreturn]] void Refuse(const QString& description)
{
    throw EngineError{EngineError::FromEngine, true, 0, description};
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

constexpr int kMaxTextSize = 255;

} // namespace

void TableDef::Require(State state, const char* what) const
{
    // Checks the database first, so a closed one is reported as such and not as a wrong state.
    Owner();
    if (m_state != state)
        Refuse(QString::fromLatin1(what));
}

void TableDef::Create(const QString& name, int /*attributes*/)
{
    Require(State::None, "The table definition is already in use.");
    if (name.trimmed().isEmpty())
        Refuse(QStringLiteral("The table needs a name."));
    m_name = name;
    m_fields.clear();
    m_indexes.clear();
    m_state = State::New;
}

void TableDef::Open(const QString& name)
{
    Require(State::None, "The table definition is already in use.");
    if (!Owner().HasTable(name))
        Refuse(QStringLiteral("no such table: ") + name);
    m_name = name;
    m_state = State::Stored;
}

// A new table is known only from m_fields, a stored one only from the file, so columns added by
// other means are seen as well. Case is ignored in both.
bool TableDef::HasField(const QString& name) const
{
    if (m_state == State::New) {
        for (const Field& f : m_fields)
            if (SameName(f.name, name))
                return true;
        return false;
    }
    Statement columns(Owner(), QStringLiteral("PRAGMA table_info(") + QuoteName(m_name) + QLatin1Char(')'));
    while (columns.Step())
        if (SameName(columns.Text(1), name))
            return true;
    return false;
}

// SQLite does not enforce a declared text length, so a CHECK does it: a text field Town of size 40
// gives "Town" TEXT CHECK (length("Town") <= 40). A NULL passes the check.
QString TableDef::ColumnSql(const Field& field)
{
    const QString column = QuoteName(field.name);
    if (field.type == dbText)
        return column + QStringLiteral(" TEXT CHECK (length(%1) <= %2)").arg(column).arg(field.size);
    return column + QStringLiteral(" INTEGER");
}

void TableDef::CreateField(const QString& name, short type, int size, int /*attributes*/)
{
    if (m_state == State::None)
        Require(State::New, "The table definition is not open.");
    if (name.trimmed().isEmpty())
        Refuse(QStringLiteral("The field needs a name."));
    if (type != dbText && type != dbLong)
        Refuse(QStringLiteral("Invalid field data type: %1.").arg(type));
    if (type == dbText && (size < 1 || size > kMaxTextSize))
        Refuse(QStringLiteral("Invalid text field size: %1.").arg(size));
    if (HasField(name))
        Refuse(QStringLiteral("The field '%1' is already in the table '%2'.").arg(name, m_name));
    // An integer field records 4 whatever size was passed; ColumnSql reads the size for text only.
    const Field field{name, type, type == dbText ? size : 4};
    if (m_state == State::Stored)
        Owner().Execute(QStringLiteral("ALTER TABLE ") + QuoteName(m_name) + QStringLiteral(" ADD COLUMN ")
                        + ColumnSql(field));
    else
        m_fields.push_back(field);
}

// Gives two kinds of text. A primary key becomes a clause for use inside CREATE TABLE; any other
// index becomes a statement of its own, such as CREATE UNIQUE INDEX "ByTown" ON "People" ("Town"
// DESC).
QString TableDef::IndexSql(const IndexInfo& index) const
{
    QStringList columns;
    for (const IndexField& f : index.fields)
        columns << QuoteName(f.name) + (f.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    const QString list = QLatin1Char('(') + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (index.primary)
        return QStringLiteral("CONSTRAINT ") + QuoteName(index.name) + QStringLiteral(" PRIMARY KEY ") + list;
    return QStringLiteral("CREATE ") + (index.unique ? QStringLiteral("UNIQUE ") : QString())
           + QStringLiteral("INDEX ") + QuoteName(index.name) + QStringLiteral(" ON ") + QuoteName(m_name)
           + QLatin1Char(' ') + list;
}

void TableDef::CreateIndex(const IndexInfo& index)
{
    if (m_state == State::None)
        Require(State::New, "The table definition is not open.");
    if (index.name.trimmed().isEmpty() || index.fields.empty())
        Refuse(QStringLiteral("The index needs a name and at least one field."));
    // Fields must therefore be created before the indexes that name them.
    for (const IndexField& f : index.fields)
        if (!HasField(f.name))
            Refuse(QStringLiteral("The index '%1' names the unknown field '%2'.").arg(index.name, f.name));
    if (m_state == State::Stored) {
        if (index.primary)
            Refuse(QStringLiteral("A primary key cannot be added to the existing table '%1'.").arg(m_name));
        // A name already taken in the file is refused by SQLite and arrives as an engine error;
        // the comparisons below serve only the new, in-memory definition.
        Owner().Execute(IndexSql(index));
        return;
    }
    for (const IndexInfo& other : m_indexes) {
        if (SameName(other.name, index.name))
            Refuse(QStringLiteral("The index '%1' already exists.").arg(index.name));
        if (other.primary && index.primary)
            Refuse(QStringLiteral("The table '%1' already has a primary key.").arg(m_name));
    }
    m_indexes.push_back(index);
}

void TableDef::Append()
{
    Require(State::New, "The table definition is not a new one.");
    if (m_fields.empty())
        Refuse(QStringLiteral("The table '%1' has no fields.").arg(m_name));
    QStringList parts;
    for (const Field& f : m_fields)
        parts << ColumnSql(f);
    QStringList later;
    // Columns are already in parts, and the primary key clause must follow them in CREATE TABLE.
    // Other indexes wait in later, because their table has to exist first.
    for (const IndexInfo& index : m_indexes)
        (index.primary ? parts : later) << IndexSql(index);

    const Database& db = Owner();
    // Stays outside the try: if BEGIN is refused because a transaction is already open, that
    // transaction is not rolled back here. From here on, a failing index takes the new table with
    // it.
    db.Execute(QStringLiteral("BEGIN"));
    try {
        db.Execute(QStringLiteral("CREATE TABLE ") + QuoteName(m_name) + QStringLiteral(" (")
                   + parts.join(QStringLiteral(", ")) + QLatin1Char(')'));
        for (const QString& sql : later)
            db.Execute(sql);
        db.Execute(QStringLiteral("COMMIT"));
    } catch (...) {
        // A failing ROLLBACK is ignored so that the first error reaches the caller; SQLite may
        // have ended the transaction itself.
        try { db.Execute(QStringLiteral("ROLLBACK")); } catch (...) {}
        throw;
    }
    // Reached only after COMMIT, so a failed Append leaves the definition new, with its fields and
    // indexes intact.
    m_state = State::Stored;
}

} // namespace jetprobe
