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
    rs->names_ = names;
    rs->rows_ = rows;
    return rs;
}

}  // namespace dao
