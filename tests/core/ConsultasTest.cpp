/*
 * Runs the lookup, count and sum queries, and the routines that clear a table or finish a credit,
 * against a small portfolio with 15/03/2027 as today. The tests follow one contract: a query that
 * finds nothing answers false, zero or an empty text in silence, while a failed one gives the same
 * answer but leaves a report and sets GuardiaFallos. SinConexion provokes failures by running a
 * call without the connection. Two tests check that a failure's neutral answer is not acted on as
 * a real one.
 */
#include "core/datos/Consultas.h"
#include "core/servicios/Mensajes.h"
#include "tests/core/PruebaConBase.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {
}

// The recorder g comes from the base class, and the tests count on the rows that
// CargarCarteraChica writes.
class Consultas : public PruebaConBase {};

TEST_F(Consultas, PredicadosSegunElEstadoDeCadaFila)
{
    struct Caso {
        const char* nombre;
        std::function<bool()> llamada;
        bool esperado;
    };
    // A credit is current when it is neither finished nor blocked: client 1 has one through credit
    // 10 although credit 11 is finished. Blocking counts on its own, so client 3 passes
    // TieneCreditoJudicial with a credit that is also finished.
    const Caso casos[] = {
        {"recibo usado", [] { return ExisteRecibo(7); }, true},
        {"recibo sin usar", [] { return ExisteRecibo(99); }, false},
        {"cuota cobrada", [] { return CuotaCobrada(10, 1); }, true},
        {"cuota abierta", [] { return CuotaCobrada(10, 4); }, false},
        {"cuota inexistente", [] { return CuotaCobrada(10, 99); }, false},
        {"credito existe", [] { return ExisteCredito(10); }, true},
        {"credito no existe", [] { return ExisteCredito(99); }, false},
        {"factura refinanciada", [] { return FacturaRefinanciada(1002); }, true},
        {"factura no refinanciada", [] { return FacturaRefinanciada(1004); }, false},
        {"factura inexistente", [] { return FacturaRefinanciada(9999); }, false},
        {"credito bloqueado", [] { return CreditoBloqueado1(20); }, true},
        {"credito no bloqueado", [] { return CreditoBloqueado1(11); }, false},
        {"credito finalizado", [] { return CreditoFinalizado(11); }, true},
        {"credito sin finalizar", [] { return CreditoFinalizado(20); }, false},
        {"factura cobrada", [] { return FacturaCobrada(1001); }, true},
        {"factura impaga", [] { return FacturaCobrada(1004); }, false},
        {"factura comodin", [] { return FacturaEsComodin(1003); }, true},
        {"factura comun", [] { return FacturaEsComodin(1004); }, false},
        {"factura comodin inexistente", [] { return FacturaEsComodin(9999); }, false},
        {"cliente con credito vigente", [] { return TieneCreditoVigente(1); }, true},
        {"cliente con solo un credito bloqueado", [] { return TieneCreditoVigente(2); }, false},
        {"cliente con credito finalizado y bloqueado", [] { return TieneCreditoVigente(3); }, false},
        {"cliente con credito bloqueado", [] { return TieneCreditoJudicial(2); }, true},
        {"bloqueado aunque finalizado", [] { return TieneCreditoJudicial(3); }, true},
        {"cliente sin bloqueos", [] { return TieneCreditoJudicial(1); }, false},
        {"cliente existe", [] { return ExisteCliente(1); }, true},
        {"cliente no existe", [] { return ExisteCliente(99); }, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.llamada(), c.esperado) << c.nombre;
    // An unknown credit, invoice or client is an ordinary false, so no message may have been
    // shown.
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Consultas, ConteosPartenLasCuotasAbiertasEnHoy)
{
    // Credit 10: one collected, one refinanced and one wildcard (in no count), one overdue,
    // one due today (pending, not overdue), one pending.
    EXPECT_EQ(CuotasImpagas(10), 3);
    // The overdue and pending counts must add up to the 3 unpaid: 1 + 2 today, 2 + 1 the day
    // after.
    EXPECT_EQ(ObtenerCuotasCobradas(10), 1);
    EXPECT_EQ(ObtenerCuotasVencidas(10), 1);
    EXPECT_EQ(ObtenerCuotasPendientes(10), 2);
    // The day after, the installment due today is overdue.
    g.s.fijarHoy(QDate(2027, 3, 16));
    EXPECT_EQ(ObtenerCuotasVencidas(10), 2);
    EXPECT_EQ(ObtenerCuotasPendientes(10), 1);
    // The counts do not look at the credit's state; a credit without installments counts 0.
    EXPECT_EQ(ObtenerCuotasVencidas(20), 1);
    EXPECT_EQ(CuotasImpagas(30), 0);
    EXPECT_EQ(ObtenerCuotasCobradas(99), 0);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Consultas, SumasDeLasLineasDeCobro)
{
    // The fifth argument marks an ordinary line, which counts towards the partial amount; the
    // others are late interest. So 200.5 + 0.0001 is the partial amount and 5 + 3.25 the interest,
    // 208.7501 together.
    InsertarIngreso(10, 4, QDate(2027, 3, 1), Pesos("200.5"), true);
    InsertarIngreso(10, 4, QDate(2027, 3, 2), Pesos("0.0001"), true);
    InsertarIngreso(10, 4, QDate(2027, 3, 5), Pesos("5"), false);   // on the date: left out
    InsertarIngreso(10, 4, QDate(2027, 3, 8), Pesos("3.25"), false);
    // A line without an amount must add nothing and must not turn the sums empty.
    BaseDatos->Execute(u"INSERT INTO ingresos (idcredito, numcuota, fechacobro, itemcomun) VALUES (10, 4, '2027-03-09', 0)"_s);
    EXPECT_EQ(ObtenerImporteParcialX(10, 4), Pesos("200.5001"));
    // The cut is strictly after the date: from 05/03 that day's line is left out and 3.25 remains,
    // from 04/03 it enters and gives 8.25.
    EXPECT_EQ(ObtenerMoraCobrada(10, 4, QDate(2027, 3, 5)), Pesos("3.25"));
    EXPECT_EQ(ObtenerMoraCobrada(10, 4, QDate(2027, 3, 4)), Pesos("8.25"));
    EXPECT_EQ(ObtenerTotalParcial(10, 4), Pesos("208.7501"));
    // SQL gives NULL for a sum over no rows; the routine must turn that into a zero amount.
    EXPECT_EQ(ObtenerTotalParcial(10, 5), Importe());
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Consultas, UltimoIdDistingueTablaVaciaDeFallo)
{
    EXPECT_EQ(UltimoId(Numerador::idcliente), 3);
    EXPECT_EQ(UltimoId(Numerador::idcredito), 30);
    EXPECT_EQ(UltimoId(Numerador::numfactura), 2002);
    EXPECT_EQ(UltimoId(Numerador::idingreso), 2);
    EXPECT_EQ(UltimoId(Numerador::ultimonumrecibo), 0);
    BaseDatos->Execute(u"INSERT INTO configuracion (ultimonumrecibo) VALUES (41)"_s);
    EXPECT_EQ(UltimoId(Numerador::ultimonumrecibo), 41);

    BaseDatos->Execute(u"DELETE FROM ingresos"_s);
    // An empty table and a failed query both answer 0, so a caller that derives the next id from
    // it must ask the guard to tell them apart. The guard is created just before the call it
    // watches.
    GuardiaFallos vacia;
    EXPECT_EQ(UltimoId(Numerador::idingreso), 0);
    EXPECT_FALSE(vacia.hubo());

    GuardiaFallos fallo;
    EXPECT_EQ(SinConexion([] { return UltimoId(Numerador::idingreso); }), 0);
    EXPECT_TRUE(fallo.hubo());
    // One report in total, so none of the earlier calls failed.
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores()[0].startsWith(u"ORIGEN: Error en funcion UltimoId.\r"_s));
}

TEST_F(Consultas, BusquedasDeUnSoloValor)
{
    EXPECT_EQ(ObtenerCapitalOtorgado(10), Pesos("3000"));
    EXPECT_EQ(ObtenerCapitalOtorgado(99), Importe());
    // The date comes back as dd/MM/yyyy text, and as an empty text when nothing was collected.
    EXPECT_EQ(ObtenerUltimaFechaCobro(10), u"10/01/2027"_s);
    EXPECT_EQ(ObtenerUltimaFechaCobro(20), QString());
    // The client with the highest id decides, even when its number is not numeric.
    EXPECT_EQ(ObtenerUltimoLegajo(), 0);
    // A leading space does not stop the number from being read. With X12 or no number at all the
    // answer is 0, not the 102 of client 2.
    BaseDatos->Execute(u"UPDATE clientes SET numlegajo = ' 205' WHERE idcliente = 3"_s);
    EXPECT_EQ(ObtenerUltimoLegajo(), 205);
    BaseDatos->Execute(u"UPDATE clientes SET numlegajo = NULL WHERE idcliente = 3"_s);
    EXPECT_EQ(ObtenerUltimoLegajo(), 0);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Consultas, ObtenerUltimaFechaCobroIgnoraRefinanciadasYComodines)
{
    CuotaDePrueba q;
    q.credito = 10, q.numcuota = 7, q.numfactura = 1007, q.vencimiento1 = QDate(2027, 2, 1);
    // Installments 7 and 8 both carry this collection date, since q is not cleared between them,
    // and both must be passed over although it is the latest. Installment 9 is a plain one
    // collected on 14/02, so it beats the 10/01 of installment 1.
    q.cobro = QDate(2027, 3, 1), q.comodin = true;
    InsertarCuota(q);
    q.numcuota = 8, q.numfactura = 1008, q.comodin = false, q.refinanciacion = QDate(2027, 2, 2);
    InsertarCuota(q);
    q.numcuota = 9, q.numfactura = 1009, q.refinanciacion = {}, q.cobro = QDate(2027, 2, 14);
    InsertarCuota(q);
    EXPECT_EQ(ObtenerUltimaFechaCobro(10), u"14/02/2027"_s);
}

TEST_F(Consultas, LimpiarTablaVaciaSoloLaTablaDeTrabajo)
{
    BaseDatos->Execute(u"INSERT INTO templistadeudores (idcliente, idcredito) VALUES (1, 10)"_s);
    BaseDatos->Execute(u"INSERT INTO templistadeudores (idcliente, idcredito) VALUES (2, 20)"_s);
    EXPECT_EQ(CheckRegistros(Tabla::templistadeudores), 2);
    EXPECT_EQ(CheckRegistros(Tabla::cuotas), 10);
    LimpiarTabla(Tabla::templistadeudores);
    EXPECT_EQ(CheckRegistros(Tabla::templistadeudores), 0);
    EXPECT_TRUE(g.s.cajas.isEmpty());

    // clientes is not a work table, so the call must be refused with a report and the 3 rows kept.
    LimpiarTabla(Tabla::clientes);
    EXPECT_EQ(CheckRegistros(Tabla::clientes), 3);
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores()[0].startsWith(u"ORIGEN: Error en procedimiento LimpiarTabla.\r"_s));
}

TEST_F(Consultas, FinalizarCreditoSoloSinCuotasImpagas)
{
    // Credit 12 gets one collected, one refinanced and one wildcard installment, so nothing is
    // unpaid and it can be finished, with today as the date. Credit 10 still has 3 unpaid and must
    // stay open.
    InsertarCredito(12, 1);
    CuotaDePrueba q;
    q.credito = 12, q.numcuota = 1, q.numfactura = 1201, q.vencimiento1 = QDate(2027, 1, 1), q.cobro = QDate(2027, 1, 1);
    InsertarCuota(q);
    q.numcuota = 2, q.numfactura = 1202, q.cobro = {}, q.refinanciacion = QDate(2027, 2, 1);
    InsertarCuota(q);
    q.numcuota = 3, q.numfactura = 1203, q.refinanciacion = {}, q.comodin = true;
    InsertarCuota(q);

    FinalizarCredito(10);
    EXPECT_FALSE(CreditoFinalizado(10));
    FinalizarCredito(12);
    auto rs = BaseDatos->OpenRecordset(u"SELECT fechafinalizacion FROM creditos WHERE idcredito = 12"_s);
    EXPECT_EQ(rs->Fields(u"fechafinalizacion"_s).toDate(), QDate(2027, 3, 15));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Consultas, FinalizarCreditoNoFinalizaSiElConteoFalla)
{
    // With the installments unreadable, the count's 0 must not pass for "nothing unpaid".
    BaseDatos->Execute(u"ALTER TABLE cuotas RENAME TO cuotas_fuera"_s);
    FinalizarCredito(10);
    BaseDatos->Execute(u"ALTER TABLE cuotas_fuera RENAME TO cuotas"_s);
    EXPECT_FALSE(CreditoFinalizado(10));
    // The single report carries the name of FinalizarCredito, not that of a count.
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores()[0].startsWith(u"ORIGEN: Error en procedimiento FinalizarCredito.\r"_s));
}

TEST_F(Consultas, UnFalloSeInformaConSuOrigenYDaElResultadoNeutro)
{
    struct Caso {
        const char* origen;
        std::function<bool()> neutro;  // runs the routine, true when it answered its neutral result
    };
    // Where the portfolio allows it, the arguments are ones that a working query answers
    // differently: receipt 7 exists and credit 10 has 3 unpaid installments, so false or 0 there
    // shows the fault. The two procedures return nothing; their lambdas answer true and the checks
    // rest on the guard and the report.
    const Caso casos[] = {
        {"Error en funcion ExisteRecibo", [] { return !ExisteRecibo(7); }},
        {"Error en funcion CuotaCobrada", [] { return !CuotaCobrada(10, 1); }},
        {"Error en funcion ExisteCredito", [] { return !ExisteCredito(10); }},
        {"Error en funcion FacturaRefinanciada", [] { return !FacturaRefinanciada(1002); }},
        {"Error en funcion CreditoBloqueado1", [] { return !CreditoBloqueado1(20); }},
        {"Error en funcion CreditoFinalizado", [] { return !CreditoFinalizado(11); }},
        {"Error en funcion FacturaCobrada", [] { return !FacturaCobrada(1001); }},
        {"Error en funcion FacturaEsComodin", [] { return !FacturaEsComodin(1003); }},
        {"Error en funcion TieneCreditoVigente", [] { return !TieneCreditoVigente(1); }},
        {"Error en funcion TieneCreditoJudicial", [] { return !TieneCreditoJudicial(2); }},
        {"Error en funcion ExisteCliente", [] { return !ExisteCliente(1); }},
        {"Error en funcion CuotasImpagas", [] { return CuotasImpagas(10) == 0; }},
        {"Error en funcion ObtenerCuotasCobradas", [] { return ObtenerCuotasCobradas(10) == 0; }},
        {"Error en funcion ObtenerCuotasVencidas", [] { return ObtenerCuotasVencidas(10) == 0; }},
        {"Error en funcion ObtenerCuotasPendientes", [] { return ObtenerCuotasPendientes(10) == 0; }},
        {"Error en funcion CheckRegistros", [] { return CheckRegistros(Tabla::cuotas) == 0; }},
        {"Error en funcion ObtenerImporteParcialX", [] { return ObtenerImporteParcialX(10, 1).esCero(); }},
        {"Error en funcion ObtenerMoraCobrada", [] { return ObtenerMoraCobrada(10, 1, QDate(2027, 1, 1)).esCero(); }},
        {"Error en funcion ObtenerTotalParcial", [] { return ObtenerTotalParcial(10, 1).esCero(); }},
        {"Error en funcion UltimoId", [] { return UltimoId(Numerador::idcliente) == 0; }},
        {"Error en funcion ObtenerCapitalOtorgado", [] { return ObtenerCapitalOtorgado(10).esCero(); }},
        {"Error en funcion ObtenerUltimoLegajo", [] { return ObtenerUltimoLegajo() == 0; }},
        {"Error en funcion ObtenerUltimaFechaCobro", [] { return ObtenerUltimaFechaCobro(10).isEmpty(); }},
        {"Error en procedimiento LimpiarTabla", [] { LimpiarTabla(Tabla::templistadeudores); return true; }},
        {"Error en procedimiento FinalizarCredito", [] { FinalizarCredito(10); return true; }},
    };
    for (const Caso& c : casos) {
        // g is shared by the whole loop, so the previous case's messages are cleared for the count
        // of 1 to hold.
        g.s.cajas.clear();
        GuardiaFallos guardia;
        EXPECT_TRUE(SinConexion(c.neutro)) << c.origen;
        EXPECT_TRUE(guardia.hubo()) << c.origen;
        ASSERT_EQ(g.s.errores().size(), 1) << c.origen;
        EXPECT_TRUE(g.s.errores()[0].startsWith(u"ORIGEN: "_s + QString::fromUtf8(c.origen) + u".\r"_s)) << c.origen;
    }
}

TEST_F(Consultas, UnPredicadoQueFallaDentroDeUnCobroLoAnula)
{
    // The collection asks whether the coupon was already collected, gets the neutral False of a
    // fault and goes on writing: the commit must refuse and leave nothing behind.
    EspacioTrabajo->BeginTrans();
    // Invoice 1001 is collected, so the real answer is true. The connection is missing just for
    // this call, and the two writes after it are accepted.
    EXPECT_FALSE(SinConexion([] { return FacturaCobrada(1001); }));
    BaseDatos->Execute(u"UPDATE cuotas SET fechacobro = '2027-03-15' WHERE numfactura = 1001"_s);
    InsertarIngreso(10, 1, QDate(2027, 3, 15), Pesos("1000"), true, 9);
    // The test makes no rollback call: the refused commit must itself undo both writes, so the old
    // date returns and receipt 9 is unknown.
    EXPECT_THROW(EspacioTrabajo->CommitTrans(), dao::TransactionFailed);

    EXPECT_EQ(ObtenerUltimaFechaCobro(10), u"10/01/2027"_s);
    EXPECT_FALSE(ExisteRecibo(9));
    EXPECT_EQ(g.s.errores().size(), 1);
}
