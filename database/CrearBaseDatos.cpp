#include "database/CrearBaseDatos.h"

#include <sqlcipher/sqlite3.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <stdexcept>

namespace {
[[noreturn]] void fallo(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) fallo(QStringLiteral("No se puede leer %1").arg(ruta));
    return f.readAll();
}

void ejecutar(sqlite3* db, const QByteArray& sql, const QString& origen)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString texto = QStringLiteral("%1: %2").arg(origen, QString::fromUtf8(error ? error : "error"));
        sqlite3_free(error);
        fallo(texto);
    }
}
}

void CrearBaseDatos(const QString& ruta, const QString& clave, const QStringList& scripts)
{
    if (QFileInfo::exists(ruta)) fallo(QStringLiteral("El archivo %1 ya existe").arg(ruta));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const QString texto = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        fallo(QStringLiteral("%1: %2").arg(ruta, texto));
    }
    try {
        QByteArray k = clave.toUtf8();
        const int rc = k.isEmpty() ? SQLITE_OK : sqlite3_key(db, k.constData(), int(k.size()));
        k.fill('\0');
        if (rc != SQLITE_OK) fallo(QStringLiteral("%1: no se pudo cifrar").arg(ruta));
        ejecutar(db, "BEGIN", ruta);
        for (const QString& script : scripts) ejecutar(db, leer(script), script);
        ejecutar(db, "COMMIT", ruta);
    } catch (...) {
        sqlite3_close(db);
        QFile::remove(ruta);
        throw;
    }
    if (sqlite3_close(db) != SQLITE_OK) fallo(QStringLiteral("%1: no se pudo cerrar").arg(ruta));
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
    if (!f.flush()) fallo(QStringLiteral("No se puede escribir %1").arg(rutaIni));
}

QString ClaveDeAjustes(const QString& rutaIni)
{
    const QSettings ajustes(rutaIni, QSettings::IniFormat);
    return ajustes.value(QStringLiteral("basedatos/clave"), QString::fromLatin1(ClaveBaseDatosPredeterminada))
        .toString();
}

QString InstalarBaseDatos(const QString& nuevo, const QString& destino)
{
    QString anterior;
    if (QFile::exists(destino)) {
        const QString base = destino + QStringLiteral(".anterior-") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        anterior = base;
        for (int n = 2; QFile::exists(anterior); ++n) anterior = base + QStringLiteral("-%1").arg(n);
        if (!QFile::rename(destino, anterior)) throw std::runtime_error("no se puede apartar el fiduna.mdb anterior");
    }
    if (!QFile::rename(nuevo, destino)) throw std::runtime_error("no se puede reemplazar fiduna.mdb");
    return anterior;
}
