/*
 * Fills the test database with clients, credits, installments and collections whose dates are set
 * around kHoyConsulta, so that the query filters have rows to take and rows to leave out.
 * CargarCarteraConsulta inserts the clients first, then their credits, then the installments and
 * collections that refer to them. Small helpers expand a few arguments into whole rows, and two
 * installments that need second amounts are built by hand. The amounts follow from the credit's
 * id, which lets a test work out its expected totals from the ids alone. FijarMoraEnConfiguracion
 * works apart from this, through the open BaseDatos connection.
 */
#include "tests/credits/CarteraConsulta.h"

#include "core/datos/Conexion.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/FilasDePrueba.h"

using namespace Qt::StringLiterals;

namespace {
// A default QDate is invalid and becomes an empty value, so a credit that was not finished or
// blocked gets no date in that column.
dao::Value F(const QDate& d) { return d.isValid() ? dao::Value(d) : dao::Value(); }

// The file number is derived from the id, so client 1 gets "101".
void Cliente(std::int32_t id, const char* apellido, const char* nombre)
{
    BaseDatosDePrueba::insertar(u"clientes"_s, {{u"Idcliente"_s, id},
                                                {u"apellido"_s, QString::fromUtf8(apellido)},
                                                {u"nombre"_s, QString::fromUtf8(nombre)},
                                                {u"numlegajo"_s, QString::number(100 + id)}});
}

// Amounts grow with the id, so that every total tells which credits it added.
void Credito(std::int32_t id, std::int32_t cliente, const QDate& otorgado, const QDate& finalizado = {},
             const QDate& bloqueado = {})
{
    // Credit 10 has 10000 of capital, 11002.50 financed (1002.50 of interest), a total of 12000
    // and 15 of expenses. The tests repeat these factors, so a change here has to be made there
    // too.
    const Importe base = Pesos("1000") * id;
    BaseDatosDePrueba::insertar(u"creditos"_s, {{u"idcredito"_s, id},
                                                {u"idcliente"_s, cliente},
                                                {u"fechacredito"_s, otorgado},
                                                {u"fechafinalizacion"_s, F(finalizado)},
                                                {u"fechabloqueo"_s, F(bloqueado)},
                                                {u"importeafinanciar"_s, base},
                                                {u"importefinanciado"_s, base + Pesos("100.25") * id},
                                                {u"importetotal"_s, base + Pesos("200") * id},
                                                {u"importegastos"_s, Pesos("1.5") * id},
                                                {u"importeseguros"_s, Pesos("2") * id},
                                                {u"importeimpuestos"_s, Pesos("3") * id},
                                                {u"importesellados"_s, Pesos("4.01") * id},
                                                {u"importecuota"_s, Pesos("1250.5")},
                                                {u"numcuotas"_s, 6},
                                                {u"fechavencimiento1"_s, otorgado.addMonths(1)},
                                                {u"formula"_s, u"METODO DIRECTO"_s},
                                                {u"tipovencimiento"_s, u"MENSUAL"_s},
                                                {u"observaciones"_s, u"credito %1"_s.arg(id)}});
}

// The invoice number joins credit and installment, as in 10 x 100 + 4 = 1004, and stays unique
// while a credit has fewer than 100 installments. The optional dates tell the states apart:
// without any of them the installment is unpaid, and its due date decides whether it is overdue.
void Cuota(std::int32_t credito, std::int32_t numcuota, const QDate& vto, const QDate& cobro = {},
           const QDate& refinanciado = {}, bool comodin = false)
{
    CuotaDePrueba q;
    q.credito = credito, q.numcuota = numcuota, q.numfactura = credito * 100 + numcuota;
    q.vencimiento1 = vto, q.cobro = cobro, q.refinanciacion = refinanciado, q.comodin = comodin;
    // Capital and interest parts add up to 1000. The collected amount is filled only together with
    // a collection date, and the period is the due month, such as 202703.
    q.otras = {{u"importeamortizacion"_s, Pesos("800")}, {u"importeinteres"_s, Pesos("200")},
               {u"importecobrado"_s, cobro.isValid() ? dao::Value(Pesos("1000")) : dao::Value()},
               {u"periodo"_s, vto.toString(u"yyyyMM"_s)}};
    InsertarCuota(q);
}
}  // namespace

// Client 1 PEREZ JUAN: 10 current (collected, refinanced, wildcard, 10 days overdue, due today,
//   pending with a larger second amount), 11 current granted today (overdue with a partial payment,
//   pending), 15 finished 10/01/2027 and blocked 20/12/2026.
// Client 2 GOMEZ ANA: 12 finished 01/03/2027 (collected), 13 blocked 15/02/2027 (40 days overdue,
//   pending), 16 current with three installments 10 days overdue whose late interest was partly
//   (4.00), wholly (10.00) and more than wholly (15.00) collected.
// Client 3 PEREZ JUAN, a namesake: 14 current without installments.
// Client 4: no credit. Credit 17 names a client that does not exist.
void CargarCarteraConsulta()
{
    // Clients 1 and 3 share a full name on purpose: a query that matched by name instead of id
    // would mix credits 10, 11 and 14.
    Cliente(1, "PEREZ", "JUAN");
    Cliente(2, "GOMEZ", "ANA");
    Cliente(3, "PEREZ", "JUAN");
    Cliente(4, "DIAZ", "LUIS");
    Credito(10, 1, QDate(2027, 1, 5));
    Credito(11, 1, kHoyConsulta);
    Credito(12, 2, QDate(2027, 2, 10), QDate(2027, 3, 1));
    Credito(13, 2, QDate(2026, 12, 1), {}, QDate(2027, 2, 15));
    Credito(14, 3, QDate(2027, 1, 5));
    Credito(15, 1, QDate(2026, 11, 1), QDate(2027, 1, 10), QDate(2026, 12, 20));
    Credito(16, 2, QDate(2027, 2, 1));
    // Client 99 is never inserted, so a query that joins the clients leaves this credit and its
    // installment out, while one that read the credits alone would count them.
    Credito(17, 99, QDate(2027, 1, 5));

    Cuota(10, 1, QDate(2027, 1, 10), QDate(2027, 1, 10));
    Cuota(10, 2, QDate(2027, 2, 10), {}, QDate(2027, 2, 20));
    Cuota(10, 3, QDate(2027, 2, 10), {}, {}, true);
    Cuota(10, 4, QDate(2027, 3, 5));
    Cuota(10, 5, kHoyConsulta);
    // Built by hand because Cuota takes no second due date or second amount. Both due dates are
    // still ahead of today, so the first amount applies.
    CuotaDePrueba q;
    q.credito = 10, q.numcuota = 6, q.numfactura = 1006, q.vencimiento1 = QDate(2027, 4, 1);
    q.vencimiento2 = QDate(2027, 4, 10), q.importe2 = Pesos("1200");
    q.otras = {{u"periodo"_s, u"202704"_s}};
    InsertarCuota(q);
    // The collection date in the installment and the collection record are separate rows, and the
    // total collected is expected to include this 1000.
    InsertarIngreso(10, 1, QDate(2027, 1, 10), Pesos("1000"), true, 1);

    // Reset so that the second due date and amount of installment 10/06 do not carry over to this
    // one.
    q = {};
    q.credito = 11, q.numcuota = 1, q.numfactura = 1101, q.vencimiento1 = QDate(2027, 3, 10);
    q.importe2 = Pesos("1100");
    q.otras = {{u"cobrosparciales"_s, true}, {u"periodo"_s, u"202703"_s}};
    InsertarCuota(q);
    // The partial payment comes off the second amount: 1100 - 100 = 1000, plus five days of late
    // interest makes the 1005 the tests expect.
    InsertarIngreso(11, 1, QDate(2027, 3, 11), Pesos("100"), true, 2);
    Cuota(11, 2, QDate(2027, 4, 10));

    Cuota(12, 1, QDate(2027, 2, 25), QDate(2027, 2, 25));
    InsertarIngreso(12, 1, QDate(2027, 2, 25), Pesos("1000"), true, 3);
    Cuota(13, 1, QDate(2027, 2, 3));
    Cuota(13, 2, QDate(2027, 5, 3));
    Cuota(15, 1, QDate(2026, 12, 1), QDate(2026, 12, 1));
    Cuota(17, 1, QDate(2027, 3, 1));

    // Ten days overdue compute 10.00 of late interest for each installment, so these collections
    // leave 6.00, 0.00 and 0.00 owed.
    const char* cobradas[] = {"4", "10", "15"};
    for (int i = 0; i < 3; ++i) {
        Cuota(16, i + 1, QDate(2027, 3, 5));
        // The false, unlike the true in the collections above, makes the amount count towards late
        // interest and not towards the installment itself. The last argument runs from 10 to 12,
        // clear of the 1 to 3 already used.
        InsertarIngreso(16, i + 1, QDate(2027, 3, 12), Pesos(cobradas[i]), false, 10 + i);
    }
}

// Writes the table only. Options already loaded in OpcionesSistema keep their values until they
// are read again, and the statement has no WHERE, so it reaches whatever rows the table holds.
void FijarMoraEnConfiguracion(bool aplicar, double tasa)
{
    BaseDatos->Execute(u"UPDATE configuracion SET aplicarmora = :a, tasamora = :t"_s,
                       {{u":a"_s, aplicar}, {u":t"_s, tasa}});
}
