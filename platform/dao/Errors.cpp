/*
 * Turns engine result codes into errors with a description for the user, and throws them. `raise`
 * takes a ready-made text, while `raiseEngine` has `engineError` choose one from the code, the
 * engine's message and, for a file that will not open, the state of the disk. Both replace the
 * single shared list behind `DBEngine::Errors()` before throwing, so that list and the exception
 * agree at that moment.
 */
#include "platform/dao/Internal.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFileInfo>

namespace dao {

namespace {
// One list for the whole process, built on first use. The exception carries its own copy, so
// clearing this one leaves a caught exception intact.
QList<Error>& lista()
{
    static QList<Error> errores;
    return errores;
}

// What follows "constraint failed: " in SQLite's message: "tabla.columna" or a constraint name.
QString objetoDelMensaje(const QString& mensaje)
{
    // "UNIQUE constraint failed: clientes.codigo" gives "clientes.codigo": 8 is the length of the
    // text searched for. A message without it gives an empty string.
    const qsizetype i = mensaje.indexOf(QStringLiteral("failed: "));
    return i < 0 ? QString() : mensaje.mid(i + 8).trimmed();
}

// Depends on how the schema names its CHECK constraints: `len_nombre` is reported as a length
// fault of "nombre", `chk_` plus the field as a type or range fault. Any other name is shown
// whole, so renaming a constraint changes what the user reads.
QString descripcionCheck(const QString& restriccion)
{
    if (restriccion.startsWith(QStringLiteral("len_")))
        return QStringLiteral("El texto del campo %1 es más largo de lo permitido").arg(restriccion.mid(4));
    if (restriccion.startsWith(QStringLiteral("chk_")))
        return QStringLiteral("El valor del campo %1 no es del tipo correcto o está fuera de rango")
            .arg(restriccion.mid(4));
    return QStringLiteral("Un valor no cumple la regla de validación %1").arg(restriccion);
}

// Names what actually failed: the folder, the file, or what the file is.
QString descripcionNoSeAbre(const QString& path)
{
    // The tests go from the folder inwards, and each relies on the ones before it: a file in a
    // missing folder would also fail `exists()`, but the folder is the more useful thing to name.
    const QFileInfo archivo(path);
    const QFileInfo carpeta(archivo.absolutePath());
    const QString nombreCarpeta = QDir::toNativeSeparators(carpeta.absoluteFilePath());
    const QString nombreArchivo = QDir::toNativeSeparators(path);
    if (!carpeta.isDir()) return QStringLiteral("No se encuentra la carpeta %1 de la base de datos").arg(nombreCarpeta);
    // Without it the file cannot even be seen: it is there, but the folder is closed to this user.
    if (!carpeta.isExecutable())
        return QStringLiteral("No hay permiso para entrar en la carpeta %1, donde está la base de datos").arg(nombreCarpeta);
    if (!archivo.exists()) return QStringLiteral("No se encuentra el archivo de base de datos %1").arg(nombreArchivo);
    // Ahead of the permission test, because a folder can be readable too.
    if (archivo.isDir())
        return QStringLiteral("%1 es una carpeta, no un archivo de base de datos").arg(nombreArchivo);
    if (!archivo.isReadable())
        return QStringLiteral("No hay permiso para leer el archivo de base de datos %1").arg(nombreArchivo);
    // The journal beside the file could not be created.
    if (!carpeta.isWritable())
        return QStringLiteral("No se puede escribir en la carpeta %1, donde está la base de datos").arg(nombreCarpeta);
    return QStringLiteral("No se puede abrir el archivo de base de datos %1").arg(nombreArchivo);
}

// Expects the extended code. A plain SQLITE_IOERR does not say whether reading or writing failed
// and gets the general text.
QString descripcionDisco(int numero, const QString& archivo)
{
    QString que;
    switch (numero) {
    case SQLITE_IOERR_READ:
    case SQLITE_IOERR_SHORT_READ:
        que = QStringLiteral("No se pudo leer del disco la base de datos %1");
        break;
    case SQLITE_IOERR_WRITE:
    case SQLITE_IOERR_FSYNC:
    case SQLITE_IOERR_DIR_FSYNC:
    case SQLITE_IOERR_TRUNCATE:
        que = QStringLiteral("No se pudo escribir en el disco la base de datos %1");
        break;
    case SQLITE_IOERR_NOMEM:
        // Returns at once, skipping the advice about the disk added at the end, which would
        // mislead here.
        return QStringLiteral("No hay memoria suficiente para usar la base de datos %1").arg(archivo);
    default:
        que = QStringLiteral("Error de lectura o escritura del disco en la base de datos %1");
        break;
    }
    return que.arg(archivo) + QStringLiteral(". Revise el disco o la unidad donde está el archivo");
}
}

const QList<Error>& DBEngine::Errors() { return lista(); }
void DBEngine::clearErrors() { lista().clear(); }

namespace detail {

[[noreturn]] void raise(long number, const QString& description)
{
    // The list is replaced, not extended: it holds just the latest failure.
    lista() = {Error{number, description}};
    throw Exception(lista());
}

Error engineError(sqlite3* db, int rc, const QString& path)
{
    // The extended code tells, for example, a duplicate key from a missing value; the plain `rc`
    // may carry just the general class.
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    const int primario = rc & 0xff;
    const QString mensaje = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const QString archivo = QDir::toNativeSeparators(path);
    // The extended code is used only if its low byte matches `rc`; otherwise the handle is
    // reporting some other call. With `rc` 19 and code 2067, 2067 & 0xff is 19, so 2067 is kept.
    // With `rc` 5 and code 0, the number stays 5.
    const int numero = (code & 0xff) == primario ? code : rc;
    switch (primario) {
    case SQLITE_CANTOPEN:
        return {numero, descripcionNoSeAbre(path)};
    case SQLITE_CORRUPT:
        return {numero, QStringLiteral("El archivo de base de datos %1 está dañado. Deje de usarlo y recurra a la "
                                       "última copia de respaldo")
                            .arg(archivo)};
    case SQLITE_FULL:
        return {numero, QStringLiteral("El disco está lleno: no queda lugar para grabar en la base de datos %1. "
                                       "Libere espacio en el disco")
                            .arg(archivo)};
    case SQLITE_IOERR:
        return {numero, descripcionDisco(numero, archivo)};
    case SQLITE_ERROR:
        // SQLITE_ERROR covers many faults with no finer code, so the message text has to tell them
        // apart. The bare-text test further down asks for `db`, because without a handle `mensaje`
        // is that very text and would match every time.
        if (mensaje.startsWith(QStringLiteral("no such table: "))) {
            // 15 is the length of the prefix just matched; "no such table: main.clientes" ends up
            // as "clientes".
            QString tabla = mensaje.mid(15).trimmed();
            if (tabla.startsWith(QStringLiteral("main."))) tabla = tabla.mid(5);
            return {numero, QStringLiteral("No existe la tabla %1 en la base de datos %2").arg(tabla, archivo)};
        }
        // The engine's bare text with no detail: what the encryption answers for a page it cannot decrypt.
        if (db && mensaje == QString::fromUtf8(sqlite3_errstr(SQLITE_ERROR)))
            return {numero, QStringLiteral("El archivo de base de datos %1 está dañado o fue alterado: una parte no "
                                           "se puede leer. Deje de usarlo y recurra a la última copia de respaldo")
                                .arg(archivo)};
        // SUM over integers (amounts in ten-thousandths) fails rather than wrap.
        if (mensaje == QStringLiteral("integer overflow"))
            return {numero, QStringLiteral("Desbordamiento: la suma es mayor que el máximo que la base de datos "
                                           "puede calcular")};
        // Other SQL faults, such as a syntax error, keep the engine's own message.
        break;
    // A wrong key and a file that is no database look the same to the engine, as neither yields a
    // readable first page; hence the text names both.
    case SQLITE_NOTADB:
        return {numero, QStringLiteral("La contraseña de la base de datos es incorrecta o el archivo %1 "
                                       "no es una base de datos válida")
                            .arg(archivo)};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {numero, QStringLiteral("La base de datos %1 está en uso por otro programa").arg(archivo)};
    case SQLITE_READONLY:
        // Shares its low byte with the read-only case, so it is singled out first.
        if (numero == SQLITE_READONLY_DBMOVED) return {numero, movedDescription(path)};
        return {numero, QStringLiteral("La base de datos %1 no se puede modificar (solo lectura)").arg(archivo)};
    case SQLITE_MISMATCH:
        // Raised by the engine only for a key column (the row number) given a value that is no integer.
        return {numero, QStringLiteral("El valor de la clave no es un número entero")};
    // How a statement ends when the progress handler in Database.cpp finds its time used up.
    case SQLITE_INTERRUPT:
        return {numero, QStringLiteral("Se agotó el tiempo de espera de la consulta")};
    case SQLITE_CONSTRAINT:
        // Works on the extended code; a constraint kind not listed falls through to the engine's
        // message.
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

// The description is built before the throw, while the handle still holds the message of this
// failure.
[[noreturn]] void raiseEngine(sqlite3* db, int rc, const QString& path)
{
    lista() = {engineError(db, rc, path)};
    throw Exception(lista());
}

// Uses the same number as `TransactionFailed`, so a handler must tell the two apart by type.
// Unlike that one, it also replaces the shared error list.
[[noreturn]] void raiseLostTransaction()
{
    raise(SQLITE_ABORT_ROLLBACK,
          QStringLiteral("La transacción se anuló por un error anterior; no se grabó ninguno de sus cambios"));
}

}  // namespace detail
}  // namespace dao
