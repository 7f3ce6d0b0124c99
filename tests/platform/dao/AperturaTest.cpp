// Opening fails inside OpenDatabase, with a clear error, for a missing file, a wrong password and a
// file held by another connection or program.

#include "platform/dao/Copy.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/EsquemasAjenos.h"

#include <sqlcipher/sqlite3.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// A numero of 0 means that the file opened.
struct Resultado {
    long numero = 0;
    QString descripcion;
};

// A file that is missing or cannot be read gives the same empty array as an empty one, so equal
// bytes alone do not prove that a file exists.
QByteArray bytesDe(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Tries one opening and turns the outcome into a value. The workspace is released on both roads,
// because a dao::Exception is caught before that line. The tests count on this: they call abrir
// several times on one file, and a database left open would make the next call fail as in use.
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

// The file is there, but its folder is closed to the user: saying the file is missing would send the
// operator to restore an old copy.
TEST(Apertura, UnaCarpetaCerradaSeNombraYNoSeDaElArchivoPorPerdido)
{
    BaseDatosDePrueba bd(BaseDatosDePrueba::SoloTablas, BaseDatosDePrueba::Cerrada);
    const QString carpeta = QFileInfo(bd.rutaBase()).absolutePath();
    const QByteArray antes = bytesDe(bd.rutaBase());
    // On a folder the execute bit is the right to enter it. Without it the file inside cannot be
    // reached, although the folder may still be listed.
    ASSERT_TRUE(QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner));
    const bool cerrada = !QFile(bd.rutaBase()).open(QIODevice::ReadOnly);
    // The permissions go back before the skip and the checks, so that leaving early cannot strand
    // a closed folder and the byte comparison at the end can read the file.
    const Resultado r = cerrada ? abrir(bd.rutaBase(), BaseDatosDePrueba::clave()) : Resultado{};
    ASSERT_TRUE(QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (!cerrada) GTEST_SKIP() << "running as root: a closed folder can still be entered, so this case cannot arise";
    EXPECT_EQ(r.numero, SQLITE_CANTOPEN);
    EXPECT_EQ(r.descripcion.toStdString(),
              QStringLiteral("No hay permiso para entrar en la carpeta %1, donde está la base de datos")
                  .arg(QDir::toNativeSeparators(carpeta)).toStdString());
    EXPECT_EQ(bytesDe(bd.rutaBase()), antes);
}

TEST(Apertura, ClaveEquivocadaFallaAlAbrirSinMostrarLaClave)
{
    BaseDatosDePrueba bd(BaseDatosDePrueba::SoloTablas, BaseDatosDePrueba::Cerrada);
    for (const QString& clave : {QStringLiteral("otra-clave"), QString()}) {
        const Resultado r = abrir(bd.rutaBase(), clave);
        // SQLCipher cannot tell a wrong key from a file that is no database: in both cases the
        // first page does not decrypt to a valid one. The description has to name the password for
        // the operator's sake.
        EXPECT_EQ(r.numero, SQLITE_NOTADB);
        EXPECT_TRUE(r.descripcion.contains(QStringLiteral("contraseña"))) << r.descripcion.toStdString();
        // An empty text is contained in every string, so the check has a meaning just for the
        // password that has letters.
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
    // The low byte of an SQLite code is its primary code. The mask accepts an extended variant of
    // SQLITE_BUSY as well as the plain one.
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
    // The key must come before the first statement that touches the file. The timeout lets the
    // shell wait while one of the trial openings below holds the file. Its input stays open, so
    // the shell keeps running with the transaction unfinished and the lock held.
    otro.write("PRAGMA key='" + BaseDatosDePrueba::clave().toUtf8() + "';\n.timeout 10000\n"
               "PRAGMA locking_mode=EXCLUSIVE;\nBEGIN EXCLUSIVE;\n");
    ASSERT_TRUE(otro.waitForBytesWritten());
    // The other program takes the lock at its own pace; wait until our open is refused.
    Resultado r;
    // Longer than the 10 seconds the shell itself may wait for the lock.
    QDeadlineTimer plazo(15000);
    while (!plazo.hasExpired()) {
        r = abrir(bd.rutaBase(), BaseDatosDePrueba::clave());
        if (r.numero != 0) break;
        QThread::msleep(50);
    }
    // Ended before the checks, so that a failed one leaves no process behind; the system drops the
    // lock with it.
    otro.kill();
    otro.waitForFinished();
    EXPECT_EQ(r.numero & 0xff, SQLITE_BUSY);
    EXPECT_TRUE(r.descripcion.contains(QStringLiteral("en uso"))) << r.descripcion.toStdString();
    // Once it is gone the file opens again.
    EXPECT_EQ(abrir(bd.rutaBase(), BaseDatosDePrueba::clave()).numero, 0);
}

// What the opening, or the first save after it, refuses; the file keeps its bytes and nothing is made
// in its place.
namespace {
// The first four spoil the file or its permissions beforehand and are refused by OpenDatabase. The
// last two strike while the database is open, so the refusal has to come from the next write.
enum class Estropeo { Vacio, SinLasTablas, CarpetaSoloLectura, ArchivoSoloLectura, RenombradoAbierto, BorradoAbierto };

// One row of the table of cases. nombre also becomes the end of the test's name, so it must be
// unique and made of letters and digits.
struct CasoRechazo {
    Estropeo estropeo;
    const char* nombre;
    long numero;
    const char* texto;  // part of the description
    bool nombraLaCarpeta;
};

// The read-only folder has the extended code 8 | (6 << 8) = 1544, SQLITE_READONLY_DIRECTORY, while
// a read-only file gives the plain 8. The numbers are compared whole here, with no mask.
const CasoRechazo casosRechazo[] = {
    {Estropeo::Vacio, "ArchivoDeCeroBytes", SQLITE_NOTADB, "no es una base de datos de Fiduna: está vacío", false},
    {Estropeo::SinLasTablas, "ArchivoSinLasTablas", SQLITE_NOTADB,
     "no es una base de datos de Fiduna: le faltan las tablas configuracion, creditos, cuotas, ingresos, "
     "localidades, templistadeudores", false},
    {Estropeo::CarpetaSoloLectura, "CarpetaDeSoloLectura", SQLITE_READONLY | (6 << 8), "No se puede escribir en la carpeta", true},
    {Estropeo::ArchivoSoloLectura, "ArchivoDeSoloLectura", SQLITE_READONLY, "es de solo lectura", false},
    {Estropeo::RenombradoAbierto, "RenombradoDespuesDeAbrir", SQLITE_READONLY_DBMOVED,
     "fue movido, renombrado o borrado mientras Fiduna estaba abierto", false},
    {Estropeo::BorradoAbierto, "BorradoDespuesDeAbrir", SQLITE_READONLY_DBMOVED,
     "fue movido, renombrado o borrado mientras Fiduna estaba abierto", false},
};


// False where the permission does not hold (as root a read-only folder or file can still be written).
bool soloLecturaSeRespeta(const QString& carpeta)
{
    // NewOnly makes the open fail if the name is taken, so the probe cannot overwrite a file. Once
    // made, it is removed again before the folder is used.
    QFile prueba(carpeta + QStringLiteral("/prueba-de-escritura"));
    if (!prueba.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
    prueba.close();
    prueba.remove();
    return false;
}

// GoogleTest finds this by its argument's type and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const CasoRechazo& c, std::ostream* os) { *os << c.nombre; }

class Rechazo : public ::testing::TestWithParam<CasoRechazo> {};
}  // namespace

TEST_P(Rechazo, SeRechazaConSuTextoYElArchivoQuedaIntacto)
{
    const CasoRechazo& c = GetParam();
    BaseDatosDePrueba bd(BaseDatosDePrueba::SoloTablas, BaseDatosDePrueba::Cerrada);
    const QString carpeta = QFileInfo(bd.rutaBase()).absolutePath();
    QString dondeQueda = bd.rutaBase();  // where the file's bytes are once the case has run
    struct Permisos {
        QString carpeta, archivo;
        ~Permisos()
        {
            QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(archivo, QFile::ReadOwner | QFile::WriteOwner);
        }
    } restaurar{carpeta, bd.rutaBase()};

    switch (c.estropeo) {
    case Estropeo::Vacio:
        ASSERT_TRUE(QFile(bd.rutaBase()).resize(0));
        break;
    case Estropeo::SinLasTablas: {
        ASSERT_TRUE(QFile::remove(bd.rutaBase()));
        sqlite3* otra = nullptr;
        ASSERT_EQ(sqlite3_open_v2(bd.rutaBase().toUtf8().constData(), &otra, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                  nullptr), SQLITE_OK);
        const QByteArray clave = BaseDatosDePrueba::clave().toUtf8();
        sqlite3_key(otra, clave.constData(), int(clave.size()));
        ASSERT_EQ(sqlite3_exec(otra, "CREATE TABLE clientes (x); CREATE TABLE agenda (nombre TEXT);"
                                     "INSERT INTO agenda VALUES ('de otro programa')", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(otra);
        break;
    }
    case Estropeo::CarpetaSoloLectura:
        QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        if (!soloLecturaSeRespeta(carpeta))
            GTEST_SKIP() << "running as root: a read-only folder is still writable, so this case cannot arise";
        break;
    case Estropeo::ArchivoSoloLectura:
        QFile::setPermissions(bd.rutaBase(), QFile::ReadOwner | QFile::ReadGroup);
        if (QFile(bd.rutaBase()).open(QIODevice::ReadWrite))
            GTEST_SKIP() << "running as root: a read-only file is still writable, so this case cannot arise";
        break;
    case Estropeo::RenombradoAbierto:
    case Estropeo::BorradoAbierto:
        break;
    }
    QByteArray antes = bytesDe(bd.rutaBase());

    dao::Workspace* ws = dao::DBEngine::CreateWorkspace(QStringLiteral("MiWorkspace"), QStringLiteral("Admin"), {});
    long numero = 0;
    QString descripcion;
    try {
        dao::Database* db = ws->OpenDatabase(bd.rutaBase(), true, false, BaseDatosDePrueba::clave());
        const QString copia = QDir(bd.carpeta()).filePath(QStringLiteral("copia.mdb"));
        dao::BackupTo(*db, copia, BaseDatosDePrueba::clave());
        // A save before the move, as in a real run: the engine then keeps its journal open and no
        // longer looks at the file by itself.
        ws->BeginTrans();
        db->Execute(QStringLiteral("INSERT INTO clientes (Idcliente) VALUES (3)"));
        ws->CommitTrans();
        antes = bytesDe(bd.rutaBase());
        if (c.estropeo == Estropeo::RenombradoAbierto) {
            dondeQueda = carpeta + QStringLiteral("/fiduna-movida.mdb");
            ASSERT_TRUE(QFile::rename(bd.rutaBase(), dondeQueda));
        } else if (c.estropeo == Estropeo::BorradoAbierto) {
            ASSERT_TRUE(QFile::remove(bd.rutaBase()));
            dondeQueda.clear();
        } else {
            ADD_FAILURE() << "se abrió";
        }
        // Unrefused, the write would be reported and then lost with the program's exit; a single
        // statement outside a save and a restore from a copy too.
        try {
            db->Execute(QStringLiteral("INSERT INTO clientes (Idcliente) VALUES (2)"));
            ADD_FAILURE() << "grabó una sentencia suelta";
        } catch (const dao::Exception& e) {
            EXPECT_EQ(e.number(), c.numero);
        }
        try {
            dao::RestoreFrom(*db, copia, BaseDatosDePrueba::clave());
            ADD_FAILURE() << "restauró la copia";
        } catch (const dao::Exception& e) {
            EXPECT_EQ(e.number(), c.numero);
            EXPECT_TRUE(e.description().contains(QStringLiteral("fue movido"))) << e.description().toStdString();
        }
        ws->BeginTrans();
        db->Execute(QStringLiteral("INSERT INTO clientes (Idcliente) VALUES (1)"));
        ws->CommitTrans();
        ADD_FAILURE() << "grabó";
    } catch (const dao::Exception& e) {
        numero = e.number();
        descripcion = e.description();
    }
    EXPECT_FALSE(ws->InTransaction());
    dao::DBEngine::releaseWorkspace(ws);

    EXPECT_EQ(numero, c.numero) << descripcion.toStdString();
    EXPECT_TRUE(descripcion.contains(QString::fromUtf8(c.texto))) << descripcion.toStdString();
    const QString nombrado = QDir::toNativeSeparators(c.nombraLaCarpeta ? carpeta : bd.rutaBase());
    EXPECT_TRUE(descripcion.contains(nombrado)) << descripcion.toStdString();
    EXPECT_FALSE(descripcion.contains(BaseDatosDePrueba::clave()));
    if (!dondeQueda.isEmpty()) {
        EXPECT_EQ(bytesDe(dondeQueda), antes);
    }
    if (dondeQueda != bd.rutaBase()) {
        EXPECT_FALSE(QFileInfo::exists(bd.rutaBase())) << "se creó un archivo en su lugar";
    }
    EXPECT_FALSE(QFileInfo::exists(bd.rutaBase() + QStringLiteral("-journal")));
}

// Names each test after its case, so that a failure reads as ArchivoDeCeroBytes and not as a bare
// index.
INSTANTIATE_TEST_SUITE_P(Apertura, Rechazo, ::testing::ValuesIn(casosRechazo),
                         [](const ::testing::TestParamInfo<CasoRechazo>& i) { return std::string(i.param.nombre); });

// A file with the program's tables from another version of them is refused at the opening, naming the
// first difference (schema version, a missing or unknown column, a column of another type), and keeps
// its bytes: the program would otherwise fail on every screen.
namespace {
class EsquemaDeOtraVersion : public ::testing::TestWithParam<EsquemaAjeno> {};
}

TEST_P(EsquemaDeOtraVersion, SeRechazaNombrandoLaDiferencia)
{
    BaseDatosDePrueba bd(BaseDatosDePrueba::SoloTablas, BaseDatosDePrueba::Cerrada);
    AlterarArchivo(bd.rutaBase(), BaseDatosDePrueba::clave(), GetParam().sql);
    const QByteArray antes = bytesDe(bd.rutaBase());
    const Resultado r = abrir(bd.rutaBase(), BaseDatosDePrueba::clave());
    EXPECT_EQ(r.numero, SQLITE_NOTADB);
    EXPECT_EQ(r.descripcion, QStringLiteral("El archivo %1 no es una base de datos de esta versión de Fiduna: %2")
                                 .arg(QDir::toNativeSeparators(bd.rutaBase()), QString::fromUtf8(GetParam().motivo)))
        << r.descripcion.toStdString();
    EXPECT_EQ(bytesDe(bd.rutaBase()), antes);
}

INSTANTIATE_TEST_SUITE_P(Apertura, EsquemaDeOtraVersion, ::testing::ValuesIn(EsquemasAjenos()),
                         [](const ::testing::TestParamInfo<EsquemaAjeno>& i) { return std::string(i.param.nombre); });
