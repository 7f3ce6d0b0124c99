/*
 * Runs the prints of the credit query screen against a small test database and checks what the
 * user would get: an alert, an error box or a previewed document. The fixture fixes the date and
 * options and fills the tables; each test then calls a print function and reads the boxes,
 * captions and documents that the recording services in g collected. Those records pile up during
 * a test, so a test that prints several times clears them or picks documents by index. The options
 * are global, so a test that switches one off for a single case must switch it back on for the
 * next.
 */
#include "credits/ImpresionesConsulta.h"

#include "core/datos/Opciones.h"
#include "platform/report/Document.h"
#include "reports/RegistroLayouts.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/FilasDePrueba.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Two clients: credit 7 of PEREZ JUAN, four installments due on the 10th from January 2027, the first
// collected by LOPEZ; credit 8 of GOMEZ ANA, two installments due 20/03 and 20/05/2027, nothing collected;
// credit 9 of GOMEZ ANA, finalised. Today is 15/03/2027.
class ImpresionesConsultaTest : public ::testing::Test {
protected:
    // Clients go in before their credits, and the updates run last because Credito() leaves each
    // installment uncollected.
    void SetUp() override
    {
        // The fixed date decides which installments are overdue: 10/02 and 10/03 are, 20/03 is
        // not. It also appears in the titles.
        g.s.fijarHoy(QDate(2027, 3, 15));
        OpcionesSistema.empresa = u"CREDITOS DEL SUR"_s;
        OpcionesSistema.modelofactura1 = true;
        RegistrarReportes();
        base.insertar(u"clientes"_s, {{"Idcliente", 1}, {"apellido", "PEREZ"}, {"nombre", "JUAN"}});
        base.insertar(u"clientes"_s, {{"Idcliente", 2}, {"apellido", "GOMEZ"}, {"nombre", "ANA"}});
        Credito(7, 1, 4, QDate(2027, 1, 10));
        // The last argument spaces the installments two months apart: 20/03 and 20/05.
        Credito(8, 2, 2, QDate(2027, 3, 20), 2);
        Credito(9, 2, 1, QDate(2026, 12, 1));
        base.ejecutar(u"UPDATE creditos SET fechafinalizacion = '2027-02-01' WHERE idcredito = 9;"
                      "UPDATE cuotas SET fechacobro = '2027-01-10', importecobrado = 10000000"
                      " WHERE idcredito = 7 AND numcuota = 1;"
                      "UPDATE cuotas SET fechacobro = '2026-12-01', importecobrado = 10000000 WHERE idcredito = 9"_s);
        // The collection that goes with installment 1 of credit 7; the history print takes the
        // collector LOPEZ from it.
        InsertarIngreso(IngresoDePrueba{7, 1, QDate(2027, 1, 10), Pesos("1000"), true, 15,
                                        {{"idingreso", 1}, {"cobrador", "LOPEZ"}}});
    }

    // Stores a credit and its installments, each one worth 800 financed and 1000 in total, so
    // credit 7 is 3200 and 4000. The credit is dated one month before its first due date.
    static void Credito(int id, int cliente, int cuotas, const QDate& primera, int cadaMeses = 1)
    {
        BaseDatosDePrueba::insertar(u"creditos"_s, {{"idcredito", id}, {"idcliente", cliente}, {"numcuotas", cuotas},
                                                    {"fechacredito", primera.addMonths(-1)},
                                                    {"importeafinanciar", Pesos("800") * cuotas},
                                                    {"importetotal", Pesos("1000") * cuotas},
                                                    {"importecuota", Pesos("1000")}, {"fechavencimiento1", primera}});
        for (int n = 1; n <= cuotas; ++n) {
            CuotaDePrueba q;
            // Coupon numbers are built from the credit, 701 to 704 and 801 to 802, so they stay
            // distinct between credits with fewer than a hundred installments.
            q.credito = id, q.numcuota = n, q.numfactura = id * 100 + n;
            // Counted from the first date rather than the previous one, because addMonths cuts a
            // day 31 down in shorter months and the loss would carry on.
            q.vencimiento1 = primera.addMonths((n - 1) * cadaMeses);
            // The period comes from the due date, for example 202703 for 20/03/2027.
            q.otras = {{"periodo", q.vencimiento1.toString(u"yyyyMM"_s)}};
            InsertarCuota(q);
        }
    }

    // The installments of the current credits, or of one credit only.
    static ConsultaCuotas Vigentes(std::int32_t credito = 0)
    {
        // Zero stands for all current credits; another number sets both the flag and the credit,
        // since one without the other would not select it.
        ConsultaCuotas c;
        c.creditos.modo = ModoConsulta::Vigentes;
        c.cuotas.soloCreditoSeleccionado = credito != 0;
        c.cuotas.idcreditoSeleccionado = credito;
        return c;
    }
    // Credit 99 is not in the test data, so the query is valid but returns no rows.
    static ConsultaCuotas Ninguna() { return Vigentes(99); }

    // Expects exactly one recorded document, so callers that print more than once must clear the
    // list first. It returns a value, which rules out ASSERT; after a failed check the static
    // empty document gives the caller something valid to read.
    const report::Document& Documento() const
    {
        static const report::Document vacio;
        EXPECT_EQ(g.s.documentos.size(), 1u);
        return g.s.documentos.empty() ? vacio : *g.s.documentos.back();
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the lines after the
    // call still run.
    void SinErrores() const { ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString(); }

    // Members are built in this order and destroyed in reverse, so the recording services outlive
    // the database and the options.
    ConServiciosGrabadora g;
    BaseDatosDePrueba base;
    OpcionesDePrueba opciones;
};

}  // namespace

TEST_F(ImpresionesConsultaTest, CadaGuardaYCadaResultadoVacioDiceSuMensajeYNoMuestraNada)
{
    // Each row is an action and the one alert it must raise. With no credit selected and no
    // installments either, the message is the one about the selection, so that check comes first.
    const struct {
        const char* caso;
        std::function<void()> accion;
        QString mensaje;
    } casos[] = {
        {"lista de creditos vacia", [] { EXPECT_FALSE(DatosImpresionCreditosOk(0)); }, u"No hay creditos para imprimir"_s},
        {"ningun credito seleccionado", [] { EXPECT_FALSE(DatosImpresionCuotasOk(false, 0)); },
         u"No hay creditos seleccionados"_s},
        {"lista de cuotas vacia", [] { EXPECT_FALSE(DatosImpresionCuotasOk(true, 0)); }, u"No hay cuotas para imprimir"_s},
        {"historial sin cobros", [] { ImprimirHistorialCredito(8); }, u"El credito seleccionado N°:8 aun no tiene cobros"_s},
        {"consulta de creditos vacia",
         [] {
             // The dates are wide and both include flags are on, so the result is empty only
             // because no client has number 0.
             ImprimirListadoCreditos(
                 {{ModoConsulta::PorCliente, 0, QDate(2000, 1, 1), QDate(2099, 12, 31), true, true}, {}});
         },
         u"No hay creditos para imprimir"_s},
        {"listado de cuotas vacio", [] { ImprimirListadoCuotas(Ninguna()); }, u"No hay cuotas para imprimir"_s},
        {"cuotas por mes vacio", [] { ImprimirCuotasPorMes(Ninguna()); }, u"No hay cuotas para imprimir"_s},
        {"cupones vacios", [] { ImprimirCupones(Ninguna()); }, u"No hay cuotas para imprimir"_s},
        {"cupones vacios con el modelo apagado",
         [] {
             // Even with the coupon model off, an empty query gives its alert. The model goes back
             // on so that later cases are not affected.
             OpcionesSistema.modelofactura1 = false;
             ImprimirCupones(Ninguna());
             OpcionesSistema.modelofactura1 = true;
         },
         u"No hay cuotas para imprimir"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Only the boxes are cleared; the documents are not, so one shown by any case would fail
        // the check from then on.
        g.s.cajas.clear();
        c.accion();
        EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{c.mensaje});
        EXPECT_TRUE(g.s.errores().isEmpty());
        EXPECT_TRUE(g.s.documentos.empty());
    }
    // The other side of the guards: with rows to print they return true and stay silent.
    g.s.cajas.clear();
    EXPECT_TRUE(DatosImpresionCreditosOk(3));
    EXPECT_TRUE(DatosImpresionCuotasOk(true, 4));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(ImpresionesConsultaTest, CadaImpresionMuestraSuDocumentoConSuTituloYSuLeyenda)
{
    // From 01/03 to 31/05 four installments remain: 10/03 and 10/04 of credit 7, 20/03 and 20/05
    // of credit 8.
    ConsultaCuotas conPeriodo = Vigentes();
    conPeriodo.cuotas.periodo = true;
    conPeriodo.cuotas.desdeVencimiento = QDate(2027, 3, 1), conPeriodo.cuotas.hastaVencimiento = QDate(2027, 5, 31);
    const ConsultaCreditos vigentes{{ModoConsulta::Vigentes}, {}};
    // The list by dates prints credit by credit, 7, 7, 8, 8, while the print by month gives 7, 8
    // for March, 7 for April and 8 for May. Credit 9 is finalised, so it appears in none of them.
    const struct {
        const char* caso;
        std::function<void()> imprimir;
        QString caption, titulo;
        const char* campoPropio;  // a control only that layout has
        QStringList creditos;     // the credit numbers it prints, in order
        const char* campoCredito;
    } casos[] = {
        {"historial", [] { ImprimirHistorialCredito(7); }, u"Imprimir historial de cobros de credito"_s,
         u"Lista de cobros del credito N°:000007"_s, "FieldCobrador", {u"000007"_s}, "FieldCredito"},
        {"lista de creditos", [&] { ImprimirListadoCreditos(vigentes); },
         u"Lista de creditos"_s, u"Lista de creditos vigentes al: 15/03/2027"_s, "FieldCuotasVencidas",
         {u"000007"_s, u"000008"_s}, "FieldNumCredito"},
        {"listado de cuotas", [] { ImprimirListadoCuotas(Vigentes()); }, u"Imprimir listado de cuotas de creditos"_s,
         u"Listado de cuotas"_s, "FieldObs", {u"000007"_s, u"000007"_s, u"000007"_s, u"000007"_s, u"000008"_s, u"000008"_s},
         "FieldCredito"},
        {"listado de cuotas por fechas", [&] { ImprimirListadoCuotas(conPeriodo); },
         u"Imprimir listado de cuotas de creditos"_s, u"Listado de cuotas desde el: 01/03/2027 al 31/05/2027"_s,
         "FieldObs", {u"000007"_s, u"000007"_s, u"000008"_s, u"000008"_s}, "FieldCredito"},
        {"cuotas por mes", [&] { ImprimirCuotasPorMes(conPeriodo); }, u"Imprimir cuotas agrupadas por mes"_s,
         u"Cuotas agrupadas por mes desde el: 01/03/2027 al 31/05/2027"_s, "FieldTotalSaldo",
         {u"000007"_s, u"000008"_s, u"000007"_s, u"000008"_s}, "FieldCredito"},
        {"cupones", [] { ImprimirCupones(Vigentes(8)); },
         u"Imprimir cuotas / cupones de creditos"_s, {}, "LabelTalon", {u"0000008"_s, u"0000008"_s}, "FieldCredito"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // All three records are cleared, because the checks below expect the results of a single
        // print.
        g.s.cajas.clear();
        g.s.documentos.clear();
        g.s.titulosVistaPrevia.clear();
        c.imprimir();
        SinErrores();
        const report::Document& d = Documento();
        EXPECT_EQ(g.s.titulosVistaPrevia, QStringList{c.caption});
        // The caption alone would not show that the right layout was used; a control found only in
        // that layout does.
        EXPECT_FALSE(d.texts(QString::fromLatin1(c.campoPropio)).isEmpty());
        EXPECT_EQ(d.texts(u"LabelEmpresa"_s).value(0), u"CREDITOS DEL SUR"_s);
        // value(0) gives an empty string when the control is missing, which is how the coupons,
        // with no title expected, pass this line.
        EXPECT_EQ(d.texts(u"LabelTitulo"_s).value(0), c.titulo);
        EXPECT_EQ(d.texts(QString::fromLatin1(c.campoCredito)), c.creditos);
    }
}

TEST_F(ImpresionesConsultaTest, ElHistorialMuestraElMarcoYElCobrador)
{
    ImprimirHistorialCredito(7);
    SinErrores();
    const report::Document& d = Documento();
    EXPECT_EQ(d.find(0, u"Shape5"_s).size(), 1u);
    // The whole list is compared, so the three uncollected installments must not add lines.
    EXPECT_EQ(d.texts(u"FieldCobrador"_s), QStringList{u"LOPEZ"_s});
    EXPECT_EQ(d.texts(u"FieldImpCobrado"_s), QStringList{u"1000.00"_s});
}

TEST_F(ImpresionesConsultaTest, UnaConsultaQueFallaNoSeInformaComoCreditoSinCobros)
{
    // Without its table the query fails instead of returning no rows, and the two outcomes must
    // not look alike to the user.
    base.ejecutar(u"DROP TABLE ingresos"_s);
    ImprimirHistorialCredito(7);
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores().first().startsWith(u"ORIGEN: Error en funcion CargarRecHistorial."_s));
    // The alert about a credit without collections would be false here, as nothing could be read.
    EXPECT_TRUE(g.s.textos(CajaGrabada::Alerta).isEmpty());
    EXPECT_TRUE(g.s.documentos.empty());
}

TEST_F(ImpresionesConsultaTest, TituloDeLaListaDeCreditosPorModo)
{
    // The titles by client and of current credits use hoy; the other three use the range from d1
    // to d2.
    const QDate hoy(2027, 3, 15), d1(2027, 1, 1), d2(2027, 2, 28);
    const struct {
        const char* modo;
        QString titulo;
    } casos[] = {
        // The by-client title says "vigentes" whatever the include boxes add.
        {"Consultar creditos por cliente", u"Lista de creditos vigentes del cliente PEREZ JUAN a la fecha: 15/03/2027"_s},
        {"Consultar creditos vigentes", u"Lista de creditos vigentes al: 15/03/2027"_s},
        {"Consultar creditos finalizados", u"Lista de creditos finalizados entre el: 01/01/2027 y el 28/02/2027"_s},
        {"Consultar creditos bloqueados", u"Lista de creditos bloqueados entre el: 01/01/2027 y el 28/02/2027"_s},
        {"Consultar todos los creditos", u"Lista de creditos otorgados entre el: 01/01/2027 y el 28/02/2027"_s},
    };
    // The client is passed as "Perez Juan" and must come out in capitals in the title.
    for (const auto& c : casos)
        EXPECT_EQ(TituloListadoCreditos(QString::fromLatin1(c.modo), u"Perez Juan"_s, hoy, d1, d2), c.titulo) << c.modo;
}

TEST_F(ImpresionesConsultaTest, LasCuotasSalenEnElOrdenDeLaPantallaYPorMesSiemprePorPeriodo)
{
    ConsultaCuotas f = Vigentes();
    f.cuotas.orden = 1;  // Vencimiento-Credito
    ImprimirListadoCuotas(f);
    ImprimirCuotasPorMes(f);
    SinErrores();
    ASSERT_EQ(g.s.documentos.size(), 2u);
    const report::Document& lista = *g.s.documentos[0];
    // By due date the two credits interleave: 1/2 of credit 8, due 20/03, falls between 10/03 and
    // 10/04 of credit 7.
    EXPECT_EQ(lista.texts(u"FieldCuota"_s), (QStringList{u"1/4"_s, u"2/4"_s, u"3/4"_s, u"1/2"_s, u"4/4"_s, u"2/2"_s}));
    // The first installment is past its date too, but being collected counts before being overdue.
    EXPECT_EQ(lista.texts(u"FieldObs"_s),
              (QStringList{u"Cobrada"_s, u"Vencida"_s, u"Vencida"_s, u"Pendiente"_s, u"Pendiente"_s, u"Pendiente"_s}));
    // The list holds pointers, so this reference stays valid when the next print adds a third
    // document.
    const report::Document& mes = *g.s.documentos[1];
    // By client: GOMEZ (credit 8) before PEREZ (credit 7), whatever the letter case.
    base.ejecutar(u"UPDATE clientes SET apellido = 'gomez' WHERE Idcliente = 2"_s);
    // In plain byte order "gomez" would sort after "PEREZ", so the lower case name shows that the
    // order ignores case.
    f.cuotas.orden = 2;  // Cliente-Credito-Cuota
    ImprimirListadoCuotas(f);
    ASSERT_EQ(g.s.documentos.size(), 3u);
    EXPECT_EQ(g.s.documentos[2]->texts(u"FieldCuota"_s),
              (QStringList{u"1/2"_s, u"2/2"_s, u"1/4"_s, u"2/4"_s, u"3/4"_s, u"4/4"_s}));
    EXPECT_EQ(mes.texts(u"FieldPeriodo"_s),
              (QStringList{u"Enero-2027"_s, u"Febrero-2027"_s, u"Marzo-2027"_s, u"Abril-2027"_s, u"Mayo-2027"_s}));
    // March adds one installment of each credit, 1000 + 1000; January is 0.00 because its only
    // installment was collected.
    EXPECT_EQ(mes.texts(u"FieldTotalSaldo"_s),
              (QStringList{u"0.00"_s, u"1000.00"_s, u"2000.00"_s, u"1000.00"_s, u"1000.00"_s}));
}

TEST_F(ImpresionesConsultaTest, CuponesConLosDatosDelPrestamistaYNadaConElModeloApagado)
{
    // The lender's data is set before printing, since the coupons take it from the global options.
    OpcionesSistema.cuit = u"CUIT 30-71234567-8"_s;
    OpcionesSistema.ingresosbrutos = u"IIBB 901-123456-7"_s;
    OpcionesSistema.iva = u"IVA RESPONSABLE INSCRIPTO"_s;
    OpcionesSistema.lugarespago = u"Casa central y sucursales"_s;
    OpcionesSistema.horarioatencion = {};
    const ConsultaCuotas credito7 = Vigentes(7);
    ImprimirCupones(credito7);
    SinErrores();
    const report::Document& d = Documento();
    // The four coupons of credit 7 fit on one page.
    EXPECT_EQ(d.pageCount(), 1);
    // QStringList(4, x) is four copies of x, one for each coupon.
    EXPECT_EQ(d.texts(u"LabelCuit"_s), QStringList(4, OpcionesSistema.cuit));
    EXPECT_EQ(d.texts(u"LabelIngresosBrutos"_s), QStringList(4, OpcionesSistema.ingresosbrutos));
    EXPECT_EQ(d.texts(u"LabelIva"_s), QStringList(4, OpcionesSistema.iva));
    EXPECT_EQ(d.texts(u"LabelLugaresPago"_s), QStringList(4, OpcionesSistema.lugarespago));
    // Joining the texts accepts both a label left out and four labels printed empty.
    EXPECT_TRUE(d.texts(u"LabelHorarioAtencion"_s).join(QString()).isEmpty());
    // Three labels for four coupons: the collected one, the two overdue ones, and none for the
    // installment still pending.
    EXPECT_EQ(d.texts(u"LabelImporte"_s), (QStringList{u"Imp.Cobrado $:"_s, u"Imp.Actualizado:"_s, u"Imp.Actualizado:"_s}));

    g.s.documentos.clear();
    // There are rows to print this time, so with the model off the call ends with neither a box
    // nor a document.
    OpcionesSistema.modelofactura1 = false;
    ImprimirCupones(credito7);
    EXPECT_TRUE(g.s.cajas.isEmpty());
    EXPECT_TRUE(g.s.documentos.empty());
}

TEST_F(ImpresionesConsultaTest, ElBotonDeCuotasSeApagaMientrasImprimeYVuelveAEncenderse)
{
    const ConsultaCuotas filtro = Vigentes();
    // Both callbacks write to this one list, so it shows the order of the calls as well as which
    // ones happened.
    QStringList pasos;
    auto boton = [&](bool encendido) { pasos << (encendido ? u"encendido"_s : u"apagado"_s); };
    auto imprimir = [&](const ConsultaCuotas&) { pasos << u"imprime"_s; };

    ImpresionDeCuotas(false, true, 4, boton, imprimir, filtro);
    EXPECT_TRUE(pasos.isEmpty());  // the coupon-number check refused: nothing at all

    ImpresionDeCuotas(true, true, 4, boton, imprimir, filtro);
    EXPECT_EQ(pasos, (QStringList{u"apagado"_s, u"imprime"_s, u"encendido"_s}));

    pasos.clear();
    // Without a selected credit nothing is printed, yet the button must still come back on.
    ImpresionDeCuotas(true, false, 4, boton, imprimir, filtro);
    EXPECT_EQ(pasos, (QStringList{u"apagado"_s, u"encendido"_s}));
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{u"No hay creditos seleccionados"_s});

    pasos.clear();
    // The error must reach the caller, and the button must be on again by then, or it would stay
    // off after a failed print.
    EXPECT_THROW(ImpresionDeCuotas(true, true, 4, boton, [](const ConsultaCuotas&) { throw std::runtime_error("x"); },
                                   filtro),
                 std::runtime_error);
    EXPECT_EQ(pasos, (QStringList{u"apagado"_s, u"encendido"_s}));
}
