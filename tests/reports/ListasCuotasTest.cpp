/*
 * Runs the three installment reports (list, list by month, coupons) on the test credit of twelve
 * installments and checks texts, page breaks, positions and clipping. Layout joins the shared
 * SELECT with a WHERE and an ORDER BY and hands the rows to the named report; Correr turns that
 * into a Document that tests query by control name. Tables are changed before the report is built,
 * since the rows come from the query made in Layout. The test day is 15/03/2027 and installments
 * fall due on the 10th of consecutive months from October 2026, which decides the expected states.
 */
#include "core/datos/Conexion.h"
#include "core/datos/Saldos.h"
#include "core/impresion/ProtocoloImpresion.h"
#include "core/impresion/RegistroReportes.h"
#include "platform/report/Fonts.h"
#include "platform/report/Painter.h"
#include "platform/report/Report.h"
#include "tests/reports/CreditoDePrueba.h"
#include "tests/support/FilasDePrueba.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QString Normalizado(QString t) { return t.replace(QRegularExpression(u"\\s+"_s), u" "_s); }

// The texts of a control printed inside each Detail band of the document, coupon by coupon.
std::vector<QStringList> PorCupon(const report::Document& d, const QString& control)
{
    // Coupons are told apart by position: a text belongs to the Detail band that contains the
    // centre of its rectangle. A band where the control printed nothing still adds an empty list,
    // so index k is coupon k and absences can be compared too.
    std::vector<QStringList> cupones;
    for (int p = 0; p < d.pageCount(); ++p)
        for (const report::PlacedBand& b : d.pages[size_t(p)].bands) {
            if (b.section != report::Section::Detail) continue;
            QStringList t;
            for (const report::Item* it : d.find(p, control))
                if (b.rect.contains(it->rect.center())) t.append(it->text);
            cupones.push_back(t);
        }
    return cupones;
}

// Where a text line's ink is: from its start to the end of its advance, one line high.
QRect Tinta(const report::Item& it)
{
    // The width is measured with the font chosen by the item's own size and weight, and it starts
    // at the text's origin, not at the control's left edge, so a long line can reach outside its
    // clip here.
    const QFontMetricsF fm(report::reportFont(it.sizeTenths, it.bold));
    return QRect(it.origin.x(), it.rect.top(), int(fm.horizontalAdvance(it.text)), it.rect.height());
}

void NadaCortado(const report::Document& d)
{
    // Rotated texts are passed over because Tinta measures along the horizontal; blanks have no
    // ink to lose. EXPECT keeps going, so one run lists every cut text with its page.
    for (int p = 0; p < d.pageCount(); ++p)
        for (const report::Item& it : d.pages[size_t(p)].items)
            if (it.kind == report::Item::Kind::Text && it.rotation == 0 && !it.text.trimmed().isEmpty()) {
                EXPECT_TRUE(it.clip.contains(Tinta(it)))
                    << "cut: " << it.control.toStdString() << " \"" << it.text.toStdString() << "\" page " << p + 1;
            }
}

}  // namespace

class ListasCuotasTest : public PruebaImpresion {
protected:
    // donde and orden are glued to the end of the SELECT, so each must start with a blank unless
    // it is empty.
    std::unique_ptr<report::Report> Layout(const char* nombre, const QString& donde, const QString& orden)
    {
        std::unique_ptr<report::Report> r = CrearReporte(QString::fromLatin1(nombre));
        r->setData(BaseDatos->OpenRecordset(kSqlCuotasDeLista + donde + orden));
        // A layout with a group header groups by periodo, so the rows have to arrive sorted by
        // periodo; otherwise a month would be split into several groups.
        if (r->band(report::Section::GroupHeader1)) r->section(report::Section::GroupHeader1).groupField = u"periodo"_s;
        return r;
    }
    report::Document Lista(const QString& donde = {})
    {
        auto r = Layout("ARCuotasLista", donde, u" ORDER BY cuotas.idcredito, cuotas.numcuota"_s);
        return Correr(*r);
    }
    report::Document PorMes(const QString& donde = {})
    {
        auto r = Layout("ARCuotasListaMes", donde, u" ORDER BY cuotas.periodo, cuotas.idcredito, cuotas.numcuota"_s);
        return Correr(*r);
    }
    report::Document Cupones(const QString& donde = {})
    {
        auto r = Layout("ARCuotasCupones", donde, u" ORDER BY cuotas.idcredito, cuotas.numcuota"_s);
        return Correr(*r);
    }
    void SinErrores() const
    {
        // ASSERT leaves this helper only; the calling test goes on to its next statement.
        ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();
    }
    // Credit 8 of `n` installments of `importe` each, all due on 20/04/2027 (one month of the schedule).
    void CreditoDeUnMes(int n, const char* importe)
    {
        base.insertar(u"creditos"_s, {{"idcredito", 8}, {"idcliente", 1}, {"numcuotas", n}});
        for (int i = 1; i <= n; ++i) {
            CuotaDePrueba q;
            q.credito = 8, q.numcuota = i, q.numfactura = 500 + i;
            q.importe1 = q.importe2 = Pesos(importe);
            q.vencimiento1 = QDate(2027, 4, 20);
            // The month key is written apart from the due date, as year and month, and has to
            // agree with it for the installment to fall in April's group.
            q.otras = {{"periodo", "202704"}};
            InsertarCuota(q);
        }
    }
};

TEST_F(ListasCuotasTest, ListaConLasSeisPalabrasDeEstadoYElSaldoDeCadaCuota)
{
    // Installments 2 to 5 stay overdue; 6 is moved from the 10th to the test day to read "Vence
    // hoy". The flag cobrosparciales adds the (*) mark, tried on a collected installment and on a
    // pending one.
    base.ejecutar(
        u"UPDATE cuotas SET cobrosparciales = 1 WHERE numcuota IN (1, 9);"
        "UPDATE cuotas SET fechavencimiento1 = '2027-03-15' WHERE numcuota = 6;"
        "UPDATE cuotas SET fecharefinanciacion = '2027-03-01' WHERE numcuota = 7;"
        "UPDATE cuotas SET cuotacomodin = 1 WHERE numcuota = 8;"_s);
    // Leaves installment 9 with 1200.00 - 200.00 = 1000.00 to pay.
    InsertarIngreso(3, 7, 9, QDate(2027, 3, 1), "200", true, 16);

    const report::Document d = Lista();
    SinErrores();
    EXPECT_EQ(d.texts(u"FieldObs"_s),
              (QStringList{u"Cobrada(*)"_s, u"Vencida"_s, u"Vencida"_s, u"Vencida"_s, u"Vencida"_s, u"Vence hoy"_s,
                           u"Refinanciada"_s, u"Comodin"_s, u"Pendiente(*)"_s, u"Pendiente"_s, u"Pendiente"_s,
                           u"Pendiente"_s}));
    QStringList contadores, saldos;
    // The expected balances come from ObtenerSaldoCuota for the same day, so the list has to agree
    // with the core calculation installment by installment; the three fixed values below keep both
    // from being wrong together.
    Importe total;
    for (int n = 1; n <= 12; ++n) {
        contadores << QString::number(n) + u"/12"_s;
        const Importe s = ObtenerSaldoCuota(7, n, QDate(2027, 3, 15));
        saldos << s.texto();
        total += s;
    }
    EXPECT_EQ(d.texts(u"FieldCuota"_s), contadores);
    EXPECT_EQ(d.texts(u"FieldSaldo"_s), saldos);
    EXPECT_EQ(saldos.value(0), u"0.00"_s);       // collected
    EXPECT_EQ(saldos.value(1), u"1200.00"_s);    // overdue, no late interest in these options
    EXPECT_EQ(saldos.value(8), u"1000.00"_s);    // 200.00 of it already collected
    EXPECT_EQ(d.texts(u"FieldTotal"_s), QStringList{total.texto()});
    EXPECT_EQ(d.texts(u"FieldCredito"_s).value(0), u"000007"_s);
    EXPECT_EQ(d.texts(u"FieldCliente"_s).value(0), u"PEREZ JUAN"_s);
    EXPECT_EQ(d.texts(u"FieldVencimiento"_s).value(5), u"15/03/2027"_s);
    EXPECT_EQ(d.texts(u"FieldPagina"_s), QStringList{u"1"_s});
    for (const char* oculto : {"FieldOcultoimporteinteres", "LabelOculta1", "LabelOculta6"})
        EXPECT_TRUE(d.texts(QString::fromLatin1(oculto)).isEmpty()) << oculto;
}

TEST_F(ListasCuotasTest, PorMesUnSubtotalPorMesQueEmpiezaDeCeroAunTrasUnSaltoDePagina)
{
    // Sixty rows of one month push the group over a page break; its subtotal is 1200.00 + 60 ×
    // 2.50 = 1350.00.
    CreditoDeUnMes(60, "2.50");
    const report::Document d = PorMes();
    SinErrores();
    ASSERT_GE(d.pageCount(), 2);
    // Twelve names for twelve months: April's heading must not be counted again on the page where
    // it continues.
    EXPECT_EQ(d.texts(u"FieldPeriodo"_s),
              (QStringList{u"Octubre-2026"_s, u"Noviembre-2026"_s, u"Diciembre-2026"_s, u"Enero-2027"_s,
                           u"Febrero-2027"_s, u"Marzo-2027"_s, u"Abril-2027"_s, u"Mayo-2027"_s, u"Junio-2027"_s,
                           u"Julio-2027"_s, u"Agosto-2027"_s, u"Septiembre-2027"_s}));
    // October was collected; April holds credit 7's installment and the sixty of credit 8, across the break.
    QStringList esperados(12, u"1200.00"_s);
    esperados[0] = u"0.00"_s;
    esperados[6] = u"1350.00"_s;
    // A subtotal that was not reset would grow from month to month: December would read 2400.00
    // instead of 1200.00.
    EXPECT_EQ(d.texts(u"FieldTotalSaldo"_s), esperados);
    EXPECT_TRUE(d.texts(0, u"FieldTotalSaldo"_s).size() < 12);  // April's footer is not on the first page
    EXPECT_EQ(d.texts(u"FieldSaldo"_s).size(), 72);
    // Within April the rows go by credit, so credit 7's installment (index 6) comes before the
    // first of credit 8 (index 7).
    EXPECT_EQ(d.texts(u"FieldCuota"_s).value(6), u"7/12"_s);
    EXPECT_EQ(d.texts(u"FieldCuota"_s).value(7), u"1/60"_s);
    // No grand total.
    EXPECT_EQ(CrearReporte(u"ARCuotasListaMes"_s)->band(report::Section::ReportFooter), nullptr);
    EXPECT_TRUE(d.texts(u"FieldTotal"_s).isEmpty());
    EXPECT_EQ(d.texts(u"FieldPagina"_s).first(), u"1"_s);
    EXPECT_EQ(d.texts(u"FieldPagina"_s).last(), QString::number(d.pageCount()));
}

TEST_F(ListasCuotasTest, CuatroCuponesPorPagina)
{
    const struct {
        int cuotas, paginas;
    } casos[] = {{1, 1}, {4, 1}, {5, 2}, {12, 3}};
    // A quarter of the printable height by integer division, so four bands never exceed the page.
    const int alto = report::PageSetup{}.printableHeight() / 4;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cuotas);
        const report::Document d = Cupones(u" WHERE cuotas.numcuota <= %1"_s.arg(c.cuotas));
        SinErrores();
        ASSERT_EQ(d.pageCount(), c.paginas);
        for (int p = 0; p < d.pageCount(); ++p) {
            // The last page takes the remainder: with 5 installments, page 0 expects min(4, 5) = 4
            // and page 1 expects min(4, 1) = 1.
            const int esperados = std::min(4, c.cuotas - 4 * p);
            EXPECT_EQ(d.texts(p, u"FieldCredito"_s), QStringList(esperados, u"0000007"_s));
            EXPECT_EQ(d.texts(p, u"LabelTalon"_s), QStringList(esperados, u"TALON CLIENTE"_s));
            int k = 0;
            // Coupon k must start exactly k quarters below the top margin, with no other band on
            // the page to shift it. EXPECT_EQ evaluates its arguments once, so k++ advances one
            // step per band.
            for (const report::PlacedBand& b : d.pages[size_t(p)].bands) {
                EXPECT_EQ(b.section, report::Section::Detail);
                EXPECT_EQ(b.rect.height(), alto);
                EXPECT_EQ(b.rect.top(), d.page.marginTop + k++ * alto);
            }
        }
    }
}

TEST_F(ListasCuotasTest, CuponMuestraLoCobradoOElImporteAlDiaSoloCuandoCorresponde)
{
    // The up-to-date amount appears once the second due date has passed, or when part was already
    // collected: 5 is one day past and shows it, 6 falls due today and does not. Installment 8 is
    // not due until May but shows it because of its partial collection.
    base.ejecutar(
        u"UPDATE cuotas SET fechavencimiento2 = '2027-03-14' WHERE numcuota = 5;"   // its second due date was yesterday
        "UPDATE cuotas SET fechavencimiento2 = '2027-03-15' WHERE numcuota = 6;"    // today is its second due date
        "UPDATE cuotas SET cobrosparciales = 1 WHERE numcuota = 8;"_s);
    InsertarIngreso(3, 7, 8, QDate(2027, 3, 1), "200", true, 16);
    const report::Document d = Cupones(u" WHERE cuotas.numcuota IN (1, 2, 5, 6, 7, 8)"_s);
    SinErrores();
    const QStringList nada;
    const QStringList hoy{u"15/03/2027"_s};
    const QStringList alDia{u"Imp.Actualizado:"_s}, aLaFecha{u"A la Fecha:"_s};
    // Entries follow the query's installments in order: 1, 2, 5, 6, 7, 8. An empty list means the
    // coupon prints neither caption nor value.
    const std::vector<QStringList> etiquetas{{u"Imp.Cobrado $:"_s}, alDia, alDia, nada, nada, alDia};
    const std::vector<QStringList> importes{{u"1212.00"_s}, {u"1200.00"_s}, {u"1200.00"_s}, nada, nada, {u"1000.00"_s}};
    const std::vector<QStringList> fechas{{u"Fecha Cobro"_s}, aLaFecha, aLaFecha, nada, nada, aLaFecha};
    const std::vector<QStringList> dias{{u"20/10/2026"_s}, hoy, hoy, nada, nada, hoy};
    EXPECT_EQ(PorCupon(d, u"LabelImporte"_s), etiquetas);
    EXPECT_EQ(PorCupon(d, u"FieldImporte"_s), importes);
    EXPECT_EQ(PorCupon(d, u"LabelFecha"_s), fechas);
    EXPECT_EQ(PorCupon(d, u"FieldFecha"_s), dias);

    // The coupon's fixed data, from the first one.
    const struct {
        const char* control;
        QString texto;
    } fijos[] = {{"FieldCliente", u"PEREZ JUAN"_s},      {"FieldDomicilio", u"SAN MARTIN 123"_s},
                 {"FieldLocalidad", u"VILLA MARIA"_s},   {"FieldTelefono", u"4567890"_s},
                 {"FieldCredito", u"0000007"_s},         {"FieldCuota", u"01"_s},
                 {"FieldNumCuotas", u"12"_s},            {"FieldCupon", u"0000101"_s},
                 {"FieldVencimiento1", u"10/10/2026"_s}, {"FieldImporte1", u"1,200.00"_s}};
    for (const auto& f : fijos) EXPECT_EQ(d.texts(0, QString::fromLatin1(f.control)).value(0), f.texto) << f.control;
    // Looked up with find(), not texts(), since a frame has no text and would pass unnoticed.
    for (const char* oculto : {"FrameVencimiento2", "FieldVencimiento2", "FieldImporte2", "LabelVencimiento2"})
        EXPECT_TRUE(d.find(0, QString::fromLatin1(oculto)).empty()) << oculto;
    EXPECT_TRUE(d.texts(u"FieldPagina"_s).isEmpty());
}

TEST_F(ListasCuotasTest, UnFalloEnLaBandaSeInformaUnaVezYNoSeMuestra)
{
    // origen is the text the report puts in its error, which does not repeat the layout's name:
    // ARCuotasLista answers as ARListadoCuotas-1.
    const struct {
        const char* layout;
        const char* columnaNula;
        const char* origen;
    } casos[] = {
        {"ARCuotasLista", "numcuotas", "Error en reporte ARListadoCuotas-1"},
        {"ARCuotasListaMes", "numcuotas", "Error en reporte ARListaCuotasCredito-1"},
        {"ARCuotasCupones", "importecobrado", "Error en reporte ARCuotasCredito-2-1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.layout);
        // Boxes from the previous layout would otherwise count towards this one's single error.
        g.s.cajas.clear();
        g.s.documentos.clear();
        // The nulls stay in the tables from one pass to the next, so the coupons run with
        // numcuotas still null as well. That column is emptied for every credit, and still a
        // single box is expected.
        if (QLatin1String(c.columnaNula) == "numcuotas"_L1) base.ejecutar(u"UPDATE creditos SET numcuotas = NULL"_s);
        else base.ejecutar(u"UPDATE cuotas SET importecobrado = NULL WHERE numcuota = 1"_s);
        auto r = Layout(c.layout, {}, u" ORDER BY cuotas.periodo, cuotas.numcuota"_s);
        EXPECT_FALSE(MostrarInforme(*r));
        ASSERT_EQ(g.s.errores().size(), 1);
        EXPECT_TRUE(g.s.errores().first().startsWith(u"ORIGEN: "_s + QString::fromLatin1(c.origen) + u'.'))
            << g.s.errores().first().toStdString();
        EXPECT_TRUE(g.s.documentos.empty());
    }
}

TEST_F(ListasCuotasTest, LosImportesMasGrandesYLosNombresLargosSeImprimenEnteros)
{
    // Amounts are stored in ten-thousandths: 9999999999900 / 10000 = 999999999.99, the figure
    // expected below. The flag on installment 12 adds the (*) to its state, so a marked state is
    // measured too.
    base.ejecutar(
        u"UPDATE cuotas SET importevencimiento1 = 9999999999900, importevencimiento2 = 9999999999900;"
        "UPDATE cuotas SET importecobrado = 9999999999900 WHERE numcuota = 1;"
        "UPDATE cuotas SET cobrosparciales = 1 WHERE numcuota = 12;"
        "UPDATE clientes SET apellido = 'FERNANDEZ DE LA SERNA GUTIERREZ', nombre = 'MARIA DE LOS ANGELES',"
        " domicilio = 'AVENIDA PRESIDENTE FIGUEROA ALCORTA 12345 PISO 3',"
        " cadciudad = 'SAN FERNANDO DEL VALLE DE CATAMARCA', telefono = '0383-154123456 / 0383-4421234'"_s);
    // With no collections to subtract, the uncollected installments keep their full balance.
    base.ejecutar(u"DELETE FROM ingresos"_s);
    const report::Document lista = Lista();
    const report::Document mes = PorMes();
    // The options screen takes 50 characters for the lender's name and each fiscal text, 100 for the places and hours.
    auto conPrestamista = Layout("ARCuotasCupones", {}, u" ORDER BY cuotas.numcuota"_s);
    const struct {
        const char* control;
        QString texto;
    } prestamista[] = {
        {"LabelEmpresa", u"CREDITOS Y PRESTAMOS PERSONALES DEL SUR ARGENTINO"_s},
        {"LabelCuit", u"C.U.I.T. 30-71234567-8 INICIO ACTIVIDADES 01/2010"_s},
        {"LabelIngresosBrutos", u"INGRESOS BRUTOS CONVENIO MULTILATERAL 901-1234567"_s},
        {"LabelIva", u"I.V.A. RESPONSABLE INSCRIPTO - AGENTE DE PERCEPCION"_s},
        {"LabelLugaresPago", u"CASA CENTRAL SAN MARTIN 1234, SUCURSAL BELGRANO 567, RAPIPAGO, PAGO FACIL Y TRANSFERENCIA BANCARIA"_s},
        {"LabelHorarioAtencion", u"LUNES A VIERNES DE 8 A 13 Y DE 16 A 20 HORAS, SABADOS DE 9 A 13 HORAS, DOMINGOS Y FERIADOS CERRADO"_s},
    };
    for (const auto& p : prestamista) conPrestamista->control(QString::fromLatin1(p.control)).setText(p.texto);
    const report::Document cupones = Correr(*conPrestamista);
    // A wrapped text comes back with a line break where it was split, so breaks become blanks
    // before comparing with the whole phrase.
    for (const auto& p : prestamista)
        EXPECT_EQ(cupones.texts(QString::fromLatin1(p.control)).value(0).replace(u'\n', u' '), p.texto) << p.control;
    SinErrores();
    NadaCortado(lista);
    NadaCortado(mes);
    NadaCortado(cupones);
    // Setting REPORT_KEEP_PDFS to a directory keeps the coupons there for looking at by eye;
    // without it this test writes no PDF.
    if (qEnvironmentVariableIsSet("REPORT_KEEP_PDFS"))
        report::writePdf(cupones, QDir(qEnvironmentVariable("REPORT_KEEP_PDFS")).filePath(u"ARCuotasCupones-grandes.pdf"_s));
    // Index 1 because installment 1 is collected and owes nothing; the total is therefore 11 ×
    // 999999999.99 = 10999999999.89.
    EXPECT_EQ(lista.texts(u"FieldSaldo"_s).value(1), u"999999999.99"_s);
    EXPECT_EQ(lista.texts(u"FieldTotal"_s), QStringList{u"10999999999.89"_s});
    EXPECT_EQ(mes.texts(u"FieldTotalSaldo"_s).value(1), u"999999999.99"_s);
    EXPECT_EQ(cupones.texts(u"FieldImporte1"_s).value(0), u"999,999,999.99"_s);
    EXPECT_EQ(cupones.texts(u"FieldImporte"_s).value(0), u"999999999.99"_s);
    for (const report::Document* d : {&lista, &mes})
        EXPECT_EQ(d->texts(u"FieldCliente"_s).value(0).replace(u'\n', u' '),
                  u"FERNANDEZ DE LA SERNA GUTIERREZ MARIA DE LOS ANGELES"_s);
    EXPECT_EQ(cupones.texts(u"FieldCliente"_s).value(0).replace(u'\n', u' '),
              u"FERNANDEZ DE LA SERNA GUTIERREZ MARIA DE LOS ANGELES"_s);
    EXPECT_EQ(cupones.texts(u"FieldLocalidad"_s).value(0).replace(u'\n', u' '),
              u"SAN FERNANDO DEL VALLE DE CATAMARCA"_s);
    EXPECT_EQ(cupones.texts(u"FieldTelefono"_s).value(0).replace(u'\n', u' '), u"0383-154123456 / 0383-4421234"_s);

    // Every installment in one month: the month's balance is the largest total these lists print.
    base.ejecutar(u"UPDATE cuotas SET periodo = '202611'"_s);
    const report::Document unMes = PorMes();
    SinErrores();
    NadaCortado(unMes);
    EXPECT_EQ(unMes.texts(u"FieldTotalSaldo"_s), QStringList{u"10999999999.89"_s});
}

// The three documents as PDF files, read back as a person would read them.
TEST_F(ListasCuotasTest, LosTresDocumentosSeLeenEnPdf)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) << "scripts/install-deps puts it";
    OpcionesSistema.cuit = u"CUIT 30-71234567-8"_s;
    CreditoDeUnMes(3, "50");
    QTemporaryDir dir;
    // EXPECT and not ASSERT in this lambda, because ASSERT works only where the function returns
    // nothing. The temporary directory disappears at the end of the test, hence the optional copy.
    auto leer = [&](const report::Document& d, const QString& nombre) {
        const QString pdf = dir.filePath(nombre + u".pdf"_s);
        EXPECT_TRUE(report::writePdf(d, pdf));
        if (qEnvironmentVariableIsSet("REPORT_KEEP_PDFS"))
            QFile::copy(pdf, QDir(qEnvironmentVariable("REPORT_KEEP_PDFS")).filePath(nombre + u".pdf"_s));
        QProcess p;
        // The -layout option keeps the columns of a row on one line, so a whole row can be
        // searched as a single phrase once the padding is collapsed.
        p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
        EXPECT_TRUE(p.waitForFinished(30000));
        return Normalizado(QString::fromUtf8(p.readAllStandardOutput()));
    };
    // Takes the report over, fills the heading and gives it back. An empty titulo leaves
    // LabelTitulo alone, which is how the coupons are made.
    auto conTitulo = [](std::unique_ptr<report::Report> r, const QString& titulo) {
        r->control(u"LabelEmpresa"_s).setText(OpcionesSistema.empresa);
        if (!titulo.isEmpty()) r->control(u"LabelTitulo"_s).setText(titulo);
        return r;
    };

    // Credit 8 is filtered out, so the total is credit 7's eleven unpaid installments: 11 ×
    // 1200.00 = 13200.00.
    auto lista = conTitulo(Layout("ARCuotasLista", u" WHERE cuotas.idcredito = 7"_s, u" ORDER BY cuotas.numcuota"_s),
                           u"Listado de cuotas"_s);
    const QString l = leer(Correr(*lista), u"ARCuotasLista"_s);
    for (const QString& t : {u"CREDITOS DEL SUR"_s, u"Listado de cuotas"_s, u"Estado Credito Cuota Cliente"_s,
                             u"Cobrada 000007 1/12 PEREZ JUAN 4567890 10/10/2026 0.00"_s,
                             u"Vencida 000007 2/12 PEREZ JUAN 4567890 10/11/2026 1200.00"_s,
                             u"Saldo Total $: 13200.00"_s, u"Pagina Nº: 1"_s})
        EXPECT_TRUE(l.contains(t)) << t.toStdString() << "\n" << l.toStdString();

    // With both credits present, April adds 1200.00 + 3 × 50.00 = 1350.00.
    auto mes = conTitulo(
        Layout("ARCuotasListaMes", {}, u" ORDER BY cuotas.periodo, cuotas.idcredito, cuotas.numcuota"_s),
        u"Cuotas agrupadas por mes"_s);
    const QString m = leer(Correr(*mes), u"ARCuotasListaMes"_s);
    for (const QString& t : {u"Cuotas agrupadas por mes"_s, u"Mes: Marzo-2027 Saldo $: 1200.00"_s,
                             u"000008 3/3 PEREZ JUAN 4567890 20/04/2027 50.00"_s,
                             u"Mes: Abril-2027 Saldo $: 1350.00"_s})
        EXPECT_TRUE(m.contains(t)) << t.toStdString() << "\n" << m.toStdString();

    auto cupones = conTitulo(Layout("ARCuotasCupones", u" WHERE cuotas.idcredito = 7"_s, u" ORDER BY cuotas.numcuota"_s), {});
    cupones->control(u"LabelCuit"_s).setText(OpcionesSistema.cuit);
    const QString c = leer(Correr(*cupones), u"ARCuotasCupones"_s);
    for (const QString& t : {u"CREDITOS DEL SUR"_s, u"CUIT 30-71234567-8"_s, u"Sr / Sra PEREZ JUAN"_s,
                             u"Credito Nº 0000007"_s, u"Cupon Nº 0000101"_s, u"Imp.Cobrado $: 1212.00"_s,
                             u"Fecha Cobro 20/10/2026"_s, u"Imp.Actualizado: 1200.00"_s, u"A la Fecha: 15/03/2027"_s})
        EXPECT_TRUE(c.contains(t)) << t.toStdString() << "\n" << c.toStdString();
    EXPECT_EQ(c.count(u"Importe 1º vto $"_s), 12);
}
