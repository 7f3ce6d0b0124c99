/*
 * Builds the layer's exceptions: `what()` gives the first description, and `errors_` keeps the
 * full list.
 */
#include "platform/dao/Dao.h"

#include <sqlcipher/sqlite3.h>

namespace dao {

Exception::Exception(const QString& description, long number)
    : std::runtime_error(description.toStdString()), errors_{Error{number, description}}
{
}

// The base is initialised first, so `errors` is read before being moved from.
Exception::Exception(QList<Error> errors)
    : std::runtime_error(errors.isEmpty() ? std::string() : errors.first().Description.toStdString()),
      errors_(std::move(errors))
{
}

TransactionFailed::TransactionFailed()
    : Exception(QStringLiteral("La operación se anuló por un error anterior"), SQLITE_ABORT_ROLLBACK)
{
}

}  // namespace dao
