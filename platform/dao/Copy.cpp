#include "platform/dao/Copy.h"

#include "platform/dao/Internal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <filesystem>
#include <future>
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

void Borrar(const QString& file)
{
    QFile::remove(file);
    QFile::remove(file + u"-journal"_s);
}

// What a copy cut short (the program killed or the machine stopped while it was written) left beside
// its target: no copy ever finishes from it, so each new one clears the folder of them first.
void BorrarCopiasACorto(const QString& target)
{
    static const QRegularExpression parcial(u"^\\..+\\.parcial-[0-9a-f]+(-journal)?$"_s);
    QDir carpeta = QFileInfo(target).dir();
    for (const QFileInfo& f : carpeta.entryInfoList({u".*.parcial-*"_s}, QDir::Files | QDir::Hidden | QDir::System))
        if (parcial.match(f.fileName()).hasMatch()) QFile::remove(f.filePath());
}

// A copy taken while a save is open would hold its uncommitted rows; a restore would end it.
void SinGrabacionEnCurso(const Database& db)
{
    if ((db.workspace() && db.workspace()->InTransaction()) || !sqlite3_get_autocommit(db.handle()))
        detail::raise(SQLITE_MISUSE, u"Hay una grabación en curso"_s);
}

// Runs one of the engine's checks on `db`: its rows must say "ok".
Error Revisar(sqlite3* db, const char* pragma, const QString& file)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, pragma, -1, &st, nullptr);
    QString resultado;
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            resultado += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return detail::engineError(db, rc, file);
    if (resultado != u"ok"_s) return {SQLITE_CORRUPT, u"El archivo "_s + file + u" está dañado: "_s + resultado.left(200)};
    return {};
}

// The copy on connection `c` holds the schema version and the tables of the open database `like`, and
// passes the engine's integrity check.
void Comprobar(Conexion& c, const QString& file, sqlite3* like)
{
    detail::Shape programa;
    for (const detail::Table& t : detail::builtShape().tables) programa.tables.append({t.name, {}});
    Error e;
    const detail::Shape modelo = detail::shapeLike(like, programa, file, e);
    if (e.Number != 0) detail::raise(e.Number, e.Description);
    const detail::Shape copia = detail::shapeLike(c.get(), modelo, file, e);
    if (e.Number != 0) c.fail(int(e.Number), file);
    const QString diferencia = detail::shapeDifference(modelo, copia);
    if (!diferencia.isEmpty())
        detail::raise(SQLITE_NOTADB, u"El archivo "_s + file + u" no es una copia de seguridad de esta versión de Fiduna: "_s +
                                         diferencia);
    // Every table and index is walked: with the engine's small default cache the index checks read the
    // same pages again and again.
    sqlite3_exec(c.get(), "PRAGMA cache_size = -131072", nullptr, nullptr, nullptr);
    const Error fallo = Revisar(c.get(), "PRAGMA integrity_check", file);
    if (fallo.Number != 0) detail::raise(fallo.Number, fallo.Description);
}

// A fresh connection opens `file` with `key` and reads every page of it from the disk (each decrypted
// and its checksum verified) under the engine's structural check. Touches nothing shared with the
// program's thread, so it can run beside it.
Error LeerDelDisco(const QString& file, const QString& key)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        QByteArray k = key.toUtf8();
        rc = sqlite3_key(db, k.constData(), int(k.size()));
        k.fill('\0');
    }
    const Error e = rc == SQLITE_OK ? Revisar(db, "PRAGMA quick_check", file) : detail::engineError(db, rc, file);
    sqlite3_close_v2(db);
    return e;
}
}

void VerifyCopy(const QString& file, const QString& key, const Database& like)
{
    if (!like.IsOpen()) detail::raise(SQLITE_MISUSE, u"La base de datos no está abierta"_s);
    if (!QFileInfo(file).isFile()) detail::raise(SQLITE_CANTOPEN, u"No existe el archivo "_s + file);
    if (QFileInfo(file).size() == 0)
        detail::raise(SQLITE_NOTADB, u"El archivo "_s + file + u" está vacío: no es una copia de la base de datos"_s);
    Conexion c(file, SQLITE_OPEN_READONLY, key);
    Comprobar(c, file, like.handle());
}

void BackupTo(Database& db, const QString& target, const QString& key, const CopyProgress& progress)
{
    if (!db.IsOpen()) detail::raise(SQLITE_MISUSE, u"La base de datos no está abierta"_s);
    if (key.isEmpty()) detail::raise(SQLITE_MISUSE, u"Sin la clave de la instalación no se hace una copia"_s);
    SinGrabacionEnCurso(db);
    BorrarCopiasACorto(target);
    const QString parcial = ArchivoTemporalJunto(target);
    try {
        {
            Conexion destino(parcial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, key);
            // The pages stay in this connection's memory as they went to the file, for its integrity check.
            sqlite3_exec(destino.get(), "PRAGMA cache_size = -131072", nullptr, nullptr, nullptr);
            Copiar(destino.get(), db.handle(), target, progress);
            // Two checks side by side: the integrity check of every table and index on the connection that
            // wrote the copy, and a fresh connection that opens the file with the key and reads each of its
            // pages back from the disk, decrypted and checksummed.
            const auto paralelo = sqlite3_threadsafe() ? std::launch::async : std::launch::deferred;
            auto delDisco = std::async(paralelo, [&] { return LeerDelDisco(parcial, key); });
            try {
                Comprobar(destino, parcial, db.handle());
            } catch (...) {
                delDisco.wait();
                throw;
            }
            const Error e = delDisco.get();
            if (e.Number != 0) detail::raise(e.Number, e.Description);
        }
        // One step: an earlier copy of the same name is replaced only by a complete, verified one.
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(parcial).toStdString(), QFile::encodeName(target).toStdString(),
                                error);
        if (error) detail::raise(SQLITE_CANTOPEN, u"No se puede escribir el archivo "_s + target);
    } catch (...) {
        Borrar(parcial);
        throw;
    }
}

void RestoreFrom(Database& db, const QString& source, const QString& key, const CopyProgress& progress)
{
    if (!db.IsOpen()) detail::raise(SQLITE_MISUSE, u"La base de datos no está abierta"_s);
    SinGrabacionEnCurso(db);
    // A write of its own, refused as a save is when the file has moved: restored into a file renamed
    // or deleted under the program, the data would be reported back and then lost.
    const Error movido = detail::checkNotMoved(db.handle(), db.Name());
    if (movido.Number != 0) detail::raise(movido.Number, movido.Description);
    VerifyCopy(source, key, db);
    Conexion origen(source, SQLITE_OPEN_READONLY, key);
    Copiar(db.handle(), origen.get(), db.Name(), progress);
}

}  // namespace dao
