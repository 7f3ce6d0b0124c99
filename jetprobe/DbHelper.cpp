/*
 * Runs the engine's database, table, field, index and recordset operations and turns their
 * exceptions into m_nResult and m_strError. Operations that return a code first reset it to 0,
 * then pick the object passed in or the helper's own slot, then do the work under a catch. A step
 * therefore finds what an earlier one left in the slots: database first, then table definition,
 * then recordset. The lookups answer with a Lookup instead and leave the result and text alone.
 */
#include "jetprobe/DbHelper.h"

#include "jetprobe/engine/EngineError.h"

#include <new>

namespace jetprobe {

namespace {

const QString kFailure = QStringLiteral("Error: %1\r\n%2");
const QString kNoEngineInfo = QStringLiteral("DAO is probably not installed or the Installation is incorrect.");
const QString kOpenFailure = QStringLiteral("Error: Opening Database.\r\n%1");
const QString kOpenEngineError = QStringLiteral("Is DAO installed?\r\n(or the database file is probably empty)");
const QString kOpenNotStarted = QStringLiteral("Unable to initialize DAO Engine.");

} // namespace

CDbHelper::~CDbHelper()
{
    CloseAll();
}

// Gives -1 with the engine's own description when there is one, otherwise 255 with a text
// suggesting that the engine is not installed. label names the failed step on the first line of
// the text.
void CDbHelper::EngineFailed(const char* label, const EngineError& error)
{
    const QString step = QString::fromLatin1(label);
    if (error.hasInfo) {
        Answer(-1);
        m_strError = kFailure.arg(step, error.description);
    } else {
        Answer(255);
        m_strError = kFailure.arg(step, kNoEngineInfo);
    }
}

void CDbHelper::OutOfMemory(const char* label)
{
    Answer(-2);
    m_strError = QStringLiteral("Error: %1\r\nMemory").arg(QString::fromLatin1(label));
}

// Runs one step and answers whether it finished. On failure the result and text are already set,
// so callers can return m_nResult either way; they only need the answer to drop a half-built
// object. Exceptions other than EngineError and bad_alloc pass through.
template <class Step>
bool CDbHelper::Guarded(const char* label, Step&& step)
{
    try {
        step();
        return true;
    } catch (const EngineError& error) {
        EngineFailed(label, error);
    } catch (const std::bad_alloc&) {
        OutOfMemory(label);
    }
    return false;
}

// The recordset and the table definition were built on a raw Database pointer, so they go before
// the database it points to.
void CDbHelper::CloseAll()
{
    m_pRecordset.reset();
    m_pTableDef.reset();
    CloseDatabase();
}

// Without a slot it closes the helper's own database. An empty slot is left as it is, so closing
// twice does no harm.
void CDbHelper::CloseDatabase(DatabaseSlot* slot)
{
    DatabaseSlot& target = slot ? *slot : m_pDatabase;
    if (target) {
        target->Close();
        target.reset();
    }
}

// Closes whatever the slot held before trying the new file, so a failed open leaves the slot empty
// rather than on the old database. It does not use Guarded because two kinds of failure have their
// own texts: an error from the engine and an engine that did not start both give 1. The rest go to
// EngineFailed.
int CDbHelper::OpenDatabase(const QString& fileName, bool exclusiveReadOnly, DatabaseSlot* slot)
{
    Answer(0);
    DatabaseSlot& target = slot ? *slot : m_pDatabase;
    CloseDatabase(&target);
    try {
        target = std::make_unique<Database>();
        target->Open(fileName, exclusiveReadOnly, exclusiveReadOnly);
        return m_nResult;
    } catch (const EngineError& error) {
        if (error.source == EngineError::FromEngine) {
            Answer(1);
            m_strError = kOpenFailure.arg(kOpenEngineError);
        } else if (error.source == EngineError::EngineNotStarted) {
            Answer(1);
            m_strError = kOpenFailure.arg(kOpenNotStarted);
        } else {
            EngineFailed("Opening Database", error);
        }
    } catch (const std::bad_alloc&) {
        OutOfMemory("Opening Database");
    }
    // Reached only after a failure: later steps test the slot for null, so an unopened Database
    // must not stay in it.
    target.reset();
    return m_nResult;
}

int CDbHelper::CreateDatabase(const QString& fileName, int options, DatabaseSlot* slot)
{
    Answer(0);
    DatabaseSlot& target = slot ? *slot : m_pDatabase;
    CloseDatabase(&target);
    if (!Guarded("Creating Database", [&] {
            target = std::make_unique<Database>();
            target->Create(fileName, options);
        }))
        target.reset();
    return m_nResult;
}

// Having no database counts as Absent. On Failed, failure holds the engine's error, or is empty
// when memory ran out, which lets MakeTableDef choose the right message.
CDbHelper::Lookup CDbHelper::Find(const QString& name, Database* database, std::optional<EngineError>& failure)
{
    Database* db = database ? database : m_pDatabase.get();
    if (!db)
        return Lookup::Absent;
    try {
        return db->HasTable(name) ? Lookup::Exists : Lookup::Absent;
    } catch (const EngineError& error) {
        failure = error;
    } catch (const std::bad_alloc&) {
        failure.reset();
    }
    return Lookup::Failed;
}

CDbHelper::Lookup CDbHelper::TableExists(const QString& name, Database* database)
{
    std::optional<EngineError> ignored;
    return Find(name, database, ignored);
}

// Shared body of CreateTable and OpenTable. The target slot is emptied before the lookup, so a
// name already taken also loses the definition held there. A new definition only joins the
// database with AppendTable, after its fields and indexes are added.
int CDbHelper::MakeTableDef(const QString& name, TableDefSlot* slot, Database* database, bool create)
{
    const char* label = create ? "Creating Table" : "Opening Table";
    Answer(0);
    Database* db = database ? database : m_pDatabase.get();
    if (!db)
        return Answer(-1);
    TableDefSlot& target = slot ? *slot : m_pTableDef;
    target.reset();
    if (create) {
        std::optional<EngineError> failure;
        switch (Find(name, db, failure)) {
        case Lookup::Exists:
            m_strError = QStringLiteral("Table '%1' already exists.").arg(name);
            return Answer(-1);
        // A failed lookup stops the creation with its own error instead of being read as a free or
        // a taken name.
        case Lookup::Failed:
            failure ? EngineFailed(label, *failure) : OutOfMemory(label);
            return m_nResult;
        case Lookup::Absent:
            break;
        }
    }
    if (!Guarded(label, [&] {
            target = std::make_unique<TableDef>(db);
            create ? target->Create(name) : target->Open(name);
        }))
        target.reset();
    return m_nResult;
}

int CDbHelper::CreateTable(const QString& name, TableDefSlot* slot, Database* database)
{
    return MakeTableDef(name, slot, database, true);
}

int CDbHelper::OpenTable(const QString& name, TableDefSlot* slot, Database* database)
{
    return MakeTableDef(name, slot, database, false);
}

// The database test looks at the helper's own slot, not at the table's database. Pass
// skipDatabaseTest when the table belongs to a database held elsewhere; a table is still required.
int CDbHelper::AppendTable(TableDef* table, bool skipDatabaseTest)
{
    Answer(0);
    if (!skipDatabaseTest && !m_pDatabase)
        return Answer(-1);
    TableDef* td = table ? table : m_pTableDef.get();
    if (!td)
        return Answer(-1);
    Guarded("Append Table", [&] { td->Append(); });
    return m_nResult;
}

int CDbHelper::CreateIndex(const IndexInfo& index, TableDef* table, bool skipDatabaseTest)
{
    Answer(0);
    if (!skipDatabaseTest && !m_pDatabase)
        return Answer(-1);
    TableDef* td = table ? table : m_pTableDef.get();
    if (!td)
        return Answer(-1);
    Guarded("Creating Index", [&] { td->CreateIndex(index); });
    return m_nResult;
}

// Packs a single field into an IndexInfo and leaves the checks and the error handling to
// CreateIndex.
int CDbHelper::CreateFieldIndex(const QString& field, const QString& indexName, bool unique, bool primary,
                                TableDef* table, bool skipDatabaseTest)
{
    IndexInfo index;
    index.name = indexName;
    index.fields = {IndexField{field, false}};
    index.primary = primary;
    index.unique = unique;
    return CreateIndex(index, table, skipDatabaseTest);
}

int CDbHelper::CreatePrimaryIndex(const QString& field, const QString& indexName, TableDef* table,
                                  bool skipDatabaseTest)
{
    return CreateFieldIndex(field, indexName, true, true, table, skipDatabaseTest);
}

// Having no table counts as Absent, and any exception becomes Failed with its reason lost.
CDbHelper::Lookup CDbHelper::FieldExists(const QString& name, TableDef* table)
{
    TableDef* td = table ? table : m_pTableDef.get();
    if (!td)
        return Lookup::Absent;
    try {
        return td->HasField(name) ? Lookup::Exists : Lookup::Absent;
    } catch (...) {
        return Lookup::Failed;
    }
}

int CDbHelper::CreateField(const QString& name, short type, int size, TableDef* table)
{
    Answer(0);
    TableDef* td = table ? table : m_pTableDef.get();
    if (!td)
        return Answer(-1);
    bool present = false;
    // Asks the table directly instead of through FieldExists, so that a failed lookup keeps its
    // error text.
    if (!Guarded("Creating Field", [&] { present = td->HasField(name); }))
        return m_nResult;
    if (present) {
        m_strError = QStringLiteral("Field '%1' already exists.").arg(name);
        return Answer(-1);
    }
    Guarded("Creating Field", [&] { td->CreateField(name, type, size, dbUpdatableField); });
    return m_nResult;
}

// Only builds the object for the database; OpenRecordset then opens it on a table. A recordset
// already in the slot is destroyed first, even if building the new one fails.
int CDbHelper::CreateRecordset(RecordsetSlot* slot, Database* database)
{
    Answer(0);
    Database* db = database ? database : m_pDatabase.get();
    if (!db)
        return Answer(-1);
    RecordsetSlot& target = slot ? *slot : m_pRecordset;
    target.reset();
    try {
        target = std::make_unique<Recordset>(db);
    } catch (const std::bad_alloc&) {
        OutOfMemory("Creating Recordset");
    }
    return m_nResult;
}

// Needs both a table definition and a recordset, from the arguments or from the slots, and opens
// the recordset directly on the table.
int CDbHelper::OpenRecordset(TableDef* table, Recordset* recordset, bool skipDatabaseTest)
{
    Answer(0);
    if (!skipDatabaseTest && !m_pDatabase)
        return Answer(-1);
    TableDef* td = table ? table : m_pTableDef.get();
    Recordset* rs = recordset ? recordset : m_pRecordset.get();
    if (!td || !rs)
        return Answer(-1);
    Guarded("Opening Recordset", [&] { rs->Open(td, dbOpenTable); });
    return m_nResult;
}

} // namespace jetprobe
