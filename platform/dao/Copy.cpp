/*
 * Copies a whole encrypted database, in either direction, through SQLite's backup interface. A
 * backup goes to a temporary file beside the target, is closed, verified by reopening, and only
 * then renamed into place. A restore verifies the source first and then writes its pages into the
 * connection that is already open. Failures leave as dao errors, and a failed backup also deletes
 * its temporary file.
 */
#include "platform/dao/Copy.h"

#include "platform/dao/Internal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <filesystem>
#include <system_error>
#include <sqlcipher/sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace dao {

namespace {
// A connection of its own to a copy, closed on every path out.
class Conexion {
public:
    Conexion(const QString& file, int flags, const QString& key)
    {
        const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) fail(rc, file);
        sqlite3_extended_result_codes(db_, 1);
        QByteArray k = key.toUtf8();
        // The key must be set before the first read. Setting it does not test it: a wrong key
        // shows up only when a page is read, which in VerifyCopy is the integrity check.
        const int rk = sqlite3_key(db_, k.constData(), int(k.size()));
        k.fill('\0');
        if (rk != SQLITE_OK) fail(rk, file);
    }
    ~Conexion() { if (db_) sqlite3_close_v2(db_); }
    Conexion(const Conexion&) = delete;
    Conexion& operator=(const Conexion&) = delete;
    sqlite3* get() const { return db_; }
    // Builds the error while the handle still exists, then closes it here, because the destructor
    // does not run when the constructor throws. Clearing db_ prevents a second close when a fully
    // built object fails.
    [[noreturn]] void fail(int rc, const QString& file)
    {
        const Error e = detail::engineError(db_, rc, file);
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
        detail::raise(e.Number, e.Description);
    }

private:
    sqlite3* db_ = nullptr;
};

// Runs the backup from `src` into `dst` step by step.
void Copiar(sqlite3* dst, sqlite3* src, const QString& nombre, const CopyProgress& progress)
{
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
    // The backup interface records its errors on the destination connection, so dst is asked and
    // not src.
    if (!b) detail::raiseEngine(dst, sqlite3_errcode(dst), nombre);
    int rc = SQLITE_OK;
    do {
        // Copies up to 64 pages a step: a file of 150 pages reports 64, 128 and 150. The last step
        // returns SQLITE_DONE, which ends the loop after its progress call; a busy or locked
        // result also ends it and is not retried.
        rc = sqlite3_backup_step(b, 64);
        if (progress) {
            const int total = sqlite3_backup_pagecount(b);
            progress(total - sqlite3_backup_remaining(b), total);
        }
    } while (rc == SQLITE_OK);
    sqlite3_backup_finish(b);
    // Finishing the backup leaves its error on dst; rc is the fallback when dst holds none.
    if (rc != SQLITE_DONE) detail::raiseEngine(dst, sqlite3_errcode(dst) ? sqlite3_errcode(dst) : rc, nombre);
}

QString ArchivoTemporalJunto(const QString& target)
{
    const QFileInfo info(target);
    return info.dir().filePath(u"."_s + info.fileName() + u".parcial-"_s +
                               QString::number(QRandomGenerator::global()->generate(), 16));
}

// Also removes the rollback journal that SQLite may have left beside the file; a missing file is
// no error.
void Borrar(const QString& file)
{
    QFile::remove(file);
    QFile::remove(file + u"-journal"_s);
}
}

void VerifyCopy(const QString& file, const QString& key, const QStringList& tables)
{
    if (!QFileInfo(file).isFile()) detail::raise(SQLITE_CANTOPEN, u"No existe el archivo "_s + file);
    // SQLite accepts a zero-length file as an empty database, so it is refused here with its own
    // description.
    if (QFileInfo(file).size() == 0)
        detail::raise(SQLITE_NOTADB, u"El archivo "_s + file + u" está vacío: no es una copia de la base de datos"_s);
    Conexion c(file, SQLITE_OPEN_READONLY, key);
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(c.get(), "PRAGMA integrity_check", -1, &st, nullptr);
    if (rc != SQLITE_OK) c.fail(rc, file);
    QString resultado;
    // A sound file yields the single row "ok". Otherwise the rows describe the damage, and their
    // joined text fails the comparison below.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        resultado += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // Finalized before any failure is raised, because fail closes the connection.
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) c.fail(rc, file);
    if (resultado != u"ok"_s)
        detail::raise(SQLITE_CORRUPT, u"El archivo "_s + file + u" está dañado: "_s + resultado.left(200));
    for (const QString& tabla : tables) {
        rc = sqlite3_prepare_v2(c.get(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                                -1, &st, nullptr);
        if (rc != SQLITE_OK) c.fail(rc, file);
        const QByteArray nombre = tabla.toUtf8();
        sqlite3_bind_text(st, 1, nombre.constData(), int(nombre.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW)
            detail::raise(SQLITE_NOTADB, u"El archivo "_s + file + u" no es una base de datos de Fiduna: le falta la tabla "_s + tabla);
    }
}

void BackupTo(Database& db, const QString& target, const QString& key, const QStringList& tables,
              const CopyProgress& progress)
{
    if (!db.IsOpen()) detail::raise(SQLITE_MISUSE, u"La base de datos no está abierta"_s);
    if (key.isEmpty()) detail::raise(SQLITE_MISUSE, u"Sin la clave de la instalación no se hace una copia"_s);
    const QString parcial = ArchivoTemporalJunto(target);
    try {
        {
            // The inner block closes this connection before VerifyCopy opens the file by name.
            // Copiar is given the target's name, so its errors do not mention the temporary file.
            Conexion destino(parcial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, key);
            Copiar(destino.get(), db.handle(), target, progress);
        }
        VerifyCopy(parcial, key, tables);
        // One step: an earlier copy of the same name is replaced only by a complete, verified one.
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(parcial).toStdString(), QFile::encodeName(target).toStdString(),
                                error);
        if (error) detail::raise(SQLITE_CANTOPEN, u"No se puede escribir el archivo "_s + target);
    } catch (...) {
        // The connection has been closed by unwinding before the files are deleted.
        Borrar(parcial);
        throw;
    }
}

void RestoreFrom(Database& db, const QString& source, const QString& key, const QStringList& tables,
                 const CopyProgress& progress)
{
    if (!db.IsOpen()) detail::raise(SQLITE_MISUSE, u"La base de datos no está abierta"_s);
    // The backup cannot write into a connection that is inside a transaction of its own.
    if (db.workspace() && db.workspace()->InTransaction())
        detail::raise(SQLITE_MISUSE, u"Hay una grabación en curso"_s);
    // A write of its own, refused as a save is when the file has moved: restored into a file renamed
    // or deleted under the program, the data would be reported back and then lost.
    const Error movido = detail::checkNotMoved(db.handle(), db.Name());
    if (movido.Number != 0) detail::raise(movido.Number, movido.Description);
    // Runs before the first write, so a damaged file, a wrong key or a missing table leaves the
    // open database untouched.
    VerifyCopy(source, key, tables);
    Conexion origen(source, SQLITE_OPEN_READONLY, key);
    // If a step fails partway, finishing the backup rolls the destination back to its earlier
    // content.
    Copiar(db.handle(), origen.get(), db.Name(), progress);
}

}  // namespace dao
