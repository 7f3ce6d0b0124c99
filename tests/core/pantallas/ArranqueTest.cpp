// Start-up, the opening of the database and shutdown, on a fresh program folder.

#include "core/datos/Conexion.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/Arranque.h"
#include "core/pantallas/MDIPrincipal.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Main() hands back a number and no window, so the tests find the main window here, among the
// application's top-level widgets. Hidden ones are left out: a window that was built but never
// shown counts as none.
QList<MDIPrincipal*> ventanasPrincipales()
{
    QList<MDIPrincipal*> v;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<MDIPrincipal*>(w); m && m->isVisible()) v << m;
    return v;
}

class Arranque : public ::testing::Test {
protected:
    // The database starts closed, so it is the start-up under test that opens it. A test that has
    // to change data first calls bd.abrir() and bd.cerrar() itself.
    Arranque() : bd(BaseDatosDePrueba::ConDatos, BaseDatosDePrueba::Cerrada) {}
    ~Arranque() override
    {
        // Closing the main window ends the run: the lock goes with it.
        for (MDIPrincipal* m : ventanasPrincipales()) delete m;
        // Also runs when the start failed or the test has already closed the database; a second
        // close changes nothing, as CerrarDosVecesNoHaceNadaLaSegunda checks.
        CLOSE_MODULE();
    }

    // Replaces the whole settings file, so the key given here is the one line left in its section.
    void escribirClave(const QByteArray& clave)
    {
        QFile f(bd.rutaAjustes());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[basedatos]\nclave=" + clave + "\n");
    }

    // Start-up failed: no window, nothing left open, and exactly one box, an error report.
    void esperarSoloCajaDeError(const QString& comienzo)
    {
        EXPECT_TRUE(ventanasPrincipales().isEmpty());
        EXPECT_EQ(BaseDatos, nullptr);
        EXPECT_EQ(EspacioTrabajo, nullptr);
        // Has to be an ASSERT, because the next lines index the first box. It leaves this helper
        // but not the calling test, which goes on.
        ASSERT_EQ(g.s.cajas.size(), 1);
        EXPECT_EQ(g.s.cajas[0].tipo, CajaGrabada::Error);
        EXPECT_TRUE(g.s.cajas[0].texto.startsWith(comienzo)) << g.s.cajas[0].texto.toStdString();
    }

    // Members are destroyed in reverse order and after the destructor's body, so the recorder and
    // the program folder are still there while the windows and the database close.
    ConServiciosGrabadora g;
    BaseDatosDePrueba bd;
    OpcionesDePrueba opciones;  // start-up loads the record: the next test gets the one it had
};

// Followed by the engine's number: 14 file missing, 26 wrong password, 5 file in use.
const QString kOrigenApertura = QStringLiteral("ORIGEN: Error en funcion OPEN_MODULE..\rERROR:  ");

}  // namespace

TEST_F(Arranque, AbreLaBaseCargaLasOpcionesYMuestraLaVentanaMaximizada)
{
    // QDir::rmdir removes a folder only when it is empty. The folder is then made in lower case
    // and the manual in mixed case, and ArchivoAyuda() has to return that exact spelling at the
    // end.
    QDir(bd.carpeta()).rmdir(QStringLiteral("AYUDA"));
    QDir(bd.carpeta()).mkpath(QStringLiteral("ayuda"));
    QFile manual(bd.carpeta() + QStringLiteral("/ayuda/manual-fiduna.CHM"));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    // Wipes whatever an earlier test left in the global record, so the values checked below are
    // not leftovers.
    OpcionesSistema = TOpcionesSistema{};

    // -1 is the result of a start that succeeded; the failing starts in the other tests are
    // checked as anything but -1.
    EXPECT_EQ(Main(), -1);

    EXPECT_TRUE(g.s.cajas.isEmpty());
    const auto ventanas = ventanasPrincipales();
    ASSERT_EQ(ventanas.size(), 1);
    EXPECT_TRUE(ventanas[0]->windowState().testFlag(Qt::WindowMaximized));
    ASSERT_NE(BaseDatos, nullptr);
    ASSERT_NE(EspacioTrabajo, nullptr);
    EXPECT_EQ(EspacioTrabajo->Name(), QStringLiteral("MiWorkspace"));
    EXPECT_EQ(EspacioTrabajo->UserName(), QStringLiteral("Admin"));
    EXPECT_EQ(BaseDatos->QueryTimeout(), 360);
    EXPECT_EQ(RutaBaseDatos, bd.rutaBase());
    EXPECT_EQ(OpcionesSistema.formula, 1);
    EXPECT_EQ(OpcionesSistema.diasvencimientofinanciacion, 30);
    EXPECT_EQ(ArchivoAyuda(), bd.carpeta() + QStringLiteral("/ayuda/manual-fiduna.CHM"));
}

TEST_F(Arranque, UnaSegundaCopiaSoloAvisaYLaPrimeraSigueConSuBase)
{
    ASSERT_EQ(Main(), -1);
    // Kept to compare later: the refused second start must leave the first one's connection in
    // place, neither closed nor replaced.
    dao::Database* base = BaseDatos;

    EXPECT_NE(Main(), -1);

    ASSERT_EQ(g.s.cajas.size(), 1);
    EXPECT_EQ(g.s.cajas[0].tipo, CajaGrabada::Alerta);
    EXPECT_EQ(g.s.cajas[0].texto, QStringLiteral("No se puede ejecutar Fiduna dos veces al mismo tiempo."));
    EXPECT_EQ(ventanasPrincipales().size(), 1);
    ASSERT_EQ(BaseDatos, base);
    // The same pointer alone would not show that the connection still works, so a query goes
    // through it.
    EXPECT_EQ(BaseDatos->OpenRecordset(QStringLiteral("SELECT count(*) AS n FROM configuracion"))
                  ->Fields(QStringLiteral("n")).toLong(), 1);

    // Once the first copy's window is gone, the program starts again.
    for (MDIPrincipal* m : ventanasPrincipales()) delete m;
    CLOSE_MODULE();
    EXPECT_EQ(Main(), -1);
    // Still the one alert from the refused start; starting again added no box.
    EXPECT_EQ(g.s.cajas.size(), 1);
}

TEST_F(Arranque, SinArchivoDeBaseSoloLaCajaDeErrorYNoSeCreaNingunArchivo)
{
    ASSERT_TRUE(QFile::remove(bd.rutaBase()));
    EXPECT_NE(Main(), -1);
    esperarSoloCajaDeError(kOrigenApertura + QStringLiteral("14 = "));
    // SQLite can create a missing file when it opens one, which would leave an empty database in
    // place of the lost one.
    EXPECT_FALSE(QFile::exists(bd.rutaBase()));
}

TEST_F(Arranque, ConOtraClaveSoloLaCajaDeErrorYLaClaveNoSeMuestra)
{
    escribirClave("NoEsLaClave-77");
    EXPECT_NE(Main(), -1);
    esperarSoloCajaDeError(kOrigenApertura + QStringLiteral("26 = "));
    // The text must hold neither the key that was tried nor the one that opens the database.
    EXPECT_FALSE(g.s.cajas[0].texto.contains(QStringLiteral("NoEsLaClave-77")));
    EXPECT_FALSE(g.s.cajas[0].texto.contains(BaseDatosDePrueba::clave()));
}

// Never a fall-back to the default key: the start ends in the opening's box, naming the file, and
// the database is not touched.
TEST_F(Arranque, AjustesSinClaveUtilizableTerminanElArranqueNombrandoElArchivo)
{
    const QString ini = bd.rutaAjustes();
    const QByteArray correcto = "[basedatos]\nclave=" + BaseDatosDePrueba::clave().toUtf8() + "\n";
    // Removes the old file first, so neither the contents nor the permissions of the previous case
    // carry over. The permissions are set last, once the contents are written and closed.
    auto escribir = [&](const QByteArray& contenido, QFileDevice::Permissions permisos) {
        QFile::remove(ini);
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        f.close();
        ASSERT_TRUE(QFile::setPermissions(ini, permisos));
    };
    constexpr auto propio = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Each case puts the settings file in one state and gives the error number and a piece of the
    // text to expect. With "sin archivo" the box begins with the opening's origin and "14 = ", and
    // also holds the file's path and "no existe". The two permission cases use the correct key, so
    // only the access rights can stop them.
    const struct {
        const char* caso;
        std::function<void()> preparar;
        QString numero;
        QString dice;
    } casos[] = {
        {"sin archivo", [&] { QFile::remove(ini); }, "14", QStringLiteral("no existe")},
        {"una carpeta en su lugar", [&] { QFile::remove(ini); QDir().mkpath(ini); }, "14", QStringLiteral("es una carpeta")},
        {"sin línea de clave", [&] { escribir("[basedatos]\n", propio); }, "23", QStringLiteral("no tiene la línea clave=")},
        {"clave en otra sección", [&] { escribir("[otra]\nclave=qtra5318\n", propio); }, "23", QStringLiteral("[basedatos]")},
        {"clave vacía", [&] { escribir("[basedatos]\nclave=\r\n", propio); }, "23", QStringLiteral("vacía")},
        {"clave que no es UTF-8", [&] { escribir("[basedatos]\nclave=\xe9\n", propio); }, "23", QStringLiteral("UTF-8")},
        {"legible por todos", [&] { escribir(correcto, propio | QFileDevice::ReadGroup | QFileDevice::ReadOther); }, "3",
         QStringLiteral("chmod 600 ") + ini},
        {"legible por el grupo", [&] { escribir(correcto, propio | QFileDevice::ReadGroup); }, "3",
         QStringLiteral("chmod 600 ") + ini},
    };
    QFile base(bd.rutaBase());
    ASSERT_TRUE(base.open(QIODevice::ReadOnly));
    const QByteArray bytes = base.readAll();
    base.close();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The folder case leaves a directory at this path, which QFile::remove cannot delete. When
        // the path is a plain file or does not exist, this does nothing.
        QDir(ini).removeRecursively();
        c.preparar();
        // The helper expects exactly one box, so those of the previous case have to go first.
        g.s.cajas.clear();
        EXPECT_NE(Main(), -1);
        esperarSoloCajaDeError(kOrigenApertura + c.numero + QStringLiteral(" = "));
        // A failed ASSERT inside the helper returns here, and without a box the index below would
        // be out of range.
        if (g.s.cajas.isEmpty()) continue;
        EXPECT_TRUE(g.s.cajas[0].texto.contains(ini)) << g.s.cajas[0].texto.toStdString();
        EXPECT_TRUE(g.s.cajas[0].texto.contains(c.dice)) << g.s.cajas[0].texto.toStdString();
        // Compared byte for byte with the copy read before the first case, so even a rewrite of
        // the same size would show.
        ASSERT_TRUE(base.open(QIODevice::ReadOnly));
        EXPECT_EQ(base.readAll(), bytes);
        base.close();
    }
    // Made private again, the same file opens.
    escribir(correcto, propio);
    g.s.cajas.clear();
    EXPECT_EQ(Main(), -1);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Arranque, ConLaBaseEnUsoPorOtroProgramaSoloLaCajaDeError)
{
    // The lock is held by a separate process, as it would be with another program.
    QProcess otro;
    otro.start(QStringLiteral("sqlcipher"), {bd.rutaBase()});
    ASSERT_TRUE(otro.waitForStarted(5000)) << "sqlcipher no está instalado";
    // The shell runs the statements in order, so the word printed by the last one tells that the
    // exclusive transaction has begun.
    otro.write("PRAGMA key = '" + BaseDatosDePrueba::clave().toUtf8() +
               "';\nPRAGMA locking_mode = EXCLUSIVE;\nBEGIN EXCLUSIVE;\nSELECT 'bloqueada';\n");
    // Ends when the word arrives or the shell stops. The check after it tells the two apart, since
    // a shell that has ended holds no lock.
    while (!otro.readAllStandardOutput().contains("bloqueada") && otro.state() == QProcess::Running)
        otro.waitForReadyRead(5000);
    ASSERT_EQ(otro.state(), QProcess::Running);

    EXPECT_NE(Main(), -1);
    esperarSoloCajaDeError(kOrigenApertura + QStringLiteral("5 = "));

    // End of input makes the shell quit and give up its lock; the wait keeps the folder from being
    // cleaned up under it.
    otro.closeWriteChannel();
    otro.waitForFinished(5000);
}

TEST_F(Arranque, UnaFallaAlCargarLasOpcionesTerminaElArranqueYLiberaLaBase)
{
    // The database itself opens well here and the failure comes a step later, when the options are
    // read. Hence the other origin in the box, and a connection that the failed start has to close
    // again.
    bd.abrir();
    bd.ejecutar(QStringLiteral("UPDATE configuracion SET tasamora = NULL"));
    bd.cerrar();

    EXPECT_NE(Main(), -1);
    esperarSoloCajaDeError(QStringLiteral("ORIGEN: Error en procedimiento RefrescarOpcionesSistema.\rERROR:  "));
    EXPECT_TRUE(g.s.cajas[0].texto.contains(QStringLiteral("tasamora")));
    // The file is free again: nothing of the failed start-up keeps it locked.
    EXPECT_NO_THROW(bd.abrir());
}

TEST_F(Arranque, CerrarDosVecesNoHaceNadaLaSegunda)
{
    // Opens the database without Main(), so no window takes part in this test.
    ASSERT_TRUE(OPEN_MODULE());
    CLOSE_MODULE();
    EXPECT_EQ(BaseDatos, nullptr);
    EXPECT_EQ(EspacioTrabajo, nullptr);
    CLOSE_MODULE();
    EXPECT_EQ(BaseDatos, nullptr);
    EXPECT_TRUE(g.s.cajas.isEmpty());
    // Closing released the file.
    EXPECT_NO_THROW(bd.abrir());
}
