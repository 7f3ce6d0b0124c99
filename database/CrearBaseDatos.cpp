/*
 * Builds the keyed database from SQL scripts, reads a database's schema version, and writes the
 * initial settings file. Both database functions get their handle from abrir, which keys it before
 * any SQL runs, and must close it themselves. Errors detected here leave through fallo as
 * std::runtime_error, so open handles and temporary files have to be released before it is called.
 */
#include "database/CrearBaseDatos.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {
[[noreturn]] void fallo(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) fallo(QStringLiteral("No se puede leer %1").arg(ruta));
    return f.readAll();
}

// Runs the statements in order and stops at the first error. Those before it have already taken
// effect, so undoing them is left to the caller's transaction. origen only names the source in the
// message.
void ejecutar(sqlite3* db, const QByteArray& sql, const QString& origen)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString texto = QStringLiteral("%1: %2").arg(origen, QString::fromUtf8(error ? error : "error"));
        // SQLite allocated this message, so it is freed here, after texto has copied it and before
        // fallo leaves the function.
        sqlite3_free(error);
        fallo(texto);
    }
}

sqlite3* abrir(const QString& ruta, int modo, const QString& clave)
{
    if (clave.isEmpty()) fallo(QStringLiteral("%1: sin clave la base de datos no se cifra; no se usa").arg(ruta));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(ruta.toUtf8().constData(), &db, modo, nullptr) != SQLITE_OK) {
        const QString texto = QString::fromUtf8(sqlite3_errmsg(db));
        // A failed open can still leave a handle, and the error text belongs to it: copy the text
        // first, then close.
        sqlite3_close(db);
        fallo(QStringLiteral("%1: %2").arg(ruta, texto));
    }
    QByteArray k = clave.toUtf8();
    // The key must be set before the first statement. SQLITE_OK does not prove it right for an
    // existing file: a wrong key shows only when something is read.
    const int rc = sqlite3_key(db, k.constData(), int(k.size()));
    k.fill('\0');
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        fallo(QStringLiteral("%1: no se pudo cifrar").arg(ruta));
    }
    return db;
}
}

void CrearBaseDatos(const QString& ruta, const QString& clave, const QStringList& scripts)
{
    if (QFileInfo::exists(ruta)) fallo(QStringLiteral("El archivo %1 ya existe").arg(ruta));
    // Built aside, so a failed build never leaves half a database under the real name.
    const QString temporal = ruta + QStringLiteral(".nuevo");
    // With SQLITE_OPEN_CREATE a leftover from an interrupted run would be opened and extended, so
    // it is deleted first.
    QFile::remove(temporal);
    sqlite3* db = abrir(temporal, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, clave);
    try {
        ejecutar(db, "BEGIN", ruta);
        // Scripts must not contain their own BEGIN or COMMIT: a nested BEGIN fails, and an early
        // COMMIT makes the final one fail.
        for (const QString& script : scripts) ejecutar(db, leer(script), script);
        ejecutar(db, "COMMIT", ruta);
    } catch (...) {
        // Closing drops the unfinished transaction and releases the file, which Windows requires
        // before it can be deleted.
        sqlite3_close(db);
        QFile::remove(temporal);
        throw;
    }
    if (sqlite3_close(db) != SQLITE_OK) {
        QFile::remove(temporal);
        fallo(QStringLiteral("%1: no se pudo cerrar").arg(ruta));
    }
    // QFile::rename never replaces an existing file.
    if (!QFile::rename(temporal, ruta)) {
        QFile::remove(temporal);
        fallo(QStringLiteral("No se puede crear %1 (¿ya existe?)").arg(ruta));
    }
}

int VersionEsquema(const QString& ruta, const QString& clave)
{
    const QFileInfo archivo(ruta);
    if (!archivo.isFile()) fallo(QStringLiteral("%1 no existe").arg(ruta));
    // The engine reads version 0 from an empty file or another program's database, which would pass
    // for a database of an older schema.
    if (archivo.size() == 0) fallo(QStringLiteral("%1 está vacío (0 bytes): no es una base de datos de Fiduna").arg(ruta));
    sqlite3* db = abrir(ruta, SQLITE_OPEN_READONLY, clave);
    // Returns the first column of the first row, or -1 when the query cannot be prepared or yields
    // no row.
    auto entero = [db](const char* sql) {
        sqlite3_stmt* st = nullptr;
        int n = -1;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return n;
    };
    // The seven tables the program refuses to open without.
    const int tablas = entero("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND lower(name) IN "
                              "('configuracion', 'clientes', 'creditos', 'cuotas', 'ingresos', 'localidades', "
                              "'templistadeudores')");
    // Three outcomes: 7 tables found reads the version, 0 to 6 means a readable but foreign
    // database, and -1 means the query itself failed, as with a wrong key, and reports the
    // engine's text.
    const int version = tablas == 7 ? entero("PRAGMA user_version") : -1;
    const QString error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    if (tablas >= 0 && tablas < 7)
        fallo(QStringLiteral("%1 no tiene las tablas del programa: no es una base de datos de Fiduna").arg(ruta));
    if (version < 0) fallo(QStringLiteral("%1: %2").arg(ruta, error));
    return version;
}

void EscribirAjustesSiFaltan(const QString& rutaIni)
{
    if (QFileInfo::exists(rutaIni)) return;
    QFile f(rutaIni);
    // Created owner-only from the start: the file holds the database password.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (QFileInfo::exists(rutaIni)) return;  // written meanwhile by another build step
        fallo(QStringLiteral("No se puede crear %1").arg(rutaIni));
    }
    f.write(QByteArrayLiteral("[basedatos]\nclave=") + ClaveBaseDatosPredeterminada + '\n');
    // QFile buffers writes, so a full disk may show only at this flush.
    if (!f.flush()) fallo(QStringLiteral("No se puede escribir %1").arg(rutaIni));
}
