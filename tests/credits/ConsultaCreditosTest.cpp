// The credit query and its installment list without the screen, over the small query portfolio.

#include "credits/ConsultaCreditos.h"

#include "core/datos/Conexion.h"
#include "core/datos/Opciones.h"
#include "core/datos/Saldos.h"
#include "core/reglas/Ceros.h"
#include "tests/credits/CarteraConsulta.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/Pesos.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A range wide enough to take in every date of the portfolio, for cases where the dates should not
// matter.
const QDate kLejos1(2000, 1, 1), kLejos2(2099, 12, 31);

// Each test gets its own instance, with a newly filled database and late interest switched on, so
// a test may alter rows or options without affecting the next.
class ConsultaCreditos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Today is fixed because the portfolio's states are relative to it; with the real date,
        // installments would drift from pending to overdue.
        g.s.fijarHoy(kHoyConsulta);
        OpcionesSistema.aplicarmora = true;
        OpcionesSistema.tasamora = 36.5;
        CargarCarteraConsulta();
    }

    // Column 1 holds the padded credit number, so "000010" comes back as 10. The order of the rows
    // is kept, and the comparisons therefore check it too.
    static QList<int> Ids(const ListaCreditos& l)
    {
        QList<int> ids;
        for (const QStringList& f : l.filas) ids << f[1].toInt();
        return ids;
    }
    // Builds short keys such as "10/04" from the last two digits of the credit number and the
    // installment number. Two digits suffice because the portfolio's credits run from 10 to 17.
    static QStringList Cuotas(const QList<CuotaListada>& filas)
    {
        QStringList r;
        for (const CuotaListada& f : filas) r << CeldaCuota(f, 2).right(2) + u"/"_s + CeldaCuota(f, 3);
        return r;
    }

    // Members are built in this order and destroyed in reverse, so the recorder outlives both the
    // database and the options.
    ConServiciosGrabadora g;
    BaseDatosDePrueba base{BaseDatosDePrueba::ConDatos};
    OpcionesDePrueba opciones;
};

// By default the dates are wide open and both include boxes are unticked. The braces fill
// FiltroCreditos by position, so the two dates, or the two flags, could be swapped without the
// compiler noticing.
FiltroCreditos Filtro(ModoConsulta modo, std::int32_t cliente = 0, QDate desde = kLejos1, QDate hasta = kLejos2,
                      bool bloqueados = false, bool finalizados = false)
{
    return {modo, cliente, desde, hasta, bloqueados, finalizados};
}

}  // namespace

TEST_F(ConsultaCreditos, CadaModoListaSusCreditos)
{
    using M = ModoConsulta;
    struct Caso {
        const char* que;
        FiltroCreditos filtro;
        QList<int> ids;
    };
    const QDate feb1(2027, 2, 1), feb28(2027, 2, 28);
    // The date range means something different in each mode: granting date by client and for all,
    // blocking date for blocked, finishing date for finished, and nothing for current ones. Credit
    // 13, granted on 01/12/2026 and blocked on 15/02/2027, therefore appears among those blocked
    // in February. Credit 15 is both finished and blocked, so by client or for all it needs both
    // boxes. Credit 17 is missing even without a mode because its client does not exist.
    const Caso casos[] = {
        {"vigentes, whatever the dates", Filtro(M::Vigentes, 0, kHoyConsulta, kHoyConsulta), {10, 11, 14, 16}},
        {"client 1", Filtro(M::PorCliente, 1), {10, 11}},
        {"client 1 with both boxes", Filtro(M::PorCliente, 1, kLejos1, kLejos2, true, true), {10, 11, 15}},
        {"client 1 with blocked only: 15 is finished too", Filtro(M::PorCliente, 1, kLejos1, kLejos2, true), {10, 11}},
        {"client 1 up to the day of 11", Filtro(M::PorCliente, 1, kLejos1, kHoyConsulta), {10, 11}},
        {"client 1 up to the day before", Filtro(M::PorCliente, 1, kLejos1, kHoyConsulta.addDays(-1)), {10}},
        {"no client picked", Filtro(M::PorCliente, 0), {}},
        {"first date after the last", Filtro(M::PorCliente, 1, kLejos2, kLejos1), {}},
        {"all of today", Filtro(M::Todos, 0, kHoyConsulta, kHoyConsulta), {11}},
        {"all", Filtro(M::Todos), {10, 11, 14, 16}},
        {"all with blocked", Filtro(M::Todos, 0, kLejos1, kLejos2, true), {10, 11, 13, 14, 16}},
        {"all with both", Filtro(M::Todos, 0, kLejos1, kLejos2, true, true), {10, 11, 12, 13, 14, 15, 16}},
        {"blocked in February", Filtro(M::Bloqueados, 0, feb1, feb28, true), {13}},
        {"blocked ever", Filtro(M::Bloqueados, 0, kLejos1, kLejos2, true), {13, 15}},
        {"blocked on the range's last day", Filtro(M::Bloqueados, 0, feb1, QDate(2027, 2, 15), true), {13}},
        {"finished", Filtro(M::Finalizados, 0, kLejos1, kLejos2, false, true), {12, 15}},
        {"finished in March", Filtro(M::Finalizados, 0, QDate(2027, 3, 1), kLejos2, false, true), {12}},
        {"no mode: every credit with a client", Filtro(M::Ninguno), {10, 11, 12, 13, 14, 15, 16}},
    };
    // The empty box list afterwards shows that no mode warned the operator, not even the two that
    // return nothing.
    for (const Caso& c : casos) EXPECT_EQ(Ids(LeerListaCreditos(c.filtro, kHoyConsulta)), c.ids) << c.que;
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(ConsultaCreditos, LasFilasDeCreditoLlevanSusQuinceColumnas)
{
    // Blocks credit 11 and clears its notes to see how a set date and a null text come out. This
    // is why the filter below admits blocked credits.
    BaseDatos->Execute(u"UPDATE creditos SET observaciones = NULL, fechabloqueo = '2027-03-02' WHERE idcredito = 11"_s);
    const ListaCreditos l = LeerListaCreditos(Filtro(ModoConsulta::PorCliente, 1, kLejos1, kLejos2, true), kHoyConsulta);
    ASSERT_EQ(l.filas.size(), 2);
    // The total of 12000.00 is 10000 of capital plus 200 x 10. The installment amount keeps its
    // own decimals, 1250.5, while the capital and total columns are padded to two, and the
    // blocking date of a credit that has none is an empty cell.
    EXPECT_EQ(l.filas[0], QStringList({u"."_s, u"000010"_s, u"PEREZ JUAN"_s, u"05/01/2027"_s, u"06"_s, u"10000.00"_s,
                                       u"12000.00"_s, QString(), QString(), u"1"_s, u"1250.5"_s, u"05/02/2027"_s,
                                       u"METODO DIRECTO"_s, u"MENSUAL"_s, u"credito 10"_s}));
    EXPECT_EQ(l.filas[1][8], u"02/03/2027"_s);
    // The null notes become an empty cell and do not make the reading fail.
    EXPECT_EQ(l.filas[1][14], QString());
}

// The nine totals: the credits' own amounts summed, and the three figures at today exactly as the
// balance routines give them credit by credit.
TEST_F(ConsultaCreditos, LosNueveTotalesSonLasSumasDeLasRutinas)
{
    const FiltroCreditos filtros[] = {Filtro(ModoConsulta::Ninguno), Filtro(ModoConsulta::Vigentes),
                                      Filtro(ModoConsulta::PorCliente, 1, kLejos1, kLejos2, true, true),
                                      Filtro(ModoConsulta::Bloqueados, 0, kLejos1, kLejos2, true)};
    for (const FiltroCreditos& f : filtros) {
        const ListaCreditos l = LeerListaCreditos(f, kHoyConsulta);
        TotalesCreditos esperado;
        // The expected amounts use the same factors per id as the portfolio. For the current
        // credits 10 + 11 + 14 + 16 = 51, so the capital is 51000 and the interest 100.25 x 51 =
        // 5112.75.
        for (int id : Ids(l)) {
            esperado.capital += Pesos("1000") * id;
            esperado.interes += Pesos("100.25") * id;
            esperado.gastos += Pesos("1.5") * id;
            esperado.seguros += Pesos("2") * id;
            esperado.impuestos += Pesos("3") * id;
            esperado.sellados += Pesos("4.01") * id;
            // These three come from the single-credit routines, so the list's totals cannot drift
            // from what other callers of those routines get.
            esperado.saldo += ObtenerSaldoCredito(id, kHoyConsulta);
            esperado.mora += ObtenerMoraCredito(id, kHoyConsulta);
            esperado.cobrado += ObtenerTotalCobrado(id);
        }
        const TotalesCreditos& t = l.totales;
        const auto modo = int(f.modo);
        EXPECT_EQ(t.capital, esperado.capital) << modo;
        EXPECT_EQ(t.interes, esperado.interes) << modo;
        EXPECT_EQ(t.gastos, esperado.gastos) << modo;
        EXPECT_EQ(t.seguros, esperado.seguros) << modo;
        EXPECT_EQ(t.impuestos, esperado.impuestos) << modo;
        EXPECT_EQ(t.sellados, esperado.sellados) << modo;
        EXPECT_EQ(t.saldo, esperado.saldo) << modo;
        EXPECT_EQ(t.mora, esperado.mora) << modo;
        EXPECT_EQ(t.cobrado, esperado.cobrado) << modo;
    }
    // The current credits by hand: 10 owes 1010 + 1000 + 1000 with 10 of late interest, 11 owes
    // 1005 + 1000 with 5, 16 owes 1006 + 1000 + 1000 with 6 (the shared rule: collected interest
    // above the computed one leaves none owed).
    const TotalesCreditos t = LeerListaCreditos(Filtro(ModoConsulta::Vigentes), kHoyConsulta).totales;
    EXPECT_EQ(t.saldo, Pesos("8021"));
    EXPECT_EQ(t.mora, Pesos("21"));
    // Collections of late interest count as well: 1000 for credit 10, 100 for credit 11 and 4 + 10
    // + 15 = 29 for credit 16.
    EXPECT_EQ(t.cobrado, Pesos("1129"));
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(ConsultaCreditos, UnFalloNoDaTotalesYSeInformaUnaVez)
{
    // Credit 14 is among the current ones, so its null expenses would enter the sum. The reading
    // throws and gives no total that silently leaves an amount out.
    BaseDatos->Execute(u"UPDATE creditos SET importegastos = NULL WHERE idcredito = 14"_s);
    EXPECT_THROW(LeerListaCreditos(Filtro(ModoConsulta::Vigentes), kHoyConsulta), std::exception);

    // Taking away the global connection is what provokes the fault in both record loaders. The
    // pointer is kept so that it can be put back.
    dao::Database* abierta = BaseDatos;
    BaseDatos = nullptr;
    // Unlike LeerListaCreditos, which lets the exception out, the record loaders report the fault
    // in a box and return null, so their callers have to test the result.
    EXPECT_EQ(CargarRecCreditos(Filtro(ModoConsulta::Vigentes)), nullptr);
    EXPECT_EQ(CargarRecCuotas(Filtro(ModoConsulta::Vigentes), {}, kHoyConsulta, false), nullptr);
    // Restored at once, so that nothing after this line runs without a connection.
    BaseDatos = abierta;
    const QStringList errores = g.s.errores();
    // Two boxes for the two loaders: the exception thrown earlier left none, which means that
    // telling the operator is up to whoever catches it.
    ASSERT_EQ(errores.size(), 2);
    EXPECT_TRUE(errores[0].contains(u"Error cargando el registro de creditos"_s));
    EXPECT_TRUE(errores[1].contains(u"Error cargando el registro de cuotas"_s));
}

TEST_F(ConsultaCreditos, FiltrosDeEstadoYFechas)
{
    struct Caso {
        const char* que;
        FiltroCuotas cuotas;
        QStringList esperadas;
    };
    // Starts from a filter with its default values and changes only what the case is about.
    auto F = [](auto ajustar) {
        FiltroCuotas f;
        ajustar(f);
        return f;
    };
    // The state boxes are not simply added together. Pending with overdue gives the union, but
    // when due today is ticked with pending, or collected with overdue, the second replaces the
    // first. Installments 10/02 (refinanced) and 10/03 (wildcard) are in none of the results.
    const Caso casos[] = {
        {"no state box: every installment but refinanced and wildcard ones", {},
         {"10/01", "10/04", "10/05", "10/06", "11/01", "11/02", "16/01", "16/02", "16/03"}},
        {"collected", F([](FiltroCuotas& f) { f.cobradas = true; }), {"10/01"}},
        {"pending: due today or later", F([](FiltroCuotas& f) { f.pendientes = true; }), {"10/05", "10/06", "11/02"}},
        {"overdue", F([](FiltroCuotas& f) { f.vencidas = true; }), {"10/04", "11/01", "16/01", "16/02", "16/03"}},
        {"due today", F([](FiltroCuotas& f) { f.vencenHoy = true; }), {"10/05"}},
        {"pending and overdue: every unpaid one", F([](FiltroCuotas& f) { f.pendientes = f.vencidas = true; }),
         {"10/04", "10/05", "10/06", "11/01", "11/02", "16/01", "16/02", "16/03"}},
        {"due today, then pending wins", F([](FiltroCuotas& f) { f.vencenHoy = f.pendientes = true; }),
         {"10/05", "10/06", "11/02"}},
        {"collected, then overdue wins", F([](FiltroCuotas& f) { f.cobradas = f.vencidas = true; }),
         {"10/04", "11/01", "16/01", "16/02", "16/03"}},
        {"due dates from 10/03 to today, both ends in",
         F([](FiltroCuotas& f) {
             // Installment 11/01 is due on the first day of the range and 10/05 on the last, so
             // either would drop out if its end were excluded. Those due on 05/03 fall before it.
             f.periodo = true, f.desdeVencimiento = QDate(2027, 3, 10), f.hastaVencimiento = kHoyConsulta;
         }),
         {"10/05", "11/01"}},
        {"period and state together",
         F([](FiltroCuotas& f) {
             // The same range as above, but 10/05 is due today and so is not overdue yet, which
             // leaves one installment.
             f.periodo = true, f.vencidas = true, f.desdeVencimiento = QDate(2027, 3, 10), f.hastaVencimiento = kHoyConsulta;
         }),
         {"11/01"}},
        {"one credit", F([](FiltroCuotas& f) { f.soloCreditoSeleccionado = true, f.idcreditoSeleccionado = 11; }),
         {"11/01", "11/02"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Cuotas(LeerListaCuotas(Filtro(ModoConsulta::Vigentes), c.cuotas, kHoyConsulta)), c.esperadas) << c.que;
}

// The installment list admits the credits of the credit query, with the few differences of its own
// parts: a ticked include box in its own mode asks for that state.
TEST_F(ConsultaCreditos, LasCuotasSiguenAlModoDeLaConsulta)
{
    using M = ModoConsulta;
    struct Caso {
        const char* que;
        FiltroCreditos filtro;
        QStringList esperadas;
    };
    // Two results differ from the credit list. With no client picked that list is empty, while
    // here the client is not filtered at all. In the blocked and finished modes credit 15 is
    // missing, because it is in both states and only one box is ticked; the credit list shows it
    // in both. The last case picks credits 13 and 15 by granting date, not by due date.
    const Caso casos[] = {
        {"client 1", Filtro(M::PorCliente, 1), {"10/01", "10/04", "10/05", "10/06", "11/01", "11/02"}},
        {"client 1 granted today", Filtro(M::PorCliente, 1, kHoyConsulta, kHoyConsulta), {"11/01", "11/02"}},
        {"by client, none picked: every client", Filtro(M::PorCliente, 0, kHoyConsulta, kHoyConsulta),
         {"11/01", "11/02"}},
        {"blocked", Filtro(M::Bloqueados, 0, kLejos1, kLejos2, true), {"13/01", "13/02"}},
        {"finished", Filtro(M::Finalizados, 0, kLejos1, kLejos2, false, true), {"12/01"}},
        {"all with both boxes", Filtro(M::Todos, 0, QDate(2026, 11, 1), QDate(2026, 12, 31), true, true),
         {"13/01", "13/02", "15/01"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Cuotas(LeerListaCuotas(c.filtro, {}, kHoyConsulta)), QStringList(c.esperadas)) << c.que;
}

TEST_F(ConsultaCreditos, EstadoColorSaldoYMoraDeCadaCuota)
{
    // Sets the partial-payment mark on a collected installment, to show that the asterisk follows
    // this mark and not the state.
    BaseDatos->Execute(u"UPDATE cuotas SET cobrosparciales = 1 WHERE idcredito = 10 AND numcuota = 1"_s);
    struct Caso {
        const char* cuota;
        const char* estado;
        QRgb color;
        const char *saldo, *mora;
    };
    const QRgb azul = qRgb(0, 0, 255), rojo = qRgb(255, 0, 0), verde = qRgb(0, 128, 0);
    // The balance already includes the late interest shown beside it: for 16/01 it is 1000 + 10 -
    // 4 = 1006. The two columns must not be added together.
    const Caso casos[] = {
        {"10/01", "Cobrada *", verde, "0.00", "0.00"},
        {"10/04", "Vencida", rojo, "1010.00", "10.00"},    // ten days from its first due date
        {"10/05", "Vence hoy", azul, "1000.00", "0.00"},   // the first amount, no late interest
        {"10/06", "Pendiente", azul, "1000.00", "0.00"},   // the first amount until its first due date
        {"11/01", "Vencida *", rojo, "1005.00", "5.00"},   // second amount less the 100 collected
        {"16/01", "Vencida", rojo, "1006.00", "6.00"},     // 4.00 of the 10.00 already collected
        {"16/02", "Vencida", rojo, "1000.00", "0.00"},     // all of it collected
        {"16/03", "Vencida", rojo, "1000.00", "0.00"},     // more than it collected: never charged again
    };
    const QList<CuotaListada> filas = LeerListaCuotas(Filtro(ModoConsulta::Vigentes), {}, kHoyConsulta);
    // The keys are made from the same list in the same order, so a position in one is valid in the
    // other.
    const QStringList claves = Cuotas(filas);
    for (const Caso& c : casos) {
        const qsizetype i = claves.indexOf(QString::fromLatin1(c.cuota));
        // Asserted because a missing key gives -1, which must not be used as an index.
        ASSERT_GE(i, 0) << c.cuota;
        const QStringList celdas = CeldasCuota(filas[i]);
        EXPECT_EQ(celdas[0], QString::fromLatin1(c.estado)) << c.cuota;
        EXPECT_EQ(filas[i].color, c.color) << c.cuota;
        EXPECT_EQ(celdas[8], QString::fromLatin1(c.saldo)) << c.cuota;
        EXPECT_EQ(celdas[16], QString::fromLatin1(c.mora)) << c.cuota;
    }
    const qsizetype cobrada = claves.indexOf(u"10/01"_s);
    // The whole row pins the position of each column, since the checks above read cells by number.
    // The invoice 1001 comes from credit 10 and installment 1 and is padded to nine digits.
    EXPECT_EQ(CeldasCuota(filas[cobrada]), QStringList({u"Cobrada *"_s, u"."_s, u"000010"_s, u"01"_s, u"800.00"_s,
                                                  u"200.00"_s, u"10/01/2027"_s, u"1000.00"_s, u"0.00"_s,
                                                  u"10/01/2027"_s, u"1000.00"_s, u"000001001"_s, QString(),
                                                  QString(), QString(), u"0.00"_s, u"0.00"_s}));
}

TEST_F(ConsultaCreditos, InicioDeMoraFijadoYMoraApagada)
{
    // Late interest counts from fechacobromora when it is set.
    BaseDatos->Execute(u"UPDATE cuotas SET fechacobromora = '2027-03-13' WHERE idcredito = 10 AND numcuota = 4"_s);
    // Started after today: nothing computed, yet the row stays red.
    BaseDatos->Execute(u"UPDATE cuotas SET fechacobromora = '2027-03-20' WHERE idcredito = 16 AND numcuota = 1"_s);
    // Reads the list again on each call, so changes to rows and options made between calls are
    // seen. The key has to exist, because its position is used directly.
    auto fila = [&](const QString& clave) {
        const QList<CuotaListada> filas = LeerListaCuotas(Filtro(ModoConsulta::Vigentes), {}, kHoyConsulta);
        return filas[Cuotas(filas).indexOf(clave)];
    };
    // From 13/03 to 15/03 there are two days, hence 2.00 where the first due date would have given
    // 10.00.
    EXPECT_EQ(fila(u"10/04"_s).mora, Pesos("2"));
    // This installment has no start date of its own and still counts five days from its due date,
    // 10/03.
    EXPECT_EQ(fila(u"11/01"_s).mora, Pesos("5"));
    // With nothing computed, the 4.00 collected earlier is not taken off the installment: the
    // balance stays at 1000 and does not fall to 996.
    EXPECT_EQ(fila(u"16/01"_s).saldo, Pesos("1000"));
    EXPECT_EQ(fila(u"16/01"_s).color, qRgb(255, 0, 0));

    // Turning the option off affects the next reading, with no change to the stored rows.
    OpcionesSistema.aplicarmora = false;
    const CuotaListada vencida = fila(u"10/04"_s);
    EXPECT_EQ(vencida.estado, u"Vencida"_s);
    EXPECT_EQ(vencida.color, qRgb(255, 0, 0));
    // The balance loses the 2.00 it carried above, although state and colour still say overdue.
    EXPECT_EQ(CeldaCuota(vencida, 8), u"1000.00"_s);
    EXPECT_EQ(CeldaCuota(vencida, 16), u"0.00"_s);
}

TEST_F(ConsultaCreditos, OrdenesDeLaSentencia)
{
    // Client 2 sorts first by name once renamed.
    BaseDatos->Execute(u"UPDATE clientes SET apellido = 'ALVAREZ' WHERE idcliente = 2"_s);
    // The lambda below holds this filter by reference and changes its order, so the last order
    // used is still set when the statement is built at the end.
    FiltroCuotas f;
    f.vencidas = true;
    auto orden = [&](int combo, bool porPeriodo) {
        f.orden = combo;
        auto rs = CargarRecCuotas(Filtro(ModoConsulta::Vigentes), f, kHoyConsulta, porPeriodo);
        QStringList r;
        for (; !rs->AtEOF(); rs->MoveNext())
            r << Ceros(rs->Fields(u"idcredito"_s).toLong(), 2) + u"/"_s + Ceros(rs->Fields(u"numcuota"_s).toLong(), 2);
        return r;
    };
    // Order 0 follows the credit number; order 2 follows the client's name, so ALVAREZ with credit
    // 16 moves ahead of PEREZ.
    EXPECT_EQ(orden(0, false), QStringList({u"10/04"_s, u"11/01"_s, u"16/01"_s, u"16/02"_s, u"16/03"_s}));
    EXPECT_EQ(orden(2, false), QStringList({u"16/01"_s, u"16/02"_s, u"16/03"_s, u"10/04"_s, u"11/01"_s}));
    // Only the ends are compared with more than one candidate in between: 10/04 and the three of
    // credit 16 share a due date.
    EXPECT_EQ(orden(1, false).first(), u"10/04"_s);  // by first due date: 05/03 before 10/03
    EXPECT_EQ(orden(1, false).last(), u"11/01"_s);
    // The month print orders by period whatever the combo says.
    BaseDatos->Execute(u"UPDATE cuotas SET periodo = '202701' WHERE idcredito = 16 AND numcuota = 2"_s);
    // Period 202701 goes before 202703, which brings 16/02 to the front. The rest share a period
    // and follow the credit number, although order 2 alone would have put credit 16 first.
    EXPECT_EQ(orden(2, true), QStringList({u"16/02"_s, u"10/04"_s, u"11/01"_s, u"16/01"_s, u"16/03"_s}));
    // The statement carries every value bound, and the print gets it whole.
    const Sentencia s = SentenciaCuotas(Filtro(ModoConsulta::PorCliente, 1), f, kHoyConsulta, false);
    // The dates passed to this statement fall in 2027 or are the range's wide limits, so finding
    // that year in the text would mean that a date had been written into it and not bound.
    EXPECT_FALSE(s.sql.contains(u"2027"_s));
    EXPECT_FALSE(s.valores.empty());
}

TEST(DatosCupon, SoloSeRechazaUnNumeroNoPositivoConLaCasillaMarcada)
{
    // With the box unticked the number is not looked at, so even an empty one is accepted.
    EXPECT_TRUE(DatosCuponOk(false, QString()));
    EXPECT_TRUE(DatosCuponOk(true, u"123"_s));
    EXPECT_FALSE(DatosCuponOk(true, u"0"_s));
    // Text that is not a number is refused just like zero.
    EXPECT_FALSE(DatosCuponOk(true, u"abc"_s));
}
