// What the opening refuses before anything is written, and what a save refuses before it begins.

#include "platform/dao/Internal.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <iterator>

namespace dao::detail {

namespace {
// The engine's SQLITE_READONLY_DIRECTORY of later versions: the journal beside the file cannot be created.
constexpr long readOnlyDirectory = SQLITE_READONLY | (6 << 8);

// Every Fiduna database holds these; a file without them is some other program's, or none at all.
const char* const tablasDelPrograma[] = {"configuracion", "clientes",  "creditos",         "cuotas",
                                         "ingresos",      "localidades", "templistadeudores"};

QString nativo(const QString& ruta) { return QDir::toNativeSeparators(ruta); }

QString noEsDeFiduna(const QString& path, const QString& motivo)
{
    return QStringLiteral("El archivo %1 no es una base de datos de Fiduna: %2").arg(nativo(path), motivo);
}
}

QString movedDescription(const QString& path)
{
    return QStringLiteral("El archivo de base de datos %1 fue movido, renombrado o borrado mientras Fiduna estaba "
                          "abierto, y no se grabó ningún cambio. Cierre Fiduna, vuelva a poner el archivo en su "
                          "lugar y abra el programa de nuevo")
        .arg(nativo(path));
}

Error checkBeforeFirstRead(sqlite3* db, const QString& path, bool readOnly)
{
    const QFileInfo archivo(path);
    // The engine would take an empty file for a new database and write its first page into it.
    if (archivo.isFile() && archivo.size() == 0)
        return {SQLITE_NOTADB, noEsDeFiduna(path, QStringLiteral("está vacío (0 bytes)"))};
    if (readOnly) return {};
    // Opened for writing, yet every save would fail later: refuse now, naming what cannot be written.
    if (sqlite3_db_readonly(db, "main") == 1)
        return {SQLITE_READONLY, QStringLiteral("El archivo de base de datos %1 es de solo lectura: no se podría "
                                                "grabar ningún cambio")
                                     .arg(nativo(path))};
    const QFileInfo carpeta(archivo.absolutePath());
    if (!carpeta.isWritable())
        return {readOnlyDirectory, QStringLiteral("No se puede escribir en la carpeta %1, donde está la base de "
                                                  "datos: sin ese permiso no se podría grabar ningún cambio")
                                       .arg(nativo(carpeta.absoluteFilePath()))};
    return {};
}

Error checkTables(sqlite3* db, const QString& path)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr);
    QStringList presentes;
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            presentes << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toLower();
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return engineError(db, rc, path);
    QStringList faltan;
    for (const char* t : tablasDelPrograma)
        if (!presentes.contains(QLatin1String(t))) faltan << QLatin1String(t);
    if (faltan.isEmpty()) return {};
    if (faltan.size() == qsizetype(std::size(tablasDelPrograma)))
        return {SQLITE_NOTADB, noEsDeFiduna(path, QStringLiteral("no tiene ninguna de sus tablas"))};
    return {SQLITE_NOTADB, noEsDeFiduna(path, (faltan.size() == 1 ? QStringLiteral("le falta la tabla %1")
                                                                   : QStringLiteral("le faltan las tablas %1"))
                                                  .arg(faltan.join(QStringLiteral(", "))))};
}

Error checkNotMoved(sqlite3* db, const QString& path)
{
    // Writes to a file unlinked or renamed under the open connection would be reported as saved and then
    // lost with the program's exit.
    int movido = 0;
    const int rc = sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &movido);
    if (rc == SQLITE_OK && movido) return {SQLITE_READONLY_DBMOVED, movedDescription(path)};
    return {};
}

}  // namespace dao::detail
