/*
 * Fills the test database with six clients, eight credits, their installments and some collection
 * lines, chosen so that a credit enters or misses the debtors list for a known reason. Small
 * helpers turn literals into rows and CargarCarteraDeudores() calls them, clients and credits
 * first. PruebaDeudores::SetUp() pins today, switches late interest on and loads the portfolio;
 * TearDown() undoes the global registrations. Tests then read the rebuilt list with
 * creditosDeLaTabla() or spoil its source with RomperUnaCuota().
 */
#include "tests/collections/CarteraDeudores.h"

#include "core/datos/Conexion.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "core/pantallas/AperturaPantallas.h"
#include "reports/RegistroLayouts.h"
#include "tests/support/FilasDePrueba.h"

using namespace Qt::StringLiterals;

namespace {
// An invalid QDate, which is what the date parameters default to, is stored as an empty value: a
// credit without an end or block date.
dao::Value F(const QDate& d) { return d.isValid() ? dao::Value(d) : dao::Value(); }

void Cliente(int id, const char* apellido, const char* nombre, const QString& telefono)
{
    BaseDatosDePrueba::insertar(u"clientes"_s, {{u"Idcliente"_s, id},
                                                {u"numlegajo"_s, QString::number(id)},
                                                {u"apellido"_s, QString::fromLatin1(apellido)},
                                                {u"nombre"_s, QString::fromLatin1(nombre)},
                                                {u"telefono"_s, telefono}});
}

void Credito(int id, int cliente, const QDate& fin = {}, const QDate& bloqueo = {})
{
    // The credit date follows from the id, so it differs for each credit: 101 gives 02/09/2026 and
    // 108 gives 09/09/2026.
    BaseDatosDePrueba::insertar(u"creditos"_s, {{u"idcredito"_s, id},
                                                {u"idcliente"_s, cliente},
                                                {u"numcuotas"_s, 12},
                                                {u"fechacredito"_s, QDate(2026, 9, 1).addDays(id - 100)},
                                                {u"fechafinalizacion"_s, F(fin)},
                                                {u"fechabloqueo"_s, F(bloqueo)}});
}

// Numbers the installments in the order they are created; the loader sets it back to 0, so every
// load gives the same invoice numbers.
int factura = 0;
void Cuota(int credito, int n, const QDate& vence, const char* importe = "1000", const QDate& inicioMora = {},
           const QDate& cobro = {}, const QDate& refinanciacion = {}, bool comodin = false, bool parcial = false)
{
    CuotaDePrueba q;
    q.credito = credito, q.numcuota = n, q.numfactura = ++factura;
    // Both amounts are equal, so the debt does not depend on which of the two applies.
    q.importe1 = q.importe2 = Pesos(importe);
    q.vencimiento1 = vence;
    q.inicioMora = inicioMora, q.cobro = cobro, q.refinanciacion = refinanciacion, q.comodin = comodin;
    q.otras = {{u"cobrosparciales"_s, parcial}};
    InsertarCuota(q);
}

// comun separates a payment on the installment (true) from late interest (false), as the two lines
// of credit 108 show.
void Ingreso(int id, int credito, int n, const QDate& fecha, const char* importe, bool comun, const char* cobrador)
{
    InsertarIngreso(IngresoDePrueba{credito, n, fecha, Pesos(importe), comun, 0,
                                    {{u"idingreso"_s, id}, {u"cobrador"_s, QString::fromLatin1(cobrador)}}});
}
}

void CargarCarteraDeudores()
{
    factura = 0;
    Cliente(1, "PEREZ", "JUAN", u"4567-890"_s);
    Cliente(2, "D'ANGELO", "ANA", u"O'HIGGINS 12"_s);
    Cliente(3, "GOMEZ", "LUIS", QString());
    Cliente(4, "LOPEZ", "EVA", u"111"_s);
    Cliente(5, "RUIZ", "ROSA", u"222"_s);
    Cliente(6, "SOSA", "PABLO", u"333"_s);
    Credito(101, 1);
    Credito(102, 2);
    Credito(103, 3);
    Credito(104, 3);
    Credito(105, 4, QDate(2027, 3, 1));
    Credito(106, 4, {}, QDate(2027, 2, 1));
    Credito(107, 5);
    Credito(108, 6);

    Cuota(101, 1, QDate(2027, 3, 5));
    Cuota(101, 2, kHoy);
    Cuota(101, 3, QDate(2027, 4, 15));
    Cuota(102, 1, QDate(2027, 2, 13));
    Cuota(102, 2, QDate(2027, 3, 5));
    // Interest starts today, so 30 days of delay add nothing. Credits 103 and 104 stand one cent
    // apart, 500.00 and 499.99, so a limit of 500 separates them.
    Cuota(103, 1, QDate(2027, 2, 13), "500", kHoy);
    Cuota(104, 1, QDate(2027, 3, 14), "499.99", kHoy);
    // Same overdue installment as 102/1: only the end date of credit 105 and the block date of 106
    // keep them out.
    Cuota(105, 1, QDate(2027, 2, 13));
    Cuota(106, 1, QDate(2027, 2, 13));
    // Three installments past their due date, each excluded for one reason: collected, refinanced,
    // wildcard. The fourth is not due yet.
    Cuota(107, 1, QDate(2027, 2, 13), "1000", {}, QDate(2027, 2, 20));
    Cuota(107, 2, QDate(2027, 3, 5), "1000", {}, {}, QDate(2027, 3, 1));
    Cuota(107, 3, QDate(2027, 3, 5), "1000", {}, {}, {}, true);
    Cuota(107, 4, QDate(2027, 4, 15));
    // 600.00 remain after the 400.00 on account; ten days at 0.1 % make 6.00, already collected
    // below, so 600.00 is owed.
    Cuota(108, 1, QDate(2027, 3, 5), "1000", {}, {}, {}, false, true);

    Ingreso(1, 107, 1, QDate(2027, 2, 20), "1000", true, "LOPEZ");
    Ingreso(2, 108, 1, QDate(2027, 3, 1), "400", true, "LOPEZ");
    Ingreso(3, 108, 1, QDate(2027, 3, 10), "6", false, "DIAZ");
    Ingreso(4, 105, 1, QDate(2027, 3, 1), "300", true, "");
    Ingreso(5, 106, 1, QDate(2027, 3, 1), "250", true, "");
}

void PruebaDeudores::SetUp()
{
    g.s.fijarHoy(kHoy);
    OpcionesSistema.aplicarmora = true;
    OpcionesSistema.tasamora = 36.5;
    OpcionesSistema.empresa = u"CREDITOS DEL SUR"_s;
    RegistrarReportes();
    CargarCarteraDeudores();
}

void PruebaDeudores::TearDown()
{
    // Screens close first, while the fixture's database and services still exist. The receivers,
    // openings and parent form are global and would otherwise reach the next test.
    ScreenRegistry::instance().closeAll();
    QuitarReceptoresCliente();
    QuitarAperturas();
    FijarFormularioPadre(QString());
}

QList<int> PruebaDeudores::creditosDeLaTabla()
{
    QList<int> c;
    // Sorting by rowid gives the order in which the rebuild inserted the rows, and a credit
    // written twice appears twice.
    for (auto rs = base.consultar(u"SELECT idcredito FROM templistadeudores ORDER BY rowid"_s); !rs->AtEOF();
         rs->MoveNext())
        c << rs->Fields(0).toLong();
    return c;
}

void PruebaDeudores::RomperUnaCuota()
{
    // Inserted directly because Cuota() fills both amounts. Number 999 stays clear of the 14
    // invoices of the portfolio.
    base.insertar(u"cuotas"_s, {{u"numfactura"_s, 999},
                                {u"idcredito"_s, 107},
                                {u"numcuota"_s, 5},
                                {u"importevencimiento1"_s, Pesos("1000")},
                                {u"fechavencimiento1"_s, QDate(2027, 3, 1)},
                                {u"fechavencimiento2"_s, QDate(2027, 3, 1)}});
}
