/*
 * Moves a cursor over rows held in memory and reads fields of the current row. Names are matched
 * in lower case, and the lookup by name ends in the one by number.
 */
#include "platform/dao/Internal.h"

#include <sqlcipher/sqlite3.h>

namespace dao {

void Recordset::MoveNext()
{
    if (AtEOF()) detail::raise(SQLITE_MISUSE, QStringLiteral("No hay un registro activo"));
    ++pos_;
}

int Recordset::indexOf(const QString& name) const { return byName_.value(name.toLower(), -1); }

Value Recordset::Fields(const QString& name) const
{
    const int i = indexOf(name);
    if (i < 0) detail::raise(SQLITE_NOTFOUND, QStringLiteral("No se encontró el campo %1 en esta consulta").arg(name));
    return Fields(i);
}

Value Recordset::Fields(int index) const
{
    // Checked before the row, so an unknown column is reported even at the end.
    if (index < 0 || index >= names_.size())
        detail::raise(SQLITE_NOTFOUND, QStringLiteral("No existe el campo número %1 en esta consulta").arg(index));
    if (AtEOF()) detail::raise(SQLITE_MISUSE, QStringLiteral("No hay un registro activo"));
    return rows_.at(pos_).at(index);
}

}  // namespace dao
