#pragma once
// Shared by the layer's sources only.

#include "platform/dao/Dao.h"

#include <QList>
#include <QString>

struct sqlite3;

namespace dao::detail {

// Replaces DBEngine::Errors() with this one error and throws it.
[[noreturn]] void raise(long number, const QString& description);
// The engine's failure `rc` on `db` as an error with a clear description; `path` names the file.
Error engineError(sqlite3* db, int rc, const QString& path);
[[noreturn]] void raiseEngine(sqlite3* db, int rc, const QString& path);
// The engine ended the open transaction by itself: nothing of it was kept.
[[noreturn]] void raiseLostTransaction();

// Checks of the opening, before anything is written. Each answers the refusal, or an error of
// number 0 when the file may be used.
// Right after the engine opened the file: an empty file, a folder (or file) that cannot be written.
Error checkBeforeFirstRead(sqlite3* db, const QString& path, bool readOnly);
// After the first read: the program's tables are there, with the schema version and the columns (names
// and declared types, in order) of the schema the program was built with.
Error checkTables(sqlite3* db, const QString& path);

// A database's tables as the program relies on them.
struct Column {
    QString name, type;
};
struct Table {
    QString name;
    QList<Column> columns;
};
struct Shape {
    long version = 0;  // PRAGMA user_version
    QList<Table> tables;
};
// The schema the program was built with (all its tables, in the order it creates them).
const Shape& builtShape();
// `db`'s version and the columns of each table of `reference` that `db` holds as a table (the others
// left out); an engine failure is answered in `error`.
Shape shapeLike(sqlite3* db, const Shape& reference, const QString& path, Error& error);
// How `candidate` differs from `reference`, as the end of a sentence ("a la tabla cuotas le falta la
// columna numfactura"); empty when it does not. Tables `reference` does not name are not looked at.
QString shapeDifference(const Shape& reference, const Shape& candidate);
// Before a save: the file is still the one opened (not renamed, moved or deleted since).
Error checkNotMoved(sqlite3* db, const QString& path);
// The description of a refusal for a file moved or deleted while open.
QString movedDescription(const QString& path);

}  // namespace dao::detail
