// The key of fiduna.ini, read by one reader in the build tool and in the program: every key keys the
// file exactly as written, and a file without a usable key is refused before anything is written.

#include "core/datos/Conexion.h"
#include "platform/dao/Dao.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString herramienta = QStringLiteral(FIDUNA_HERRAMIENTA);
// The tool receives the scripts in this order: the tables have to exist before rows are added to
// them.
const QStringList scripts{QStringLiteral(FIDUNA_SOURCE_DIR "/database/schema.sql"),
                          QStringLiteral(FIDUNA_SOURCE_DIR "/database/datos.sql")};

// The exit code, or -1 after a crash, which cannot be confused with the 0 and 1 the tests expect,
// and standard output followed by standard error.
struct Salida {
    int codigo;
    QString texto;
};

Salida correr(const QString& programa, const QStringList& args, const QByteArray& entrada = {})
{
    QProcess p;
    p.start(programa, args);
    p.write(entrada);
    // A shell reading its commands from standard input ends when this channel closes, even when
    // entrada is empty.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

// A program folder whose settings file holds exactly `contenido`, owner-only.
struct Carpeta {
    // Writes just the settings file; the database subfolder is left for the tool to create. The
    // folder disappears together with this object.
    explicit Carpeta(const QByteArray& contenido)
    {
        QFile f(ini());
        // The permissions are given at creation, so there is no moment when the file exists with
        // wider ones.
        f.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(contenido);
    }
    QString ini() const { return dir.filePath(QStringLiteral("fiduna.ini")); }
    QString base() const { return dir.filePath(QStringLiteral("database/fiduna.mdb")); }
    Salida construir() const { return correr(herramienta, QStringList{QStringLiteral("base"), ini(), base()} + scripts); }
    QTemporaryDir dir;
};

// The program folder pointed at a test folder for one scope.
struct ProgramaEn {
    // The old folder is saved in the initializer list, before the body replaces it.
    explicit ProgramaEn(const QString& carpeta) : anterior(CarpetaPrograma()) { FijarCarpetaPrograma(carpeta); }
    ~ProgramaEn()
    {
        // The connection belongs to the test folder, so it is closed before the program is pointed
        // elsewhere and the folder is deleted.
        CLOSE_MODULE();
        FijarCarpetaPrograma(anterior);
    }
    QString anterior;
};
}  // namespace

TEST(ClaveAjustes, CadaClaveCifraLaBaseTalComoEstaEscritaYElProgramaLaAbre)
{
    const bool hayShell = !QStandardPaths::findExecutable(QStringLiteral("sqlcipher")).isEmpty();
    // The key is all that follows the first equals sign up to the end of the line. For
    // "con=igual#y;más\r\n" just the final \r\n is dropped, while the second equals sign, the #
    // and the semicolon stay. Quotes, backslashes, outer blanks and a trailing tab are also part
    // of the key, and the last case has no line end at all.
    const struct {
        QByteArray linea;  // what follows "clave=" on its line, end of line included
        QString clave;
    } casos[] = {
        {"a,b,c\n", QStringLiteral("a,b,c")},
        {";uno;dos\n", QStringLiteral(";uno;dos")},
        {"\"entre comillas\"\n", QStringLiteral("\"entre comillas\"")},
        {"barra\\invertida\\n\\\n", QStringLiteral("barra\\invertida\\n\\")},
        {"  blancos  a los lados \t\n", QStringLiteral("  blancos  a los lados \t")},
        {"Ñandú año Çé\n", QStringLiteral("Ñandú año Çé")},
        {"@ByteArray(secreta)\n", QStringLiteral("@ByteArray(secreta)")},
        {"con=igual#y;más\r\n", QStringLiteral("con=igual#y;más")},
        {"sin fin de línea", QStringLiteral("sin fin de línea")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea.toStdString());
        // The byte order mark and the \r\n after the section are in each case, so the reader must
        // cope with both, and with line ends that differ within one file.
        Carpeta carpeta("\xEF\xBB\xBF[basedatos]\r\nclave=" + c.linea);
        const Salida hecha = carpeta.construir();
        ASSERT_EQ(hecha.codigo, 0) << hecha.texto.toStdString();

        // Keyed with exactly this text: the engine accepts no other key for the file.
        dao::Workspace* ws = dao::DBEngine::CreateWorkspace(QStringLiteral("w"), QStringLiteral("Admin"), {}, 2);
        // Closed at once because it was opened for exclusive use and the program opens the same
        // file next.
        EXPECT_NO_THROW(ws->OpenDatabase(carpeta.base(), true, false, c.clave)->Close());
        dao::DBEngine::releaseWorkspace(ws);

        {
            ConServiciosGrabadora g;
            // Declared after g, so it is destroyed first and the module closes while the recording
            // services are still in place.
            ProgramaEn programa(carpeta.dir.path());
            EXPECT_TRUE(OPEN_MODULE());
            EXPECT_TRUE(g.s.cajas.isEmpty()) << (g.s.cajas.isEmpty() ? "" : g.s.cajas[0].texto.toStdString());
        }

        // Only this last check needs the shell; the two openings above run without it.
        if (hayShell) {
            const Salida sin = correr(QStringLiteral("sqlcipher"), {carpeta.base()},
                                      "SELECT count(*) FROM configuracion;\n");
            EXPECT_TRUE(sin.texto.contains(QStringLiteral("file is encrypted or is not a database")))
                << sin.texto.toStdString();
        }
    }
}

TEST(ClaveAjustes, LaHerramientaNoEscribeNingunaBaseSinClave)
{
    // In order: an empty key with either line end, no key line, the key under another section, a
    // blank before the name, bytes that are not UTF-8, and an empty file.
    const QByteArray contenidos[] = {
        "[basedatos]\nclave=\n",
        "[basedatos]\r\nclave=\r\n",
        "[basedatos]\n",
        "[otra]\nclave=qtra5318\n",
        "[basedatos]\n clave=qtra5318\n",
        "[basedatos]\nclave=\xff\xfe\n",
        "",
    };
    for (const QByteArray& contenido : contenidos) {
        SCOPED_TRACE(contenido.toStdString());
        Carpeta carpeta(contenido);
        const Salida hecha = carpeta.construir();
        EXPECT_EQ(hecha.codigo, 1);
        EXPECT_TRUE(hecha.texto.contains(carpeta.ini())) << hecha.texto.toStdString();
        // A folder that does not exist also lists as empty, so the tool may or may not have
        // created it. Hidden files are included to catch a leftover temporary one.
        EXPECT_TRUE(QDir(carpeta.dir.filePath(QStringLiteral("database"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    // Nor over an existing file, which keeps its bytes.
    Carpeta carpeta("[basedatos]\nclave=otra\n");
    // Carpeta creates no database subfolder, and opening a file does not create its parent.
    QDir(carpeta.dir.path()).mkpath(QStringLiteral("database"));
    QFile existente(carpeta.base());
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.write("datos del operador");
    existente.close();
    // The key is usable this time, so the existing file is the one reason for the refusal.
    EXPECT_EQ(carpeta.construir().codigo, 1);
    ASSERT_TRUE(existente.open(QIODevice::ReadOnly));
    EXPECT_EQ(existente.readAll(), QByteArray("datos del operador"));
}
