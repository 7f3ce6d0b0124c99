/*
 * Builds the period query over collection lines and turns each line into a row of nineteen texts.
 * SqlCobros is the single source of the statement; CargarRecIngresos opens it as a recordset and
 * LeerCobros as a reader, and both check the column names before a line is read. That check
 * matters because FilaDe fetches its cells by position, found once by name in kColumnas, so a
 * change to the SELECT list must be repeated there in the same place. After a failed opening
 * CargarRecIngresos gives a null pointer, while LeerCobros throws FalloInformado.
 */
#include "collections/CobrosEntreFechas.h"

#include "core/datos/BaseAbierta.h"
#include "core/reglas/Ceros.h"
#include "core/reglas/FechaCorta.h"
#include "core/servicios/Atrapar.h"

#include <iterator>
#include <stdexcept>

using namespace Qt::StringLiterals;

ConsultaCobros SqlCobros(const FiltroCobros& f)
{
    // Each box sets only its own condition; ticked, it leaves its credits in.
    Condicion c;
    if (!f.incluirFinalizados) c.y(u"creditos.fechafinalizacion IS NULL"_s);
    if (!f.incluirBloqueados) c.y(u"creditos.fechabloqueo IS NULL"_s);
    // The engine walks the credits in order and reaches their installments and lines by key: kept off
    // the date index (the unary +), a year of lines needs no lookup row by row and no sort.
    c.y(u"+ingresos.fechacobro >= :desde AND +ingresos.fechacobro <= :hasta"_s,
        {{u":desde"_s, f.desde}, {u":hasta"_s, f.hasta}});
    ConsultaCobros q;
    // There is one row per collection line, not per installment: an installment collected in three
    // parts gives three rows, each repeating the installment's own amounts. The inner joins leave
    // out installments without lines.
    q.sql = u"SELECT clientes.cadciudad AS localidad, clientes.domicilio AS domicilio, clientes.telefono AS telefono,"
             " clientes.numlegajo AS numlegajo, clientes.apellido || ' ' || clientes.nombre AS cliente,"
             " creditos.idcredito AS idcredito, creditos.numcuotas AS numcuotas, ingresos.cobrador AS cobrador,"
             " cuotas.periodo AS periodo, cuotas.numcuota AS numcuota, cuotas.numfactura AS numfactura,"
             " cuotas.cobrosparciales AS cobrosparciales, cuotas.fechavencimiento1 AS fechavencimiento1,"
             " cuotas.fechavencimiento2 AS fechavencimiento2, cuotas.importeamortizacion AS importeamortizacion,"
             " cuotas.importeinteres AS importeinteres, cuotas.fecharefinanciacion AS fecharefinanciacion,"
             " cuotas.importerecargovencimiento2 AS importerecargovencimiento2,"
             " cuotas.importegastos AS importegastos, cuotas.importeseguros AS importeseguros,"
             " cuotas.importeimpuestos AS importeimpuestos, cuotas.importedescuentos AS importedescuentos,"
             " cuotas.importerecargos AS importerecargos, cuotas.importerefinanciacion AS importerefinanciacion,"
             " ingresos.fechacobro AS fechacobro, ingresos.importecobrado AS importecobrado,"
             " ingresos.numrecibo AS numrecibo, ingresos.itemcomun AS itemcomun,"
             // What CuotaCobrada answers for the line's installment, read with the line.
             " (cuotas.fechacobro IS NOT NULL) AS cuotacobrada"
             " FROM creditos CROSS JOIN clientes ON clientes.idcliente = creditos.idcliente"
             " INNER JOIN cuotas ON creditos.idcredito = cuotas.idcredito"
             " INNER JOIN ingresos ON cuotas.idcredito = ingresos.idcredito AND cuotas.numcuota = ingresos.numcuota"_s +
            c.donde() +
            (f.ordenPorCredito ? u" ORDER BY ingresos.idcredito, ingresos.numcuota, ingresos.idingreso"_s
                               : u" ORDER BY ingresos.idingreso, ingresos.idcredito, ingresos.numcuota"_s);
    q.valores = c.valores();
    // This column is an expression, not a stored field, so its type is given by hand; Si reads it
    // as a boolean.
    q.tipos = {{u"cuotacobrada"_s, dao::FieldType::YesNo}};
    return q;
}

namespace {
// The columns of the query, in its order: a list of thousands of lines reads them by place.
const char* const kColumnas[] = {"localidad", "domicilio", "telefono", "numlegajo", "cliente", "idcredito",
                                 "numcuotas", "cobrador", "periodo", "numcuota", "numfactura", "cobrosparciales",
                                 "fechavencimiento1", "fechavencimiento2", "importeamortizacion", "importeinteres",
                                 "fecharefinanciacion", "importerecargovencimiento2", "importegastos",
                                 "importeseguros", "importeimpuestos", "importedescuentos", "importerecargos",
                                 "importerefinanciacion", "fechacobro", "importecobrado", "numrecibo", "itemcomun",
                                 "cuotacobrada"};
// An unknown name throws instead of giving a position, so a misspelt name in FilaDe stops the
// first row rather than filling a cell from the wrong column. Posicion("cliente") gives 4.
int Posicion(const char* c)
{
    for (int i = 0; i < int(std::size(kColumnas)); ++i)
        if (qstrcmp(kColumnas[i], c) == 0) return i;
    throw std::logic_error("columna desconocida");
}

// A template because it serves both the recordset and the reader. It compares only as many columns
// as kColumnas has: two swapped columns throw, but one appended at the end of the SELECT passes
// unnoticed.
template <class Filas>
void ComprobarColumnas(const Filas& rs)
{
    for (int i = 0; i < int(std::size(kColumnas)); ++i)
        if (rs.FieldName(i) != QLatin1String(kColumnas[i])) throw std::logic_error("columnas fuera de orden");
}
}

std::unique_ptr<dao::Recordset> CargarRecIngresos(const FiltroCobros& f)
{
    // The column check runs inside Atrapar too, so a mismatch is reported like a failed query and
    // the caller gets the null pointer.
    return Atrapar(u"Error cargando el registro de cuotas"_s, std::unique_ptr<dao::Recordset>(), [&] {
        const ConsultaCobros q = SqlCobros(f);
        auto rs = BaseAbierta().OpenRecordset(q.sql, q.valores, q.tipos);
        ComprobarColumnas(*rs);
        return rs;
    });
}

namespace {
// A null number leaves the cell empty, so it can't be mistaken for a stored zero. Monto, Fecha and
// Texto keep the same rule.
QString Numero(const dao::Value& v, int digitos) { return v.isNull() ? QString() : Ceros(v.toLong(), digitos); }
// A year of lines holds some two million cells, most amounts zero: those share one text.
const QString& TextoCero()
{
    // Formatted once, on first use. QString shares its data, so each cell that takes this text
    // copies no characters.
    static const QString cero = Importe().texto();
    return cero;
}
QString Monto(const dao::Value& v)
{
    if (v.isNull()) return QString();
    const Importe i = v.toCurrency();
    return i == Importe() ? TextoCero() : i.texto();
}
QString Fecha(const dao::Value& v) { return v.isNull() ? QString() : FechaCorta(v.toDate()); }
QString Texto(const dao::Value& v) { return v.isNull() ? QString() : v.toText(); }
// Null counts as false: such a line gets no "(*)" mark, and its installment is not taken as
// collected.
bool Si(const dao::Value& v) { return !v.isNull() && v.toBool(); }
}

namespace {
template <class Fila>
FilaIngreso FilaDe(const Fila& rs)
{
    // Static, so the names are searched only for the first row and the thousands after it go
    // straight to the positions. Each row type, recordset or reader, has its own copy.
    static const struct {
        int cobrosparciales = Posicion("cobrosparciales"), cliente = Posicion("cliente"),
            idcredito = Posicion("idcredito"), numcuota = Posicion("numcuota"), numrecibo = Posicion("numrecibo"),
            amortizacion = Posicion("importeamortizacion"), interes = Posicion("importeinteres"),
            refinanciacion = Posicion("importerefinanciacion"), gastos = Posicion("importegastos"),
            seguros = Posicion("importeseguros"), impuestos = Posicion("importeimpuestos"),
            descuentos = Posicion("importedescuentos"), recargos = Posicion("importerecargos"),
            vencimiento1 = Posicion("fechavencimiento1"), fechacobro = Posicion("fechacobro"),
            importecobrado = Posicion("importecobrado"), cobrador = Posicion("cobrador"),
            numfactura = Posicion("numfactura"), itemcomun = Posicion("itemcomun"),
            cuotacobrada = Posicion("cuotacobrada");
    } p;
    const QString& cero = TextoCero();
    auto campo = [&](int i) { return rs.Fields(i); };
    const dao::Value importe = campo(p.importecobrado);
    // A null itemcomun counts as a common line. With 150 collected, false puts 150 under both
    // "Mora" and the collected amount; true or null puts the zero text under "Mora" and 150 only
    // under the collected amount.
    const dao::Value comun = campo(p.itemcomun);
    // A late-interest line (itemcomun false) shows its amount under "Mora" too.
    const bool esMora = !comun.isNull() && !comun.toBool();
    FilaIngreso f;
    // The order here is the order of the list's columns: place 11 is "Mora" and 16 the collected
    // amount. A cell added or moved shifts those after it for whoever reads the row by index.
    f.celdas = {Si(campo(p.cobrosparciales)) ? u"(*)"_s : QString(),
                Texto(campo(p.cliente)),
                Numero(campo(p.idcredito), 6),
                Numero(campo(p.numcuota), 2),
                Numero(campo(p.numrecibo), 6),
                Monto(campo(p.amortizacion)),
                Monto(campo(p.interes)),
                Monto(campo(p.refinanciacion)),
                Monto(campo(p.gastos)),
                Monto(campo(p.seguros)),
                Monto(campo(p.impuestos)),
                esMora ? Monto(importe) : cero,
                Monto(campo(p.descuentos)),
                Monto(campo(p.recargos)),
                Fecha(campo(p.vencimiento1)),
                Fecha(campo(p.fechacobro)),
                Monto(importe),
                Texto(campo(p.cobrador)),
                Numero(campo(p.numfactura), 9)};
    // A line without an amount adds nothing, as in every sum of collection lines.
    if (!importe.isNull()) f.importe = importe.toCurrency();
    f.cuotaCobrada = Si(campo(p.cuotacobrada));
    return f;
}
}  // namespace

// The recordset must stand on a line; this neither moves it nor tests for its end. The cells are
// built by the same code as in LeerCobros, so both ways of reading show a line alike.
FilaIngreso FilaDeCobro(const dao::Recordset& rs) { return FilaDe(rs); }

QList<FilaIngreso> LeerCobros(const FiltroCobros& f)
{
    const ConsultaCobros q = SqlCobros(f);
    auto rs = Atrapar(u"Error cargando el registro de cuotas"_s, std::unique_ptr<dao::Reader>(),
                      [&] {
                          auto r = BaseAbierta().OpenReader(q.sql, q.valores, q.tipos);
                          ComprobarColumnas(*r);
                          return r;
                      });
    // A null reader means Atrapar has already reported the fault. FalloInformado tells the caller
    // to stop, so a failed query is not taken for a period without collections, which gives an
    // empty list.
    if (!rs) throw FalloInformado{};
    QList<FilaIngreso> filas;
    for (; !rs->AtEOF(); rs->MoveNext()) filas.append(FilaDe(*rs));
    return filas;
}
