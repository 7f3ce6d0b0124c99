// Opening fails inside OpenDatabase, with a clear error, for a missing file, a wrong password and a
// file held by another connection or program.

#include "tests/support/BaseDatosDePrueba.h"

#include <sqlcipher/sqlite3.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

namespace {
struct Resultado {
    long numero = 0;
    QString descripcion;
};

Resultado abrir(const QString& ruta, const QString& clave)
{
    dao::Workspace* ws = dao::DBEngine::CreateWorkspace(QStringLiteral("MiWorkspace"), QStringLiteral("Admin"), {});
    Resultado r;
    try {
        ws->OpenDatabase(ruta, true, false, clave);
    } catch (const dao::Exception& e) {
        r = {e.number(), e.description()};
    }
    dao::DBEngine::releaseWorkspace(ws);
    return r;
}
}

TEST(Apertura, ArchivoInexistenteNoSeCrea)
{
    BaseDatosDePrueba bd(BaseDatosDePrueba::SoloTablas, BaseDatosDePrueba::Cerrada);
    const QString ruta = bd.carpeta() + QStringLiteral("/database/otra.mdb");
    const Resultado r = abrir(ruta, BaseDatosDePrueba::clave());
    EXPECT_EQ(r.numero, SQLITE_CANTOPEN);
    EXPECT_TRUE(r.descripcion.startsWith(QStringLiteral("No se encuentra el archivo de base de datos"))) << r.descripcion.toStdString();
    EXPECT_TRUE(r.descripcion.contains(QStringLiteral("otra.mdb")));
    EXPECT_FALSE(QFileInfo::exists(ruta));
}

TEST(Apertura, ClaveEquivocadaFallaAlAbrirSinMostrarLaClave)
{
    BaseDatosDePrueba bd(BaseDatosDePrueba::SoloTablas, BaseDatosDePrueba::Cerrada);
    for (const QString& clave : {QStringLiteral("otra-clave"), QString()}) {
        const Resultado r = abrir(bd.rutaBase(), clave);
        EXPECT_EQ(r.numero, SQLITE_NOTADB);
        EXPECT_TRUE(r.descripcion.contains(QStringLiteral("contraseña"))) << r.descripcion.toStdString();
        if (!clave.isEmpty()) {
            EXPECT_FALSE(r.descripcion.contains(clave));
        }
    }
    // The right one still opens.
    EXPECT_EQ(abrir(bd.rutaBase(), BaseDatosDePrueba::clave()).numero, 0);
}

TEST(Apertura, ArchivoEnUsoPorOtraConexion)
{
    BaseDatosDePrueba bd;  // open and locked for the run
    const Resultado r = abrir(bd.rutaBase(), BaseDatosDePrueba::clave());
    EXPECT_EQ(r.numero & 0xff, SQLITE_BUSY);
    EXPECT_TRUE(r.descripcion.contains(QStringLiteral("está en uso por otro programa"))) << r.descripcion.toStdString();
    // The first connection goes on working.
    EXPECT_EQ(bd.contar(QStringLiteral("clientes")), 0);
}

TEST(Apertura, ArchivoEnUsoPorOtroProceso)
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    if (shell.isEmpty()) GTEST_SKIP() << "sqlcipher no está instalado";
    BaseDatosDePrueba bd(BaseDatosDePrueba::SoloTablas, BaseDatosDePrueba::Cerrada);
    QProcess otro;
    otro.start(shell, {bd.rutaBase()});
    ASSERT_TRUE(otro.waitForStarted());
    otro.write("PRAGMA key='" + BaseDatosDePrueba::clave().toUtf8() + "';\n.timeout 10000\n"
               "PRAGMA locking_mode=EXCLUSIVE;\nBEGIN EXCLUSIVE;\n");
    ASSERT_TRUE(otro.waitForBytesWritten());
    // The other program takes the lock at its own pace; wait until our open is refused.
    Resultado r;
    QDeadlineTimer plazo(15000);
    while (!plazo.hasExpired()) {
        r = abrir(bd.rutaBase(), BaseDatosDePrueba::clave());
        if (r.numero != 0) break;
        QThread::msleep(50);
    }
    otro.kill();
    otro.waitForFinished();
    EXPECT_EQ(r.numero & 0xff, SQLITE_BUSY);
    EXPECT_TRUE(r.descripcion.contains(QStringLiteral("en uso"))) << r.descripcion.toStdString();
    // Once it is gone the file opens again.
    EXPECT_EQ(abrir(bd.rutaBase(), BaseDatosDePrueba::clave()).numero, 0);
}
