/*
 * Exercises the collection of installments against a test database, from the list shown to the
 * operator to the rows left in the file. The list is loaded for a client and a date, ticked rows
 * feed a running selection, the entries pass through ComprobarCobro, and GrabarCobro writes the
 * installments, the collection lines and the receipt counter together. Message boxes go to the
 * recorder g, which also supplies the operator's answers, so answers are queued before the call
 * that asks. Valida() gives a collection that passes, and tests alter one part of it. The fault
 * tests compare snapshots from Tablas() taken before and after, since a failed collection must
 * leave nothing behind.
 */
#include "collections/CobroCuotas.h"
#include "core/datos/Conexion.h"
#include "core/datos/Saldos.h"
#include "tests/collections/PruebaCobro.h"
#include "tests/support/DiscoConFallos.h"

using namespace Qt::Literals::StringLiterals;

namespace {
// Valida() dates its collection with this day, and ComprobarCobro refuses the day before it, so
// this constant and the pinned clock of the fixture have to agree. Moving one alone changes the
// days of interest in the expected amounts as well.
const QDate kHoy(2027, 3, 15);

// Finds a row by the text of its cells, so the keys need the padding of the screen: "000007" and
// "02", not 7 and 2. The pointer goes into the caller's list and is good only while that list
// lives; null means the installment is not listed.
const FilaCobro* Buscar(const ListaCobro& l, const char* credito, const char* cuota)
{
    for (const FilaCobro& f : l.filas)
        if (f.celdas[CobCredito] == QLatin1String(credito) && f.celdas[CobCuota] == QLatin1String(cuota)) return &f;
    return nullptr;
}

// Keeps the list's own order, as in "000007/02", so that one comparison checks which installments
// are listed and how they are sorted.
QStringList Claves(const ListaCobro& l)
{
    QStringList r;
    for (const FilaCobro& f : l.filas) r << f.celdas[CobCredito] + u'/' + f.celdas[CobCuota];
    return r;
}

// Builds a row that is already ticked, so a test that wants an unticked one must clear the flag.
// Balance and interest are taken as given, not computed, which lets tests pass combinations the
// list would not produce.
CuotaACobrar Fila(const char* credito, const char* cuota, const char* saldo, const char* mora, int comprobante)
{
    CuotaACobrar c;
    c.tildada = true;
    c.credito = QString::fromLatin1(credito);
    c.cuota = QString::fromLatin1(cuota);
    c.saldo = QString::fromLatin1(saldo);
    c.mora = QString::fromLatin1(mora);
    // Padded with zeros to nine digits, as the list shows it: 702 becomes "000000702".
    c.comprobante = QStringLiteral("%1").arg(comprobante, 9, 10, QLatin1Char('0'));
    return c;
}

// A collection of installment 2 of credit 7 that passes every check.
EntradasCobro Valida()
{
    EntradasCobro e;
    e.cliente = u"PEREZ JUAN"_s;
    e.idcliente = 1;
    // The balance of 1136.30 already includes the 36.30 of interest, which leaves 1100.00 for the
    // installment itself. The amount to collect below has to equal the sum of the ticked balances.
    e.cuotas = {Fila("000007", "02", "1136.30", "36.30", 702)};
    e.fecha = kHoy;
    e.importeACobrar = u"1136.30"_s;
    e.numRecibo = u"0000041"_s;
    e.importeRecibido = u"1200"_s;
    e.observaciones = u"PAGO EN CAJA"_s;
    return e;
}
}

class CobroCuotas : public PruebaCobro {};

TEST_F(CobroCuotas, CadaCuotaConSuSaldoYSuMoraALaFecha)
{
    // Client 1, with collected rows included. With false in the second place installment 7/01
    // would be left out.
    const ListaCobro l = CargarListaCuotasCobro(1, true, kHoy);
    ASSERT_TRUE(g.s.cajas.isEmpty());
    // Finished, blocked, refinanced and wildcard installments are not listed; credits, then numbers.
    EXPECT_EQ(Claves(l), (QStringList{"000007/01", "000007/02", "000007/03", "000007/04", "000007/05", "000008/01"}));
    struct Caso {
        const char *credito, *cuota, *estado;
        ColorCuota color;
        const char *saldo, *mora, *parcial, *moraCobrada;
    };
    // Interest runs at 0.1 % a day. Installment 7/02 gives 1100.00 x 0.001 x 33 = 36.30, and 7/03
    // gives 600.00 x 0.001 x 9 = 5.40, less 2.00 already collected = 3.40. The partial column adds
    // both kinds of payment: 400.00 on account and 2.00 of interest make the 402.00 of 7/03.
    const Caso casos[] = {
        {"000007", "01", "Cobrada", ColorCuota::Verde, "0.00", "0.00", "0.00", "0.00"},
        // 33 days on the second amount, from the first due date.
        {"000007", "02", "Vencida", ColorCuota::Rojo, "1136.30", "36.30", "0.00", "0.00"},
        // 600.00 left after the partial payment, 9 days from the interest start, less 2.00 collected.
        {"000007", "03", "Vencida *", ColorCuota::Rojo, "603.40", "3.40", "402.00", "2.00"},
        {"000007", "04", "Vence hoy", ColorCuota::Azul, "1000.00", "0.00", "0.00", "0.00"},
        {"000007", "05", "Pendiente", ColorCuota::Azul, "1000.00", "0.00", "0.00", "0.00"},
        // 14.00 computed, 20.00 already collected: nothing more is owed, the earlier interest is not charged again.
        {"000008", "01", "Vencida", ColorCuota::Rojo, "1000.00", "0.00", "20.00", "20.00"},
    };
    for (const Caso& c : casos) {
        const FilaCobro* f = Buscar(l, c.credito, c.cuota);
        // Buscar returns null for an installment that is not listed, so this has to stop the test
        // before the pointer is used.
        ASSERT_TRUE(f) << c.credito << "/" << c.cuota;
        const QString id = QString::fromLatin1(c.credito) + u'/' + QString::fromLatin1(c.cuota);
        EXPECT_EQ(f->celdas[CobEstado], QString::fromUtf8(c.estado)) << id.toStdString();
        EXPECT_EQ(f->color, c.color) << id.toStdString();
        EXPECT_EQ(f->celdas[CobSaldo], QString::fromLatin1(c.saldo)) << id.toStdString();
        EXPECT_EQ(f->celdas[CobMora], QString::fromLatin1(c.mora)) << id.toStdString();
        EXPECT_EQ(f->celdas[CobParcial], QString::fromLatin1(c.parcial)) << id.toStdString();
        EXPECT_EQ(f->celdas[CobMoraCobrada], QString::fromLatin1(c.moraCobrada)) << id.toStdString();
        // Collected rows are left out of the comparison with the routines; the table above already
        // fixes their balance and interest at 0.00.
        if (f->color != ColorCuota::Verde) {
            // The screen and the shared balance routines agree on what is owed.
            const std::int32_t credito = f->celdas[CobCredito].toInt(), cuota = f->celdas[CobCuota].toInt();
            EXPECT_EQ(f->celdas[CobSaldo], ObtenerSaldoCuota(credito, cuota, kHoy).texto()) << id.toStdString();
            EXPECT_EQ(f->celdas[CobMora], ObtenerMoraCuota(credito, cuota, kHoy).texto()) << id.toStdString();
        }
    }
    // This row has partial payments but is not collected as a whole: it carries the date of its
    // last interest payment while its own collection date stays empty. Installment 7/01 below
    // shows the opposite case, with date and amount filled in.
    const FilaCobro* q3 = Buscar(l, "000007", "03");
    EXPECT_EQ(q3->celdas[CobFechaCobroMora], u"06/03/2027"_s);
    EXPECT_EQ(q3->celdas[CobComprobante], u"000000703"_s);
    EXPECT_EQ(q3->celdas[CobFechaVto1], u"05/03/2027"_s);
    EXPECT_EQ(q3->celdas[CobImporteVto1], u"1000.00"_s);
    EXPECT_EQ(q3->celdas[CobCapital], u"800.00"_s);
    EXPECT_TRUE(q3->celdas[CobFechaCobro].isEmpty());
    EXPECT_EQ(Buscar(l, "000007", "01")->celdas[CobFechaCobro], u"10/01/2027"_s);
    EXPECT_EQ(Buscar(l, "000007", "01")->celdas[CobImporteCobrado], u"1000.00"_s);
    // The sum of the balances still owed: 1136.30 + 603.40 + 1000.00 + 1000.00 + 1000.00. The
    // collected row adds 0.00.
    EXPECT_EQ(l.importeTotal, u"4739.70"_s);
}

TEST_F(CobroCuotas, LosImportesSiguenLaFechaElegidaYElEstadoSigueHoy)
{
    // Ten days after installment 5's due date: overdue and red, yet still "Pendiente" by today.
    const ListaCobro l = CargarListaCuotasCobro(1, false, QDate(2027, 4, 20));
    EXPECT_FALSE(Buscar(l, "000007", "01")) << "collected rows stay out when not asked for";
    const FilaCobro* q5 = Buscar(l, "000007", "05");
    ASSERT_TRUE(q5);
    EXPECT_EQ(q5->celdas[CobEstado], u"Pendiente"_s);
    EXPECT_EQ(q5->color, ColorCuota::Rojo);
    // Ten days at 0.1 % on 1000.00 add 10.00. Colour and amounts are worked out for the chosen
    // date, and only the status text looks at today.
    EXPECT_EQ(q5->celdas[CobSaldo], u"1010.00"_s);

    // With late interest switched off the installment keeps its red colour and its second amount
    // of 1100.00; only the 36.30 disappears.
    OpcionesSistema.aplicarmora = false;
    const ListaCobro sinMora = CargarListaCuotasCobro(1, false, kHoy);
    const FilaCobro* q2 = Buscar(sinMora, "000007", "02");
    EXPECT_EQ(q2->color, ColorCuota::Rojo);
    EXPECT_EQ(q2->celdas[CobSaldo], u"1100.00"_s);
    EXPECT_EQ(q2->celdas[CobMora], u"0.00"_s);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(CobroCuotas, UnaConsultaQueFallaNoDejaFilas)
{
    // Without an open database the queries fail. The global is put back before the first check,
    // because an ASSERT that fails leaves the function at once and the fixture would be torn down
    // with a null database.
    dao::Database* abierta = BaseDatos;
    BaseDatos = nullptr;
    const ListaCobro l = CargarListaCuotasCobro(1, true, kHoy);
    BaseDatos = abierta;
    EXPECT_TRUE(l.filas.empty());
    // The total has no value at all, not 0.00, so the caller can tell a failed load from a client
    // who owes nothing.
    EXPECT_FALSE(l.importeTotal.has_value());
    // Two errors are expected from a single load, one from each level that reports the failure, in
    // this order.
    ASSERT_EQ(g.s.errores().size(), 2);
    EXPECT_TRUE(g.s.errores()[0].contains(u"Error cargando el registro de cuotas"_s));
    EXPECT_TRUE(g.s.errores()[1].contains(u"Error cargando cuotas de creditos"_s));
}

TEST(EstadoCuotaCobro, GanaLaUltimaPruebaQueSeCumple)
{
    // The due date decides first: later than today is pending, the same day is due today, earlier
    // is overdue. A collection date then overrides all three, so an installment due on 20/03 and
    // collected on 01/03 reads "Cobrada". The asterisk for partial payments is added to whichever
    // status won.
    const struct {
        QDate vencimiento, cobro;
        bool parciales;
        const char* estado;
    } casos[] = {
        {QDate(2027, 3, 20), {}, false, "Pendiente"},  {QDate(2027, 3, 15), {}, false, "Vence hoy"},
        {QDate(2027, 3, 14), {}, false, "Vencida"},    {QDate(2027, 3, 14), {}, true, "Vencida *"},
        {QDate(2027, 3, 20), QDate(2027, 3, 1), false, "Cobrada"},
        {QDate(2027, 3, 20), QDate(2027, 3, 1), true, "Cobrada *"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(EstadoCuotaCobro(c.vencimiento, c.cobro, c.parciales, kHoy), QString::fromLatin1(c.estado))
            << c.estado;
}

TEST(TildarCuota, SoloLasCuotasSinCobrarSumanYRestan)
{
    // One selection goes through all the steps, so each expected value depends on the earlier
    // ones: 1136.30, then + 603.40 = 1739.70, then - 1136.30 = 603.40. Reordering or removing a
    // step changes those after it.
    Seleccion s;
    const struct {
        const char *fechaCobro, *saldo;
        bool tildada;
        const char *cuotas, *importe;
    } pasos[] = {
        {"", "1136.30", true, "1", "1136.30"},
        {"10/01/2027", "0.00", true, "1", "1136.30"},  // a collected row changes nothing
        {"", "603.40", true, "2", "1739.70"},
        {"10/01/2027", "0.00", false, "2", "1739.70"},
        {"", "1136.30", false, "1", "603.40"},
    };
    for (const auto& p : pasos) {
        TildarCuota(s, QString::fromLatin1(p.fechaCobro), QString::fromLatin1(p.saldo), p.tildada);
        EXPECT_EQ(s.cuotas, QString::fromLatin1(p.cuotas)) << p.saldo << " " << p.tildada;
        EXPECT_EQ(s.importe, QString::fromLatin1(p.importe)) << p.saldo << " " << p.tildada;
    }
    // A balance that is not a number raises an exception instead of being counted as zero, which
    // would leave a ticked installment outside the total.
    EXPECT_THROW(TildarCuota(s, QString(), u"abc"_s, true), std::exception);
}

TEST(ActualizarVuelto, ElVueltoYElTipoDeCobro)
{
    // A computed change has two decimals, as in 2000 - 1739.70 = 260.30, while "0" without a
    // message means that nothing could be computed: an empty, zero or non-numeric amount on either
    // side. Too little money gives "0.00" and the partial message, so the change never goes
    // negative in these cases.
    const struct {
        const char *subtotal, *recibido, *vuelto, *mensaje;
    } casos[] = {
        {"1739.70", "2000", "260.30", "COBRO TOTAL"},  {"1739.70", "1739.70", "0.00", "COBRO TOTAL"},
        {"1739.70", "1000", "0.00", "COBRO PARCIAL"},  {"1739.70", "", "0", nullptr},
        {"1739.70", "abc", "0", nullptr},              {"1739.70", "0", "0", nullptr},
        {"1739.70", "12,5", "0", nullptr},             {"0", "100", "0", nullptr},
        {"", "100", "0", nullptr},
    };
    for (const auto& c : casos) {
        const Vuelto v = ActualizarVuelto(QString::fromLatin1(c.subtotal), QString::fromLatin1(c.recibido));
        EXPECT_EQ(v.vuelto, QString::fromLatin1(c.vuelto)) << c.subtotal << " " << c.recibido;
        EXPECT_EQ(v.mensaje.has_value(), c.mensaje != nullptr) << c.subtotal << " " << c.recibido;
        if (c.mensaje && v.mensaje) {
            EXPECT_EQ(*v.mensaje, QString::fromLatin1(c.mensaje));
        }
    }
}

TEST_F(CobroCuotas, LaPropuestaDeReciboNuncaEsUnNumeroUsado)
{
    // The counter holds the next number to offer, not the last one used, and the proposal is
    // padded to seven digits.
    EXPECT_EQ(PropuestaRecibo(), u"0000041"_s);
    // Numbers typed by hand above the counter are skipped.
    InsertarIngreso(7, 5, kHoy, "10", true, 41);
    InsertarIngreso(7, 5, kHoy, "10", true, 42);
    InsertarIngreso(7, 5, kHoy, "10", true, 44);
    // The search goes up from the counter to the first free number: 41 and 42 are taken, so 43 is
    // offered although 44 is in use as well.
    EXPECT_EQ(PropuestaRecibo(), u"0000043"_s);
    base.ejecutar("UPDATE configuracion SET ultimonumrecibo = NULL");
    // A Null counter gives zero, which ComprobarCobro refuses when receipts are on, so the
    // operator has to type a number.
    EXPECT_EQ(PropuestaRecibo(), u"0000000"_s);
    OpcionesSistema.aplicarrecibo = false;
    EXPECT_EQ(PropuestaRecibo(), u"0"_s);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(CobroCuotas, LasComprobacionesEnSuOrden)
{
    // The checks may only read: this snapshot is compared at the end, after the refused and the
    // accepted entries alike.
    const QStringList antes = Tablas();
    struct Caso {
        const char* nombre;
        // A plain function pointer, which works because the lambdas below capture nothing. Each
        // one alters a single field of a fresh Valida(), so the message can only come from the
        // check on that field.
        void (*cambio)(EntradasCobro&);
        const char* mensaje;
        FocoCobro foco;
    };
    const char* cliente = "Debe seleccionar al cliente que le cobraremos cuotas";
    const char* sinCobrar = "Debe seleccionar cuotas sin cobrar";
    // The focus tells the screen which box to go to; SinCambio goes with problems of the client or
    // the selection, which no box on its own can correct. Two amounts sit right at a limit:
    // "1.500" would parse as one and a half and is refused for its form, and 1136.29 is one cent
    // short of the 1136.30 selected.
    const Caso casos[] = {
        {"sin cliente", [](EntradasCobro& e) { e.cliente = u"  "_s; }, cliente, FocoCobro::SinCambio},
        {"la indicacion", [](EntradasCobro& e) { e.cliente = IndicacionCliente(); }, cliente, FocoCobro::SinCambio},
        {"nada tildado", [](EntradasCobro& e) { e.cuotas[0].tildada = false; }, "Debe seleccionar cuotas para cobrar",
         FocoCobro::SinCambio},
        {"ayer", [](EntradasCobro& e) { e.fecha = e.fecha.addDays(-1); },
         "Verifique la fecha de cobro...(la fecha debe ser la actual)", FocoCobro::Fecha},
        {"importe vacio", [](EntradasCobro& e) { e.importeACobrar = u" "_s; }, sinCobrar, FocoCobro::SinCambio},
        {"importe no numerico", [](EntradasCobro& e) { e.importeACobrar = u"abc"_s; }, sinCobrar, FocoCobro::SinCambio},
        {"importe cero", [](EntradasCobro& e) { e.importeACobrar = u"0.00"_s; }, sinCobrar, FocoCobro::SinCambio},
        {"recibo vacio", [](EntradasCobro& e) { e.numRecibo = u" "_s; }, "Debe ingresar el numero de recibo",
         FocoCobro::NumRecibo},
        {"recibo con decimales", [](EntradasCobro& e) { e.numRecibo = u"12.5"_s; },
         "El numero de recibo debe ser numerico", FocoCobro::NumRecibo},
        {"recibo con letras", [](EntradasCobro& e) { e.numRecibo = u"12A"_s; }, "El numero de recibo debe ser numerico",
         FocoCobro::NumRecibo},
        {"recibo negativo", [](EntradasCobro& e) { e.numRecibo = u"-3"_s; }, "El numero de recibo debe ser numerico",
         FocoCobro::NumRecibo},
        {"recibo cero", [](EntradasCobro& e) { e.numRecibo = u"0000000"_s; },
         "El numero de recibo debe ser mayor a cero", FocoCobro::NumRecibo},
        {"recibo de otro cliente", [](EntradasCobro& e) { e.numRecibo = u"50"_s; },
         "El numero de recibo ya fue usado en cobros de otro cliente: ingrese otro numero", FocoCobro::NumRecibo},
        {"recibido vacio", [](EntradasCobro& e) { e.importeRecibido = QString(); },
         "Debe ingresar el importe entregado por el cliente", FocoCobro::ImporteRecibido},
        {"recibido no numerico", [](EntradasCobro& e) { e.importeRecibido = u"12,50"_s; },
         "El importe entregado por el cliente debe ser numerico", FocoCobro::ImporteRecibido},
        {"recibido con punto de miles", [](EntradasCobro& e) { e.importeRecibido = u"1.500"_s; },
         "El importe entregado por el cliente debe escribirse con punto decimal y sin separador de miles (ejemplo: "
         "1500.50)",
         FocoCobro::ImporteRecibido},
        {"recibido cero", [](EntradasCobro& e) { e.importeRecibido = u"0"_s; },
         "El importe entregado por el cliente debe ser mayor a cero", FocoCobro::ImporteRecibido},
        {"recibido menor que lo seleccionado", [](EntradasCobro& e) { e.importeRecibido = u"1136.29"_s; },
         "El importe entregado por el cliente es menor que el importe seleccionado: no se registran cobros parciales",
         FocoCobro::ImporteRecibido},
    };
    for (const Caso& c : casos) {
        g.s.cajas.clear();
        EntradasCobro e = Valida();
        c.cambio(e);
        EXPECT_EQ(ComprobarCobro(e), std::optional<FocoCobro>(c.foco)) << c.nombre;
        // Exactly one box for each refusal: the checks stop at the first that fails and do not
        // pile up messages.
        ASSERT_EQ(g.s.cajas.size(), 1) << c.nombre;
        EXPECT_EQ(g.s.cajas[0].tipo, CajaGrabada::Alerta) << c.nombre;
        EXPECT_EQ(g.s.cajas[0].texto, QString::fromUtf8(c.mensaje)) << c.nombre;
    }
    g.s.cajas.clear();
    EXPECT_EQ(ComprobarCobro(Valida()), std::nullopt);
    EXPECT_TRUE(g.s.cajas.isEmpty());
    // Receiving exactly the amount selected is enough; the comparison refuses only less.
    EntradasCobro exacto = Valida();
    exacto.importeRecibido = u"1136.30"_s;
    EXPECT_EQ(ComprobarCobro(exacto), std::nullopt);
    // Without receipts the number is not looked at.
    OpcionesSistema.aplicarrecibo = false;
    // "12.5" was refused above as a receipt number. Here it passes because receipts are switched
    // off.
    EntradasCobro sinRecibo = Valida();
    sinRecibo.numRecibo = u"12.5"_s;
    EXPECT_EQ(ComprobarCobro(sinRecibo), std::nullopt);
    EXPECT_TRUE(g.s.cajas.isEmpty());
    EXPECT_EQ(Tablas(), antes);
}

TEST_F(CobroCuotas, UnReciboDelMismoClienteSePregunta)
{
    EntradasCobro e = Valida();
    // Number 7 already belongs to a collection of this same client, so it leads to a question;
    // number 50, of another client, is refused outright in the test before.
    e.numRecibo = u"0000007"_s;
    // An amount received in the local form is refused before the question.
    e.importeRecibido = u"1.200"_s;
    EXPECT_EQ(ComprobarCobro(e), std::optional<FocoCobro>(FocoCobro::ImporteRecibido));
    EXPECT_TRUE(g.s.textos(CajaGrabada::Pregunta).isEmpty());
    g.s.cajas.clear();
    e.importeRecibido = u"1200"_s;
    g.s.responder(false);
    // Answering no sends the operator back to the number box, the same result as a refused number,
    // but without any further message.
    EXPECT_EQ(ComprobarCobro(e), std::optional<FocoCobro>(FocoCobro::NumRecibo));
    g.s.responder(true);
    EXPECT_EQ(ComprobarCobro(e), std::nullopt);
    ASSERT_EQ(g.s.cajas.size(), 2);
    for (const CajaGrabada& c : g.s.cajas) {
        EXPECT_EQ(c.tipo, CajaGrabada::Pregunta);
        EXPECT_EQ(c.texto, u"El numero de recibo ya existe en la base de datos...¿Lo registra igual?"_s);
    }
}

TEST_F(CobroCuotas, SiNoSePuedeSaberSiElReciboExisteNoSeCobra)
{
    // The lookup of the receipt fails here because there is no database. The failure counts as a
    // refusal, since taking it as "not used" could let a number be recorded twice.
    dao::Database* abierta = BaseDatos;
    BaseDatos = nullptr;
    const auto foco = ComprobarCobro(Valida());
    BaseDatos = abierta;
    EXPECT_EQ(foco, std::optional<FocoCobro>(FocoCobro::NumRecibo));
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores()[0].contains(u"Error en funcion ExisteRecibo"_s));
    EXPECT_TRUE(g.s.textos(CajaGrabada::Pregunta).isEmpty());
}

TEST_F(CobroCuotas, ElCobroPartidoEnCuotaYMora)
{
    EntradasCobro e = Valida();
    // Of the 1200.00 due, 200.00 are interest, so the collection is split into a line of 1000.00
    // and another of 200.00, while the installment itself records the full 1200.00.
    e.cuotas = {Fila("000007", "02", "1200.00", "200.00", 702)};
    e.importeACobrar = u"1200.00"_s;
    e.importeRecibido = u"1200.00"_s;
    // Answers are used in the order they are queued: first the confirmation, then the offer to
    // print the receipt.
    g.s.responder(true);   // confirm
    g.s.responder(false);  // no receipt now
    EXPECT_EQ(GrabarCobro(e), ResultadoCobro::Cobrado);
    EXPECT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();
    auto cuota = base.consultar(u"SELECT fechacobro, importecobrado FROM cuotas WHERE idcredito = 7 AND numcuota = 2"_s);
    EXPECT_EQ(cuota->Fields(u"fechacobro"_s).toDate(), kHoy);
    EXPECT_EQ(cuota->Fields(u"importecobrado"_s).toCurrency(), Pesos("1200"));
    // The leading bar keeps only collection lines: an installment row starts directly with "7|2|"
    // and does not match. Amounts are in ten-thousandths, so 10000000 is 1000.00. The field after
    // receipt number 41 is 1 for the installment part and 0 for the interest.
    QStringList nuevos = Tablas().filter(u"|7|2|"_s);
    EXPECT_EQ(nuevos, (QStringList{u"6|7|2|2027-03-15|10000000|41|1||PAGO EN CAJA"_s,
                                   u"7|7|2|2027-03-15|2000000|41|0||PAGO EN CAJA"_s}));
    auto cobrador = base.consultar(u"SELECT count(*) AS n FROM ingresos WHERE idingreso >= 6 AND cobrador = ''"_s);
    EXPECT_EQ(cobrador->Fields(0).toLong(), 2) << "the collector text is empty, not Null";
    EXPECT_EQ(Contador(), 42);
    EXPECT_EQ(g.s.textos(CajaGrabada::Pregunta), (QStringList{u"¿Confirma el cobro de las cuotas seleccionadas?"_s,
                                                              u"¿Desea imprimir el recibo?"_s}));
    EXPECT_EQ(g.s.textos(CajaGrabada::Exito), QStringList{u"El cobro fue realizado exitosamente !!!"_s});
}

TEST_F(CobroCuotas, CadaCuotaTildadaSeCobraEntera)
{
    EntradasCobro e = Valida();
    e.cuotas = {
        Fila("000007", "02", "1136.30", "36.30", 702),  // installment part and late interest
        Fila("000007", "03", "150.00", "200.00", 703),  // interest above the amount due: interest only
        Fila("000007", "04", "1000.00", "0.00", 704),   // no interest
        Fila("000007", "05", "0.00", "0.00", 705),      // nothing left: collected without a line
    };
    e.cuotas.push_back(Fila("000007", "01", "0.00", "0.00", 701));
    e.cuotas.back().tildada = false;  // not ticked: untouched even if it could be collected
    // The sum of the ticked balances: 1136.30 + 150.00 + 1000.00 + 0.00.
    e.importeACobrar = u"2286.30"_s;
    e.importeRecibido = u"2300"_s;
    g.s.responder(true);
    g.s.responder(false);
    ASSERT_EQ(GrabarCobro(e), ResultadoCobro::Cobrado);
    const QStringList t = Tablas();
    for (const char* fila : {"7|2|2027-03-15|11363000", "7|3|2027-03-15|1500000", "7|4|2027-03-15|10000000",
                             "7|5|2027-03-15|0", "7|1|2027-01-10|10000000"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(fila))) << fila;
    // In list order, one fresh id each.
    QStringList lineas;
    for (const QString& f : t)
        if (f.section(u'|', 5, 5) == u"41"_s) lineas << f.section(u'|', 0, 6);
    EXPECT_EQ(lineas, (QStringList{u"6|7|2|2027-03-15|11000000|41|1"_s, u"7|7|2|2027-03-15|363000|41|0"_s,
                                   u"8|7|3|2027-03-15|2000000|41|0"_s, u"9|7|4|2027-03-15|10000000|41|1"_s}));
    EXPECT_EQ(Contador(), 42);
}

TEST_F(CobroCuotas, SinNadaCobrableNoSeGrabaNada)
{
    const QStringList antes = Tablas();
    EntradasCobro e = Valida();
    // The rows come ticked and with balances, as a list loaded earlier might still show them.
    // Recording looks at the state of each installment and credit again and passes over these
    // without raising an error.
    e.cuotas = {Fila("000007", "01", "0.00", "0.00", 701),   // already collected
                Fila("000009", "01", "1000.00", "0.00", 901),  // finished credit
                Fila("000010", "01", "1000.00", "0.00", 1001), // blocked credit
                Fila("000007", "06", "1000.00", "0.00", 706),  // refinanced
                Fila("000007", "07", "1000.00", "0.00", 707),  // wildcard
                Fila("000099", "01", "1000.00", "0.00", 9901)}; // no such credit
    g.s.responder(true);
    // Nothing collected is a result of its own, told by an alert; it is neither a failure nor a
    // cancellation.
    EXPECT_EQ(GrabarCobro(e), ResultadoCobro::NadaCobrado);
    EXPECT_EQ(Tablas(), antes);
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta),
              QStringList{u"No hubo cobros...revise si las cuotas ya estan cobradas o no tienen valicez"_s});
    EXPECT_TRUE(g.s.errores().isEmpty());
}

TEST_F(CobroCuotas, SinRecibosElNumeroEsCeroYNoSeOfreceImprimir)
{
    OpcionesSistema.aplicarrecibo = false;
    EntradasCobro e = Valida();
    e.numRecibo = u"0"_s;
    g.s.responder(true);
    ASSERT_EQ(GrabarCobro(e), ResultadoCobro::Cobrado);
    // Both lines, installment and interest, are stored with receipt number 0, and the counter
    // stays at 41 because no number was used up.
    EXPECT_EQ(base.consultar(u"SELECT count(*) FROM ingresos WHERE numrecibo = 0"_s)->Fields(0).toLong(), 2);
    EXPECT_EQ(Contador(), 41);
    EXPECT_EQ(g.s.textos(CajaGrabada::Pregunta), QStringList{u"¿Confirma el cobro de las cuotas seleccionadas?"_s});
}

TEST_F(CobroCuotas, SiElOperadorNoConfirmaNoSeGraba)
{
    const QStringList antes = Tablas();
    g.s.responder(false);
    // Declining is silent after the question: no write is attempted, and the caller can tell it
    // apart from Fallo and NadaCobrado.
    EXPECT_EQ(GrabarCobro(Valida()), ResultadoCobro::Cancelado);
    EXPECT_EQ(Tablas(), antes);
}

// Installment 2 is written first; the fault comes with installment 4, and nothing of the collection stays.
TEST_F(CobroCuotas, UnFalloDentroDeLaGrabacionDejaTodoComoEstaba)
{
    // The faults strike at different moments: while checking an installment or its credit, while
    // writing the installment or its line, and at the receipt counter after the rows. RAISE(ABORT)
    // makes the statement fail, while RAISE(IGNORE) lets it succeed with no row changed, so that
    // case is noticed only by looking at the number of rows affected.
    const struct {
        const char* nombre;
        const char* dano;
        const char* origen;
    } casos[] = {
        {"FacturaCobrada falla", "UPDATE cuotas SET fechacobro = 'xx' WHERE numfactura = 704",
         "Error en funcion FacturaCobrada"},
        {"CreditoBloqueado1 falla", "UPDATE creditos SET fechabloqueo = 'xx' WHERE idcredito = 8",
         "Error en funcion CreditoBloqueado1"},
        {"la escritura de la cuota falla",
         "CREATE TEMP TRIGGER falla BEFORE UPDATE ON cuotas WHEN new.idcredito = 8"
         " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END",
         "Error registrando cobro de cuotas simultaneas"},
        // The row is read on screen but the write reaches no row (changed or gone meanwhile).
        {"la escritura de la cuota no cambia ninguna fila",
         "CREATE TEMP TRIGGER falla BEFORE UPDATE ON cuotas WHEN new.idcredito = 8"
         " BEGIN SELECT RAISE(IGNORE); END",
         "Error registrando cobro de cuotas simultaneas"},
        {"una linea de cobro no se escribe",
         "CREATE TEMP TRIGGER falla BEFORE INSERT ON ingresos WHEN new.idcredito = 8"
         " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END",
         "Error registrando cobro de cuotas simultaneas"},
        {"el contador de recibos no avanza",
         "CREATE TEMP TRIGGER falla BEFORE UPDATE ON configuracion BEGIN SELECT RAISE(ABORT, 'disco lleno'); END",
         "Error registrando cobro de cuotas simultaneas"},
    };
    for (const auto& c : casos) {
        Danar(QString::fromLatin1(c.dano));
        // Taken after the damage, so that the damage itself does not show up as a difference.
        const QStringList antes = Tablas();
        g.s.cajas.clear();
        EntradasCobro e = Valida();
        // Credit 8 goes last on purpose: when its triggers fire, two installments of credit 7 have
        // already been written and must be undone.
        e.cuotas = {Fila("000007", "02", "1136.30", "36.30", 702), Fila("000007", "04", "1000.00", "0.00", 704),
                    Fila("000008", "01", "1000.00", "0.00", 801)};
        g.s.responder(true);
        EXPECT_EQ(GrabarCobro(e), ResultadoCobro::Fallo) << c.nombre;
        EXPECT_EQ(Tablas(), antes) << c.nombre;
        ASSERT_EQ(g.s.errores().size(), 1) << c.nombre;
        EXPECT_TRUE(g.s.errores()[0].contains(QString::fromLatin1(c.origen))) << c.nombre;
        EXPECT_TRUE(g.s.textos(CajaGrabada::Exito).isEmpty()) << c.nombre;
        // A transaction left open would swallow the next collection and hold back its changes.
        EXPECT_FALSE(EspacioTrabajo->InTransaction()) << c.nombre;
        // Both clean-up steps run after every case, whichever damage it used, so that the next one
        // starts from healthy data. The trigger is temporary and lives in the connection, hence
        // the temp prefix.
        base.ejecutar(u"DROP TRIGGER IF EXISTS temp.falla"_s);
        Danar(u"UPDATE cuotas SET fechacobro = NULL WHERE numfactura = 704;"
              u"UPDATE creditos SET fechabloqueo = NULL WHERE idcredito = 8"_s);
    }
}

// Bases are constructed in the order written and destroyed in reverse, so the faulty disk is in
// place before the collection fixture and outlives it. Swapping them would break that order.
class CobroConDisco : public ConDiscoConFallos, public PruebaCobro {};

// Whichever sync of the collection the disk fails, the operator is told what the file holds: told
// "collected" only when it is there (and so never records it twice), told nothing was recorded only
// when nothing is.
TEST_F(CobroConDisco, ElCobroQueInformaEsElQueQuedaEnElArchivo)
{
    const QStringList antes = Tablas();
    bool completa = false;
    int noGrabados = 0;
    // Each round fails one sync later than the round before, until a collection is reported as
    // done. A failed round leaves the file as it was, so the same snapshot and receipt number 41
    // serve for the next. The limit of 50 only keeps a faulty run from looping for ever.
    for (int n = 1; n <= 50 && !completa; ++n) {
        SCOPED_TRACE(testing::Message() << "falla la sincronizacion " << n);
        g.s.cajas.clear();
        g.s.responder(true);  // confirm; the receipt is not printed
        disco.armar(DiscoConFallos::Sincronizacion, n);
        const ResultadoCobro r = GrabarCobro(Valida());
        disco.desarmar();
        ASSERT_TRUE(r == ResultadoCobro::Cobrado || r == ResultadoCobro::Fallo);
        const bool cobrado = r == ResultadoCobro::Cobrado;
        // Opening the database again makes the checks below read what reached the file, not what
        // the old connection still believes.
        base.abrir();
        EXPECT_EQ(Tablas() != antes, cobrado);
        EXPECT_EQ(!g.s.textos(CajaGrabada::Exito).isEmpty(), cobrado);
        if (cobrado) {
            EXPECT_EQ(Contador(), 42);
            EXPECT_EQ(Tablas().filter(u"|41|"_s).size(), 2);
            completa = true;
        } else {
            ++noGrabados;
        }
    }
    EXPECT_TRUE(completa);
    // At least one fault must have prevented the recording; otherwise the disk never got in the
    // way and the loop proved nothing.
    EXPECT_GT(noGrabados, 0);
}
