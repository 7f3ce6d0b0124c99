/*
 * Builds a row set from rows already in memory, with no connection. All row widths are checked
 * first, because the typing loop indexes each row by column.
 */
#include "platform/dao/Dao.h"

namespace dao {

std::unique_ptr<Recordset> Recordset::fromRows(const QStringList& names, const QList<QList<Value>>& rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].size() != names.size())
            throw Exception(QStringLiteral("La fila %1 tiene %2 valores para %3 campos")
                                .arg(i + 1)
                                .arg(rows[i].size())
                                .arg(names.size()));
    auto rs = std::make_unique<Recordset>();
    for (int c = 0; c < names.size(); ++c) {
        // A column's type is that of its first non-Null value, as a column typed by storage.
        FieldType t = FieldType::Null;
        for (const auto& row : rows)
            if (!row[c].isNull()) {
                t = row[c].type();
                break;
            }
        rs->names_.append(names[c]);
        rs->types_.append(t);
        // When two names differ only in case, the first column keeps the name; the second is
        // reached by number.
        if (!rs->byName_.contains(names[c].toLower())) rs->byName_.insert(names[c].toLower(), c);
    }
    rs->rows_ = rows;
    return rs;
}

}  // namespace dao
