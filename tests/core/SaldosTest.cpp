/*
 * Pins down the balance routines with hand-worked figures: what an installment owes, its late
 * interest, and the sums by credit and client. Most tests start from the small portfolio, add
 * credits or collection lines of their own, and compare results to the ten-thousandth. With the
 * fixture's rate, 1000 earns 1 a day, which keeps the figures easy to follow. The last tests cover
 * failures, where a routine must answer zero and leave exactly one error naming its origin.
 */
#include "core/datos/Saldos.h"
#include "core/servicios/Mensajes.h"
#include "tests/core/PruebaConBase.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {
// Must equal the day the fixture pins as today: most routines receive this date, but
// ObtenerSaldoCliente takes today from the services, and the tests compare both.
const QDate kHoy(2027, 3, 15);
}

class Saldos : public PruebaConBase {};

TEST(MoraAdeudada, CalculadaMenosCobradaNuncaNegativa)
{
    struct Caso {
        const char *calculada, *cobrada, *adeudada;
    };
    // The result is the difference, floored at zero: 8 - 3 = 5, while 8 - 9 and -5 - 0 both give
    // 0. The last case checks that a single ten-thousandth survives.
    const Caso casos[] = {
        {"8", "3", "5"}, {"8", "8", "0"}, {"8", "9", "0"}, {"-5", "0", "0"}, {"0", "0", "0"}, {"0.0002", "0.0001", "0.0001"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MoraAdeudada(Pesos(c.calculada), Pesos(c.cobrada)), Pesos(c.adeudada)) << c.calculada << " " << c.cobrada;
}

// The balance includes the late interest: installment 4 owes 1000 + 10 = 1010. Interest runs on
// the amount then due, so two days past the second date of installment 6 give 1200 x 0.001 x 2 =
// 2.4.
TEST_F(Saldos, CuotasDeLaCarteraChica)
{
    struct Caso {
        std::int32_t credito, cuota;
        QDate dia;
        const char *saldo, *mora;
    };
    const Caso casos[] = {
        {10, 1, kHoy, "0", "0"},                        // collected
        {10, 4, kHoy, "1010", "10"},                    // ten days overdue
        {10, 5, kHoy, "1000", "0"},                     // due today: no late interest yet
        {10, 6, kHoy, "1000", "0"},                     // before its first due date: the first amount
        {10, 6, QDate(2027, 4, 5), "1200", "0"},       // between the two due dates: the second amount
        {10, 6, QDate(2027, 4, 12), "1202.4", "2.4"},  // two days past the second
        {10, 2, kHoy, "1033", "33"},                    // refinanced and wildcard installments are only
        {10, 3, kHoy, "1033", "33"},                    // tested for collection when asked directly
        {99, 1, kHoy, "0", "0"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ObtenerSaldoCuota(c.credito, c.cuota, c.dia), Pesos(c.saldo)) << c.credito << "/" << c.cuota;
        EXPECT_EQ(ObtenerMoraCuota(c.credito, c.cuota, c.dia), Pesos(c.mora)) << c.credito << "/" << c.cuota;
    }
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Saldos, EjemploDeUnaCuotaDeMilPesosAlTreintaPorCiento)
{
    OpcionesSistema.tasamora = 30;
    InsertarCredito(60, 1);
    CuotaDePrueba q;
    q.credito = 60, q.numcuota = 1, q.numfactura = 6001, q.vencimiento1 = QDate(2015, 3, 10);
    InsertarCuota(q);
    struct Caso {
        QDate dia;
        const char *saldo, *mora;
    };
    // One day is 1000 x 0.30 / 365 = 0.8219 and ten days are 8.2192. Ten times the rounded daily
    // figure would be 8.2190, so rounding must come once, after multiplying by the days.
    const Caso casos[] = {
        {QDate(2015, 3, 5), "1000", "0"},
        {QDate(2015, 3, 10), "1000", "0"},
        {QDate(2015, 3, 11), "1000.8219", "0.8219"},
        {QDate(2015, 3, 20), "1008.2192", "8.2192"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ObtenerSaldoCuota(60, 1, c.dia), Pesos(c.saldo)) << c.dia.toString().toStdString();
        EXPECT_EQ(ObtenerMoraCuota(60, 1, c.dia), Pesos(c.mora)) << c.dia.toString().toStdString();
    }
}

TEST_F(Saldos, SumasPorCreditoYPorCliente)
{
    struct Caso {
        std::int32_t credito;
        const char *saldo, *mora, *saldoMora, *dias;
    };
    const Caso casos[] = {
        // Current: installments 4 (10 days late), 5 and 6; the refinanced and wildcard ones count nowhere.
        {10, "3010", "10", "1010", "10"},
        // Finished and blocked credits still owe their open installments, but carry no arrears.
        {11, "1069", "0", "0", "0"},
        {20, "2040", "0", "0", "0"},
        {30, "0", "0", "0", "0"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ObtenerSaldoCredito(c.credito, kHoy), Pesos(c.saldo)) << c.credito;
        EXPECT_EQ(ObtenerMoraCredito(c.credito, kHoy), Pesos(c.mora)) << c.credito;
        EXPECT_EQ(ObtenerSaldoMoraCredito(c.credito, kHoy), Pesos(c.saldoMora)) << c.credito;
        // Days come back as an amount too, so ten days compare equal to Pesos("10").
        EXPECT_EQ(ObtenerDiasMoraCredito(c.credito, kHoy), Pesos(c.dias)) << c.credito;
    }
    // The client's balance at today leaves finished and blocked credits out.
    EXPECT_EQ(ObtenerSaldoCliente(1), Pesos("3010"));
    // Client 2 has a blocked credit, which the client balance leaves out, so the answer is zero
    // and not an error.
    EXPECT_EQ(ObtenerSaldoCliente(2), Importe());
    g.s.fijarHoy(QDate(2027, 3, 16));
    // One day later installment 4 owes 1011, installment 5 has its first day of interest and owes
    // 1001, and installment 6 stays at 1000: 3012 in all.
    EXPECT_EQ(ObtenerSaldoCliente(1), Pesos("3012"));
    EXPECT_EQ(ObtenerTotalCobrado(10), Pesos("1000"));
    EXPECT_EQ(ObtenerTotalCobrado(20), Importe());
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Saldos, TotalCobradoSumaPartesYMoraExactamente)
{
    InsertarIngreso(10, 4, QDate(2027, 3, 1), Pesos("0.0001"), true);
    InsertarIngreso(10, 4, QDate(2027, 3, 8), Pesos("3.25"), false);
    // A line with no collected amount must add nothing instead of spoiling the sum.
    BaseDatos->Execute(u"INSERT INTO ingresos (idcredito, numcuota, fechacobro, itemcomun) VALUES (10, 4, '2027-03-09', 0)"_s);
    InsertarIngreso(11, 1, QDate(2027, 3, 8), Pesos("7"), true);  // another credit
    // The 1000 already collected in the portfolio plus 0.0001 plus 3.25. Ordinary parts and late
    // interest count alike, and the line of credit 11 stays out.
    EXPECT_EQ(ObtenerTotalCobrado(10), Pesos("1003.2501"));
}

TEST_F(Saldos, DiasDeMoraSeSumanPorCuota)
{
    InsertarCredito(72, 1);
    CuotaDePrueba q;
    q.credito = 72, q.numcuota = 1, q.numfactura = 7201, q.vencimiento1 = QDate(2027, 3, 5);
    InsertarCuota(q);
    // From 3 February to 15 March there are 40 days, which with the 10 of the first installment
    // make 50.
    q.numcuota = 2, q.numfactura = 7202, q.vencimiento1 = QDate(2027, 2, 3);
    InsertarCuota(q);
    // Over two months past due but collected, so it adds no days. The cobro date is set last
    // because q is reused and would otherwise mark the earlier installments as collected.
    q.numcuota = 3, q.numfactura = 7203, q.vencimiento1 = QDate(2027, 1, 3), q.cobro = QDate(2027, 1, 3);
    InsertarCuota(q);
    EXPECT_EQ(ObtenerDiasMoraCredito(72, kHoy), Pesos("50"));
}

TEST_F(Saldos, LaMoraCobradaSeDescuentaHastaCero)
{
    // 1,000.00 less a partial payment of 200.00, ten days late: 8.0000 of late interest.
    InsertarCredito(70, 1);
    CuotaDePrueba q;
    q.credito = 70, q.numcuota = 1, q.numfactura = 7001, q.vencimiento1 = QDate(2027, 3, 5);
    InsertarCuota(q);
    struct Caso {
        const char* parcial;
        QDate diaMora;
        const char *moraCobrada, *adeudada, *saldo;
    };
    // Interest is worked out on what remains of the amount, (1000 - 200) x 0.001 x 10 = 8, and
    // then the interest collected is taken off. With 3 collected, 5 is left and the balance is
    // 805. With 9 it stops at zero, and the extra 1 does not lower the 800 owed. An overpaid
    // installment keeps its negative balance.
    const Caso casos[] = {
        {"200", QDate(2027, 3, 8), "3", "5", "805"},
        {"200", QDate(2027, 3, 8), "8", "0", "800"},
        {"200", QDate(2027, 3, 8), "9", "0", "800"},
        {"200", QDate(2027, 3, 5), "8", "8", "808"},      // collected on the start date itself: not counted
        {"1500", QDate(2027, 3, 8), "0", "0", "-500"},    // overpaid: negative base, no late interest owed
    };
    for (const Caso& c : casos) {
        // Each case uses the same installment, so the lines of the previous case must go first or
        // they would add up.
        BaseDatos->Execute(u"DELETE FROM ingresos WHERE idcredito = 70"_s);
        // The last argument separates the two kinds of line: true is a payment of the installment
        // itself and false is late interest.
        InsertarIngreso(70, 1, QDate(2027, 3, 1), Pesos(c.parcial), true);
        InsertarIngreso(70, 1, c.diaMora, Pesos(c.moraCobrada), false);
        EXPECT_EQ(ObtenerSaldoCuota(70, 1, kHoy), Pesos(c.saldo)) << c.moraCobrada;
        EXPECT_EQ(ObtenerMoraCuota(70, 1, kHoy), Pesos(c.adeudada)) << c.moraCobrada;
        // The credit has a single installment, so the credit routines must give the same figures
        // as the installment ones.
        EXPECT_EQ(ObtenerMoraCredito(70, kHoy), Pesos(c.adeudada)) << c.moraCobrada;
        EXPECT_EQ(ObtenerSaldoMoraCredito(70, kHoy), Pesos(c.saldo)) << c.moraCobrada;
    }
}

TEST_F(Saldos, LaMoraCuentaDesdeFechaCobroMoraSiEstaFijada)
{
    InsertarCredito(71, 1);
    CuotaDePrueba q;
    q.credito = 71, q.numcuota = 1, q.numfactura = 7101, q.vencimiento1 = QDate(2027, 3, 5);
    q.inicioMora = QDate(2027, 3, 10);
    InsertarCuota(q);
    InsertarIngreso(71, 1, QDate(2027, 3, 8), Pesos("2"), false);   // before the start: not counted
    InsertarIngreso(71, 1, QDate(2027, 3, 12), Pesos("1"), false);
    // Five days from 10 March earn 5, less the 1 collected on the 12th: 1000 + 5 - 1 = 1004. Had
    // the 2 of 8 March counted, it would be 1002.
    EXPECT_EQ(ObtenerSaldoCuota(71, 1, kHoy), Pesos("1004"));
    EXPECT_EQ(ObtenerSaldoMoraCredito(71, kHoy), Pesos("1004"));
    EXPECT_EQ(ObtenerDiasMoraCredito(71, kHoy), Pesos("10"));  // days count from the second due date
}

TEST_F(Saldos, SinMoraLosSaldosSonElImporteDebido)
{
    OpcionesSistema.aplicarmora = false;
    EXPECT_EQ(ObtenerSaldoCuota(10, 4, kHoy), Pesos("1000"));
    EXPECT_EQ(ObtenerMoraCuota(10, 4, kHoy), Importe());
    EXPECT_EQ(ObtenerSaldoCredito(10, kHoy), Pesos("3000"));
    EXPECT_EQ(ObtenerMoraCredito(10, kHoy), Importe());
    EXPECT_EQ(ObtenerSaldoMoraCredito(10, kHoy), Pesos("1000"));
    // Switching late interest off removes the amounts but not the days, which are still counted.
    EXPECT_EQ(ObtenerDiasMoraCredito(10, kHoy), Pesos("10"));
}

TEST_F(Saldos, UnaLineaDeCobroSinCuotaNoPerteneceANingunaCuota)
{
    // A collection line of the credit that names no installment adds to no installment's sums, in the
    // credit and client sums exactly as in the single-installment routines.
    InsertarIngreso(10, 4, QDate(2027, 3, 1), Pesos("200"), true);
    // Raw inserts take the amount in ten-thousandths, so 50000 is 5 pesos and 70000 in the next
    // one is 7.
    BaseDatos->Execute(u"INSERT INTO ingresos (idcredito, numcuota, fechacobro, importecobrado, itemcomun)"
                        " VALUES (10, NULL, '2027-03-08', 50000, 0)"_s);
    BaseDatos->Execute(u"INSERT INTO ingresos (idcredito, numcuota, fechacobro, importecobrado, itemcomun)"
                        " VALUES (10, NULL, '2027-03-02', 70000, 1)"_s);
    // 800 remain after the payment and earn 8 in ten days. Taking the loose 5 as interest
    // collected would give 803.
    EXPECT_EQ(ObtenerSaldoCuota(10, 4, kHoy), Pesos("808"));
    EXPECT_EQ(ObtenerSaldoCredito(10, kHoy), Pesos("2808"));
    EXPECT_EQ(ObtenerMoraCredito(10, kHoy), Pesos("8"));
    EXPECT_EQ(ObtenerSaldoMoraCredito(10, kHoy), Pesos("808"));
    EXPECT_EQ(ObtenerSaldoCliente(1), Pesos("2808"));
    // The total by credit does include the loose lines: 1000 + 200 + 5 + 7 = 1212.
    EXPECT_EQ(ObtenerTotalCobrado(10), Pesos("1212"));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Saldos, UnaCuotaIlegibleAnulaLaSumaYSeInformaUnaVez)
{
    // Two installments of the same credit are damaged in different columns, so a sum meets more
    // than one bad row and must still report only once.
    BaseDatos->Execute(u"UPDATE cuotas SET importevencimiento1 = NULL WHERE idcredito = 10 AND numcuota = 5"_s);
    BaseDatos->Execute(u"UPDATE cuotas SET fechavencimiento1 = NULL WHERE idcredito = 10 AND numcuota = 4"_s);
    struct Caso {
        const char* origen;
        std::function<Importe()> llamada;
    };
    const Caso casos[] = {
        {"Error en funcion ObtenerSaldoCuota", [] { return ObtenerSaldoCuota(10, 5, kHoy); }},
        {"Error en funcion ObtenerMoraCuota", [] { return ObtenerMoraCuota(10, 4, kHoy); }},
        {"Error en funcion ObtenerSaldoCredito", [] { return ObtenerSaldoCredito(10, kHoy); }},
        {"Error en funcion ObtenerSaldoCliente", [] { return ObtenerSaldoCliente(1); }},
        {"Error en funcion ObtenerMoraCredito", [] { return ObtenerMoraCredito(10, kHoy); }},
    };
    for (const Caso& c : casos) {
        g.s.cajas.clear();
        // Built anew for each case, before the call, so hubo() answers for that call alone.
        GuardiaFallos guardia;
        EXPECT_EQ(c.llamada(), Importe()) << c.origen;
        EXPECT_TRUE(guardia.hubo()) << c.origen;
        ASSERT_EQ(g.s.errores().size(), 1) << c.origen;
        EXPECT_TRUE(g.s.errores()[0].startsWith(u"ORIGEN: "_s + QString::fromUtf8(c.origen) + u".\r"_s)) << c.origen;
    }
}

TEST_F(Saldos, UnFalloDelInteresNoDejaUnSaldoMenor)
{
    // Late interest too large for the amount type: the interest routine reports it, and the balance
    // answers 0 as a whole instead of the bare amount due.
    OpcionesSistema.tasamora = 3650000;
    InsertarCredito(73, 1);
    CuotaDePrueba q;
    q.credito = 73, q.numcuota = 1, q.numfactura = 7301, q.vencimiento1 = QDate(2027, 3, 5);
    q.importe1 = q.importe2 = Importe::desdePesos(1000000000000);
    InsertarCuota(q);
    GuardiaFallos guardia;
    EXPECT_EQ(ObtenerSaldoCuota(73, 1, kHoy), Importe());
    EXPECT_TRUE(guardia.hubo());
    ASSERT_EQ(g.s.errores().size(), 1);
    // The only report comes from the interest routine; the balance routine adds none of its own,
    // and its caller learns of the failure through the guard.
    EXPECT_TRUE(g.s.errores()[0].startsWith(u"ORIGEN: Error en funcion CalcularInteresMora.\r"_s));
}

TEST_F(Saldos, SinConexionCadaSaldoInformaSuOrigen)
{
    struct Caso {
        const char* origen;
        std::function<Importe()> llamada;
    };
    const Caso casos[] = {
        {"Error en funcion ObtenerSaldoMoraCredito", [] { return ObtenerSaldoMoraCredito(10, kHoy); }},
        {"Error en funcion ObtenerDiasMoraCredito", [] { return ObtenerDiasMoraCredito(10, kHoy); }},
        {"Error en funcion ObtenerTotalCobrado", [] { return ObtenerTotalCobrado(10); }},
        {"Error en funcion ObtenerSaldoCliente", [] { return ObtenerSaldoCliente(1); }},
    };
    for (const Caso& c : casos) {
        g.s.cajas.clear();
        // The connection is missing only during the call and is put back on return, so the next
        // case starts from the same state.
        EXPECT_EQ(SinConexion(c.llamada), Importe()) << c.origen;
        ASSERT_EQ(g.s.errores().size(), 1) << c.origen;
        EXPECT_TRUE(g.s.errores()[0].startsWith(u"ORIGEN: "_s + QString::fromUtf8(c.origen) + u".\r"_s)) << c.origen;
    }
}

// A date that is no date would compare as before every due date: the routine must say so instead of
// answering a plausible figure.
TEST_F(Saldos, UnaFechaNoValidaSeInformaEnCadaRutinaQueTomaFecha)
{
    // A default-built QDate is invalid. The lambdas hold it by reference, which is fine as they do
    // not outlive the test.
    const QDate sinFecha;
    struct Caso {
        const char* origen;
        std::function<Importe()> llamada;
    };
    const Caso casos[] = {
        {"Error en funcion ObtenerSaldoCuota", [&] { return ObtenerSaldoCuota(10, 4, sinFecha); }},
        {"Error en funcion ObtenerMoraCuota", [&] { return ObtenerMoraCuota(10, 4, sinFecha); }},
        {"Error en funcion ObtenerSaldoCredito", [&] { return ObtenerSaldoCredito(10, sinFecha); }},
        {"Error en funcion ObtenerMoraCredito", [&] { return ObtenerMoraCredito(10, sinFecha); }},
        {"Error en funcion ObtenerSaldoMoraCredito", [&] { return ObtenerSaldoMoraCredito(10, sinFecha); }},
        {"Error en funcion ObtenerDiasMoraCredito", [&] { return ObtenerDiasMoraCredito(10, sinFecha); }},
    };
    for (const Caso& c : casos) {
        g.s.cajas.clear();
        GuardiaFallos guardia;
        EXPECT_EQ(c.llamada(), Importe()) << c.origen;
        EXPECT_TRUE(guardia.hubo()) << c.origen;
        ASSERT_EQ(g.s.errores().size(), 1) << c.origen;
        // Compared whole and not by its start: for a bad date the message ends after the origin,
        // with no error detail behind it.
        EXPECT_EQ(g.s.errores()[0], u"ORIGEN: "_s + QString::fromUtf8(c.origen) + u".\r"_s) << c.origen;
    }
}
