/*
 * Turns the screen's filters into SQL conditions, runs them over credits and installments, and
 * shapes the rows into cell text, totals and balances. On the credit side CondicionCreditos feeds
 * both the row query and the load of balances, so the two cover the same credits. On the
 * installment side PartesDeCredito is the credit half of CondicionCuotas and also selects the
 * collection lines from which LeerListaCuotas works out each debt. The recordset loaders trap a
 * fault and give back null, while the list readers let it reach their caller.
 */
#include "credits/ConsultaCreditos.h"

#include "core/datos/BaseAbierta.h"
#include "core/datos/LineasDeCobro.h"
#include "core/datos/Saldos.h"
#include "core/reglas/CalculosPrestamo.h"
#include "core/reglas/Ceros.h"
#include "core/reglas/EstadoCuota.h"
#include "core/reglas/FechaCorta.h"
#include "core/reglas/LecturaEntradas.h"
#include "core/servicios/Atrapar.h"

using namespace Qt::StringLiterals;

namespace {

// Row colours of the installment list: blue for open and not overdue, red for overdue, green for
// closed, purple for refinanced.
constexpr QRgb kAzul = qRgb(0, 0, 255);
constexpr QRgb kRojo = qRgb(255, 0, 0);
constexpr QRgb kVerde = qRgb(0, 128, 0);
constexpr QRgb kPurpura = qRgb(128, 0, 128);

// A Null column shows as empty text.
QString Fecha(const dao::Value& v) { return v.isNull() ? QString() : FechaCorta(v.toDate()); }
QString Monto(const dao::Value& v) { return v.isNull() ? QString() : v.toCurrency().texto(); }
QString Numero(const dao::Value& v, int digitos) { return v.isNull() ? QString() : Ceros(v.toLong(), digitos); }
// Null becomes an invalid QDate, and LeerListaCuotas relies on isValid() to tell an unpaid or not
// refinanced installment from the others.
QDate FechaONula(const dao::Value& v) { return v.isNull() ? QDate() : v.toDate(); }

// The list statements start from creditos (a scan of the credits, then each one's client,
// installments and collection lines by key); left to itself the engine may scan the larger table.
const QString kDesdeCreditos =
    u" FROM creditos CROSS JOIN clientes ON clientes.idcliente = creditos.idcliente"_s;

// Both ends of the range count. The column name is pasted into the text and the dates are bound.
// The placeholder names are fixed, so one statement has room for a single range of this kind; the
// due-date period in CondicionCuotas uses :d3 and :d4 instead.
Condicion RangoDe(const QString& columna, const QDate& desde, const QDate& hasta)
{
    return Condicion(columna + u" >= :d1 AND "_s + columna + u" <= :d2"_s, {{u":d1"_s, desde}, {u":d2"_s, hasta}});
}

// The two exclusions of the by-client and all-credits modes.
void Exclusiones(Condicion& c, const FiltroCreditos& f)
{
    // An unticked box adds its exclusion and a ticked one adds nothing, so with both unticked only
    // credits neither blocked nor finished remain.
    if (!f.incluirBloqueados) c.y(u"creditos.fechabloqueo IS NULL"_s);
    if (!f.incluirFinalizados) c.y(u"creditos.fechafinalizacion IS NULL"_s);
}

// The installment columns the list reads, by position.
enum ColumnaCuota {
    // The order must match the select list of kColumnasLista, because the fields are read by
    // position: a column added to one and not the other shifts the reads after it. cImportetotal,
    // at position 5, holds cuotas.importevencimiento1 under the alias importetotal.
    cIdcredito, cNumcuota, cFechavencimiento1, cImporteamortizacion, cImporteinteres, cImportetotal,
    cImportevencimiento2, cFechacobro, cImportecobrado, cNumfactura, cImportegastos, cImporteseguros,
    cImporteimpuestos, cImportesellados, cFecharefinanciacion, cCuotacomodin, cCobrosparciales, cFechacobromora,
};
// Built from kDesdeCreditos, so it has to stay below it: strings at namespace scope are
// initialised in the order of their definitions. The same goes for the two column lists that
// follow.
const QString kDesdeCuotas = kDesdeCreditos + u" CROSS JOIN cuotas ON creditos.idcredito = cuotas.idcredito"_s;
const QString kColumnasLista =
    u"SELECT creditos.idcredito AS idcredito, cuotas.numcuota AS numcuota,"
    " cuotas.fechavencimiento1 AS fechavencimiento1, cuotas.importeamortizacion AS importeamortizacion,"
    " cuotas.importeinteres AS importeinteres, cuotas.importevencimiento1 AS importetotal,"
    " cuotas.importevencimiento2 AS importevencimiento2, cuotas.fechacobro AS fechacobro,"
    " cuotas.importecobrado AS importecobrado, cuotas.numfactura AS numfactura,"
    " cuotas.importegastos AS importegastos, cuotas.importeseguros AS importeseguros,"
    " cuotas.importeimpuestos AS importeimpuestos, cuotas.importesellados AS importesellados,"
    " cuotas.fecharefinanciacion AS fecharefinanciacion, cuotas.cuotacomodin AS cuotacomodin,"
    " cuotas.cobrosparciales AS cobrosparciales, cuotas.fechacobromora AS fechacobromora"_s;
// The list's columns, then what only the prints show.
const QString kColumnasCuotas =
    kColumnasLista +
    u", clientes.cadciudad AS localidad, clientes.domicilio AS domicilio, clientes.telefono AS telefono,"
    " clientes.numlegajo AS numlegajo, clientes.apellido || ' ' || clientes.nombre AS cliente,"
    " creditos.numcuotas AS numcuotas, creditos.formulafinanciacion AS formulafinanciacion,"
    " cuotas.periodo AS periodo, cuotas.fechavencimiento2 AS fechavencimiento2,"
    " cuotas.importecuota AS importecuota, cuotas.importerecargovencimiento2 AS importerecargovencimiento2,"
    " cuotas.importedescuentos AS importedescuentos, cuotas.importerecargos AS importerecargos,"
    " cuotas.importerefinanciacion AS importerefinanciacion, cuotas.codigobarras AS codigobarras"_s;

// An index outside 0 to 2, such as -1 for no choice, leaves the statement without an ORDER BY.
// porPeriodo is tested last and so overrides the chosen order.
QString TextoOrdenCuotas(int orden, bool porPeriodo)
{
    QString texto;
    if (orden == 0) texto = u" ORDER BY creditos.idcredito, cuotas.numcuota"_s;
    if (orden == 1) texto = u" ORDER BY cuotas.fechavencimiento1, creditos.idcredito"_s;
    if (orden == 2)
        texto = u" ORDER BY (clientes.apellido || clientes.nombre) COLLATE JETTEXT, creditos.idcredito,"
                " cuotas.numcuota"_s;
    if (porPeriodo) texto = u" ORDER BY cuotas.periodo, creditos.idcredito, cuotas.numcuota"_s;
    return texto;
}

// Keeps Null apart from zero: a Null amount ends as an empty cell, a stored zero as an amount.
std::optional<Importe> MontoOpcional(const dao::Value& v)
{
    return v.isNull() ? std::nullopt : std::optional<Importe>(v.toCurrency());
}
QString Texto(const std::optional<Importe>& m) { return m ? m->texto() : QString(); }


}  // namespace

const QStringList& TextosModoConsulta()
{
    static const QStringList textos{u"Consultar creditos por cliente"_s, u"Consultar creditos vigentes"_s,
                                    u"Consultar creditos bloqueados"_s, u"Consultar creditos finalizados"_s,
                                    u"Consultar todos los creditos"_s};
    return textos;
}

ModoConsulta ModoDeTexto(const QString& texto)
{
    // Parallel by index to TextosModoConsulta: "Consultar creditos bloqueados" is at index 2 there
    // and Bloqueados is at index 2 here. A mode added or moved in one list needs the same change
    // in the other.
    static const ModoConsulta modos[] = {ModoConsulta::PorCliente, ModoConsulta::Vigentes, ModoConsulta::Bloqueados,
                                         ModoConsulta::Finalizados, ModoConsulta::Todos};
    // The match is exact, including case. A miss gives -1, which must be turned into Ninguno
    // before the array is indexed.
    const qsizetype i = TextosModoConsulta().indexOf(texto);
    return i < 0 ? ModoConsulta::Ninguno : modos[i];
}

Condicion CondicionCreditos(const FiltroCreditos& f)
{
    Condicion c;
    switch (f.modo) {
    case ModoConsulta::PorCliente:
        c.y(u"creditos.idcliente = :idcliente"_s, {{u":idcliente"_s, f.idcliente}});
        c.y(RangoDe(u"creditos.fechacredito"_s, f.desde, f.hasta));
        Exclusiones(c, f);
        break;
    case ModoConsulta::Vigentes:
        c.y(u"creditos.fechafinalizacion IS NULL AND creditos.fechabloqueo IS NULL"_s);
        break;
    case ModoConsulta::Finalizados:
        c.y(u"creditos.fechafinalizacion IS NOT NULL"_s);
        c.y(RangoDe(u"creditos.fechafinalizacion"_s, f.desde, f.hasta));
        break;
    case ModoConsulta::Bloqueados:
        c.y(u"creditos.fechabloqueo IS NOT NULL"_s);
        c.y(RangoDe(u"creditos.fechabloqueo"_s, f.desde, f.hasta));
        break;
    case ModoConsulta::Todos:
        c.y(RangoDe(u"creditos.fechacredito"_s, f.desde, f.hasta));
        Exclusiones(c, f);
        break;
    case ModoConsulta::Ninguno:
        break;
    }
    return c;
}

std::unique_ptr<dao::Recordset> CargarRecCreditos(const FiltroCreditos& f)
{
    return Atrapar(u"Error cargando el registro de creditos"_s, std::unique_ptr<dao::Recordset>(), [&] {
        const Condicion c = CondicionCreditos(f);
        // The client's key is renamed codcliente because creditos.* already brings a column called
        // idcliente. The values come from the same Condicion as the text, so each placeholder
        // meets its value.
        return BaseAbierta().OpenRecordset(
            u"SELECT creditos.*, clientes.idcliente AS codcliente,"
            " clientes.apellido || ' ' || clientes.nombre AS cliente, clientes.domicilio AS domicilio"_s +
                kDesdeCreditos + c.donde() + u" ORDER BY creditos.idcredito"_s,
            c.valores());
    });
}

ListaCreditos LeerListaCreditos(const FiltroCreditos& f, const QDate& hoy)
{
    auto rs = CargarRecCreditos(f);
    // Null means the fault has already been reported. Throwing keeps it from looking like a query
    // that found no credits.
    if (!rs) throw FalloInformado{};
    // Loaded once for the whole list under the same condition as the rows, then looked up by
    // credit number in the loop, which avoids a query per row.
    const auto saldos = SaldosDeCreditos(CondicionCreditos(f), hoy);
    ListaCreditos lista;
    Importe financiado;
    TotalesCreditos& t = lista.totales;
    for (; !rs->AtEOF(); rs->MoveNext()) {
        const dao::Value id = rs->Fields(u"idcredito"_s);
        // Cells are identified by their place, so whatever reads one by index depends on this
        // order.
        lista.filas.append({u"."_s, Numero(id, 6), rs->Fields(u"cliente"_s).toText(),
                            Fecha(rs->Fields(u"fechacredito"_s)), Numero(rs->Fields(u"numcuotas"_s), 2),
                            Monto(rs->Fields(u"importeafinanciar"_s)), Monto(rs->Fields(u"importetotal"_s)),
                            Fecha(rs->Fields(u"fechafinalizacion"_s)), Fecha(rs->Fields(u"fechabloqueo"_s)),
                            rs->Fields(u"codcliente"_s).toText(), rs->Fields(u"importecuota"_s).toText(),
                            Fecha(rs->Fields(u"fechavencimiento1"_s)), rs->Fields(u"formula"_s).toText(),
                            rs->Fields(u"tipovencimiento"_s).toText(), rs->Fields(u"observaciones"_s).toText()});
        t.capital += rs->Fields(u"importeafinanciar"_s).toCurrency();
        financiado += rs->Fields(u"importefinanciado"_s).toCurrency();
        t.gastos += rs->Fields(u"importegastos"_s).toCurrency();
        t.seguros += rs->Fields(u"importeseguros"_s).toCurrency();
        t.impuestos += rs->Fields(u"importeimpuestos"_s).toCurrency();
        t.sellados += rs->Fields(u"importesellados"_s).toCurrency();
        // A credit with no entry gets a default SaldosCredito, not an error.
        const SaldosCredito s = saldos.value(id.toLong());
        t.saldo += s.saldo;
        t.cobrado += s.cobrado;
        t.mora += s.mora;
    }
    // Interest is not summed row by row; it is the financed total less the capital total, so it
    // can be taken only after the loop. Credits of 1000 and 2000 financed as 1200 and 2300 give
    // 3500 - 3000 = 500.
    t.interes = financiado - t.capital;
    return lista;
}

namespace {
// The parts of the installment condition that speak of the credit: which credit, the client,
// blocked, finished and the credit dates. The collection lines of the list are loaded by these.
Condicion PartesDeCredito(const FiltroCreditos& cr, const FiltroCuotas& cu)
{
    Condicion c;
    if (cu.soloCreditoSeleccionado)
        c.y(u"creditos.idcredito = :idcredito"_s, {{u":idcredito"_s, cu.idcreditoSeleccionado}});
    // With no client chosen (id 0) the installments are not narrowed by client, whereas
    // CondicionCreditos compares the client in this mode whatever the id.
    if (cr.modo == ModoConsulta::PorCliente && cr.idcliente > 0)
        c.y(u"creditos.idcliente = :idcliente"_s, {{u":idcliente"_s, cr.idcliente}});

    // Ticked in its own mode the box asks for that state; ticked elsewhere it only stops excluding it.
    if (!cr.incluirBloqueados) c.y(u"creditos.fechabloqueo IS NULL"_s);
    else if (cr.modo == ModoConsulta::Bloqueados) c.y(u"creditos.fechabloqueo IS NOT NULL"_s);
    if (!cr.incluirFinalizados) c.y(u"creditos.fechafinalizacion IS NULL"_s);
    else if (cr.modo == ModoConsulta::Finalizados) c.y(u"creditos.fechafinalizacion IS NOT NULL"_s);

    // The date range follows the mode, on the same columns as in CondicionCreditos. Vigentes has
    // none here either, and its blocked and finished credits are left out by the two boxes above,
    // not by the mode.
    switch (cr.modo) {
    case ModoConsulta::Todos:
    case ModoConsulta::PorCliente:
        c.y(RangoDe(u"creditos.fechacredito"_s, cr.desde, cr.hasta));
        break;
    case ModoConsulta::Bloqueados:
        c.y(RangoDe(u"creditos.fechabloqueo"_s, cr.desde, cr.hasta));
        break;
    case ModoConsulta::Finalizados:
        c.y(RangoDe(u"creditos.fechafinalizacion"_s, cr.desde, cr.hasta));
        break;
    case ModoConsulta::Vigentes:
    case ModoConsulta::Ninguno:
        break;
    }
    return c;
}
}  // namespace

Condicion CondicionCuotas(const FiltroCreditos& cr, const FiltroCuotas& cu, const QDate& hoy)
{
    // Starting from the shared credit half keeps this condition in step with the collection lines,
    // which LeerListaCuotas loads by that half alone.
    Condicion c = PartesDeCredito(cr, cu);
    // The last state test that holds wins.
    QString estado;
    if (cu.cobradas) estado = u"cuotas.fechacobro IS NOT NULL"_s;
    if (cu.vencenHoy) estado = u"cuotas.fechacobro IS NULL AND cuotas.fechavencimiento1 = :hoy"_s;
    // An installment due today counts as pending, not overdue: with hoy on 10 March, one due on
    // the 10th passes here and one due on the 9th passes the next test.
    if (cu.pendientes) estado = u"cuotas.fechacobro IS NULL AND cuotas.fechavencimiento1 >= :hoy"_s;
    if (cu.vencidas) estado = u"cuotas.fechacobro IS NULL AND cuotas.fechavencimiento1 < :hoy"_s;
    // Pending and overdue together make up all unpaid installments, so the date test drops out.
    // This must come after the two single tests, or vencidas would win.
    if (cu.pendientes && cu.vencidas) estado = u"cuotas.fechacobro IS NULL"_s;
    // The date is bound only when the chosen text names :hoy; cobradas alone, or pendientes with
    // vencidas, does without it.
    c.y(estado, estado.contains(u":hoy"_s) ? dao::Params{{u":hoy"_s, hoy}} : dao::Params{});
    c.y(u"cuotas.fecharefinanciacion IS NULL AND NOT cuotas.cuotacomodin"_s);
    if (cu.periodo)
        c.y(u"cuotas.fechavencimiento1 >= :d3 AND cuotas.fechavencimiento1 <= :d4"_s,
            {{u":d3"_s, cu.desdeVencimiento}, {u":d4"_s, cu.hastaVencimiento}});
    return c;
}

namespace {
// The installment statement with a select list: the prints take every column, the list only the
// first ones it reads (some 300,000 rows of a whole portfolio are held while it fills).
Sentencia ConColumnas(const QString& columnas, const FiltroCreditos& creditos, const FiltroCuotas& cuotas,
                      const QDate& hoy, bool porPeriodo)
{
    // Text and values are taken from one Condicion, so list and prints differ only in the columns
    // passed in and in the order.
    const Condicion c = CondicionCuotas(creditos, cuotas, hoy);
    return {columnas + kDesdeCuotas + c.donde() + TextoOrdenCuotas(cuotas.orden, porPeriodo), c.valores()};
}
}  // namespace

Sentencia SentenciaCuotas(const FiltroCreditos& creditos, const FiltroCuotas& cuotas, const QDate& hoy,
                          bool porPeriodo)
{
    return ConColumnas(kColumnasCuotas, creditos, cuotas, hoy, porPeriodo);
}

std::unique_ptr<dao::Recordset> CargarRecCuotas(const FiltroCreditos& creditos, const FiltroCuotas& cuotas,
                                                const QDate& hoy, bool porPeriodo)
{
    return Atrapar(u"Error cargando el registro de cuotas"_s, std::unique_ptr<dao::Recordset>(), [&] {
        // The statement is built inside the trap as well, so a fault in building it is reported
        // like one in opening it.
        const Sentencia s = SentenciaCuotas(creditos, cuotas, hoy, porPeriodo);
        return BaseAbierta().OpenRecordset(s.sql, s.valores);
    });
}

QList<CuotaListada> LeerListaCuotas(const FiltroCreditos& creditos, const FiltroCuotas& cuotas, const QDate& hoy)
{
    // The statement the installment prints open, so a print holds the rows shown, in the list's columns.
    const Sentencia s = ConColumnas(kColumnasLista, creditos, cuotas, hoy, false);
    auto rs = BaseAbierta().OpenRecordset(s.sql, s.valores);
    // One load serves all the rows. It follows the credit filters only, so it may also hold lines
    // of installments that the state or period filter left out; those are simply not looked up.
    const LineasDeCobro lineas = LineasDeCobro::DeCreditosQue(PartesDeCredito(creditos, cuotas));
    const QString marca = u" *"_s;
    QList<CuotaListada> filas;
    filas.reserve(rs->RecordCount());
    for (; !rs->AtEOF(); rs->MoveNext()) {
        const dao::Recordset& r = *rs;
        CuotaListada q;
        q.idcredito = r.Fields(cIdcredito).toLong();
        q.numcuota = r.Fields(cNumcuota).toLong();
        q.vencimiento = r.Fields(cFechavencimiento1).toDate();
        q.cobro = FechaONula(r.Fields(cFechacobro));
        const EstadoCuota estado{q.vencimiento, q.cobro, FechaONula(r.Fields(cFecharefinanciacion)),
                                 r.Fields(cCuotacomodin).toBool(), r.Fields(cCobrosparciales).toBool()};
        q.estado = statusWord(estado, hoy, true, marca);
        q.importe1 = MontoOpcional(r.Fields(cImportetotal));

        // Up to and including the due date the first amount is owed, afterwards the second, in
        // both cases less the partial payments. With amounts of 100 and 110 and 30 already paid,
        // 70 is owed on the due date and 80 the day after.
        const Importe debido =
            (hoy <= q.vencimiento ? r.Fields(cImportetotal) : r.Fields(cImportevencimiento2)).toCurrency() -
            lineas.parcial(q.idcredito, q.numcuota);
        // The struct gives color no initial value, so this must stay ahead of the branches; blue
        // remains for an open installment that is not overdue.
        q.color = kAzul;
        const bool abierta = !estado.fecharefinanciacion.isValid() && !estado.cuotacomodin && !q.cobro.isValid();
        if (abierta && hoy > q.vencimiento) {
            // Late interest runs from the start date obtained from fechacobromora when there is
            // one, otherwise from the due date.
            QDate inicio = InicioMoraFijado(r.Fields(cFechacobromora));
            if (!inicio.isValid()) inicio = q.vencimiento;
            const Importe calculada = SinFalloInformado([&] { return CalcularInteresMora(debido, inicio, hoy); });
            // The interest already collected is looked up from the same start date as the
            // calculation, so both refer to the same stretch of time.
            q.mora = MoraAdeudada(calculada, lineas.moraCobradaDespuesDe(q.idcredito, q.numcuota, inicio));
            // The balance of an overdue row includes the late interest: a debt of 80 with 5 of
            // interest still owed shows 85. Column 16 shows that 5 again, so the two columns must
            // not be added up.
            q.saldo = debido + q.mora;
            q.color = kRojo;
        } else if (abierta) {
            q.saldo = debido;
        } else {
            // A closed row keeps the default saldo and mora, whatever debido came to. Refinancing
            // is tested first, so it decides the colour even when there is also a payment date.
            q.color = estado.fecharefinanciacion.isValid() ? kPurpura : kVerde;
        }

        q.capital = MontoOpcional(r.Fields(cImporteamortizacion));
        q.interes = MontoOpcional(r.Fields(cImporteinteres));
        q.cobrado = MontoOpcional(r.Fields(cImportecobrado));
        q.gastos = MontoOpcional(r.Fields(cImportegastos));
        q.seguros = MontoOpcional(r.Fields(cImporteseguros));
        q.impuestos = MontoOpcional(r.Fields(cImporteimpuestos));
        q.sellados = MontoOpcional(r.Fields(cImportesellados));
        const dao::Value factura = r.Fields(cNumfactura);
        if (!factura.isNull()) q.numfactura = factura.toLong();
        filas.append(std::move(q));
    }
    return filas;
}

// Works from the stored row alone, so a cell can be written at any time after the recordset has
// gone. The numbers are the list's columns and have nothing to do with the positions in
// ColumnaCuota: capital is column 4 here and position 3 there.
QString CeldaCuota(const CuotaListada& c, int columna)
{
    switch (columna) {
    case 0: return c.estado;
    case 1: return u"."_s;
    case 2: return Ceros(c.idcredito, 6);
    case 3: return Ceros(c.numcuota, 2);
    case 4: return Texto(c.capital);
    case 5: return Texto(c.interes);
    case 6: return FechaCorta(c.vencimiento);
    case 7: return Texto(c.importe1);
    // saldo and mora are plain amounts, not optional ones, so columns 8 and 16 are written for
    // closed rows too.
    case 8: return c.saldo.texto();
    case 9: return FechaCorta(c.cobro);
    case 10: return Texto(c.cobrado);
    case 11: return c.numfactura ? Ceros(*c.numfactura, 9) : QString();
    case 12: return Texto(c.gastos);
    case 13: return Texto(c.seguros);
    case 14: return Texto(c.impuestos);
    case 15: return Texto(c.sellados);
    case 16: return c.mora.texto();
    default: return QString();
    }
}

QStringList CeldasCuota(const CuotaListada& c)
{
    QStringList celdas;
    // The limit must follow the switch in CeldaCuota, whose cases run from 0 to 16; a case added
    // there without raising it would be missing from the row.
    for (int i = 0; i < 17; ++i) celdas << CeldaCuota(c, i);
    return celdas;
}

bool DatosCuponOk(bool porCupon, const QString& numeroCupon)
{
    // Without the coupon filter the number is not looked at. The fallback is true, so a fault in
    // the check is reported but does not refuse the query.
    return Atrapar(u"Error en funcion DatosCuponOk"_s, true, [&] { return !porCupon || ValidarCampo(numeroCupon); });
}
