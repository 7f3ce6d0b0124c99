#include "platform/dao/Internal.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFileInfo>

namespace dao {

namespace {
QList<Error>& lista()
{
    static QList<Error> errores;
    return errores;
}

// What follows "constraint failed: " in SQLite's message: "tabla.columna" or a constraint name.
QString objetoDelMensaje(const QString& mensaje)
{
    const qsizetype i = mensaje.indexOf(QStringLiteral("failed: "));
    return i < 0 ? QString() : mensaje.mid(i + 8).trimmed();
}

QString descripcionCheck(const QString& restriccion)
{
    if (restriccion.startsWith(QStringLiteral("len_")))
        return QStringLiteral("El texto del campo %1 es más largo de lo permitido").arg(restriccion.mid(4));
    if (restriccion.startsWith(QStringLiteral("chk_")))
        return QStringLiteral("El valor del campo %1 no es del tipo correcto o está fuera de rango")
            .arg(restriccion.mid(4));
    return QStringLiteral("Un valor no cumple la regla de validación %1").arg(restriccion);
}
}

const QList<Error>& DBEngine::Errors() { return lista(); }
void DBEngine::clearErrors() { lista().clear(); }

namespace detail {

[[noreturn]] void raise(long number, const QString& description)
{
    lista() = {Error{number, description}};
    throw Exception(lista());
}

Error engineError(sqlite3* db, int rc, const QString& path)
{
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    const int primario = rc & 0xff;
    const QString mensaje = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const QString archivo = QDir::toNativeSeparators(path);
    const int numero = (code & 0xff) == primario ? code : rc;
    switch (primario) {
    case SQLITE_CANTOPEN:
        if (!QFileInfo::exists(path))
            return {numero, QStringLiteral("No se encuentra el archivo de base de datos %1").arg(archivo)};
        return {numero, QStringLiteral("No se puede abrir el archivo de base de datos %1").arg(archivo)};
    case SQLITE_NOTADB:
        return {numero, QStringLiteral("La contraseña de la base de datos es incorrecta o el archivo %1 "
                                       "no es una base de datos válida")
                            .arg(archivo)};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {numero, QStringLiteral("La base de datos %1 está en uso por otro programa").arg(archivo)};
    case SQLITE_READONLY:
        return {numero, QStringLiteral("La base de datos %1 no se puede modificar (solo lectura)").arg(archivo)};
    case SQLITE_MISMATCH:
        // Raised by the engine only for a key column (the row number) given a value that is no integer.
        return {numero, QStringLiteral("El valor de la clave no es un número entero")};
    case SQLITE_INTERRUPT:
        return {numero, QStringLiteral("Se agotó el tiempo de espera de la consulta")};
    case SQLITE_CONSTRAINT:
        switch (numero) {
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_UNIQUE:
            return {numero, QStringLiteral("Clave duplicada: ya existe un registro con el mismo valor en %1")
                                .arg(objetoDelMensaje(mensaje))};
        case SQLITE_CONSTRAINT_NOTNULL:
            return {numero, QStringLiteral("El campo %1 no puede quedar sin valor (Null)")
                                .arg(objetoDelMensaje(mensaje))};
        case SQLITE_CONSTRAINT_CHECK:
            return {numero, descripcionCheck(objetoDelMensaje(mensaje))};
        default:
            break;
        }
        break;
    default:
        break;
    }
    return {numero, mensaje};
}

[[noreturn]] void raiseEngine(sqlite3* db, int rc, const QString& path)
{
    lista() = {engineError(db, rc, path)};
    throw Exception(lista());
}

[[noreturn]] void raiseLostTransaction()
{
    raise(SQLITE_ABORT_ROLLBACK,
          QStringLiteral("La transacción se anuló por un error anterior; no se grabó ninguno de sus cambios"));
}

}  // namespace detail
}  // namespace dao
