/*
 * Fills a test database with very long texts and very large amounts, lays out the loan documents
 * and lists from it, and checks that everything can be read on the page. The fixtures build on
 * each other in `SetUp`: the client and credit 7 come first, then their long values, then the
 * remaining client columns. A test either calls a printing function and takes the recorded
 * document, or creates a layout, gives it a recordset and runs it with `Correr`. The document then
 * goes through shared checks for cuts and overlaps before exact comparisons of texts and totals.
 */
#include "core/impresion/ImprimirDatosCredito.h"
#include "core/impresion/ImprimirPagare.h"
#include "core/impresion/ImprimirRecibo.h"
#include "core/impresion/RegistroReportes.h"
#include "platform/report/Fonts.h"
#include "platform/report/Painter.h"
#include "platform/report/Report.h"
#include "tests/reports/CreditoDePrueba.h"

#include <QDir>
#include <QFontMetricsF>

namespace {

// Where a text line's ink is: from its start to the end of its advance, one line high.
QRect Tinta(const report::Item& it)
{
    // The width comes from the same font size and weight the item prints with, so it measures the
    // text itself and not the box around it. The fraction of the width is dropped.
    const QFontMetricsF fm(report::reportFont(it.sizeTenths, it.bold));
    return QRect(it.origin.x(), it.rect.top(), int(fm.horizontalAdvance(it.text)), it.rect.height());
}

// Every text prints whole (nothing cut at its control's edge, no line left out under its box) and no two
// controls print over each other.
void TodoSeLee(const report::Document& d)
{
    // Failures here are not fatal, so one run lists every cut or overlapping text of the document.
    // Pages count from 0 in the data and from 1 in the messages.
    for (int p = 0; p < d.pageCount(); ++p) {
        for (const report::Item* t : d.cutTexts(p))
            ADD_FAILURE() << "does not fit its box: " << t->control.toStdString() << " \"" << t->text.toStdString()
                          << "\" page " << p + 1;
        // Pointers into the page's own items, which stay valid because the document is const here.
        // Rotated texts are left out, since `Tinta` works out a horizontal rectangle, and blank
        // ones have no ink to cut or cover.
        std::vector<const report::Item*> textos;
        for (const report::Item& it : d.pages[size_t(p)].items)
            if (it.kind == report::Item::Kind::Text && it.rotation == 0 && !it.text.trimmed().isEmpty())
                textos.push_back(&it);
        for (const report::Item* t : textos) {
            // The ink has to lie wholly inside the clip rectangle. A text wider than its clip
            // fails here even when its box holds the right number of lines.
            const QRect tinta = Tinta(*t);
            EXPECT_TRUE(t->clip.contains(tinta)) << "cut: " << t->control.toStdString() << " \"" << t->text.toStdString()
                                                 << "\" page " << p + 1;
            // Items with the same instance are skipped, so a control is not compared with itself.
            // The `otro < t` test reports each pair once; comparing the pointers is well defined
            // because both point into the same page's item list.
            for (const report::Item* otro : textos)
                if (otro->instance != t->instance && otro < t && tinta.intersects(Tinta(*otro)))
                    ADD_FAILURE() << "over each other: " << t->control.toStdString() << " \"" << t->text.toStdString()
                                  << "\" and " << otro->control.toStdString() << " \"" << otro->text.toStdString()
                                  << "\" page " << p + 1;
        }
    }
}

// The control's printed lines, joined again, are the whole value: no line was left out of its box. A band
// repeated on a continued page prints it once more.
void Entero(const report::Document& d, const QString& control, const QString& valor, int veces = 1)
{
    // One string comes back per printing of the control, with its wrapped lines separated by line
    // breaks. A break stands where a space was, so turning breaks into spaces rebuilds the value;
    // a dropped line would leave it shorter. `replace` edits in place, hence the copy of each
    // string.
    const QStringList t = d.texts(control);
    // A fatal assertion leaves just this helper, not the test that called it, so the caller's
    // later checks still run.
    ASSERT_EQ(t.size(), veces) << control.toStdString();
    for (const QString& impreso : t)
        EXPECT_EQ(QString(impreso).replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString(), valor.toStdString())
            << control.toStdString();
}

}  // namespace

// The register's longest entries: surnames and first names of 50 characters, addresses of 50.
const QString kApellido = QStringLiteral("FERNANDEZ DE LA SERNA GUTIERREZ BUSTAMANTE ORTEGAS");
const QString kNombre = QStringLiteral("MARIA DE LOS ANGELES GUADALUPE CONCEPCION ROSALIA");
// Surname, one space, first name: the same joining the queries do with `|| ' ' ||`. It has to stay
// below the two constants it uses, because globals in one source file are initialised from top to
// bottom.
const QString kCliente = kApellido + QLatin1Char(' ') + kNombre;
const QString kApellidoGarante = QStringLiteral("RODRIGUEZ PEÑA BUSTAMANTE DE LOS SANTOS MONTENEGRO");
const QString kNombreGarante = QStringLiteral("JUAN CARLOS ALBERTO MAXIMILIANO FRANCISCO DOMINGOS");
const QString kGarante = kApellidoGarante + QLatin1Char(' ') + kNombreGarante;
const QString kDomicilio = QStringLiteral("AVENIDA PRESIDENTE FIGUEROA ALCORTA 12345 PISO 3 B");
const QString kDomicilioGarante = QStringLiteral("CALLE GENERAL JUAN GREGORIO DE LAS HERAS 2345 DPTO");
const QString kCiudad = QStringLiteral("SAN FERNANDO DEL VALLE DE CATAMARCA, DEPTO CAPITAL");

// The largest amount of one row, in the stored ten-thousandths.
const char* const kMaximo = "9999999999900";

// A client with the longest names and addresses the register takes, a lender with a long name, and every
// amount at the largest a row holds (not a credit that adds up: every box gets its widest figure): credit 7
// now runs 24 installments of 999,999,999.99, the first twelve collected under receipt 15 (the first with
// late interest of as much again), so the totals collected and due have eleven whole digits. Figures print with equally wide digits, so these
// totals take the room of the largest, 99,999,999,999.99. The documents handed to the borrower still
// read whole.
class DocumentosLegiblesTest : public PruebaImpresion {
protected:
    // Turns the base fixture's ordinary credit into the extreme one in steps: options, client,
    // credit, the added installments, all installment amounts and at last the receipt rows. The
    // installments have to be added before the amounts are written, because they are inserted
    // without any.
    void SetUp() override
    {
        // Has to run first: the statements below mostly change rows that it creates.
        PruebaImpresion::SetUp();
        // The totals have eleven whole digits: they take the room of the largest only while every digit
        // prints as wide as any other.
        for (int puntos : {80, 90})
            for (bool negrita : {false, true}) {
                // Sizes are given in tenths, so 80 and 90 are 8 and 9. Each digit from 1 to 9 is
                // compared with 0, in plain and in bold, because the two weights have separate
                // metrics.
                const QFontMetricsF fm(report::reportFont(puntos, negrita));
                for (char c = '1'; c <= '9'; ++c)
                    ASSERT_EQ(fm.horizontalAdvance(QLatin1Char(c)), fm.horizontalAdvance(QLatin1Char('0')));
            }
        OpcionesSistema.empresa = QStringLiteral("CREDITOS Y PRESTAMOS PERSONALES DEL SUR ARGENTINO");
        OpcionesSistema.ciudad = kCiudad;
        // There is no WHERE, so this changes every client present at this point; rows a test adds
        // later keep their own values. The texts go straight between quotes, so none may hold an
        // apostrophe. Passing them to a single `arg` call keeps a percent sign inside one value
        // from being taken as a place for the next.
        base.ejecutar(QStringLiteral("UPDATE clientes SET numlegajo = '999999999', apellido = '%1', nombre = '%2', domicilio = '%3', cadciudad = '%4',"
                                     " telefono = '0383-154123456 / 0383-4421234 / 0383-4425678 INT 1',"
                                     " apellidogarante = '%5', nombregarante = '%6', domiciliogarante = '%7'")
                          .arg(kApellido, kNombre, kDomicilio, kCiudad, kApellidoGarante, kNombreGarante, kDomicilioGarante));
        const QString x = QString::fromLatin1(kMaximo);
        // The single `arg(x)` fills every `%1`. The number is written as the stored integer, so
        // 9999999999900 ten-thousandths becomes 999,999,999.99 without any conversion.
        base.ejecutar(QStringLiteral("UPDATE creditos SET numcuotas = 24, importeafinanciar = %1, importefinanciado = %1,"
                                     " importetotal = %1, importecuota = %1, importegastos = %1, importeseguros = %1,"
                                     " importeimpuestos = %1, importesellado = %1")
                          .arg(x));
        // Adds installments 13 to 24, due monthly after the first twelve: n = 13 falls on
        // 10/10/2027 with period 202710, and n = 24 on 10/09/2028. They get no collection date, so
        // they are the twelve that remain owed.
        for (int n = 13; n <= 24; ++n) {
            const QDate vto = QDate(2026, 10, 10).addMonths(n - 1);
            base.insertar(QStringLiteral("cuotas"), {{"numfactura", 100 + n},
                                                     {"idcredito", 7},
                                                     {"numcuota", n},
                                                     {"fechavencimiento1", vto},
                                                     {"fechavencimiento2", vto},
                                                     {"periodo", vto.toString(QStringLiteral("yyyyMM"))}});
        }
        // The first statement gives all 24 installments their amounts. Installments 2 to 12 are
        // then collected in full on their due date, and installment 1 at twice the amount, which
        // stands for itself plus its late interest. Collected in all: 2 + 11 = 13 times
        // 999,999,999.99, or 12,999,999,999.87. Still owed: 12 times, or 11,999,999,999.88.
        base.ejecutar(QStringLiteral("UPDATE cuotas SET importecuota = %1, importevencimiento1 = %1, importevencimiento2 = %1;"
                                     " UPDATE cuotas SET fechacobro = fechavencimiento1, importecobrado = %1"
                                     " WHERE numcuota BETWEEN 2 AND 12;"
                                     " UPDATE cuotas SET importecobrado = 2 * %1 WHERE numcuota = 1;"
                                     " UPDATE ingresos SET importecobrado = %1")
                          .arg(x));
        // Installment 1 already has two receipt rows, one for the installment and one for its late
        // interest, so the new ids run from 3 to 13. With these eleven rows receipt 15 reaches
        // thirteen lines.
        for (int n = 2; n <= 12; ++n)
            InsertarIngreso(n + 1, 7, n, QDate(2026, 10, 10).addMonths(n - 1), "999999999.99", true, 15,
                            QStringLiteral("LOPEZ"));
    }
};

// Prints the promissory note with a loan paragraph far longer than usual, to prove that the text
// is neither cut nor pushes the 24 installments off the document.
TEST_F(DocumentosLegiblesTest, PagareConTextoLargoYDatosLargos)
{
    QString clausulas;
    // Numbered clauses make a loss visible: the count below shows whether one is missing, and the
    // closing words show whether the end was cut.
    for (int i = 1; i <= 12; ++i)
        clausulas += QStringLiteral("\nClausula %1: el deudor [NOMBRECLIENTE] y su garante se obligan solidariamente al "
                                    "pago de lo adeudado en el domicilio del acreedor.")
                         .arg(i);
    OpcionesSistema.parrafomutuo =
        QStringLiteral("En [CIUDADEMPRESA], el [FECHA], yo, [NOMBRECLIENTE], DNI [DOCUMENTOCLIENTE], con domicilio en "
                       "[DOMICILIOCLIENTE], [CIUDADCLIENTE], pagare sin protesto $ [TOTALCREDITO].") +
        clausulas;
    ImprimirPagare(1, 7, {}, 0, {}, {});
    // Checked before the document is used, so that a failed print shows its own error text and not
    // a puzzling mismatch further down.
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    const report::Document& d = documento();
    TodoSeLee(d);
    Entero(d, QStringLiteral("FieldCliente"), kCliente);
    Entero(d, QStringLiteral("FieldDomicilio"), kDomicilio);
    Entero(d, QStringLiteral("FieldGarante"), kGarante);
    Entero(d, QStringLiteral("FieldDomicilioGarante"), kDomicilioGarante);
    // `value(0)` gives an empty string when the control printed nothing, so the next two checks
    // fail with a message where an index would go out of range.
    const QString parrafo = d.texts(QStringLiteral("rtf")).value(0);
    EXPECT_EQ(parrafo.count(QStringLiteral("Clausula ")), 12);
    EXPECT_TRUE(parrafo.endsWith(QStringLiteral("del acreedor."))) << parrafo.toStdString();
    // One entry per installment, 24 in all, so the size also shows that the list went on past any
    // page break.
    EXPECT_EQ(d.texts(QStringLiteral("TxtNumCuota")).size(), 24);
    EXPECT_EQ(d.texts(QStringLiteral("TxtImporte1")), QStringList(24, QStringLiteral("999,999,999.99")));
}

// Prints receipt 15 with long remarks, once for each of two addresses whose words wrap at
// different places. Both copies on the sheet must read whole, and on both pages.
TEST_F(DocumentosLegiblesTest, ReciboConDatosLargos)
{
    base.ejecutar(QStringLiteral("UPDATE ingresos SET observaciones = 'PAGO EN EFECTIVO EN CAJA CENTRAL, ENTREGA DEL "
                                 "SALDO CON RECARGO POR MORA DE DIEZ DIAS SEGUN ACUERDO FIRMADO CON EL CLIENTE Y SU "
                                 "GARANTE EN LA CAJA 2'"));
    for (const QString& domicilio : {kDomicilio, QStringLiteral("BARRIO 25 DE MAYO MANZANA 14 CASA 7 PISO 2 DPTO B")}) {
        // The helpers report their own position in the code, so without this trace a failure would
        // not tell which address was being printed.
        SCOPED_TRACE(domicilio.toStdString());
        base.ejecutar(QStringLiteral("UPDATE clientes SET domicilio = '%1'").arg(domicilio));
        // `documento()` accepts exactly one previewed document, so the one from the previous
        // address has to go before the next print.
        g.s.documentos.clear();
        ImprimirRecibo(15);
        ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
        const report::Document& d = documento();
        TodoSeLee(d);
        // The controls of each copy carry the name of their subreport as a prefix, so the same
        // checks run once per copy.
        for (const char* copia : {"SubReport1/", "SubReport2/"}) {
            const QString c = QString::fromLatin1(copia);
            // Thirteen lines take a second page, which repeats who and which receipt it is.
            ASSERT_EQ(d.pageCount(), 2);
            Entero(d, c + QStringLiteral("FieldCliente"), kCliente, 2);
            Entero(d, c + QStringLiteral("FieldDomicilio"), domicilio, 2);
            Entero(d, c + QStringLiteral("FieldLocalidad"), kCiudad, 2);
            Entero(d, c + QStringLiteral("FieldObservaciones"),
                   QStringLiteral("PAGO EN EFECTIVO EN CAJA CENTRAL, ENTREGA DEL SALDO CON RECARGO POR MORA DE DIEZ DIAS "
                                  "SEGUN ACUERDO FIRMADO CON EL CLIENTE Y SU GARANTE EN LA CAJA 2"),
                   2);
            // Thirteen lines of 999,999,999.99 add up to 12,999,999,999.87. The one-element list
            // also proves that the total prints once, although the heading fields print on both
            // pages.
            EXPECT_EQ(d.texts(c + QStringLiteral("FieldSubtotal")), QStringList(13, QStringLiteral("999999999.99")));
            EXPECT_EQ(d.texts(c + QStringLiteral("FieldTotal")), QStringList{QStringLiteral("12999999999.87")});
        }
    }
}

// Prints the data sheet of credit 7, where header amounts, the installment table and the totals
// all carry their widest figures at once.
TEST_F(DocumentosLegiblesTest, HojaDelCreditoConDatosLargos)
{
    base.ejecutar(QStringLiteral("UPDATE creditos SET observaciones = 'CREDITO CON GARANTE, RECIBO DE SUELDO PRESENTADO,"
                                 " REFINANCIACION POSIBLE DESDE LA CUOTA SEIS AL DIA.'"));
    ImprimirDatosCredito(7);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    const report::Document& d = documento();
    TodoSeLee(d);
    Entero(d, QStringLiteral("FieldCli"), kCliente);
    Entero(d, QStringLiteral("FieldDom"), kDomicilio);
    Entero(d, QStringLiteral("FieldCiu"), kCiudad);
    Entero(d, QStringLiteral("FieldGarante"), kGarante);
    Entero(d, QStringLiteral("FieldObservaciones"),
           QStringLiteral("CREDITO CON GARANTE, RECIBO DE SUELDO PRESENTADO, REFINANCIACION POSIBLE DESDE LA CUOTA SEIS AL DIA."));
    for (const char* importe : {"FieldSellado", "FieldGastos", "FieldSeguros", "FieldImpuestos", "FieldTotalCredito"})
        EXPECT_EQ(d.texts(QString::fromLatin1(importe)), QStringList{QStringLiteral("999,999,999.99")}) << importe;
    // The first twelve rows belong to collected installments and are skipped. Comparing the rest
    // with a list of twelve also proves that the table has 24 rows.
    EXPECT_EQ(d.texts(QStringLiteral("FieldSaldo")).mid(12), QStringList(12, QStringLiteral("999999999.99")));
    // Collected is 13 times the row amount because installment 1 counts double; the balance below
    // is 12 times, for installments 13 to 24.
    EXPECT_EQ(d.texts(QStringLiteral("FieldCobrado")), QStringList{QStringLiteral("12999999999.87")});
    EXPECT_EQ(d.texts(QStringLiteral("FieldSaldoTotal")), QStringList{QStringLiteral("11999999999.88")});
}

// Lists eleven credits of one client, each owing exactly one maximum amount, so that the totals
// reach eleven whole digits while each row stays at nine.
TEST_F(DocumentosLegiblesTest, ListaDeCreditosConImportesMaximosYNombresLargos)
{
    // Each credit owes the largest row amount (credit 7 one installment), and ten more credits of the
    // same client, with the largest numbers a credit takes, bring the totals to eleven whole digits.
    base.ejecutar(QStringLiteral("DELETE FROM cuotas WHERE idcredito = 7 AND numcuota > 13"));
    // Ten credits, numbered 9999990 to 9999999. Together with credit 7 that makes eleven rows, and
    // 11 × 999,999,999.99 = 10,999,999,999.89 for both totals.
    for (int credito = 9999990; credito <= 9999999; ++credito) {
        base.insertar(QStringLiteral("creditos"),
                      {{"idcredito", credito}, {"idcliente", 1}, {"importeafinanciar", Pesos("999999999.99")},
                       {"numcuotas", 99}, {"importetotal", Pesos("999999999.99")},
                       {"importecuota", Pesos("999999999.99")}, {"fechavencimiento1", QDate(2027, 4, 10)}});
        // Each new credit gets one installment although it states 99, because the balance should
        // be one row amount. The credit number serves as invoice number too, which keeps the
        // invoices apart.
        base.insertar(QStringLiteral("cuotas"),
                      {{"numfactura", credito}, {"idcredito", credito}, {"numcuota", 1},
                       {"fechavencimiento1", QDate(2027, 4, 10)}, {"fechavencimiento2", QDate(2027, 4, 10)},
                       {"importevencimiento1", Pesos("999999999.99")}, {"importevencimiento2", Pesos("999999999.99")}});
    }
    std::unique_ptr<report::Report> r = CrearReporte(QStringLiteral("ARCreditosLista"));
    r->setData(BaseDatos->OpenRecordset(
        QStringLiteral("SELECT creditos.*, clientes.apellido || ' ' || clientes.nombre AS cliente FROM clientes"
                       " JOIN creditos ON clientes.idcliente = creditos.idcliente ORDER BY creditos.idcredito")));
    // The layout is run directly here and not through a printing function, so the test fills in
    // the heading labels itself.
    r->control(QStringLiteral("LabelEmpresa")).setText(OpcionesSistema.empresa);
    r->control(QStringLiteral("LabelTitulo")).setText(QStringLiteral("Listado de creditos"));
    const report::Document d = Correr(*r);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    TodoSeLee(d);
    const QStringList nombres = d.texts(QStringLiteral("FieldCliente"));
    ASSERT_EQ(nombres.size(), 11);
    for (const QString& n : nombres) EXPECT_EQ(QString(n).replace(QLatin1Char('\n'), QLatin1Char(' ')), kCliente);
    for (const char* importe : {"FieldCapitalPrestado", "FieldCuotaMensual", "FieldTotalPrestamo"})
        EXPECT_EQ(d.texts(QString::fromLatin1(importe)), QStringList(11, QStringLiteral("999,999,999.99"))) << importe;
    EXPECT_EQ(d.texts(QStringLiteral("FieldSaldoCredito")), QStringList(11, QStringLiteral("999999999.99")));
    EXPECT_EQ(d.texts(QStringLiteral("FieldCapitalOtorgado")), QStringList{QStringLiteral("10999999999.89")});
    EXPECT_EQ(d.texts(QStringLiteral("FieldTotal")), QStringList{QStringLiteral("10999999999.89")});
    // Each row's rule runs under its last line of name, not through it.
    for (const report::Item* regla : d.find(0, QStringLiteral("LineFila"))) {
        // A rule passes when some name line ends at or above it and less than 100 units away.
        // Accepting any name is enough, because a rule that sits lower or higher than every row's
        // end finds none that close.
        bool debajo = false;
        for (const report::Item* nombre : d.find(0, QStringLiteral("FieldCliente")))
            debajo = debajo || (regla->p1.y() >= nombre->rect.bottom() && regla->p1.y() - nombre->rect.bottom() < 100);
        EXPECT_TRUE(debajo) << regla->p1.y();
    }
}

// Lists the receipt rows of credit 7, where installment amounts and late interest print in
// separate columns but share one total.
TEST_F(DocumentosLegiblesTest, HistorialConImportesMaximos)
{
    base.ejecutar(QStringLiteral("UPDATE ingresos SET cobrador = 'GONZALEZ DE LA FUENTE MARTINEZ JOSE MARIA ALBERTO'"));
    std::unique_ptr<report::Report> r = CrearReporte(QStringLiteral("ARHistorialCredito"));
    r->setData(BaseDatos->OpenRecordset(
        QStringLiteral("SELECT idcredito, numcuota, fechacobro, importecobrado, itemcomun, cobrador FROM ingresos"
                       " ORDER BY idcredito, numcuota, idingreso")));
    r->control(QStringLiteral("Shape5")).visible = true;
    r->control(QStringLiteral("LabelEmpresa")).setText(OpcionesSistema.empresa);
    r->control(QStringLiteral("LabelTitulo")).setText(QStringLiteral("Historial de cobros del credito Nº 000007"));
    const report::Document d = Correr(*r);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    TodoSeLee(d);
    // `count` looks for whole entries equal to the amount, so rows that print something else in a
    // column do not matter. Of the thirteen receipt rows twelve are installments and one is late
    // interest; the total takes in both kinds.
    EXPECT_EQ(d.texts(QStringLiteral("FieldImpCobrado")).count(QStringLiteral("999999999.99")), 12);
    EXPECT_EQ(d.texts(QStringLiteral("FieldMoraCobrada")).count(QStringLiteral("999999999.99")), 1);
    EXPECT_EQ(d.texts(QStringLiteral("FieldTotal")), QStringList{QStringLiteral("12999999999.87")});
    for (const QString& cobrador : d.texts(QStringLiteral("FieldCobrador")))
        EXPECT_EQ(QString(cobrador).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                  QStringLiteral("GONZALEZ DE LA FUENTE MARTINEZ JOSE MARIA ALBERTO"));
}

namespace {

// A rule of a list's rows runs between the rows, never through a line of text of its own row.
void ReglasEntreFilas(const report::Document& d)
{
    for (int p = 0; p < d.pageCount(); ++p)
        for (const report::PlacedBand& b : d.pages[size_t(p)].bands) {
            // Looks at the rows of the main report alone: other sections and bands with a path are
            // passed over.
            if (b.section != report::Section::Detail || !b.path.isEmpty()) continue;
            for (const report::Item& regla : d.pages[size_t(p)].items) {
                // A rule belongs to the row whose band holds its first point. Texts are matched
                // the same way below, by their top left corner, so a rule is compared with texts
                // of its own row.
                if (regla.kind != report::Item::Kind::Line || regla.control != QStringLiteral("LineFila") ||
                    !b.rect.contains(regla.p1))
                    continue;
                for (const report::Item& t : d.pages[size_t(p)].items)
                    if (t.kind == report::Item::Kind::Text && b.rect.contains(t.rect.topLeft())) {
                        // Both comparisons are strict, so a rule that just touches the top or
                        // bottom edge of a text is accepted; one between the edges fails.
                        EXPECT_FALSE(t.rect.top() < regla.p1.y() && regla.p1.y() < t.rect.bottom())
                            << "rule through " << t.control.toStdString() << " \"" << t.text.toStdString()
                            << "\" page " << p + 1;
                    }
            }
        }
}

// With REPORT_KEEP_PDFS set, the document is kept there as a PDF file, for a look by eye.
void Guardar(const report::Document& d, const QString& nombre)
{
    // Without the variable nothing is written, so ordinary runs leave no files behind. Its value
    // is taken as the folder, and `nombre` becomes the file name.
    if (qEnvironmentVariableIsSet("REPORT_KEEP_PDFS"))
        report::writePdf(d, QDir(qEnvironmentVariable("REPORT_KEEP_PDFS")).filePath(nombre + QStringLiteral(".pdf")));
}

// Takes the string by value because `replace` edits in place; the caller's list of printed texts
// stays as it was.
QString EnUnaLinea(QString t) { return t.replace(QLatin1Char('\n'), QLatin1Char(' ')); }

// Every text column of the client register at the length it takes, as an operator may fill it.
const struct {
    // Used twice: as the column to update, and with its first letter raised as part of the
    // control's name in the client sheet.
    const char* columna;
    const char* texto;
} kTextosCliente[] = {
    {"numdocumento", "DNI 27.123.456 / CUIT 27-27123456-4 / PASAPORTE AR"},
    {"telefono", "0383-154123456 / 0383-4421234 / 0383-4425678 INT 1"},
    {"nacionalidad", "BARRIO VILLA CUBAS SECTOR NORTE MANZANA 14 LOTE 22"},
    {"estadocivil", "SOLTERO/A CON HIJOS, CONVIVIENTE DESDE EL AÑO 2015"},
    {"codigodescuento", "maria.angeles.fernandez.bustamante@correos-sur.com"},
    {"empresa", "METALURGICA Y CONSTRUCTORA DEL NORTE ARGENTINO S.A"},
    {"domicilioempleador", "PARQUE INDUSTRIAL EL PANTANILLO RUTA 38 KM 1234 NA"},
    {"telefonoempleador", "0383-4437000 / 0383-4437001 INTERNO 2345 RRHH SUEL"},
    {"profesion", "TECNICA SUPERIOR EN ADMINISTRACION DE EMPRESAS PYM"},
    {"cuil", "27-27123456-4 CONSTANCIA EMITIDA EL 01/03/2027 ANS"},
    {"documentogarante", "DNI 20.987.654 / CUIT 20-20987654-3 / LIBRETA ENRO"},
    {"telefonogarante", "0383-154987654 / 0383-4429876 / 0383-4421111 INT 9"},
    {"profesiongarante", "EMPLEADO ADMINISTRATIVO DE LA MUNICIPALIDAD CAPITA"},
    {"tipopropiedad", "DEPARTAMENTO EN PROPIEDAD HORIZONTAL CON COCHERA Y"},
    {"catastropropiedad", "MATRICULA CATASTRAL 07-21-04-3456-7890 PARCELA 123"},
    {"metrospropiedad", "TERRENO 12,50 X 45,00 M; CUBIERTOS 185 M2 EN 2 PLA"},
    {"tipovehiculo", "VOLKSWAGEN AMAROK V6 HIGHLINE 4X4 AUTOMATICA CUERO"},
    {"marcavehiculo", "CAMIONETA CABINA DOBLE CON CAJA DE CARGA Y ENGANCH"},
    {"modelovehiculo", "2024 VERSION COMFORTLINE 258 CV TURBODIESEL EURO 5"},
    {"patentevehiculo", "AE 123 BC (MERCOSUR), ANTERIOR ABC 123 RADICADA CB"},
    {"bancocentral", "SITUACION 1 NORMAL EN TODAS LAS ENTIDADES AL 02/27"},
    {"anses", "APORTES AL DIA DESDE 01/2010 SIN INTERRUPCIONES RE"},
    {"judicial", "SIN JUICIOS NI EMBARGOS REGISTRADOS AL 28/02/2027."},
    {"afip", "MONOTRIBUTISTA CATEGORIA H ACTIVA SIN DEUDA A 2/27"},
};

}  // namespace

// Adds the rest of the client register to the long names and amounts, for the layouts that print
// the client's own data. `Layout` prepares such a report, and the test runs it.
class DocumentosDeClientesLegiblesTest : public DocumentosLegiblesTest {
protected:
    void SetUp() override
    {
        DocumentosLegiblesTest::SetUp();
        for (const auto& t : kTextosCliente) {
            // Counts characters after decoding, not bytes: an Ñ takes two bytes in UTF-8, so a
            // byte count would make a correct text look too long. Stopping here names the column
            // whose text has the wrong length.
            ASSERT_EQ(QString::fromUtf8(t.texto).size(), 50) << t.columna;
            // Column names cannot be bound as values, so the statement is put together as text.
            // Each pass changes one column.
            base.ejecutar(QStringLiteral("UPDATE clientes SET %1 = '%2'").arg(QString::fromLatin1(t.columna), QString::fromUtf8(t.texto)));
        }
        // The five amounts share `%2`, and the remarks take `%1`. The remarks member is already
        // initialised here, since members are built before `SetUp` runs.
        base.ejecutar(QStringLiteral("UPDATE clientes SET antiguedad = 99, observaciones = '%1',"
                                     " sueldo = %2, sueldogarante = %2, valuacionpropiedad = %2, valuacionvehiculo = %2,"
                                     " creditomaximo = %2, veraz = 1, jubilado = 1, facturaservicio = 1, recibosueldo = 1,"
                                     " fechanacimiento = '1960-02-29'")
                          .arg(kObservaciones, QString::fromLatin1(kMaximo)));
    }
    // Creates the named layout, gives it the clients in id order with the joined names of client
    // and guarantor, and sets the heading labels. The layout is not run yet, so a test could still
    // change controls on the returned report.
    std::unique_ptr<report::Report> Layout(const char* nombre, const QString& titulo)
    {
        std::unique_ptr<report::Report> r = CrearReporte(QString::fromLatin1(nombre));
        r->setData(BaseDatos->OpenRecordset(
            QStringLiteral("SELECT clientes.*, clientes.apellido || ' ' || clientes.nombre AS cliente,"
                           " clientes.apellidogarante || ' ' || clientes.nombregarante AS garante FROM clientes"
                           " ORDER BY clientes.idcliente")));
        r->control(QStringLiteral("LabelEmpresa")).setText(OpcionesSistema.empresa);
        r->control(QStringLiteral("LabelTitulo")).setText(titulo);
        return r;
    }
    // 255 characters.
    const QString kObservaciones = QStringLiteral(
        "CLIENTE DESDE 2015, SIEMPRE PAGO EN TERMINO SALVO DOS CUOTAS EN 2020 POR ENFERMEDAD. TRAE RECIBO DE "
        "SUELDO Y FACTURAS DE LUZ. SU GARANTE ES EL CUÑADO. PREFIERE QUE LO LLAMEN POR LA TARDE AL CELULAR. "
        "REFINANCIO UNA VEZ, EN 2021. NO ACEPTA MAS DE 36 CUOTAS.");
};

// Prints the client sheet with its text columns full and expects it to stay on one page, with each
// value whole and each block's frame closed below its last line.
TEST_F(DocumentosDeClientesLegiblesTest, FichaConTodosLosDatosEnSuLargoMaximo)
{
    // Guards the test data itself: a shortened remark would let the sheet pass without trying the
    // full length.
    ASSERT_EQ(kObservaciones.size(), 255);
    std::unique_ptr<report::Report> r = Layout("ARClientesDatos", QStringLiteral("Ficha de cliente"));
    const report::Document d = Correr(*r);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    Guardar(d, QStringLiteral("ARClientesDatos"));
    TodoSeLee(d);
    EXPECT_EQ(d.pageCount(), 1);
    for (const auto& t : kTextosCliente) {
        const QString c = QString::fromLatin1(t.columna);
        // The control name comes from the column name: `numdocumento` gives `FieldNumdocumento`. A
        // new entry in the table therefore needs a control of that name, or the printed count is 0
        // and the check fails.
        Entero(d, QStringLiteral("Field") + c.left(1).toUpper() + c.mid(1), QString::fromUtf8(t.texto));
    }
    Entero(d, QStringLiteral("FieldCliente"), kCliente);
    Entero(d, QStringLiteral("FieldGarante"), kGarante);
    Entero(d, QStringLiteral("FieldDomicilio"), kDomicilio);
    Entero(d, QStringLiteral("FieldDomiciliogarante"), kDomicilioGarante);
    Entero(d, QStringLiteral("FieldCadciudad"), kCiudad);
    Entero(d, QStringLiteral("FieldObservaciones"), kObservaciones);
    for (const char* importe :
         {"FieldSueldo", "FieldSueldogarante", "FieldValuacionpropiedad", "FieldValuacionvehiculo", "FieldCreditomaximo"})
        EXPECT_EQ(d.texts(QString::fromLatin1(importe)), QStringList{QStringLiteral("999,999,999.99")}) << importe;
    EXPECT_EQ(d.texts(QStringLiteral("FieldSaldo")), QStringList{QStringLiteral("11999999999.88")});
    // Each block's frame holds its lines.
    for (int n = 1; n <= 6; ++n) {
        // Takes the frame from the first page, which the page count above expects to be the sole
        // one.
        const report::Item* bloque = d.find(0, QStringLiteral("ShapeBloque") + QString::number(n)).at(0);
        // A text belongs to the frame inside which it starts. Its bottom may touch the frame's but
        // not pass it, which would happen if a field grew and its frame did not.
        for (const report::Item& t : d.pages[0].items)
            if (t.kind == report::Item::Kind::Text && t.rect.top() > bloque->rect.top() &&
                t.rect.top() < bloque->rect.bottom()) {
                EXPECT_LE(t.rect.bottom(), bloque->rect.bottom()) << t.control.toStdString();
            }
    }
}

// Lists two clients with long texts, one owing an eleven-digit balance and one owing nothing, so
// the widest and the narrowest figure share a column.
TEST_F(DocumentosDeClientesLegiblesTest, ListaDeClientesConTextosLargosYSaldosDeOnceCifras)
{
    // Inserted after `SetUp`, so the updates that touch every client have not overwritten these
    // values. This client has no credit, hence the balance of $0.00 below.
    base.insertar(QStringLiteral("clientes"),
                  {{"Idcliente", 2}, {"numlegajo", "CAT-12345"}, {"apellido", kApellidoGarante},
                   {"nombre", kNombreGarante}, {"numdocumento", "DNI 20.987.654 / CUIT 20-20987654-3 / LIBRETA ENRO"},
                   {"telefono", "0383-154987654 / 0383-4429876 / 0383-4421111 INT 9"}, {"domicilio", kDomicilioGarante}});
    std::unique_ptr<report::Report> r = Layout("ARClientesLista", QStringLiteral("Lista de clientes a la fecha 15/03/2027"));
    const report::Document d = Correr(*r);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    Guardar(d, QStringLiteral("ARClientesLista"));
    TodoSeLee(d);
    ReglasEntreFilas(d);
    EXPECT_EQ(d.pageCount(), 1);
    // The rows come in order of client id, so index 0 is the first client and index 1 the one
    // added here, in this check and in those below.
    EXPECT_EQ(d.texts(QStringLiteral("FieldNumLegajo")), (QStringList{QStringLiteral("999999999"), QStringLiteral("CAT-12345")}));
    const QStringList nombres = d.texts(QStringLiteral("FieldCliente"));
    ASSERT_EQ(nombres.size(), 2);
    EXPECT_EQ(EnUnaLinea(nombres[0]), kCliente);
    EXPECT_EQ(EnUnaLinea(nombres[1]), kGarante);
    EXPECT_EQ(EnUnaLinea(d.texts(QStringLiteral("FieldDomicilio")).value(0)), kDomicilio);
    EXPECT_EQ(EnUnaLinea(d.texts(QStringLiteral("FieldTelefono")).value(1)),
              QStringLiteral("0383-154987654 / 0383-4429876 / 0383-4421111 INT 9"));
    EXPECT_EQ(EnUnaLinea(d.texts(QStringLiteral("FieldDocumento")).value(0)),
              QStringLiteral("DNI 27.123.456 / CUIT 27-27123456-4 / PASAPORTE AR"));
    EXPECT_EQ(d.texts(QStringLiteral("FieldSaldo")), (QStringList{QStringLiteral("$11,999,999,999.88"), QStringLiteral("$0.00")}));
    // The second client adds nothing, so the total equals the first balance: 12 × 999,999,999.99.
    EXPECT_EQ(d.texts(QStringLiteral("FieldTotal")), QStringList{QStringLiteral("11,999,999,999.88")});
}

// Runs three installment layouts over the same query: the plain list, the coupons and the list
// grouped by month. The month list comes last because it needs the periods rewritten first.
TEST_F(DocumentosLegiblesTest, ListasYCuponesDeCuotasConImportesMaximosYNombresLargos)
{
    // Shared steps for the three layouts. Labels are looked up with `findControl` and set just
    // where the layout has them, so one routine serves layouts with different headings.
    auto correr = [&](const char* nombre, const QString& orden) {
        std::unique_ptr<report::Report> r = CrearReporte(QString::fromLatin1(nombre));
        r->setData(BaseDatos->OpenRecordset(kSqlCuotasDeLista + orden));
        // Only a layout with a group header is grouped, and then by period. Its rows must arrive
        // sorted by period, which the order passed in for the month list takes care of.
        if (r->band(report::Section::GroupHeader1)) r->section(report::Section::GroupHeader1).groupField = QStringLiteral("periodo");
        for (const char* opcion : {"LabelEmpresa", "LabelCuit", "LabelIngresosBrutos", "LabelIva"})
            if (report::Control* c = r->findControl(QString::fromLatin1(opcion)))
                c->setText(QStringLiteral("CREDITOS Y PRESTAMOS PERSONALES DEL SUR ARGENTINO"));
        for (const char* opcion : {"LabelLugaresPago", "LabelHorarioAtencion"})
            if (report::Control* c = r->findControl(QString::fromLatin1(opcion)))
                c->setText(QStringLiteral("CASA CENTRAL SAN MARTIN 1234, SUCURSAL BELGRANO 567, RAPIPAGO, PAGO FACIL "
                                          "Y TRANSFERENCIA BANCARIA"));
        if (report::Control* c = r->findControl(QStringLiteral("LabelTitulo"))) c->setText(QStringLiteral("Listado de cuotas"));
        const report::Document d = Correr(*r);
        // `EXPECT` and not `ASSERT`: a fatal assertion returns without a value, which does not
        // compile in a lambda that returns the document.
        EXPECT_TRUE(g.s.errores().isEmpty()) << nombre << g.s.errores().join(QLatin1Char('\n')).toStdString();
        Guardar(d, QString::fromLatin1(nombre));
        SCOPED_TRACE(nombre);
        TodoSeLee(d);
        return d;
    };
    const QString orden = QStringLiteral(" ORDER BY cuotas.idcredito, cuotas.numcuota");
    const report::Document lista = correr("ARCuotasLista", orden);
    ReglasEntreFilas(lista);
    EXPECT_EQ(lista.texts(QStringLiteral("FieldSaldo")).mid(12), QStringList(12, QStringLiteral("999999999.99")));
    EXPECT_EQ(lista.texts(QStringLiteral("FieldTotal")), QStringList{QStringLiteral("11999999999.88")});

    const report::Document cupones = correr("ARCuotasCupones", orden);
    // 24 coupons at four to a page fill exactly 6 pages; a coupon that grew with its long texts
    // would push the count up.
    EXPECT_EQ(cupones.pageCount(), 6);  // four to a page
    EXPECT_EQ(cupones.texts(QStringLiteral("FieldImporte1")), QStringList(24, QStringLiteral("999,999,999.99")));
    // Installment 1 was collected with late interest of the same amount, so its figure is 2 ×
    // 999,999,999.99 = 1,999,999,999.98.
    EXPECT_EQ(cupones.texts(QStringLiteral("FieldImporte")).value(0), QStringLiteral("1999999999.98"));
    for (const char* campo : {"FieldCliente", "FieldDomicilio", "FieldLocalidad", "FieldTelefono"})
        EXPECT_EQ(cupones.texts(QString::fromLatin1(campo)).size(), 24) << campo;
    EXPECT_EQ(EnUnaLinea(cupones.texts(QStringLiteral("FieldCliente")).value(0)), kCliente);
    EXPECT_EQ(EnUnaLinea(cupones.texts(QStringLiteral("FieldDomicilio")).value(0)), kDomicilio);
    EXPECT_EQ(EnUnaLinea(cupones.texts(QStringLiteral("FieldLocalidad")).value(0)), kCiudad);
    EXPECT_EQ(EnUnaLinea(cupones.texts(QStringLiteral("FieldTelefono")).value(0)),
              QStringLiteral("0383-154123456 / 0383-4421234 / 0383-4425678 INT 1"));

    // Every installment in one month: the month's balance is the list's whole balance.
    base.ejecutar(QStringLiteral("UPDATE cuotas SET periodo = '202611'"));
    // With one period for all rows there is a single group, so the group's balance prints once and
    // equals 12 × 999,999,999.99. Within it the installment order is kept, which lets `mid(12)`
    // skip the collected rows again.
    const report::Document mes = correr("ARCuotasListaMes", QStringLiteral(" ORDER BY cuotas.periodo, cuotas.idcredito, cuotas.numcuota"));
    ReglasEntreFilas(mes);
    EXPECT_EQ(mes.texts(QStringLiteral("FieldSaldo")).mid(12), QStringList(12, QStringLiteral("999999999.99")));
    EXPECT_EQ(mes.texts(QStringLiteral("FieldTotalSaldo")), QStringList{QStringLiteral("11999999999.88")});
    for (const report::Document* d : {&lista, &mes})
        for (const QString& n : d->texts(QStringLiteral("FieldCliente"))) EXPECT_EQ(EnUnaLinea(n), kCliente);
    EXPECT_EQ(EnUnaLinea(lista.texts(QStringLiteral("FieldTelefono")).value(0)),
              QStringLiteral("0383-154123456 / 0383-4421234 / 0383-4425678 INT 1"));
}

// Fills the debtors' work table directly, so the layout is tried with extreme values without
// depending on how debtors are worked out.
TEST_F(DocumentosLegiblesTest, ListaDeDeudoresConImportesMaximosYNombresLargos)
{
    // Eleven debtors of the longest name and telephone, each owing the largest amount of a row.
    for (int i = 0; i < 11; ++i)
        base.insertar(QStringLiteral("templistadeudores"),
                      {{"idcliente", 1}, {"numlegajo", i == 0 ? "999999999" : "CAT-12345"}, {"idcredito", 9999989 + i},
                       {"fechacredito", QDate(2026, 12, 31)}, {"cliente", kCliente}, {"cuotasenmora", 99},
                       {"telefono", "0383-154123456 / 0383-4421234 / 0383-4425678 INT 1"},
                       {"saldoenmora", Pesos("999999999.99")}, {"saldocredito", Pesos("999999999.99")},
                       {"diasmora", 9999}, {"numcuotas", 99}});
    std::unique_ptr<report::Report> r = CrearReporte(QStringLiteral("ARDeudoresLista"));
    // Sorting by row id keeps the order of insertion. The checks by position rely on it: row 0 has
    // the numeric file number, and row 10 has credit 9999989 + 10 = 9999999.
    r->setData(BaseDatos->OpenRecordset(QStringLiteral("SELECT * FROM templistadeudores ORDER BY rowid")));
    r->control(QStringLiteral("LabelEmpresa")).setText(OpcionesSistema.empresa);
    r->control(QStringLiteral("LabelTitulo")).setText(QStringLiteral("Lista de deudores en mora a la fecha: 15/03/2027"));
    const report::Document d = Correr(*r);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    Guardar(d, QStringLiteral("ARDeudoresLista"));
    TodoSeLee(d);
    ReglasEntreFilas(d);
    const QStringList nombres = d.texts(QStringLiteral("FieldCliente"));
    ASSERT_EQ(nombres.size(), 11);
    for (const QString& n : nombres) EXPECT_EQ(EnUnaLinea(n), kCliente);
    for (const QString& t : d.texts(QStringLiteral("FieldTelefono")))
        EXPECT_EQ(EnUnaLinea(t), QStringLiteral("0383-154123456 / 0383-4421234 / 0383-4425678 INT 1"));
    EXPECT_EQ(d.texts(QStringLiteral("FieldCredito")).value(10), QStringLiteral("9999999"));
    EXPECT_EQ(d.texts(QStringLiteral("FieldLegajo")).mid(0, 2), (QStringList{QStringLiteral("999999999"), QStringLiteral("CAT-12345")}));
    EXPECT_EQ(d.texts(QStringLiteral("FieldSaldoMora")), QStringList(11, QStringLiteral("999,999,999.99")));
    // Eleven debtors at 999,999,999.99 each make 10,999,999,999.89.
    EXPECT_EQ(d.texts(QStringLiteral("FieldTotal")), QStringList{QStringLiteral("10999999999.89")});
}

// Lists the collected installments with long client and collector names, with one printed row per
// receipt row and not per installment.
TEST_F(DocumentosLegiblesTest, ListaDeCobrosConImportesMaximosYNombresLargos)
{
    base.ejecutar(QStringLiteral("UPDATE ingresos SET cobrador = 'GONZALEZ DE LA FUENTE MARTINEZ JOSE MARIA ALBERTO'"));
    std::unique_ptr<report::Report> r = CrearReporte(QStringLiteral("ARIngresosLista"));
    // Receipt rows are joined on credit and installment number together. Installment 1 matches two
    // of them and so appears twice, which makes 13 rows from 12 collected installments.
    r->setData(BaseDatos->OpenRecordset(
        QStringLiteral("SELECT clientes.apellido || ' ' || clientes.nombre AS cliente, creditos.idcredito AS idcredito,"
                       " creditos.numcuotas AS numcuotas, ingresos.cobrador AS cobrador, cuotas.numcuota AS numcuota,"
                       " cuotas.fechavencimiento1 AS fechavencimiento1, ingresos.fechacobro AS fechacobro,"
                       " ingresos.importecobrado AS importecobrado, ingresos.itemcomun AS itemcomun"
                       " FROM clientes JOIN creditos ON clientes.idcliente = creditos.idcliente"
                       " JOIN cuotas ON creditos.idcredito = cuotas.idcredito"
                       " JOIN ingresos ON cuotas.idcredito = ingresos.idcredito AND cuotas.numcuota = ingresos.numcuota"
                       " ORDER BY ingresos.idcredito, ingresos.numcuota, ingresos.idingreso")));
    r->control(QStringLiteral("LabelEmpresa")).setText(OpcionesSistema.empresa);
    r->control(QStringLiteral("LabelTitulo")).setText(QStringLiteral("Lista de cuotas cobradas desde el: 01/10/2026 al 15/03/2027"));
    // The grand total is handed to the layout as text, so the check at the end proves that it
    // prints whole, not that the rows were added up. The figure is 13 × 999,999,999.99.
    r->control(QStringLiteral("FieldTotalGral")).setText(QStringLiteral("12999999999.87"));
    const report::Document d = Correr(*r);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    Guardar(d, QStringLiteral("ARIngresosLista"));
    TodoSeLee(d);
    ReglasEntreFilas(d);
    const QStringList nombres = d.texts(QStringLiteral("FieldCliente"));
    ASSERT_EQ(nombres.size(), 13);
    for (const QString& n : nombres) EXPECT_EQ(EnUnaLinea(n), kCliente);
    for (const QString& c : d.texts(QStringLiteral("FieldCobrador")))
        EXPECT_EQ(EnUnaLinea(c), QStringLiteral("GONZALEZ DE LA FUENTE MARTINEZ JOSE MARIA ALBERTO"));
    EXPECT_EQ(d.texts(QStringLiteral("FieldImporteCobrado")), QStringList(13, QStringLiteral("999,999,999.99")));
    // One of the thirteen rows is late interest, so the maximum appears once in this column, while
    // the collected amount is printed on all of them.
    EXPECT_EQ(d.texts(QStringLiteral("FieldMora")).count(QStringLiteral("999999999.99")), 1);
    EXPECT_EQ(d.texts(QStringLiteral("FieldTotalGral")), QStringList{QStringLiteral("12999999999.87")});
}
