// scripts/install into a temporary program folder, from a build folder made here with the build's
// own tool: an installed database and its settings file are the operator's, whatever is rebuilt.

#include "platform/dao/Dao.h"

#include <sqlcipher/sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString fuentes = QStringLiteral(FIDUNA_SOURCE_DIR);
const QString herramienta = QStringLiteral(FIDUNA_HERRAMIENTA);

struct Salida {
    int codigo;
    QString texto;
};

// An empty entorno leaves the process with the environment of the test itself. As a code, -1
// stands for a crash.
Salida correr(const QString& programa, const QStringList& args, const QProcessEnvironment& entorno = {})
{
    QProcess p;
    if (!entorno.isEmpty()) p.setProcessEnvironment(entorno);
    p.start(programa, args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

// A file that cannot be opened reads as empty, the same as a file of zero bytes.
QByteArray contenido(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the missing parent folders and replaces earlier content. The file is closed on return,
// so a process started next sees the whole text. A failed ASSERT leaves this function but not the
// test that called it.
void escribir(const QString& ruta, const QByteArray& texto)
{
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
}

// Each test gets its own object and so two new temporary folders. compilar fills build, instalar
// runs the real script against it, and the test then compares the files under destino with the
// bytes it kept from before.
class Instalacion : public ::testing::Test {
protected:
    // A subfolder that does not exist at first, so the first install has to create it.
    QString destino() const { return instalada.filePath(QStringLiteral("Fiduna")); }
    QString base() const { return destino() + QStringLiteral("/database/fiduna.mdb"); }
    QString ini() const { return destino() + QStringLiteral("/fiduna.ini"); }

    // What a build leaves: the executable, the tool and the delivered files made from these scripts
    // (the product is made anew, as the build does when a script changed).
    void compilar(const QByteArray& programa, const QStringList& scripts)
    {
        const QDir b(build.path());
        escribir(b.filePath(QStringLiteral("bin/fiduna")), programa);
        b.mkpath(QStringLiteral("tools"));
        // On a second compilar the link is already there and QFile::link fails without touching
        // it, which is fine because it points to the same tool.
        QFile::link(herramienta, b.filePath(QStringLiteral("tools/crear_base_datos")));
        const QString ini = b.filePath(QStringLiteral("entrega/fiduna.ini"));
        const QString mdb = b.filePath(QStringLiteral("entrega/database/fiduna.mdb"));
        // The settings come first because the next command takes the key of the database from
        // them.
        ASSERT_EQ(correr(herramienta, {QStringLiteral("ajustes"), ini}).codigo, 0);
        // The tool refuses to write over an existing database, so the previous product is removed
        // before each build.
        QFile::remove(mdb);
        const Salida s = correr(herramienta, QStringList{QStringLiteral("base"), ini, mdb} + scripts);
        ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    }

    // A copy of a source script with text added at its end.
    QString scriptCambiado(const char* nombre, const QByteArray& agregado)
    {
        const QString copia = build.filePath(QStringLiteral("cambiado-") + QLatin1String(nombre));
        escribir(copia, contenido(fuentes + QStringLiteral("/database/") + QLatin1String(nombre)) + agregado);
        return copia;
    }

    Salida instalar(const QString& carpeta)
    {
        // Starts from the real environment because bash and the commands it runs need PATH;
        // BUILD_DIR then points the script to the test's build folder.
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("BUILD_DIR"), build.path());
        return correr(QStringLiteral("bash"), {fuentes + QStringLiteral("/scripts/install"), carpeta}, entorno);
    }

    // Counts the row that cargarDatosDelOperador adds. An exception is reported as a failure and
    // gives -1, so the workspace is released in either case. Opening with the original key also
    // shows that the database still answers to it.
    int clientes()
    {
        dao::Workspace* ws = dao::DBEngine::CreateWorkspace(QStringLiteral("w"), QStringLiteral("Admin"), {}, 2);
        int n = -1;
        try {
            dao::Database* db = ws->OpenDatabase(base(), true, false, QStringLiteral("qtra5318"));
            n = db->OpenRecordset(QStringLiteral("SELECT count(*) AS n FROM clientes WHERE apellido = 'DEL OPERADOR'"))
                    ->Fields(QStringLiteral("n")).toLong();
            db->Close();
        } catch (const dao::Exception& e) {
            ADD_FAILURE() << e.what();
        }
        dao::DBEngine::releaseWorkspace(ws);
        return n;
    }

    // Leaves a row that the delivered scripts do not add, which changes the bytes of the installed
    // file and can be recognized later by its surname.
    void cargarDatosDelOperador()
    {
        dao::Workspace* ws = dao::DBEngine::CreateWorkspace(QStringLiteral("w"), QStringLiteral("Admin"), {}, 2);
        dao::Database* db = ws->OpenDatabase(base(), true, false, QStringLiteral("qtra5318"));
        db->Execute(QStringLiteral("INSERT INTO clientes (Idcliente, apellido) VALUES (1, 'DEL OPERADOR')"));
        // Closed before returning, because the tests read the raw bytes of the file next.
        db->Close();
        dao::DBEngine::releaseWorkspace(ws);
    }

    QTemporaryDir build, instalada;
    const QStringList scripts{fuentes + QStringLiteral("/database/schema.sql"),
                              fuentes + QStringLiteral("/database/datos.sql")};
};
}  // namespace

// Installs twice over one folder with different builds: the first run lays down all the files, the
// second may change just the executable.
TEST_F(Instalacion, LaPrimeraPoneLaBaseLasSiguientesSoloRenuevanElPrograma)
{
    compilar("programa 1", scripts);
    const Salida primera = instalar(destino());
    ASSERT_EQ(primera.codigo, 0) << primera.texto.toStdString();
    EXPECT_EQ(contenido(destino() + QStringLiteral("/fiduna")), QByteArray("programa 1"));
    // Equal bytes mean that the file was copied. SQLCipher gives each new database a random salt,
    // so one created again from the same scripts would differ.
    EXPECT_EQ(contenido(base()), contenido(build.filePath(QStringLiteral("entrega/database/fiduna.mdb"))));
    EXPECT_EQ(contenido(ini()), QByteArray("[basedatos]\nclave=qtra5318\n"));
    for (const QString& privado : {ini(), base()})
        EXPECT_EQ(QFile::permissions(privado) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
                  QFileDevice::Permissions()) << privado.toStdString();
    for (const char* carpeta : {"database", "imagenes", "AYUDA"})
        EXPECT_TRUE(QFileInfo(destino() + u'/' + QLatin1String(carpeta)).isDir()) << carpeta;

    cargarDatosDelOperador();
    // The extra line makes the file differ from the delivered one, so an overwrite would show,
    // while the key stays the same and the database can still be opened.
    escribir(ini(), "[basedatos]\nclave=qtra5318\n# del operador\n");
    // Taken after the operator's changes and before the second install, as the reference for both
    // files.
    const QByteArray baseDelOperador = contenido(base());
    const QByteArray iniDelOperador = contenido(ini());

    // datos.sql touched and everything rebuilt, the install run again.
    compilar("programa 2", {scripts[0], scriptCambiado("datos.sql", "\nINSERT INTO localidades (IDlocalidad, nombre) VALUES (99, 'NUEVA');\n")});
    const Salida segunda = instalar(destino());
    ASSERT_EQ(segunda.codigo, 0) << segunda.texto.toStdString();
    EXPECT_EQ(contenido(destino() + QStringLiteral("/fiduna")), QByteArray("programa 2"));
    EXPECT_EQ(contenido(base()), baseDelOperador);
    EXPECT_EQ(contenido(ini()), iniDelOperador);
    EXPECT_EQ(clientes(), 1);
    // Neither a backup, a journal nor a temporary file may remain beside the database, hidden ones
    // included.
    EXPECT_EQ(QDir(destino() + QStringLiteral("/database")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("fiduna.mdb")});
}

TEST_F(Instalacion, UnaBaseOAjustesQueFaltanNoSeVuelvenACrear)
{
    compilar("programa 1", scripts);
    ASSERT_EQ(instalar(destino()).codigo, 0);

    // With the executable and the settings still there, the install succeeds but treats the
    // database as missing, not as never installed.
    ASSERT_TRUE(QFile::remove(base()));
    EXPECT_EQ(instalar(destino()).codigo, 0);
    EXPECT_FALSE(QFileInfo::exists(base()));

    // The harder case: of the installation's own files, just the executable is left to show that
    // this is not a first install.
    ASSERT_TRUE(QDir(destino() + QStringLiteral("/database")).removeRecursively());
    ASSERT_TRUE(QFile::remove(ini()));
    EXPECT_EQ(instalar(destino()).codigo, 0);  // the executable still marks the installation
    EXPECT_FALSE(QFileInfo::exists(base()));
    EXPECT_FALSE(QFileInfo::exists(ini()));
}

TEST_F(Instalacion, UnEsquemaDistintoDelInstaladoSeAvisaYNoSeTocaNada)
{
    compilar("programa 1", scripts);
    ASSERT_EQ(instalar(destino()).codigo, 0);
    cargarDatosDelOperador();
    const QByteArray antes = contenido(base());

    // The installed database has version 1. Appending 2 to the schema makes the sources newer (2 >
    // 1) and appending 0 makes them older (0 < 1); each direction has its own message.
    const struct {
        const char* caso;
        QByteArray version;
        const char* dice;
    } casos[] = {{"fuentes más nuevas", "2", "tiene el esquema 1 y estas fuentes el 2, más nuevo"},
                 {"fuentes más viejas", "0", "tiene el esquema 1, más nuevo que el 0"}};
    // Both cases run over the same installation, which works because a refused install changes
    // nothing: the second still finds version 1 and "programa 1".
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        compilar("programa nuevo", {scriptCambiado("schema.sql", "\nPRAGMA user_version = " + c.version + ";\n"), scripts[1]});
        const Salida s = instalar(destino());
        // A code of its own for a schema mismatch, apart from the 1 given for a rejected folder.
        EXPECT_EQ(s.codigo, 3);
        EXPECT_TRUE(s.texto.contains(base())) << s.texto.toStdString();
        EXPECT_TRUE(s.texto.contains(QString::fromUtf8(c.dice))) << s.texto.toStdString();
        EXPECT_EQ(contenido(base()), antes);
        EXPECT_EQ(contenido(destino() + QStringLiteral("/fiduna")), QByteArray("programa 1"));
    }
}

// The engine reads version 0 from an emptied file or from another program's database: neither is taken
// for a database of an older schema. The installed program stays, and starting it shows the refusal.
TEST_F(Instalacion, UnaBaseVaciadaOAjenaNoPasaPorUnEsquemaViejo)
{
    compilar("programa 1", scripts);
    // The first case stays at zero bytes. The second is a well-formed database under the right key
    // whose tables belong to something else, so being able to open it is not enough.
    const struct {
        const char* caso;
        QByteArray sql;  // run over an emptied file with the installation's key; nothing for 0 bytes
    } casos[] = {{"vaciada", {}}, {"de otro programa", "CREATE TABLE agenda (nombre TEXT); INSERT INTO agenda VALUES ('x');"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Removes the executable too; otherwise the next install would not count as the first and
        // would not put the database back.
        QDir(destino()).removeRecursively();
        ASSERT_EQ(instalar(destino()).codigo, 0);
        // SQLite takes a file of zero bytes for a new, empty database, so the other program's
        // table can be created in it with any key.
        ASSERT_TRUE(QFile(base()).resize(0));
        if (!c.sql.isEmpty()) {
            sqlite3* otra = nullptr;
            ASSERT_EQ(sqlite3_open_v2(base().toUtf8().constData(), &otra, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            // The key must be set before the first statement touches the file. The last argument
            // is its length in bytes, without the terminator.
            sqlite3_key(otra, "qtra5318", 8);
            EXPECT_EQ(sqlite3_exec(otra, c.sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(otra);
        }
        // Taken after the damage, because the install must leave even an unusable file as it finds
        // it.
        const QByteArray antes = contenido(base());
        compilar("programa 2", scripts);

        const Salida s = instalar(destino());
        // An unreadable version is a warning and the script ends with 0, unlike the 3 of a schema
        // mismatch.
        EXPECT_EQ(s.codigo, 0) << s.texto.toStdString();
        EXPECT_TRUE(s.texto.contains(QStringLiteral("no se pudo leer la versión de ") + base())) << s.texto.toStdString();
        EXPECT_TRUE(s.texto.contains(QStringLiteral("no es una base de datos de Fiduna"))) << s.texto.toStdString();
        // Version 0 is below 1, so a bare comparison would have reported a schema difference; that
        // word must not appear.
        EXPECT_FALSE(s.texto.contains(QStringLiteral("esquema"))) << s.texto.toStdString();
        EXPECT_EQ(contenido(destino() + QStringLiteral("/fiduna")), QByteArray("programa 1"));
        EXPECT_EQ(contenido(base()), antes);
        // Puts the first program back in the build folder, since the next round installs from it
        // and expects that text.
        compilar("programa 1", scripts);
    }
}

TEST_F(Instalacion, UnaCarpetaDentroDeLasFuentesODelBuildSeRechaza)
{
    compilar("programa 1", scripts);
    // A folder that already exists in the build, one whose parents do not exist yet, and one
    // inside the sources: the rejection must not depend on the folder being there.
    for (const QString& carpeta : {build.filePath(QStringLiteral("bin")), build.filePath(QStringLiteral("otra/Fiduna")),
                                   fuentes + QStringLiteral("/instalacion-de-prueba")}) {
        SCOPED_TRACE(carpeta.toStdString());
        const Salida s = instalar(carpeta);
        EXPECT_EQ(s.codigo, 1);
        EXPECT_TRUE(s.texto.contains(QStringLiteral("fuera de las fuentes y de build/"))) << s.texto.toStdString();
        EXPECT_FALSE(QFileInfo::exists(carpeta + QStringLiteral("/fiduna.ini")));
        EXPECT_FALSE(QFileInfo::exists(carpeta + QStringLiteral("/database")));
    }
    // The refusal has to come before the folder is created, or the test would leave it in the
    // source tree.
    EXPECT_FALSE(QFileInfo::exists(fuentes + QStringLiteral("/instalacion-de-prueba")));
}

// Without the installed database's version the new program could be the wrong one for it: the
// installed program stays, and starting it tells why the file cannot be opened.
TEST_F(Instalacion, SinPoderLeerLaBaseInstaladaElProgramaQuedaComoEstaba)
{
    compilar("programa 1", scripts);
    ASSERT_EQ(instalar(destino()).codigo, 0);
    const QByteArray antes = contenido(base());
    compilar("programa 2", scripts);

    // First obstacle: the settings no longer hold the key of the installed database, so its
    // version cannot be read.
    escribir(ini(), "[basedatos]\nclave=otra\n");
    Salida s = instalar(destino());
    EXPECT_EQ(s.codigo, 0);
    EXPECT_TRUE(s.texto.contains(QStringLiteral("no se pudo leer la versión de ") + base())) << s.texto.toStdString();
    EXPECT_EQ(contenido(destino() + QStringLiteral("/fiduna")), QByteArray("programa 1"));
    // Puts the right key back, so that the lock is the sole obstacle in the next part.
    escribir(ini(), "[basedatos]\nclave=qtra5318\n");

    // In use by another program, as by a running Fiduna.
    QProcess otro;
    otro.start(QStringLiteral("sqlcipher"), {base()});
    if (!otro.waitForStarted(5000)) GTEST_SKIP() << "sqlcipher no está instalado";
    // The shell runs the commands in order, so the marker is printed once the exclusive lock is
    // held. The input stays open on purpose: closing it would end the shell and release the lock.
    otro.write("PRAGMA key = 'qtra5318';\nPRAGMA locking_mode = EXCLUSIVE;\nBEGIN EXCLUSIVE;\nSELECT 'bloqueada';\n");
    // Waits for the marker, since installing earlier could find the file still free. The loop also
    // ends if the shell exits.
    while (!otro.readAllStandardOutput().contains("bloqueada") && otro.state() == QProcess::Running)
        otro.waitForReadyRead(5000);
    s = instalar(destino());
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(contenido(destino() + QStringLiteral("/fiduna")), QByteArray("programa 1"));
    // The end of input makes the shell exit, which drops the lock and the open transaction without
    // having changed the file.
    otro.closeWriteChannel();
    otro.waitForFinished(5000);

    EXPECT_EQ(contenido(base()), antes);
    // With the key and the lock out of the way the same build installs, which shows that those two
    // obstacles were what held it back.
    EXPECT_EQ(instalar(destino()).codigo, 0);
    EXPECT_EQ(contenido(destino() + QStringLiteral("/fiduna")), QByteArray("programa 2"));
}
