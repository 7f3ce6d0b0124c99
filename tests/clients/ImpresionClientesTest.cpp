// The client sheet and the client list, printed as the register prints them.

#include "clients/Clientes.h"
#include "clients/ImpresionClientes.h"
#include "core/datos/Saldos.h"
#include "platform/report/Document.h"
#include "platform/report/Format.h"
#include "platform/report/Painter.h"
#include "reports/RegistroLayouts.h"
#include "tests/clients/ClientesDePrueba.h"
#include "tests/core/CarteraDePrueba.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

namespace {
// Gives the text of a control expected once in the document. With no match or several it returns
// the count instead, such as "<0 veces>" or "<2 veces>", so the caller's comparison fails and its
// message shows how many were found.
QString Unico(const report::Document& d, const char* control)
{
    const QStringList t = d.texts(QString::fromLatin1(control));
    return t.size() == 1 ? t.first() : QStringLiteral("<%1 veces>").arg(t.size());
}

// Writes the document to a real PDF and reads it back through pdftotext. Callers take an empty
// result as a reason to skip the test, so a failed write returns the non-empty "<sin pdf>", which
// makes their searches fail instead of skipping.
QString PdfComoTexto(const report::Document& d)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return {};
    // The directory and the PDF in it are deleted when this function returns, so the tool's output
    // has to be read before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("doc.pdf"));
    if (!report::writePdf(d, pdf)) return QStringLiteral("<sin pdf>");
    QProcess p;
    // -layout keeps captions and values side by side as on the page, which the "Marca vehiculo:"
    // check relies on; the final "-" sends the text to standard output.
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
}

class ImpresionClientes : public ClientesDePrueba {
protected:
    void SetUp() override
    {
        ClientesDePrueba::SetUp();
        RegistrarReportes();
        OpcionesSistema.empresa = QStringLiteral("PRESTAMOS DEL SUR");
        OpcionesSistema.aplicarmora = true;
        OpcionesSistema.tasamora = 36.5;
    }
    // Needs at least one printed document, since back() on an empty container is undefined; check
    // the count before calling it.
    const report::Document& ultimo() const { return *g.s.documentos.back(); }
};

// Age counts birthdays reached, not calendar years or days divided by 365. For a birth on
// 31/12/1980, subtracting years would give 35 on 01/01/2015, and dividing the 12782 days elapsed
// by 30/12/2015 would also give 35; both days must print 34.
TEST_F(ImpresionClientes, LaEdadDeLaFichaEsDeAniosCumplidos)
{
    cliente(1, "PEREZ", "JUAN", "77", {{"fechanacimiento", QDate(1980, 12, 31)}, {"veraz", true}});
    cliente(2, "ROJAS", "ELSA", "78");  // no birth date
    struct Caso {
        QDate hoy;
        const char* edad;
    };
    const Caso casos[] = {{QDate(2015, 1, 1), "34"}, {QDate(2015, 12, 30), "34"}, {QDate(2015, 12, 31), "35"}};
    for (const Caso& c : casos) {
        g.s.fijarHoy(c.hoy);
        ImprimirFichaCliente(1);
        ASSERT_FALSE(g.s.documentos.empty());
        EXPECT_EQ(Unico(ultimo(), "FieldEdad"), c.edad) << c.hoy.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(Unico(ultimo(), "FieldVeraz"), "SI");
    // The client was created without this flag, so an unset value has to print as NO, not as a
    // blank.
    EXPECT_EQ(Unico(ultimo(), "FieldJubilado"), "NO");
    EXPECT_EQ(Unico(ultimo(), "FieldFechanacimiento"), "31/12/1980");
    EXPECT_EQ(Unico(ultimo(), "LabelTitulo"), "Ficha de cliente");
    EXPECT_EQ(Unico(ultimo(), "LabelEmpresa"), "PRESTAMOS DEL SUR");
    EXPECT_EQ(ultimo().pageCount(), 1);

    // The loop has already printed, so the later checks compare against this count. Without the
    // growth check, ultimo() could still be the sheet of client 1.
    const size_t antes = g.s.documentos.size();
    ImprimirFichaCliente(2);
    ASSERT_EQ(g.s.documentos.size(), antes + 1);
    // An unknown birth date leaves the age blank, while a client without credits still shows a
    // balance of 0.00.
    EXPECT_EQ(Unico(ultimo(), "FieldEdad"), "");
    EXPECT_EQ(Unico(ultimo(), "FieldSaldo"), "0.00");
    EXPECT_TRUE(g.s.cajas.isEmpty());

    // A client that is not there prints nothing and says nothing.
    ImprimirFichaCliente(99);
    EXPECT_EQ(g.s.documentos.size(), antes + 1);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(ImpresionClientes, ElTotalDeLaListaEsLaSumaDeLosSaldos)
{
    CargarCarteraChica();
    // A client without credits must still get a row. The surname also sorts first, which the check
    // on the first FieldCliente uses.
    cliente(7, "ACOSTA", "SIN CREDITOS", "7");
    ImprimirListaClientes(CriterioTodos());
    ASSERT_EQ(g.s.documentos.size(), 1u);
    const report::Document& d = ultimo();
    Importe suma;
    QStringList esperados;
    // The expected rows come from the same criterion and the same balance routine as the list. The
    // comparison is ordered, so the printed rows must follow the recordset's order too.
    auto rs = CargarRecClientes(CriterioTodos());
    for (; !rs->AtEOF(); rs->MoveNext()) {
        const Importe s = ObtenerSaldoCliente(rs->Fields("idcliente").toLong());
        suma += s;
        esperados << report::formatValue(s, "$#,##0.00");
    }
    EXPECT_EQ(d.texts("FieldSaldo"), esperados);
    // Two empty lists would also compare equal, and a zero total would prove little; these two
    // checks rule out both.
    EXPECT_EQ(esperados.size(), 4);
    EXPECT_FALSE(suma.esCero());
    EXPECT_EQ(Unico(d, "FieldTotal"), report::formatValue(suma, "#,##0.00"));
    EXPECT_EQ(d.texts("FieldCliente").first(), "ACOSTA SIN CREDITOS");
    EXPECT_EQ(Unico(d, "LabelTitulo"), "Lista de clientes a la fecha 15/03/2027");
    EXPECT_TRUE(g.s.cajas.isEmpty());

    // A second print starts its total at zero; a criterion that finds nobody prints nothing.
    ImprimirListaClientes(CriterioTodos());
    EXPECT_EQ(Unico(ultimo(), "FieldTotal"), report::formatValue(suma, "#,##0.00"));
    ImprimirListaClientes(CriterioBusqueda("NADIE"));
    // Two documents, not three: the search for NADIE added none.
    EXPECT_EQ(g.s.documentos.size(), 2u);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

// A balance that cannot be computed (an open installment without its amount) is told once, by the
// balance routine itself, and neither print is shown with a made-up figure.
TEST_F(ImpresionClientes, UnSaldoQueFallaSeInformaUnaVezYNoSeImprime)
{
    CargarCarteraChica();
    // With both due amounts NULL the balance of client 1 cannot be worked out, which breaks the
    // sheet and also the list that includes that client.
    base.ejecutar(QStringLiteral("UPDATE cuotas SET importevencimiento1 = NULL, importevencimiento2 = NULL WHERE numfactura = 1004"));
    const struct {
        const char* nombre;
        std::function<void()> imprimir;
    } casos[] = {
        {"ficha", [] { ImprimirFichaCliente(1); }},
        {"lista", [] { ImprimirListaClientes(CriterioTodos()); }},
    };
    for (const auto& c : casos) {
        // Cleared per case so that the count of one belongs to this print alone. The documents are
        // not cleared, because none may appear in either case.
        g.s.cajas.clear();
        c.imprimir();
        ASSERT_EQ(g.s.cajas.size(), 1) << c.nombre;
        EXPECT_TRUE(g.s.errores().value(0).startsWith(QStringLiteral("ORIGEN: Error en funcion ObtenerSaldoCliente.")))
            << c.nombre << ": " << g.s.errores().value(0).toStdString();
        EXPECT_TRUE(g.s.documentos.empty()) << c.nombre;
    }
}

TEST_F(ImpresionClientes, ElNumeroDeClienteSaleConSeisCifrasEnLaFichaYEnLaLista)
{
    // The number is kept as text; one that reads as a number prints as that number in six digits.
    struct Caso {
        const char* apellido;
        QVariant legajo;
        const char* impreso;
    };
    // Six digits is a minimum width: "0031" reads as 31 and prints 000031, while the seven digits
    // of 1234567 are not cut. A missing number prints blank, not 000000.
    const Caso casos[] = {
        {"A", "77", "000077"}, {"B", "0031", "000031"}, {"C", "1234567", "1234567"},
        {"D", "X12", "X12"},  // stored before the number had to be one: printed as stored
        {"E", QVariant(), ""},
    };
    QStringList esperados;
    int id = 0;
    for (const Caso& c : casos) {
        ++id;
        // An invalid QVariant marks the client with no number, inserted directly so that the
        // column is left out of the row.
        if (c.legajo.isValid()) cliente(id, c.apellido, "Z", c.legajo.toString());
        else base.insertar("clientes", {{"Idcliente", id}, {"apellido", c.apellido}, {"nombre", "Z"}});
        ImprimirFichaCliente(id);
        // Ids run from 1 and each pass prints one sheet, so the document count equals the id.
        ASSERT_EQ(g.s.documentos.size(), size_t(id));
        EXPECT_EQ(Unico(ultimo(), "FieldNumlegajo"), QString::fromLatin1(c.impreso)) << c.apellido;
        // Surnames A to E keep the list in the order of the cases, so the same expected values
        // serve for both prints.
        esperados << QString::fromLatin1(c.impreso);
    }
    ImprimirListaClientes(CriterioTodos());
    EXPECT_EQ(ultimo().texts("FieldNumLegajo"), esperados);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(ImpresionClientes, LasObservacionesMasLargasSeImprimenEnteras)
{
    // The box takes 255 characters; all of them belong on the filed sheet.
    QStringList palabras;
    // Each word has 7 characters, so n words joined by spaces take 8n - 1. At 31 words that is
    // 247, still under 250, so a 32nd is added and the text is exactly 255 long, with no word cut
    // by left().
    for (int i = 1; palabras.join(' ').size() < 250; ++i) palabras << QStringLiteral("NOTA%1").arg(i, 3, 10, QChar('0'));
    const QString observaciones = palabras.join(' ').left(255);
    cliente(1, "PEREZ", "JUAN", "77", {{"observaciones", observaciones}});
    ImprimirFichaCliente(1);
    ASSERT_EQ(g.s.documentos.size(), 1u);
    const QString ficha = PdfComoTexto(ultimo());
    if (ficha.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // Searched word by word because the box may wrap the text over several lines; the numbered
    // words show which part was lost.
    for (const QString& p : observaciones.split(' ', Qt::SkipEmptyParts))
        EXPECT_TRUE(ficha.contains(p)) << p.toStdString();
}

TEST_F(ImpresionClientes, LosPdfSeLeenComoDocumentos)
{
    cliente(1, "PEREZ", "JUAN", "77",
            {{"fechanacimiento", QDate(1980, 12, 31)}, {"tipovehiculo", "AUTO"}, {"marcavehiculo", "FIAT"},
             {"codigodescuento", "JUAN@CORREO.COM"}, {"nacionalidad", "CENTRO"},
             {"creditomaximo", Importe::desdePesos(12500)}});
    ImprimirFichaCliente(1);
    ImprimirListaClientes(CriterioTodos());
    ASSERT_EQ(g.s.documentos.size(), 2u);
    // Documents are kept in print order: the sheet is 0 and the list is 1.
    const QString ficha = PdfComoTexto(*g.s.documentos[0]);
    if (ficha.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    for (const char* t : {"Ficha de cliente", "Datos personales", "Datos laborales", "Datos del garante",
                          "Datos de propiedades", "Datos de vehiculos", "Datos de informes varios", "PEREZ JUAN",
                          "JUAN@CORREO.COM", "CENTRO", "12,500.00", "31/12/1980"})
        EXPECT_TRUE(ficha.contains(QString::fromUtf8(t))) << t;
    // The vehicle captions stay paired as the sheet has them: the kind under "Marca vehiculo:".
    EXPECT_TRUE(ficha.contains(QRegularExpression("Marca vehiculo:\\s+AUTO"))) << ficha.toStdString();
    const QString lista = PdfComoTexto(*g.s.documentos[1]);
    for (const char* t : {"Lista de clientes a la fecha 15/03/2027", "Apellido y Nombres", "PEREZ JUAN", "Importe total $:",
                          "Pagina:", "(*)[Saldo] es la suma de los saldos"})
        EXPECT_TRUE(lista.contains(QString::fromUtf8(t))) << t;
}
