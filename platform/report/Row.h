#pragma once
// Reading the current record from band code, with the two kinds of Null handling the layouts need:
// flags and texts are lenient (Null is false, or ""); amounts, dates and numbers read through
// dao::Value stay strict (Null throws, which the band's trap reports).

#include "platform/dao/Dao.h"

namespace report {

// A yes/no column; Null (or no current record) counts as false.
inline bool flag(const dao::Recordset* row, const QString& column)
{
    if (!row) return false;
    const dao::Value v = row->Fields(column);
    return !v.isNull() && v.toBool();
}

// A column as text; Null gives "".
inline QString text(const dao::Recordset* row, const QString& column)
{
    return row ? row->Fields(column).toText() : QString();
}

}  // namespace report
