// The engine errors an operator can meet carry a plain Spanish description, with the engine's number.

#include "core/datos/Conexion.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/DiscoConFallos.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {
// Provokes one engine failure after another and checks the number, the Spanish wording and, where
// it applies, the path of the database file. Each row of the first test carries an operation that
// receives its own new database and a fault injector shared by the rows; Capturar runs it and
// turns the exception into a Fallo that can be compared. After each row the fault is disarmed and
// the transaction rolled back, in that order, before the checks. The second test does the same for
// paths that cannot be opened, with one workspace per path.
struct Fallo {
    long numero = 0;
    QString descripcion;
};

// An operation that does not throw yields number 0 and an empty text, so a failure that never
// happens shows up as a mismatch in the caller. Exceptions of other types pass through to the test
// framework.
Fallo Capturar(const std::function<void()>& operacion)
{
    try {
        operacion();
    } catch (const dao::Exception& e) {
        return {e.number(), e.description()};
    }
    return {};
}

// When the insert or the commit throws, the transaction is left for the caller to roll back.
void GrabarUnCliente()
{
    EspacioTrabajo->BeginTrans();
    BaseDatos->Execute(QStringLiteral("INSERT INTO clientes (Idcliente, apellido) VALUES (1, 'PEREZ')"));
    EspacioTrabajo->CommitTrans();
}

// Overwrites a page of the closed file, as a failing disk does: zeros, or bytes that are no longer
// what the key encrypted.
void DaniarPagina(const QString& ruta, int pagina, char byte)
{
    // The destructor closes the file on return, so the damage is written out before the caller
    // reopens the database.
    QFile f(ruta);
    // On failure this leaves only the helper: the test is marked failed, but the caller still goes
    // on to reopen the database.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Pages count from 1, so page 3 starts at byte 2048. The cast comes before the product to keep
    // the offset in 64 bits.
    ASSERT_TRUE(f.seek(qint64(pagina - 1) * 1024));
    f.write(QByteArray(1024, byte));
}

// Reads every table, as the screens and reports would in time.
void LeerTodo()
{
    // The first table that meets an unreadable page throws and ends the loop.
    for (const char* t : {"configuracion", "clientes", "creditos", "cuotas", "ingresos", "localidades",
                          "templistadeudores"})
        BaseDatos->OpenRecordset(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t)));
}
}  // namespace

TEST(ErroresDelMotor, DescripcionesClarasParaLoQueElOperadorPuedeEncontrar)
{
    struct Caso {
        const char* nombre;
        long numero;
        // A fragment to look for, not the whole description.
        const char* texto;
        bool nombraElArchivo;
        std::function<void(BaseDatosDePrueba&, DiscoConFallos&)> operacion;
    };
    // This is 2 to the 62nd. One such amount fits in a row, but two add up to 2 to the 63rd, one
    // more than a signed 64-bit integer holds, so SUM overflows.
    const std::int64_t enorme = std::numeric_limits<std::int64_t>::max() / 2 + 1;
    const Caso casos[] = {
        {"tabla inexistente", SQLITE_ERROR, "No existe la tabla cobranzas en la base de datos", true,
         [](BaseDatosDePrueba&, DiscoConFallos&) { BaseDatos->OpenRecordset(QStringLiteral("SELECT * FROM cobranzas")); }},
        {"suma desbordada", SQLITE_ERROR, "Desbordamiento: la suma es mayor que el máximo", false,
         [&](BaseDatosDePrueba& bd, DiscoConFallos&) {
             for (int i = 0; i < 2; ++i)
                 bd.insertar(QStringLiteral("ingresos"), {{QStringLiteral("idcredito"), 1},
                                                          {QStringLiteral("importecobrado"),
                                                           Importe::desdeDiezmilesimos(enorme)}});
             BaseDatos->OpenRecordset(QStringLiteral("SELECT SUM(importecobrado) AS suma FROM ingresos"));
         }},
        {"disco lleno", SQLITE_FULL, "El disco está lleno: no queda lugar para grabar en la base de datos", true,
         [](BaseDatosDePrueba&, DiscoConFallos& disco) {
             // Armed once the database is already open, so the fault falls on the insert or its
             // commit and not on the setup. The last argument makes the write fail as a full disk;
             // the next case leaves it out and expects a plain write error.
             disco.armar(DiscoConFallos::Escritura, 1, SQLITE_FULL);
             GrabarUnCliente();
         }},
        {"escritura", SQLITE_IOERR_WRITE, "No se pudo escribir en el disco la base de datos", true,
         [](BaseDatosDePrueba&, DiscoConFallos& disco) {
             disco.armar(DiscoConFallos::Escritura, 1);
             GrabarUnCliente();
         }},
        {"sincronización", SQLITE_IOERR_FSYNC, "No se pudo escribir en el disco la base de datos", true,
         [](BaseDatosDePrueba&, DiscoConFallos& disco) {
             // A failed sync has the same text as a failed write; only the number tells them
             // apart.
             disco.armar(DiscoConFallos::Sincronizacion, 1);
             GrabarUnCliente();
         }},
        {"lectura", SQLITE_IOERR_READ, "No se pudo leer del disco la base de datos", true,
         [](BaseDatosDePrueba&, DiscoConFallos& disco) {
             disco.armar(DiscoConFallos::Lectura, 1);
             LeerTodo();
         }},
        // The encryption tells a damaged page from a sound one: an altered page cannot be decrypted, a
        // zeroed one is read as it is and found malformed.
        {"página en ceros", SQLITE_CORRUPT, "está dañado. Deje de usarlo", true,
         [](BaseDatosDePrueba& bd, DiscoConFallos&) {
             // The file has to be closed first, since an open connection could go on using its
             // cached copy of the page. Nothing is read after reopening, so here opening itself
             // must report the damage.
             bd.cerrar();
             DaniarPagina(bd.rutaBase(), 3, '\0');
             bd.abrir();
         }},
        {"página alterada", SQLITE_ERROR, "está dañado o fue alterado", true,
         [](BaseDatosDePrueba& bd, DiscoConFallos&) {
             bd.cerrar();
             // The size divided by the page size is the number of the last page: 40960 bytes give
             // page 40. Should opening not reach that page, the full read that follows does.
             DaniarPagina(bd.rutaBase(), int(QFileInfo(bd.rutaBase()).size() / 1024), '\x5a');
             bd.abrir();
             LeerTodo();
         }},
    };
    DiscoConFallos disco;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        BaseDatosDePrueba bd(BaseDatosDePrueba::ConDatos);
        const Fallo f = Capturar([&] { c.operacion(bd, disco); });
        // The fault must be off before the rollback and the database's destructor use the disk
        // again.
        disco.desarmar();
        // The page cases close the database and may fail to reopen it, hence the test for null.
        // The rollback also runs for rows that never began a transaction.
        if (EspacioTrabajo) EspacioTrabajo->Rollback();
        EXPECT_EQ(f.numero, c.numero) << f.descripcion.toStdString();
        EXPECT_TRUE(f.descripcion.contains(QString::fromUtf8(c.texto))) << f.descripcion.toStdString();
        if (c.nombraElArchivo) {
            EXPECT_TRUE(f.descripcion.contains(QDir::toNativeSeparators(bd.rutaBase()))) << f.descripcion.toStdString();
        }
        // Looked at after the rollback, so the rollback must neither add to the list nor empty it.
        EXPECT_EQ(dao::DBEngine::Errors().size(), 1);
    }
}

// "Cannot open" names what actually failed: the folder when it is the folder that is missing.
TEST(ErroresDelMotor, NoSePuedeAbrirNombraLaCarpetaOElArchivo)
{
    BaseDatosDePrueba bd(BaseDatosDePrueba::SoloTablas, BaseDatosDePrueba::Cerrada);
    struct Caso {
        QString ruta, texto;
    };
    // Here the parent folder is missing; in the other case the path exists but is itself a folder.
    const QString sinCarpeta = bd.carpeta() + QStringLiteral("/otra/fiduna.mdb");
    const QString carpetaComoArchivo = bd.carpeta() + QStringLiteral("/imagenes");
    const Caso casos[] = {
        {sinCarpeta, QStringLiteral("No se encuentra la carpeta ") +
                         QDir::toNativeSeparators(bd.carpeta() + QStringLiteral("/otra")) +
                         QStringLiteral(" de la base de datos")},
        {carpetaComoArchivo, QDir::toNativeSeparators(carpetaComoArchivo) +
                                 QStringLiteral(" es una carpeta, no un archivo de base de datos")},
    };
    for (const Caso& c : casos) {
        dao::Workspace* ws = dao::DBEngine::CreateWorkspace(QStringLiteral("MiWorkspace"), QStringLiteral("Admin"), {});
        const Fallo f = Capturar([&] { ws->OpenDatabase(c.ruta, true, false, BaseDatosDePrueba::clave()); });
        // Capturar has already caught the exception, so the workspace is released on the failing
        // path too.
        dao::DBEngine::releaseWorkspace(ws);
        // The low byte of an extended SQLite code is its primary code. The code for a folder is
        // 526, that is 14 + 2 * 256, and the mask leaves 14, SQLITE_CANTOPEN.
        EXPECT_EQ(f.numero & 0xff, SQLITE_CANTOPEN) << f.descripcion.toStdString();
        EXPECT_EQ(f.descripcion, c.texto);
    }
    // A failed open must not create the missing path.
    EXPECT_FALSE(QFileInfo::exists(sinCarpeta));
}
