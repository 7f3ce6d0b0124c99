/*
 * Turns the row structs into lists of column and value and inserts them through
 * BaseDatosDePrueba::insertar, which writes to the open connection, so a fixture has to be open
 * first.
 */
#include "tests/support/FilasDePrueba.h"

#include "tests/support/BaseDatosDePrueba.h"

using namespace Qt::StringLiterals;

namespace {
// Stores an empty value for a date the test did not set, instead of an invalid date.
dao::Value F(const QDate& d) { return d.isValid() ? dao::Value(d) : dao::Value(); }

void Insertar(const QString& tabla, dao::Params valores, const dao::Params& otras)
{
    // `otras` goes after the fixed columns and replaces none of them: a column already in the list
    // would be named twice in the INSERT.
    valores.insert(valores.end(), otras.begin(), otras.end());
    BaseDatosDePrueba::insertar(tabla, valores);
}
}

void InsertarCuota(const CuotaDePrueba& c)
{
    // With only vencimiento1 set to 5 March 2027, both due dates are stored as that day.
    Insertar(u"cuotas"_s,
             {{u"numfactura"_s, c.numfactura},
              {u"idcredito"_s, c.credito},
              {u"numcuota"_s, c.numcuota},
              {u"importevencimiento1"_s, c.importe1},
              {u"importevencimiento2"_s, c.importe2},
              {u"fechavencimiento1"_s, c.vencimiento1},
              {u"fechavencimiento2"_s, c.vencimiento2.isValid() ? c.vencimiento2 : c.vencimiento1},
              {u"fechacobro"_s, F(c.cobro)},
              {u"fecharefinanciacion"_s, F(c.refinanciacion)},
              {u"cuotacomodin"_s, c.comodin},
              {u"fechacobromora"_s, F(c.inicioMora)}},
             c.otras);
}

void InsertarIngreso(const IngresoDePrueba& i)
{
    Insertar(u"ingresos"_s,
             {{u"idcredito"_s, i.credito},
              {u"numcuota"_s, i.numcuota},
              {u"fechacobro"_s, i.fecha},
              {u"importecobrado"_s, i.importe},
              {u"numrecibo"_s, i.numrecibo},
              {u"itemcomun"_s, i.comun}},
             i.otras);
}
