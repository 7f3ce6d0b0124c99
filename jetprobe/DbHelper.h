/*
 * Declares the helper that owns the check's database, table definition and recordset, and keeps
 * the outcome of the last step. Optional pointer arguments share one rule: null means the helper's
 * own object. A slot argument receives ownership of what is made, while a plain pointer is only
 * borrowed for the call.
 */
#pragma once
// The check's database steps, each in its own guard: every failure becomes a result code and a text
// ready to show, so the caller only tests an integer and appends a text.

#include "jetprobe/engine/Constants.h"
#include "jetprobe/engine/Database.h"
#include "jetprobe/engine/EngineError.h"
#include "jetprobe/engine/Recordset.h"
#include "jetprobe/engine/TableDef.h"

#include <QString>
#include <memory>
#include <optional>

namespace jetprobe {

class CDbHelper {
public:
    // A lookup that failed is not an answer: the caller must not take it for "already there".
    enum class Lookup { Absent, Exists, Failed };

    using DatabaseSlot = std::unique_ptr<Database>;
    using TableDefSlot = std::unique_ptr<TableDef>;
    using RecordsetSlot = std::unique_ptr<Recordset>;

    CDbHelper() = default;
    // Closes the helper's own slots only; objects placed in a caller's slot are the caller's to
    // release, before the database they were built on.
    virtual ~CDbHelper();
    // The slots have a single owner, so the helper cannot be copied.
    CDbHelper(const CDbHelper&) = delete;
    CDbHelper& operator=(const CDbHelper&) = delete;

    void CloseAll();
    void CloseDatabase(DatabaseSlot* slot = nullptr);

    int OpenDatabase(const QString& fileName, bool exclusiveReadOnly = false, DatabaseSlot* slot = nullptr);
    int CreateDatabase(const QString& fileName, int options = dbVersion40, DatabaseSlot* slot = nullptr);
    Lookup TableExists(const QString& name, Database* database = nullptr);

    int CreateTable(const QString& name, TableDefSlot* slot = nullptr, Database* database = nullptr);
    int OpenTable(const QString& name, TableDefSlot* slot = nullptr, Database* database = nullptr);
    int AppendTable(TableDef* table = nullptr, bool skipDatabaseTest = false);

    int CreateIndex(const IndexInfo& index, TableDef* table = nullptr, bool skipDatabaseTest = false);
    int CreateFieldIndex(const QString& field, const QString& indexName, bool unique, bool primary,
                         TableDef* table = nullptr, bool skipDatabaseTest = false);
    int CreatePrimaryIndex(const QString& field, const QString& indexName, TableDef* table = nullptr,
                           bool skipDatabaseTest = false);

    Lookup FieldExists(const QString& name, TableDef* table = nullptr);
    int CreateField(const QString& name, short type, int size, TableDef* table = nullptr);

    int CreateRecordset(RecordsetSlot* slot = nullptr, Database* database = nullptr);
    int OpenRecordset(TableDef* table = nullptr, Recordset* recordset = nullptr, bool skipDatabaseTest = false);

    QString GetErrorText() const { return m_strError; }

    // 0 is success. -1 is an engine error with a description, a missing object or a name already
    // taken; -2 is lack of memory; 255 is an engine error without details; 1 comes only from
    // OpenDatabase.
    int m_nResult = 0;
    QString m_strError;
    // Declared before the objects that use it: members are destroyed in reverse order, so the
    // database goes last.
    DatabaseSlot m_pDatabase;
    TableDefSlot m_pTableDef;
    RecordsetSlot m_pRecordset;

private:
    template <class Step> bool Guarded(const char* label, Step&& step);
    // Stores the code and returns it, so that a step can set its result and leave in one
    // statement.
    int Answer(int result) { return m_nResult = result; }
    void EngineFailed(const char* label, const EngineError& error);
    void OutOfMemory(const char* label);
    Lookup Find(const QString& name, Database* database, std::optional<EngineError>& failure);  // empty: memory
    int MakeTableDef(const QString& name, TableDefSlot* slot, Database* database, bool create);
};

} // namespace jetprobe
