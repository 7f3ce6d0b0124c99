/*
 * Builds the data that the collection tests start from and gives them ways to inspect or damage
 * it. SetUp fixes today's date, loads the system options from a configuracion row, then inserts
 * clients, credits, installments and receipts in that order. The options are a global shared with
 * the code under test, so TearDown puts back what was there. Tablas and Contador read the stored
 * state directly through SQL, past the code being tested.
 */
#include "tests/collections/PruebaCobro.h"

#include "core/datos/Opciones.h"
#include "reports/RegistroLayouts.h"

namespace {
struct Cuota {
    std::int32_t credito, numcuota;
    QDate vencimiento;
    const char* importe1;
    const char* importe2;
};
}

// The text must be a valid amount, because the parsed result is dereferenced without a check. It
// is meant for literals in tests.
Importe Pesos(const char* texto) { return *Importe::parsear(QString::fromLatin1(texto)); }

void PruebaCobro::SetUp()
{
    g.s.fijarHoy(QDate(2027, 3, 15));
    // Saved before RefrescarOpcionesSistema replaces the global; taken any later, the copy would
    // hold the fixture's own options and TearDown would restore those.
    opcionesAnteriores = OpcionesSistema;
    RegistrarReportes();
    base.insertar("configuracion", {{"empresa", "CREDITOS DEL SUR"}, {"ciudad", "CORDOBA"}, {"aplicarmora", true},
                                    {"tasamora", 36.5}, {"aplicarrecibo", true}, {"ultimonumrecibo", 41},
                                    {"tasafinanciacion", 0.0}, {"formula", 1}, {"diasvencimientofinanciacion", 30},
                                    {"importegastosfijos", Pesos("0")}});
    // The options come from the configuracion row, so that row has to be inserted first.
    ASSERT_TRUE(RefrescarOpcionesSistema());

    // Clients 1 and 3 differ only in id and numlegajo, so a lookup by name alone matches both.
    const struct {
        int id;
        const char *apellido, *nombre, *legajo;
    } clientes[] = {{1, "PEREZ", "JUAN", "11"}, {2, "GOMEZ", "ANA", "12"}, {3, "PEREZ", "JUAN", "13"}};
    for (const auto& c : clientes)
        base.insertar("clientes", {{"Idcliente", c.id}, {"apellido", c.apellido}, {"nombre", c.nombre},
                                   {"numlegajo", c.legajo}, {"domicilio", "SAN MARTIN 123"},
                                   {"cadciudad", "VILLA MARIA"}, {"telefono", "4567890"}});
    // An empty QDate means that the credit is not finished or not blocked; credit 9 has only the
    // first date and credit 10 only the second.
    const struct {
        int id, cliente;
        QDate fin, bloqueo;
    } creditos[] = {{7, 1, {}, {}}, {8, 1, {}, {}}, {9, 1, QDate(2027, 2, 1), {}}, {10, 1, {}, QDate(2027, 2, 15)},
                    {20, 2, {}, {}}, {30, 3, {}, {}}};
    for (const auto& c : creditos)
        base.insertar("creditos", {{"idcredito", c.id}, {"idcliente", c.cliente}, {"numcuotas", 7},
                                   {"importeafinanciar", Pesos("6000")}, {"importesellado", Pesos("0")},
                                   {"fechafinalizacion", c.fin}, {"fechabloqueo", c.bloqueo}});
    const Cuota cuotas[] = {
        {7, 1, QDate(2027, 1, 10), "1000", "1000"}, {7, 2, QDate(2027, 2, 10), "1000", "1100"},
        {7, 3, QDate(2027, 3, 5), "1000", "1000"},  {7, 4, QDate(2027, 3, 15), "1000", "1100"},
        {7, 5, QDate(2027, 4, 10), "1000", "1000"}, {7, 6, QDate(2027, 2, 10), "1000", "1000"},
        {7, 7, QDate(2027, 2, 10), "1000", "1000"}, {8, 1, QDate(2027, 3, 1), "1000", "1000"},
        {9, 1, QDate(2027, 3, 1), "1000", "1000"},  {10, 1, QDate(2027, 3, 1), "1000", "1000"},
        {20, 1, QDate(2027, 4, 10), "1000", "1000"}, {30, 1, QDate(2027, 4, 10), "1000", "1000"},
    };
    // The invoice number is credit * 100 + installment: credit 7, installment 3 gives 703, and
    // credit 30, installment 1 gives 3001. It stays unique while installment numbers are below
    // 100. Both due dates are the same day, so the two amounts differ without a second date.
    for (const Cuota& q : cuotas)
        base.insertar("cuotas", {{"numfactura", q.credito * 100 + q.numcuota},
                                 {"idcredito", q.credito},
                                 {"numcuota", q.numcuota},
                                 {"fechavencimiento1", q.vencimiento},
                                 {"fechavencimiento2", q.vencimiento},
                                 {"importevencimiento1", Pesos(q.importe1)},
                                 {"importevencimiento2", Pesos(q.importe2)},
                                 {"importeamortizacion", Pesos("800")},
                                 {"importeinteres", Pesos("200")},
                                 {"importegastos", Pesos("0")},
                                 {"importeseguros", Pesos("0")},
                                 {"importeimpuestos", Pesos("0")}});
    // These updates select by the invoice numbers built above, so they must follow the inserts; an
    // UPDATE that matches no row changes nothing and reports no error. The amount is given as the
    // stored integer, 10000000 for 1000 pesos, a scale of 10000.
    base.ejecutar("UPDATE cuotas SET fechacobro = '2027-01-10', importecobrado = 10000000 WHERE numfactura = 701;"
                  "UPDATE cuotas SET fecharefinanciacion = '2027-02-20' WHERE numfactura = 706;"
                  "UPDATE cuotas SET cuotacomodin = 1 WHERE numfactura = 707;"
                  "UPDATE cuotas SET fechacobromora = '2027-03-06', cobrosparciales = 1 WHERE numfactura = 703;");
    // The boolean separates payments on the installment itself (true) from late interest (false):
    // credit 7, installment 3 has 400 of the first and 2 of the second. These calls write only to
    // ingresos; the installment's own columns come from the updates above.
    InsertarIngreso(7, 1, QDate(2027, 1, 10), "1000", true, 7);
    InsertarIngreso(7, 3, QDate(2027, 3, 6), "400", true, 30);
    InsertarIngreso(7, 3, QDate(2027, 3, 8), "2", false, 31);
    InsertarIngreso(8, 1, QDate(2027, 3, 5), "20", false, 32);
    InsertarIngreso(20, 1, QDate(2027, 3, 1), "100", true, 50);
}

void PruebaCobro::TearDown() { OpcionesSistema = opcionesAnteriores; }

void PruebaCobro::InsertarIngreso(std::int32_t credito, std::int32_t cuota, const QDate& fecha, const char* importe,
                                  bool comun, std::int32_t recibo)
{
    // The id is the row count plus one, which is unique as long as no row is deleted. SetUp uses 1
    // to 5, so the first one added by a test is 6.
    base.insertar("ingresos", {{"idingreso", base.contar("ingresos") + 1}, {"idcredito", credito}, {"numcuota", cuota},
                               {"fechacobro", fecha}, {"importecobrado", Pesos(importe)}, {"numrecibo", recibo},
                               {"itemcomun", comun}});
}

QStringList PruebaCobro::Tablas()
{
    // Joined as text by the engine, so a damaged value is shown as stored instead of failing to convert.
    QStringList filas;
    // In SQLite, joining text with NULL gives NULL for the whole row, so columns that may be empty
    // go through ifnull and show a dash. The fixed ORDER BY lets two snapshots be compared as
    // lists. Only the selected columns take part: a change to fechacobromora, for example, does
    // not show.
    for (const char* sql :
         {"SELECT idcredito || '|' || numcuota || '|' || ifnull(fechacobro, '-') || '|' || ifnull(importecobrado, '-')"
          " AS fila FROM cuotas ORDER BY idcredito, numcuota",
          "SELECT idingreso || '|' || idcredito || '|' || numcuota || '|' || fechacobro || '|' || importecobrado"
          " || '|' || numrecibo || '|' || itemcomun || '|' || ifnull(cobrador, '-') || '|' || ifnull(observaciones, '-')"
          " AS fila FROM ingresos ORDER BY idingreso",
          "SELECT 'contador ' || ifnull(ultimonumrecibo, '-') AS fila FROM configuracion"}) {
        for (auto rs = base.consultar(QString::fromLatin1(sql)); !rs->AtEOF(); rs->MoveNext())
            filas << rs->Fields(0).toText();
    }
    return filas;
}

void PruebaCobro::Danar(const QString& sql)
{
    // The checks are switched off for this one statement and back on afterwards, so that later
    // writes in the test are refused as usual. The separator is added here, so the SQL needs no
    // closing semicolon.
    base.ejecutar(QStringLiteral("PRAGMA ignore_check_constraints = ON;") + sql +
                  QStringLiteral(";PRAGMA ignore_check_constraints = OFF;"));
}

std::int32_t PruebaCobro::Contador()
{
    // Relies on the single configuracion row from SetUp; before any receipt is issued it returns
    // 41.
    return base.consultar(QStringLiteral("SELECT ultimonumrecibo FROM configuracion"))->Fields(0).toLong();
}
