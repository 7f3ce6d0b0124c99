// What the opening refuses before anything is written, and what a save refuses before it begins.

#include "platform/dao/Internal.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace dao::detail {

namespace {
// The engine's SQLITE_READONLY_DIRECTORY of later versions: the journal beside the file cannot be created.
constexpr long readOnlyDirectory = SQLITE_READONLY | (6 << 8);

// Messages show the path with the platform's separators: on Windows C:/datos/x appears as
// C:\datos\x.
QString nativo(const QString& ruta) { return QDir::toNativeSeparators(ruta); }

// Both texts go through one two-argument arg() call, so a "%2" inside the path is not taken for a
// placeholder.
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

// The order counts: an empty file is refused in read-only mode too, while the two checks after it
// only concern saving.
Error checkBeforeFirstRead(sqlite3* db, const QString& path, bool readOnly)
{
    const QFileInfo archivo(path);
    // The engine would take an empty file for a new database and write its first page into it.
    if (archivo.isFile() && archivo.size() == 0)
        return {SQLITE_NOTADB, noEsDeFiduna(path, QStringLiteral("está vacío (0 bytes)"))};
    // A read-only opening needs no write permission on the file or its folder.
    if (readOnly) return {};
    // Opened for writing, yet every save would fail later: refuse now, naming what cannot be written.
    if (sqlite3_db_readonly(db, "main") == 1)
        return {SQLITE_READONLY, QStringLiteral("El archivo de base de datos %1 es de solo lectura: no se podría "
                                                "grabar ningún cambio")
                                     .arg(nativo(path))};
    // A writable file is not enough, since the engine creates its journal in the same folder. The
    // refusal then carries the number 8 | (6 << 8) = 1544.
    const QFileInfo carpeta(archivo.absolutePath());
    if (!carpeta.isWritable())
        return {readOnlyDirectory, QStringLiteral("No se puede escribir en la carpeta %1, donde está la base de "
                                                  "datos: sin ese permiso no se podría grabar ningún cambio")
                                       .arg(nativo(carpeta.absoluteFilePath()))};
    return {};
}

namespace {
// The text of column `i` of the current row.
QString texto(sqlite3_stmt* st, int i)
{
    // The engine's pointer lasts only until the next step or finalize, so the text is copied here.
    // A NULL column gives a null QString.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
}

// Runs `sql` and hands each row to `fila`; answers the engine's code (SQLITE_DONE when all went well).
template <typename Fila>
int filas(sqlite3* db, const QByteArray& sql, Fila fila)
{
    // Starts as null so that the finalize below does nothing when the statement could not be
    // prepared.
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) fila(st);
    // Runs on failure too: an unfinalized statement would keep sqlite3_close from closing the
    // connection. The code answered is still the one from prepare or step.
    sqlite3_finalize(st);
    return rc;
}

QString columnas(const QList<Column>& c)
{
    QStringList r;
    for (const Column& x : c) r << x.name;
    return r.join(QStringLiteral(", "));
}

// SQLite takes Cuotas and CUOTAS for the same table or column, so the comparisons here ignore case
// as well.
bool mismoNombre(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool tiene(const QList<Column>& c, const QString& nombre)
{
    return std::any_of(c.begin(), c.end(), [&](const Column& x) { return mismoNombre(x.name, nombre); });
}

// sqlite3_exec reads this array as a C string, so the included bytes have to end with a zero byte.
const unsigned char esquemaDelPrograma[] = {
#include "EsquemaPrograma.inc"
};
}

const Shape& builtShape()
{
    // Built at the first call and kept for the rest of the run. If the lambda throws, the static
    // stays unset and the next call tries again.
    static const Shape forma = [] {
        sqlite3* db = nullptr;
        // The schema is run in a memory database and read back with shapeLike, the same way as a
        // user's file, so both sides of the comparison come from the same queries.
        sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);
        char* error = nullptr;
        if (sqlite3_exec(db, reinterpret_cast<const char*>(esquemaDelPrograma), nullptr, nullptr, &error) != SQLITE_OK) {
            const QString texto = QString::fromUtf8(error ? error : "");
            // The message was copied into a QString first. Everything is released before raise,
            // which does not return.
            sqlite3_free(error);
            sqlite3_close(db);
            raise(SQLITE_INTERNAL, QStringLiteral("El esquema con el que se construyó el programa no se puede leer: ") + texto);
        }
        Shape todas;
        // The escape makes the underscore literal, so just the engine's own sqlite_ tables are
        // left out; a bare _ would match any character. Only names are collected here, and
        // shapeLike then fills in the version and columns.
        filas(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"
                  " ORDER BY rowid",
              [&](sqlite3_stmt* st) { todas.tables.append({texto(st, 0), {}}); });
        Error e;
        Shape s = shapeLike(db, todas, QStringLiteral(":memory:"), e);
        // The shape holds its own copies of the names, so the connection can go before the error
        // is looked at.
        sqlite3_close(db);
        if (e.Number != 0) raise(e.Number, e.Description);
        return s;
    }();
    return forma;
}

// Tables come out in the order and spelling of `reference`, whatever the file uses. After a
// failure the shape may be partial, so callers must look at `error` first.
Shape shapeLike(sqlite3* db, const Shape& reference, const QString& path, Error& error)
{
    Shape s;
    int rc = filas(db, "PRAGMA user_version", [&](sqlite3_stmt* st) { s.version = long(sqlite3_column_int64(st, 0)); });
    QStringList presentes;
    if (rc == SQLITE_DONE)
        rc = filas(db, "SELECT name FROM sqlite_master WHERE type = 'table'",
                   [&](sqlite3_stmt* st) { presentes << texto(st, 0).toLower(); });
    for (const Table& t : reference.tables) {
        // rc carries the result of the previous query; after a failure no further table is read
        // and that first code is reported.
        if (rc != SQLITE_DONE) break;
        // Only real tables were listed, so a view with the same name counts as absent.
        if (!presentes.contains(t.name.toLower())) continue;
        Table leida{t.name, {}};
        // The name is the program's own, never the file's.
        rc = filas(db, "PRAGMA table_info(\"" + t.name.toUtf8() + "\")",
                   [&](sqlite3_stmt* st) { leida.columns.append({texto(st, 1), texto(st, 2)}); });
        s.tables.append(leida);
    }
    error = rc == SQLITE_DONE ? Error{} : engineError(db, rc, path);
    return s;
}

QString shapeDifference(const Shape& reference, const Shape& candidate)
{
    // The version comes first: with 3 in the file and 5 in the program, the answer is about
    // versions and no column is compared. Only the first difference found is answered.
    if (candidate.version != reference.version)
        return QStringLiteral("sus tablas son de la versión %1 y este programa usa la versión %2")
            .arg(candidate.version)
            .arg(reference.version);
    for (const Table& t : reference.tables) {
        const auto c = std::find_if(candidate.tables.begin(), candidate.tables.end(),
                                    [&](const Table& x) { return mismoNombre(x.name, t.name); });
        if (c == candidate.tables.end()) return QStringLiteral("le falta la tabla %1").arg(t.name);
        // Missing and unknown columns are looked for by name before positions are compared, so an
        // added column is not reported as a change of order.
        for (const Column& col : t.columns)
            if (!tiene(c->columns, col.name))
                return QStringLiteral("a la tabla %1 le falta la columna %2").arg(t.name, col.name);
        for (const Column& col : c->columns)
            if (!tiene(t.columns, col.name))
                return QStringLiteral("la tabla %1 tiene la columna %2, que este programa no conoce").arg(t.name, col.name);
        // Both checks above passed and SQLite refuses repeated column names, so the two lists hold
        // the same names and index i fits both. With a, b, c expected and a, c, b in the file, i =
        // 1 finds the difference and the message lists a, c, b.
        for (qsizetype i = 0; i < t.columns.size(); ++i) {
            const Column &quiere = t.columns[i], &hay = c->columns[i];
            if (!mismoNombre(quiere.name, hay.name))
                return QStringLiteral("las columnas de la tabla %1 están en otro orden (%2)").arg(t.name, columnas(c->columns));
            // Declared types are compared as text: "integer" equals "INTEGER", but "INT" does not.
            if (quiere.type.compare(hay.type, Qt::CaseInsensitive) != 0)
                return QStringLiteral("la columna %1 de la tabla %2 es de tipo %3 y este programa la usa de tipo %4")
                    .arg(quiere.name, t.name, hay.type, quiere.type);
        }
    }
    return {};
}

Error checkTables(sqlite3* db, const QString& path)
{
    const Shape& programa = builtShape();
    Error e;
    const Shape archivo = shapeLike(db, programa, path, e);
    if (e.Number != 0) return e;
    // All the missing tables are gathered so that one message can name them; shapeDifference would
    // stop at the first.
    QStringList faltan;
    for (const Table& t : programa.tables)
        if (std::none_of(archivo.tables.begin(), archivo.tables.end(),
                         [&](const Table& x) { return mismoNombre(x.name, t.name); }))
            faltan << t.name;
    faltan.sort();
    // With three tables in the program, a file lacking all three gets this general answer, and one
    // lacking two gets both names below.
    if (faltan.size() == programa.tables.size())
        return {SQLITE_NOTADB, noEsDeFiduna(path, QStringLiteral("no tiene ninguna de sus tablas"))};
    if (!faltan.isEmpty())
        return {SQLITE_NOTADB, noEsDeFiduna(path, (faltan.size() == 1 ? QStringLiteral("le falta la tabla %1")
                                                                       : QStringLiteral("le faltan las tablas %1"))
                                                      .arg(faltan.join(QStringLiteral(", "))))};
    // No table is missing by now, so what can still differ is the version or the columns.
    const QString diferencia = shapeDifference(programa, archivo);
    if (diferencia.isEmpty()) return {};
    return {SQLITE_NOTADB, QStringLiteral("El archivo %1 no es una base de datos de esta versión de Fiduna: %2")
                               .arg(nativo(path), diferencia)};
}

Error checkNotMoved(sqlite3* db, const QString& path)
{
    // Writes to a file unlinked or renamed under the open connection would be reported as saved and then
    // lost with the program's exit.
    int movido = 0;
    // When the engine cannot answer the question, rc is not SQLITE_OK and the save goes on.
    // Workspace::BeginTrans asks this for each open database before its BEGIN IMMEDIATE.
    const int rc = sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &movido);
    if (rc == SQLITE_OK && movido) return {SQLITE_READONLY_DBMOVED, movedDescription(path)};
    return {};
}

}  // namespace dao::detail
