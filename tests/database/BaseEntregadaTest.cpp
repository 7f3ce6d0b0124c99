// The database file and settings file the build delivers for a new installation.

#include "core/datos/ClaveAjustes.h"
#include "database/CrearBaseDatos.h"
#include "platform/dao/Dao.h"
#include "tests/support/BaseDatosDePrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Fixed at compile time by the build. The next constant is built from this one, so their order
// matters.
const QString entrega = QStringLiteral(FIDUNA_ENTREGA_DIR);
const QString entregada = entrega + QStringLiteral("/database/fiduna.mdb");

// Runs the plain sqlcipher shell on the file with the given commands.
bool shell(const QByteArray& comandos, QString* salida)
{
    // False means just that the shell is not installed, and salida is then left untouched.
    // Commands that fail still give true, with their error text in salida after the standard
    // output.
    const QString sqlcipher = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    if (sqlcipher.isEmpty()) return false;
    QProcess p;
    p.start(sqlcipher, {entregada});
    p.write(comandos);
    // End of input is what makes the shell exit; without it waitForFinished would run into its
    // timeout.
    p.closeWriteChannel();
    p.waitForFinished();
    *salida = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return true;
}
}

TEST(BaseEntregada, ElShellConLaClaveVeLasSieteTablasYSinEllaNada)
{
    ASSERT_TRUE(QFileInfo::exists(entregada));
    QString con, sin;
    // The key has to be the first command, before anything reads the file. This first call also
    // decides whether the test is skipped, so the later ones ignore the result.
    if (!shell("PRAGMA key='qtra5318';\n.tables\n", &con)) GTEST_SKIP() << "sqlcipher no está instalado";
    // The shell lays the names out in padded columns, so any run of blanks or line ends separates
    // two names. An error message would add words of its own and break the comparison, while the
    // order of the tables does not count.
    const QStringList tablas = con.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    EXPECT_EQ(QSet<QString>(tablas.begin(), tablas.end()),
              (QSet<QString>{"configuracion", "clientes", "creditos", "cuotas", "ingresos", "templistadeudores",
                             "localidades"}))
        << con.toStdString();
    // The same file without a key must give the engine's error, which arrives through standard
    // error.
    shell(".tables\nSELECT count(*) FROM configuracion;\n", &sin);
    EXPECT_TRUE(sin.contains(QStringLiteral("file is encrypted or is not a database"))) << sin.toStdString();

    // The schema version the install compares an installed database with.
    QString version;
    shell("PRAGMA key='qtra5318';\nPRAGMA user_version;\n", &version);
    // SQLite gives 0 when no version was set, and toInt gives 0 for text that is not a number, so
    // both a missing version and an error message fail here.
    EXPECT_GE(version.trimmed().toInt(), 1) << version.toStdString();
}

TEST(BaseEntregada, AjustesDelPropietarioConLaClavePredeterminada)
{
    const QString ini = entrega + QStringLiteral("/fiduna.ini");
    ASSERT_TRUE(QFileInfo::exists(ini));
    // Removes the read and write bits of the owner; whatever remains would be an execute bit or
    // access for others. Qt reports the owner and the current user as separate flags, hence both
    // pairs.
    EXPECT_EQ(QFile::permissions(ini) & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                          QFileDevice::WriteUser),
              QFileDevice::Permissions());
    EXPECT_EQ(LeerClaveAjustes(ini), QStringLiteral("qtra5318"));

    // Written only when absent: an installation's own password is never overwritten.
    QTemporaryDir dir;
    const QString otro = dir.filePath(QStringLiteral("fiduna.ini"));
    // The folder is still empty, so this call creates the file with the default key. The call
    // further down finds a different key and must keep it.
    EscribirAjustesSiFaltan(otro);
    EXPECT_EQ(LeerClaveAjustes(otro), QStringLiteral("qtra5318"));
    EXPECT_EQ(QFile::permissions(otro) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    {
        // The scope closes the file, so its buffered text is on disk before the next call reads
        // it.
        QFile f(otro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[basedatos]\nclave=propia\n");
    }
    EscribirAjustesSiFaltan(otro);
    EXPECT_EQ(LeerClaveAjustes(otro), QStringLiteral("propia"));
}

TEST(BaseEntregada, LaFilaDeOpcionesTieneCadaCampoQueSeConvierte)
{
    BaseDatosDePrueba bd(BaseDatosDePrueba::ConDatos);
    auto rs = bd.consultar(QStringLiteral("SELECT * FROM configuracion ORDER BY rowid"));
    // Stops here without exactly one row, since the field checks below read the current record.
    ASSERT_EQ(rs->RecordCount(), 1);
    // dao::Value lets one table mix booleans, numbers and an amount, each compared with the stored
    // field.
    struct {
        const char* campo;
        dao::Value valor;
    } esperados[] = {
        {"aplicarrecibo", true},   {"aplicarmora", false},     {"tasamora", 0.0},
        {"tasafinanciacion", 0.0}, {"aplicargastos", false},   {"importegastosfijos", Importe()},
        {"aplicargastoscuota1", false}, {"diasvencimientofinanciacion", 30}, {"formula", 1},
        {"modelofactura1", true},  {"ultimonumrecibo", 1},     {"imprimircodebar", false},
        {"mostrarlogotipo", true},
    };
    for (const auto& e : esperados)
        EXPECT_TRUE(rs->Fields(QLatin1String(e.campo)) == e.valor) << e.campo;

    const QString pagare = rs->Fields("parrafomutuo").toText();
    // The text and its second copy are delivered identical, so the checks below on the first hold
    // for both.
    EXPECT_EQ(pagare, rs->Fields("parrafomutuobis").toText());
    // The layout prints the title above the text: the text must not say it again.
    EXPECT_FALSE(pagare.startsWith(QStringLiteral("PAGARE"), Qt::CaseInsensitive)) << pagare.toStdString();
    // Checks that each label is present in the text, not what it is replaced with. The comparison
    // is case-sensitive and includes the brackets.
    for (const char* etiqueta : {"[NOMBRECLIENTE]", "[DOCUMENTOCLIENTE]", "[DOMICILIOCLIENTE]", "[CIUDADCLIENTE]",
                                 "[IMPORTEPRESTAMO]", "[TOTALCREDITO]", "[CANTCUOTAS]", "[IMPORTECUOTA]",
                                 "[PRIMERVENCIMIENTO]", "[DOMICILIOEMPRESA]", "[CIUDADEMPRESA]", "[FECHA]"})
        EXPECT_TRUE(pagare.contains(QLatin1String(etiqueta))) << etiqueta;
    for (const char* campo : {"Parrafolibredeuda", "parrafocartareclamo", "parrafolibredeudabis", "parrafocartareclamobis"})
        EXPECT_FALSE(rs->Fields(QLatin1String(campo)).toText().isEmpty()) << campo;

    auto ciudades = bd.consultar(QStringLiteral("SELECT nombre FROM localidades ORDER BY IDlocalidad"));
    QStringList nombres;
    // Collected first because the four names are looked up in any position; other towns may be in
    // the table too.
    for (; !ciudades->AtEOF(); ciudades->MoveNext()) nombres << ciudades->Fields("nombre").toText();
    for (const char* c : {"NORVENTO", "BUENOS AIRES", "CORDOBA", "ROSARIO"}) EXPECT_TRUE(nombres.contains(QLatin1String(c)));
}
