#include "core/impresion/ImprimirDatosCredito.h"
#include "core/impresion/ImprimirPagare.h"
#include "core/impresion/ImprimirRecibo.h"
#include "core/impresion/RegistroReportes.h"
#include "platform/report/Fonts.h"
#include "platform/report/Report.h"
#include "tests/reports/CreditoDePrueba.h"

#include <QFontMetricsF>

namespace {

// Where a text line's ink is: from its start to the end of its advance, one line high.
QRect Tinta(const report::Item& it)
{
    const QFontMetricsF fm(report::reportFont(it.sizeTenths, it.bold));
    return QRect(it.origin.x(), it.rect.top(), int(fm.horizontalAdvance(it.text)), it.rect.height());
}

// Every text prints whole (nothing cut at its control's edge, no line left out under its box) and no two
// controls print over each other.
void TodoSeLee(const report::Document& d)
{
    for (int p = 0; p < d.pageCount(); ++p) {
        for (const report::Item* t : d.cutTexts(p))
            ADD_FAILURE() << "does not fit its box: " << t->control.toStdString() << " \"" << t->text.toStdString()
                          << "\" page " << p + 1;
        std::vector<const report::Item*> textos;
        for (const report::Item& it : d.pages[size_t(p)].items)
            if (it.kind == report::Item::Kind::Text && !it.text.trimmed().isEmpty()) textos.push_back(&it);
        for (const report::Item* t : textos) {
            const QRect tinta = Tinta(*t);
            EXPECT_TRUE(t->clip.contains(tinta)) << "cut: " << t->control.toStdString() << " \"" << t->text.toStdString()
                                                 << "\" page " << p + 1;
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
    const QStringList t = d.texts(control);
    ASSERT_EQ(t.size(), veces) << control.toStdString();
    for (const QString& impreso : t)
        EXPECT_EQ(QString(impreso).replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString(), valor.toStdString())
            << control.toStdString();
}

}  // namespace

// The register's longest entries: surnames and first names of 50 characters, addresses of 50.
const QString kApellido = QStringLiteral("FERNANDEZ DE LA SERNA GUTIERREZ BUSTAMANTE ORTEGAS");
const QString kNombre = QStringLiteral("MARIA DE LOS ANGELES GUADALUPE CONCEPCION ROSALIA");
const QString kCliente = kApellido + QLatin1Char(' ') + kNombre;
const QString kApellidoGarante = QStringLiteral("RODRIGUEZ PEÑA BUSTAMANTE DE LOS SANTOS MONTENEGRO");
const QString kNombreGarante = QStringLiteral("JUAN CARLOS ALBERTO MAXIMILIANO FRANCISCO DOMINGOS");
const QString kGarante = kApellidoGarante + QLatin1Char(' ') + kNombreGarante;
const QString kDomicilio = QStringLiteral("AVENIDA PRESIDENTE FIGUEROA ALCORTA 12345 PISO 3 B");
const QString kDomicilioGarante = QStringLiteral("CALLE GENERAL JUAN GREGORIO DE LAS HERAS 2345 DPTO");
const QString kCiudad = kCiudad;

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
    void SetUp() override
    {
        PruebaImpresion::SetUp();
        // The totals have eleven whole digits: they take the room of the largest only while every digit
        // prints as wide as any other.
        for (int puntos : {80, 90})
            for (bool negrita : {false, true}) {
                const QFontMetricsF fm(report::reportFont(puntos, negrita));
                for (char c = '1'; c <= '9'; ++c)
                    ASSERT_EQ(fm.horizontalAdvance(QLatin1Char(c)), fm.horizontalAdvance(QLatin1Char('0')));
            }
        OpcionesSistema.empresa = QStringLiteral("CREDITOS Y PRESTAMOS PERSONALES DEL SUR ARGENTINO");
        OpcionesSistema.ciudad = kCiudad;
        base.ejecutar(QStringLiteral("UPDATE clientes SET numlegajo = '999999999', apellido = '%1', nombre = '%2', domicilio = '%3', cadciudad = '%4',"
                                     " telefono = '0383-154123456 / 0383-4421234 / 0383-4425678 INT 1',"
                                     " apellidogarante = '%5', nombregarante = '%6', domiciliogarante = '%7'")
                          .arg(kApellido, kNombre, kDomicilio, kCiudad, kApellidoGarante, kNombreGarante, kDomicilioGarante));
        const QString x = QString::fromLatin1(kMaximo);
        base.ejecutar(QStringLiteral("UPDATE creditos SET numcuotas = 24, importeafinanciar = %1, importefinanciado = %1,"
                                     " importetotal = %1, importecuota = %1, importegastos = %1, importeseguros = %1,"
                                     " importeimpuestos = %1, importesellado = %1")
                          .arg(x));
        for (int n = 13; n <= 24; ++n) {
            const QDate vto = QDate(2026, 10, 10).addMonths(n - 1);
            base.insertar(QStringLiteral("cuotas"), {{"numfactura", 100 + n},
                                                     {"idcredito", 7},
                                                     {"numcuota", n},
                                                     {"fechavencimiento1", vto},
                                                     {"fechavencimiento2", vto},
                                                     {"periodo", vto.toString(QStringLiteral("yyyyMM"))}});
        }
        base.ejecutar(QStringLiteral("UPDATE cuotas SET importecuota = %1, importevencimiento1 = %1, importevencimiento2 = %1;"
                                     " UPDATE cuotas SET fechacobro = fechavencimiento1, importecobrado = %1"
                                     " WHERE numcuota BETWEEN 2 AND 12;"
                                     " UPDATE cuotas SET importecobrado = 2 * %1 WHERE numcuota = 1;"
                                     " UPDATE ingresos SET importecobrado = %1")
                          .arg(x));
        for (int n = 2; n <= 12; ++n)
            InsertarIngreso(n + 1, 7, n, QDate(2026, 10, 10).addMonths(n - 1), "999999999.99", true, 15,
                            QStringLiteral("LOPEZ"));
    }
};

TEST_F(DocumentosLegiblesTest, PagareConTextoLargoYDatosLargos)
{
    QString clausulas;
    for (int i = 1; i <= 12; ++i)
        clausulas += QStringLiteral("\nClausula %1: el deudor [NOMBRECLIENTE] y su garante se obligan solidariamente al "
                                    "pago de lo adeudado en el domicilio del acreedor.")
                         .arg(i);
    OpcionesSistema.parrafomutuo =
        QStringLiteral("En [CIUDADEMPRESA], el [FECHA], yo, [NOMBRECLIENTE], DNI [DOCUMENTOCLIENTE], con domicilio en "
                       "[DOMICILIOCLIENTE], [CIUDADCLIENTE], pagare sin protesto $ [TOTALCREDITO].") +
        clausulas;
    ImprimirPagare(1, 7, {}, 0, {}, {});
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    const report::Document& d = documento();
    TodoSeLee(d);
    Entero(d, QStringLiteral("FieldCliente"), kCliente);
    Entero(d, QStringLiteral("FieldDomicilio"), kDomicilio);
    Entero(d, QStringLiteral("FieldGarante"), kGarante);
    Entero(d, QStringLiteral("FieldDomicilioGarante"), kDomicilioGarante);
    const QString parrafo = d.texts(QStringLiteral("rtf")).value(0);
    EXPECT_EQ(parrafo.count(QStringLiteral("Clausula ")), 12);
    EXPECT_TRUE(parrafo.endsWith(QStringLiteral("del acreedor."))) << parrafo.toStdString();
    EXPECT_EQ(d.texts(QStringLiteral("TxtNumCuota")).size(), 24);
    EXPECT_EQ(d.texts(QStringLiteral("TxtImporte1")), QStringList(24, QStringLiteral("999,999,999.99")));
}

TEST_F(DocumentosLegiblesTest, ReciboConDatosLargos)
{
    base.ejecutar(QStringLiteral("UPDATE ingresos SET observaciones = 'PAGO EN EFECTIVO EN CAJA CENTRAL, ENTREGA DEL "
                                 "SALDO CON RECARGO POR MORA DE DIEZ DIAS SEGUN ACUERDO FIRMADO CON EL CLIENTE Y SU "
                                 "GARANTE EN LA CAJA 2'"));
    for (const QString& domicilio : {kDomicilio, QStringLiteral("BARRIO 25 DE MAYO MANZANA 14 CASA 7 PISO 2 DPTO B")}) {
        SCOPED_TRACE(domicilio.toStdString());
        base.ejecutar(QStringLiteral("UPDATE clientes SET domicilio = '%1'").arg(domicilio));
        g.s.documentos.clear();
        ImprimirRecibo(15);
        ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
        const report::Document& d = documento();
        TodoSeLee(d);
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
            EXPECT_EQ(d.texts(c + QStringLiteral("FieldSubtotal")), QStringList(13, QStringLiteral("999999999.99")));
            EXPECT_EQ(d.texts(c + QStringLiteral("FieldTotal")), QStringList{QStringLiteral("12999999999.87")});
        }
    }
}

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
    EXPECT_EQ(d.texts(QStringLiteral("FieldSaldo")).mid(12), QStringList(12, QStringLiteral("999999999.99")));
    EXPECT_EQ(d.texts(QStringLiteral("FieldCobrado")), QStringList{QStringLiteral("12999999999.87")});
    EXPECT_EQ(d.texts(QStringLiteral("FieldSaldoTotal")), QStringList{QStringLiteral("11999999999.88")});
}

TEST_F(DocumentosLegiblesTest, ListaDeCreditosConImportesMaximosYNombresLargos)
{
    // Each credit owes the largest row amount (credit 7 one installment), and ten more credits of the
    // same client, with the largest numbers a credit takes, bring the totals to eleven whole digits.
    base.ejecutar(QStringLiteral("DELETE FROM cuotas WHERE idcredito = 7 AND numcuota > 13"));
    for (int credito = 9999990; credito <= 9999999; ++credito) {
        base.insertar(QStringLiteral("creditos"),
                      {{"idcredito", credito}, {"idcliente", 1}, {"importeafinanciar", Pesos("999999999.99")},
                       {"numcuotas", 99}, {"importetotal", Pesos("999999999.99")},
                       {"importecuota", Pesos("999999999.99")}, {"fechavencimiento1", QDate(2027, 4, 10)}});
        base.insertar(QStringLiteral("cuotas"),
                      {{"numfactura", credito}, {"idcredito", credito}, {"numcuota", 1},
                       {"fechavencimiento1", QDate(2027, 4, 10)}, {"fechavencimiento2", QDate(2027, 4, 10)},
                       {"importevencimiento1", Pesos("999999999.99")}, {"importevencimiento2", Pesos("999999999.99")}});
    }
    std::unique_ptr<report::Report> r = CrearReporte(QStringLiteral("ARCreditosLista"));
    r->setData(BaseDatos->OpenRecordset(
        QStringLiteral("SELECT creditos.*, clientes.apellido || ' ' || clientes.nombre AS cliente FROM clientes"
                       " JOIN creditos ON clientes.idcliente = creditos.idcliente ORDER BY creditos.idcredito")));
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
        bool debajo = false;
        for (const report::Item* nombre : d.find(0, QStringLiteral("FieldCliente")))
            debajo = debajo || (regla->p1.y() >= nombre->rect.bottom() && regla->p1.y() - nombre->rect.bottom() < 100);
        EXPECT_TRUE(debajo) << regla->p1.y();
    }
}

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
    EXPECT_EQ(d.texts(QStringLiteral("FieldImpCobrado")).count(QStringLiteral("999999999.99")), 12);
    EXPECT_EQ(d.texts(QStringLiteral("FieldMoraCobrada")).count(QStringLiteral("999999999.99")), 1);
    EXPECT_EQ(d.texts(QStringLiteral("FieldTotal")), QStringList{QStringLiteral("12999999999.87")});
    for (const QString& cobrador : d.texts(QStringLiteral("FieldCobrador")))
        EXPECT_EQ(QString(cobrador).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                  QStringLiteral("GONZALEZ DE LA FUENTE MARTINEZ JOSE MARIA ALBERTO"));
}
