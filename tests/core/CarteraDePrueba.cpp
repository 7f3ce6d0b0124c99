/*
 * Writes a small loan portfolio into the open fixture database, so that the query tests can rely
 * on known rows. Clients go in first, then their credits, the installments and two collection
 * lines. Tests depend on the totals and highest ids, for example 10 installments and client id 3,
 * so a row added here changes their expected values.
 */
#include "tests/core/CarteraDePrueba.h"

#include "core/datos/Conexion.h"

using namespace Qt::StringLiterals;

namespace {
// An invalid date becomes an empty value, so leaving out a date argument of InsertarCredito stores
// no date.
dao::Value F(const QDate& d) { return d.isValid() ? dao::Value(d) : dao::Value(); }
}

void InsertarCliente(std::int32_t id, const QString& legajo, const dao::Value& creditomaximo)
{
    BaseDatos->Execute(u"INSERT INTO clientes (idcliente, nombre, apellido, numlegajo, creditomaximo)"
                        " VALUES (:id, 'JUAN', 'PEREZ', :l, :m)"_s,
                       {{u":id"_s, id}, {u":l"_s, legajo}, {u":m"_s, creditomaximo}});
}

// The capital of 3000 and the 6 installments are the same for all credits and are not tied to the
// installment rows: credit 11 has two and credit 30 none.
void InsertarCredito(std::int32_t id, std::int32_t cliente, const QDate& finalizacion, const QDate& bloqueo)
{
    BaseDatos->Execute(u"INSERT INTO creditos (idcredito, idcliente, importeafinanciar, numcuotas,"
                        " fechafinalizacion, fechabloqueo) VALUES (:c, :cl, :cap, 6, :fin, :bloq)"_s,
                       {{u":c"_s, id},
                        {u":cl"_s, cliente},
                        {u":cap"_s, Pesos("3000")},
                        {u":fin"_s, F(finalizacion)},
                        {u":bloq"_s, F(bloqueo)}});
}

// Client 1: credit 10 current (installments collected, refinanced, wildcard, 10 days overdue, due today,
//           pending with a larger second amount) and credit 11 finished (one installment left open).
// Client 2 (no credit limit): credit 20 blocked, one installment 40 days overdue and one pending.
// Client 3 (a client number that is not a number): credit 30 finished and blocked, no installments.
void CargarCarteraChica()
{
    InsertarCliente(1, u"101"_s, Pesos("5000"));
    InsertarCliente(2, u"102"_s, dao::Value());
    InsertarCliente(3, u"X12"_s, Pesos("100"));
    InsertarCredito(10, 1);
    InsertarCredito(11, 1, QDate(2027, 2, 1));
    InsertarCredito(20, 2, {}, QDate(2027, 2, 15));
    InsertarCredito(30, 3, QDate(2027, 1, 1), QDate(2026, 12, 1));

    CuotaDePrueba q;
    q.credito = 10;
    q.numcuota = 1, q.numfactura = 1001, q.vencimiento1 = QDate(2027, 1, 10), q.cobro = QDate(2027, 1, 10);
    InsertarCuota(q);
    // q is cleared before it is filled again; otherwise the collection date of installment 1 would
    // carry over and make this one collected too. Invoice numbers are credit × 100 + installment,
    // so 1002 is credit 10, installment 2.
    q = {}, q.credito = 10;
    q.numcuota = 2, q.numfactura = 1002, q.vencimiento1 = QDate(2027, 2, 10), q.refinanciacion = QDate(2027, 2, 20);
    InsertarCuota(q);
    q = {}, q.credito = 10;
    q.numcuota = 3, q.numfactura = 1003, q.vencimiento1 = QDate(2027, 2, 10), q.comodin = true;
    InsertarCuota(q);
    q = {}, q.credito = 10;
    q.numcuota = 4, q.numfactura = 1004, q.vencimiento1 = QDate(2027, 3, 5);
    InsertarCuota(q);
    q = {}, q.credito = 10;
    q.numcuota = 5, q.numfactura = 1005, q.vencimiento1 = QDate(2027, 3, 15);
    InsertarCuota(q);
    q = {}, q.credito = 10;
    q.numcuota = 6, q.numfactura = 1006, q.vencimiento1 = QDate(2027, 4, 1), q.vencimiento2 = QDate(2027, 4, 10);
    q.importe2 = Pesos("1200");
    InsertarCuota(q);

    q = {}, q.credito = 11;
    q.numcuota = 1, q.numfactura = 1101, q.vencimiento1 = QDate(2027, 1, 5);
    InsertarCuota(q);
    q = {}, q.credito = 11;
    q.numcuota = 2, q.numfactura = 1102, q.vencimiento1 = QDate(2027, 1, 20), q.cobro = QDate(2027, 1, 20);
    InsertarCuota(q);

    q = {}, q.credito = 20;
    q.numcuota = 1, q.numfactura = 2001, q.vencimiento1 = QDate(2027, 2, 3);
    InsertarCuota(q);
    q = {}, q.credito = 20;
    q.numcuota = 2, q.numfactura = 2002, q.vencimiento1 = QDate(2027, 5, 3);
    InsertarCuota(q);

    // Collection lines for the two collected installments, with receipts 7 and 8. A test that
    // needs an unused receipt must take another number.
    InsertarIngreso(10, 1, QDate(2027, 1, 10), Pesos("1000"), true, 7);
    InsertarIngreso(11, 2, QDate(2027, 1, 20), Pesos("1000"), true, 8);
}
