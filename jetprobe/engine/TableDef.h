#pragma once
// A table definition. A new one is collected in memory (fields, indexes) and reaches the file as one
// CREATE TABLE when it is appended, because SQLite cannot add a primary key to a table afterwards.
// An opened one stands for a table already in the file.

#include "jetprobe/engine/Database.h"

#include <QString>
#include <vector>

namespace jetprobe {

struct IndexField {
    QString name;
    bool descending = false;
};

struct IndexInfo {
    QString name;
    std::vector<IndexField> fields;
    bool primary = false;
    bool unique = false;
    bool clustered = false;     // no meaning in SQLite; kept so callers describe indexes as before
    bool ignoreNulls = false;   // idem
    bool required = false;
};

class TableDef : public DatabaseChild {
public:
    explicit TableDef(Database* database) : DatabaseChild(database) {}

    void Create(const QString& name, int attributes = 0);
    void Open(const QString& name);
    void Append();
    void CreateField(const QString& name, short type, int size, int attributes);
    void CreateIndex(const IndexInfo& index);
    bool HasField(const QString& name) const;

    QString Name() const { return m_name; }
    bool IsOpen() const { return m_state != State::None; }
    bool IsStored() const { return m_state == State::Stored; }

protected:
    void OnDatabaseClosing() override { m_state = State::None; }

private:
    struct Field {
        QString name;
        short type;
        int size;
    };
    enum class State { None, New, Stored };

    static QString ColumnSql(const Field& field);
    QString IndexSql(const IndexInfo& index) const;
    void Require(State state, const char* what) const;

    State m_state = State::None;
    QString m_name;
    std::vector<Field> m_fields;
    std::vector<IndexInfo> m_indexes;
};

} // namespace jetprobe
