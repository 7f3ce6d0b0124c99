#pragma once
// A table-type recordset: the rows of one stored table, read through an open statement.

#include "jetprobe/engine/Constants.h"
#include "jetprobe/engine/Database.h"

#include <memory>

namespace jetprobe {

class Statement;
class TableDef;

class Recordset : public DatabaseChild {
public:
    explicit Recordset(Database* database);
    ~Recordset() override;

    void Open(TableDef* table, int type = dbOpenTable, int options = 0);
    void Close();
    bool IsOpen() const { return m_rows != nullptr; }
    bool IsEOF() const { return m_eof; }

protected:
    void OnDatabaseClosing() override { Close(); }

private:
    std::unique_ptr<Statement> m_rows;
    bool m_eof = true;
};

} // namespace jetprobe
