/*
 * Builds and runs the queries behind the list of credits and the list of their installments, with
 * totals, late interest and row colours. The filters become a Condicion, whose text and parameters
 * go together into a Sentencia; the prints open it as a recordset, the lists read it row by row.
 * LeerListaCreditos prefers one pass, PasarCuotas, that yields both the credits' balances and the
 * installment list; where the filters do not allow it, SaldosDeCreditos gives the balances. The
 * installments read on the way are kept with their filters and day, so CuotasLeidas::para can tell
 * whether they still answer a request.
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

// Row colours set in PasarCuotas: blue for an open installment that is not overdue, red for an
// overdue one, purple for a refinanced one, green for the other closed ones.
constexpr QRgb kAzul = qRgb(0, 0, 255);
constexpr QRgb kRojo = qRgb(255, 0, 0);
constexpr QRgb kVerde = qRgb(0, 128, 0);
constexpr QRgb kPurpura = qRgb(128, 0, 128);

// A Null column shows as empty text.
QString Fecha(const dao::Value& v) { return v.isNull() ? QString() : FechaCorta(v.toDate()); }
QString Monto(const dao::Value& v) { return v.isNull() ? QString() : v.toCurrency().texto(); }
QString Numero(const dao::Value& v, int digitos) { return v.isNull() ? QString() : Ceros(v.toLong(), digitos); }
QDate FechaONula(const dao::Value& v) { return v.isNull() ? QDate() : v.toDate(); }

// The list statements start from creditos (a scan of the credits, then each one's client,
// installments and collection lines by key); left to itself the engine may scan the larger table.
const QString kDesdeCreditos =
    u" FROM creditos CROSS JOIN clientes ON clientes.idcliente = creditos.idcliente"_s;

// Both ends are included. The names :d1 and :d2 are fixed, so one condition holds a single range
// from here; the due-date period in CondicionCuotas uses :d3 and :d4 beside it.
Condicion RangoDe(const QString& columna, const QDate& desde, const QDate& hasta)
{
    return Condicion(columna + u" >= :d1 AND "_s + columna + u" <= :d2"_s, {{u":d1"_s, desde}, {u":d2"_s, hasta}});
}

// The two exclusions of the by-client and all-credits modes.
void Exclusiones(Condicion& c, const FiltroCreditos& f)
{
    if (!f.incluirBloqueados) c.y(u"creditos.fechabloqueo IS NULL"_s);
    if (!f.incluirFinalizados) c.y(u"creditos.fechafinalizacion IS NULL"_s);
}

// The installment columns the list reads, by position.
enum ColumnaCuota {
    // These positions must follow the select lists below: the first eighteen match kColumnasLista,
    // cFechavencimiento2 is 18 because kColumnasListaYSaldos adds that column next, and cEnLista
    // and cVigente (19 and 20) exist only in the statement of PasadaDeCreditos. A column inserted
    // in the middle of a list shifts the later reads.
    cIdcredito, cNumcuota, cFechavencimiento1, cImporteamortizacion, cImporteinteres, cImportetotal,
    cImportevencimiento2, cFechacobro, cImportecobrado, cNumfactura, cImportegastos, cImporteseguros,
    cImporteimpuestos, cImportesellados, cFecharefinanciacion, cCuotacomodin, cCobrosparciales, cFechacobromora,
    cFechavencimiento2, cEnLista, cVigente,
};
// Built from kDesdeCreditos at start-up, in order of definition, so it has to stay below it.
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
// What the list reads besides: the balances' late-interest start.
const QString kColumnasListaYSaldos = kColumnasLista + u", cuotas.fechavencimiento2 AS fechavencimiento2"_s;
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

// porPeriodo comes last and replaces whatever orden chose. An orden other than 0, 1 or 2 gives no
// ORDER BY unless porPeriodo is set. In order 2 the credit number keeps apart the credits of
// clients with equal names.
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

// Keeps Null apart from zero: Null gives an empty cell through Texto, while 0 is written as an
// amount.
std::optional<Importe> MontoOpcional(const dao::Value& v)
{
    return v.isNull() ? std::nullopt : std::optional<Importe>(v.toCurrency());
}
QString Texto(const std::optional<Importe>& m) { return m ? m->texto() : QString(); }


}  // namespace

const QStringList& TextosModoConsulta()
{
    // The position of a text here is its index into modos in ModoDeTexto, so the two lists change
    // together.
    static const QStringList textos{u"Consultar creditos por cliente"_s, u"Consultar creditos vigentes"_s,
                                    u"Consultar creditos bloqueados"_s, u"Consultar creditos finalizados"_s,
                                    u"Consultar todos los creditos"_s};
    return textos;
}

ModoConsulta ModoDeTexto(const QString& texto)
{
    static const ModoConsulta modos[] = {ModoConsulta::PorCliente, ModoConsulta::Vigentes, ModoConsulta::Bloqueados,
                                         ModoConsulta::Finalizados, ModoConsulta::Todos};
    // indexOf answers -1 for an unknown text, which becomes Ninguno; "Consultar creditos
    // bloqueados" is at index 2 and gives Bloqueados.
    const qsizetype i = TextosModoConsulta().indexOf(texto);
    return i < 0 ? ModoConsulta::Ninguno : modos[i];
}

Condicion CondicionCreditos(const FiltroCreditos& f)
{
    Condicion c;
    switch (f.modo) {
    case ModoConsulta::PorCliente:
        // The client is required even when idcliente is 0, unlike in PartesDeCredito, which then
        // leaves the client out. PasadaFiltrada allows for that difference.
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

namespace {
// Shared by CargarRecCreditos and LlenarCreditos, so the print and the list select the same
// credits in the same order. codcliente is an alias because creditos.* already brings an
// idcliente.
Sentencia SentenciaCreditos(const FiltroCreditos& f)
{
    const Condicion c = CondicionCreditos(f);
    return {u"SELECT creditos.*, clientes.idcliente AS codcliente,"
            " clientes.apellido || ' ' || clientes.nombre AS cliente, clientes.domicilio AS domicilio"_s +
                kDesdeCreditos + c.donde() + u" ORDER BY creditos.idcredito"_s,
            c.valores()};
}
}  // namespace

// After a fault the box has been shown and the pointer is null, so the result has to be tested
// before use.
std::unique_ptr<dao::Recordset> CargarRecCreditos(const FiltroCreditos& f)
{
    return Atrapar(u"Error cargando el registro de creditos"_s, std::unique_ptr<dao::Recordset>(), [&] {
        const Sentencia s = SentenciaCreditos(f);
        return BaseAbierta().OpenRecordset(s.sql, s.valores);
    });
}

namespace {
// The credit rows and totals, given each credit's balances.
void LlenarCreditos(ListaCreditos& lista, const FiltroCreditos& f, const QHash<std::int32_t, SaldosCredito>& saldos)
{
    // The print's statement, read row by row: the list keeps only its cells.
    const Sentencia sc = SentenciaCreditos(f);
    auto rs = Atrapar(u"Error cargando el registro de creditos"_s, std::unique_ptr<dao::Reader>(),
                      [&] { return BaseAbierta().OpenReader(sc.sql, sc.valores); });
    // Atrapar has already shown the box. Throwing keeps the caller from receiving an empty list as
    // if there were no credits, and FalloInformado lets a catcher answer without a second box.
    if (!rs) throw FalloInformado{};
    const dao::Reader& r = *rs;
    auto col = [&](const char* nombre) {
        // Most columns come from creditos.*, so their positions depend on the table; they are
        // looked up by name once, before the loop, and read by number in each row.
        const int i = r.indexOf(QLatin1String(nombre));
        if (i < 0) r.Fields(QLatin1String(nombre));  // the layer's own fault for an unknown field
        return i;
    };
    const int idcredito = col("idcredito"), cliente = col("cliente"), fechacredito = col("fechacredito"),
              numcuotas = col("numcuotas"), importeafinanciar = col("importeafinanciar"),
              importetotal = col("importetotal"), fechafinalizacion = col("fechafinalizacion"),
              fechabloqueo = col("fechabloqueo"), codcliente = col("codcliente"), importecuota = col("importecuota"),
              fechavencimiento1 = col("fechavencimiento1"), formula = col("formula"),
              tipovencimiento = col("tipovencimiento"), observaciones = col("observaciones"),
              importefinanciado = col("importefinanciado"), importegastos = col("importegastos"),
              importeseguros = col("importeseguros"), importeimpuestos = col("importeimpuestos"),
              importesellados = col("importesellados");
    Importe financiado;
    TotalesCreditos& t = lista.totales;
    for (; !rs->AtEOF(); rs->MoveNext()) {
        const dao::Value id = r.Fields(idcredito);
        lista.filas.append({u"."_s, Numero(id, 6), r.Fields(cliente).toText(), Fecha(r.Fields(fechacredito)),
                            Numero(r.Fields(numcuotas), 2), Monto(r.Fields(importeafinanciar)),
                            Monto(r.Fields(importetotal)), Fecha(r.Fields(fechafinalizacion)),
                            Fecha(r.Fields(fechabloqueo)), r.Fields(codcliente).toText(),
                            r.Fields(importecuota).toText(), Fecha(r.Fields(fechavencimiento1)),
                            r.Fields(formula).toText(), r.Fields(tipovencimiento).toText(),
                            r.Fields(observaciones).toText()});
        t.capital += r.Fields(importeafinanciar).toCurrency();
        financiado += r.Fields(importefinanciado).toCurrency();
        t.gastos += r.Fields(importegastos).toCurrency();
        t.seguros += r.Fields(importeseguros).toCurrency();
        t.impuestos += r.Fields(importeimpuestos).toCurrency();
        t.sellados += r.Fields(importesellados).toCurrency();
        // value() gives a default-built SaldosCredito for a credit without an entry, such as one
        // with no open installment and no collections, and does not insert it.
        const SaldosCredito s = saldos.value(id.toLong());
        t.saldo += s.saldo;
        t.cobrado += s.cobrado;
        t.mora += s.mora;
    }
    // Taken once from the sums: 1200.00 financed over a capital of 1000.00 leaves 200.00 of
    // interest.
    t.interes = financiado - t.capital;
}

// Every credit's installments, without a state or period filter.
bool SinFiltroDeCuotas(const FiltroCuotas& cu)
{
    return !cu.soloCreditoSeleccionado && !cu.cobradas && !cu.pendientes && !cu.vencidas && !cu.vencenHoy &&
           !cu.periodo;
}

// The installment list of the current credits without a state, period or credit filter holds every
// installment that the credits' balances add: one pass gives both, over one load of their lines.
bool UnaPasada(const FiltroCreditos& cr, const FiltroCuotas& cu)
{
    // The inclusion boxes are not tested: with one ticked the pass may also read blocked or
    // finished credits, but LlenarCreditos looks up balances just for the credits it lists, so
    // those entries have no effect on the totals.
    return cr.modo == ModoConsulta::Vigentes && SinFiltroDeCuotas(cu);
}

// In the other modes the installment list's credits are some of the listed ones: one pass over the
// listed credits' installments gives the balances and, for the rows of the list's credits, the list.
// Only in an order without ties, so the rows keep the order their own statement gives them.
bool PasadaFiltrada(const FiltroCreditos& cr, const FiltroCuotas& cu)
{
    // PorCliente needs an idcliente above 0: otherwise the installment list covers other clients'
    // credits, which are not among the listed ones. Order 1 is left out because two installments
    // of one credit can share a due date.
    const bool modo = cr.modo == ModoConsulta::Bloqueados || cr.modo == ModoConsulta::Finalizados ||
                      cr.modo == ModoConsulta::Todos || (cr.modo == ModoConsulta::PorCliente && cr.idcliente > 0);
    return modo && (cu.orden == 0 || cu.orden == 2) && SinFiltroDeCuotas(cu);
}

struct Pasada {
    Sentencia sentencia;
    bool filtrada = false;  // the statement carries "enlista" and "vigente"
};
QList<CuotaListada> PasarCuotas(const Pasada& pasada, const QDate& hoy, const LineasDeCobro& lineas,
                                QHash<std::int32_t, SaldosCredito>* saldos);
Pasada PasadaDeLista(const FiltroCreditos& creditos, const FiltroCuotas& cuotas, const QDate& hoy);
Pasada PasadaDeCreditos(const FiltroCreditos& creditos, const FiltroCuotas& cuotas);
Condicion PartesDeCredito(const FiltroCreditos& cr, const FiltroCuotas& cu);
}  // namespace

ListaCreditos LeerListaCreditos(const FiltroCreditos& f, const QDate& hoy, const FiltroCuotas* cuotas)
{
    ListaCreditos lista;
    QHash<std::int32_t, SaldosCredito> saldos;
    const bool una = cuotas && UnaPasada(f, *cuotas);
    if (una || (cuotas && PasadaFiltrada(f, *cuotas))) {
        // The lines have to cover the credits the pass reads: those of the list's own condition in
        // the single pass, all the listed credits in the filtered one, whose balances count even
        // when their installments are not shown.
        const LineasDeCobro lineas = una ? LineasDeCobro::DeCreditosQue(PartesDeCredito(f, *cuotas), true)
                                         : LineasDeCobro::DeCreditosQue(CondicionCreditos(f));
        const Pasada pasada = una ? PasadaDeLista(f, *cuotas, hoy) : PasadaDeCreditos(f, *cuotas);
        auto filas = std::make_shared<QList<CuotaListada>>(PasarCuotas(pasada, hoy, lineas, &saldos));
        // PasarCuotas fills in balance and late interest, not the collected total. operator[] adds
        // an entry for a credit with collections but no open installment, which the pass left out.
        lineas.paraCadaCredito([&](std::int32_t idcredito, Importe total) { saldos[idcredito].cobrado = total; });
        lista.cuotas = {std::move(filas), f, *cuotas, hoy};
    } else {
        saldos = SaldosDeCreditos(CondicionCreditos(f), hoy);
    }
    LlenarCreditos(lista, f, saldos);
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
    // An idcliente of 0 or less adds no client condition, so the credits of all clients qualify.
    if (cr.modo == ModoConsulta::PorCliente && cr.idcliente > 0)
        c.y(u"creditos.idcliente = :idcliente"_s, {{u":idcliente"_s, cr.idcliente}});

    // Ticked in its own mode the box asks for that state; ticked elsewhere it only stops excluding it.
    if (!cr.incluirBloqueados) c.y(u"creditos.fechabloqueo IS NULL"_s);
    else if (cr.modo == ModoConsulta::Bloqueados) c.y(u"creditos.fechabloqueo IS NOT NULL"_s);
    // In Bloqueados mode with the blocked box ticked and the finished one not, a credit both
    // blocked and finished is in the credit list but fails this condition. That is why
    // PasadaDeCreditos marks its rows with enlista.
    if (!cr.incluirFinalizados) c.y(u"creditos.fechafinalizacion IS NULL"_s);
    else if (cr.modo == ModoConsulta::Finalizados) c.y(u"creditos.fechafinalizacion IS NOT NULL"_s);

    // The same range that CondicionCreditos puts on each mode, under the same parameter names,
    // which lets PasadaDeCreditos carry both conditions in one statement.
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
    Condicion c = PartesDeCredito(cr, cu);
    // The last state test that holds wins.
    QString estado;
    // With cobradas and vencidas both ticked the list shows the overdue ones; vencenHoy with
    // pendientes gives the wider pendientes, whose >= already includes today.
    if (cu.cobradas) estado = u"cuotas.fechacobro IS NOT NULL"_s;
    if (cu.vencenHoy) estado = u"cuotas.fechacobro IS NULL AND cuotas.fechavencimiento1 = :hoy"_s;
    if (cu.pendientes) estado = u"cuotas.fechacobro IS NULL AND cuotas.fechavencimiento1 >= :hoy"_s;
    if (cu.vencidas) estado = u"cuotas.fechacobro IS NULL AND cuotas.fechavencimiento1 < :hoy"_s;
    if (cu.pendientes && cu.vencidas) estado = u"cuotas.fechacobro IS NULL"_s;
    // The day is bound just when the chosen text names it: neither cobradas alone nor pendientes
    // with vencidas, which together cover all dates, uses it.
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
        const Sentencia s = SentenciaCuotas(creditos, cuotas, hoy, porPeriodo);
        return BaseAbierta().OpenRecordset(s.sql, s.valores);
    });
}

namespace {
// The statement the installment prints open, so a print holds the rows shown, in the list's columns.
Pasada PasadaDeLista(const FiltroCreditos& creditos, const FiltroCuotas& cuotas, const QDate& hoy)
{
    // The first false keeps the order chosen in the filter; the second says the statement has no
    // enlista or vigente columns, so PasarCuotas must not read positions 19 and 20.
    return {ConColumnas(kColumnasListaYSaldos, creditos, cuotas, hoy, false), false};
}

// Every installment of the listed credits that the list could show, in the list's order, each
// saying whether its credit is one of the list's and whether it is current.
Pasada PasadaDeCreditos(const FiltroCreditos& creditos, const FiltroCuotas& cuotas)
{
    Condicion donde = CondicionCreditos(creditos);
    // The same exclusion as in CondicionCuotas; the two must agree, or the filtered pass would
    // show rows that the list's own statement leaves out.
    donde.y(u"cuotas.fecharefinanciacion IS NULL AND NOT cuotas.cuotacomodin"_s);
    const Condicion partes = PartesDeCredito(creditos, cuotas);
    // This copy exists for its parameters: partes goes into the select list, not into WHERE, yet
    // its values must be bound. Names found in both conditions, such as :d1, hold the same value
    // because both come from the same filter.
    Condicion valores = donde;
    valores.y(partes);
    return {{kColumnasListaYSaldos + u", CASE WHEN "_s + (partes.vacia() ? u"1"_s : partes.texto()) +
                 u" THEN 1 ELSE 0 END AS enlista,"
                 " (creditos.fechafinalizacion IS NULL AND creditos.fechabloqueo IS NULL) AS vigente"_s +
                 kDesdeCuotas + donde.donde() + TextoOrdenCuotas(cuotas.orden, false),
             valores.valores()},
            true};
}

// Reads the statement once and builds the list; given saldos it also adds up each credit's balance
// and late interest, and with null it skips that. lineas must hold the collection lines of the
// credits read, since the debts are reduced from it. Faults are not trapped here and reach the
// caller.
QList<CuotaListada> PasarCuotas(const Pasada& pasada, const QDate& hoy, const LineasDeCobro& lineas,
                                QHash<std::int32_t, SaldosCredito>* saldos)
{
    const Sentencia& s = pasada.sentencia;
    auto rs = BaseAbierta().OpenReader(s.sql, s.valores);
    const QString marca = u" *"_s;
    QList<CuotaListada> filas;
    // Rows share the few status words.
    QHash<QString, QString> estados;
    for (; !rs->AtEOF(); rs->MoveNext()) {
        const dao::Reader& r = *rs;
        CuotaListada q;
        q.idcredito = r.Fields(cIdcredito).toLong();
        q.numcuota = r.Fields(cNumcuota).toLong();
        q.vencimiento = r.Fields(cFechavencimiento1).toDate();
        q.cobro = FechaONula(r.Fields(cFechacobro));
        const EstadoCuota estado{q.vencimiento, q.cobro, FechaONula(r.Fields(cFecharefinanciacion)),
                                 r.Fields(cCuotacomodin).toBool(), r.Fields(cCobrosparciales).toBool()};
        const QString palabra = statusWord(estado, hoy, true, marca);
        auto e = estados.constFind(palabra);
        if (e == estados.constEnd()) e = estados.insert(palabra, palabra);
        q.estado = e.value();
        q.importe1 = MontoOpcional(r.Fields(cImportetotal));

        // On the due date itself the first amount still applies: with a due date of 10 March, the
        // 10th reads importetotal and the 11th importevencimiento2.
        const dao::Value importeDebido = hoy <= q.vencimiento ? r.Fields(cImportetotal) : r.Fields(cImportevencimiento2);
        const bool abierta = !estado.fecharefinanciacion.isValid() && !estado.cuotacomodin && !q.cobro.isValid();
        if (saldos && abierta) {
            // The credit's balance and late interest, by the balance routines' own step; late
            // interest only while the credit is current.
            const dao::Value vencimiento2 = r.Fields(cFechavencimiento2);
            const AdeudadoCuota a = AdeudadoDeCuota(lineas, q.idcredito, q.numcuota, importeDebido.toCurrency(),
                                                    r.Fields(cFechacobromora), vencimiento2, hoy);
            SaldosCredito& sc = (*saldos)[q.idcredito];
            sc.saldo += a.saldo();
            // With saldos given, an unfiltered pass comes from UnaPasada, which requires Vigentes
            // mode, so the credits are taken as current without a column to ask.
            const bool vigente = !pasada.filtrada || r.Fields(cVigente).toBool();
            // The credit's total takes late interest from the day after the second due date, while
            // the row below shows it from the day after the first.
            if (vigente && vencimiento2.toDate() < hoy) sc.mora += a.mora;
        }
        // The skip has to come after the balance step: a credit outside the installment list still
        // counts in the totals of the credit list.
        if (pasada.filtrada && !r.Fields(cEnLista).toBool()) continue;
        // Only an open installment's amount is reduced by its partial payments (it alone shows a balance).
        const Importe bruto = importeDebido.toCurrency();
        // With 1000.00 due and 300.00 already collected in part, 700.00 is left, and late interest
        // is worked out on that 700.00.
        const Importe debido = abierta ? bruto - lineas.parcial(q.idcredito, q.numcuota) : bruto;
        q.color = kAzul;
        if (abierta && hoy > q.vencimiento) {
            // A late-interest start fixed in the row wins over the due date; the same inicio then
            // limits which late interest already collected is set against the new figure.
            QDate inicio = InicioMoraFijado(r.Fields(cFechacobromora));
            if (!inicio.isValid()) inicio = q.vencimiento;
            const Importe calculada = SinFalloInformado([&] { return CalcularInteresMora(debido, inicio, hoy); });
            q.mora = MoraAdeudada(calculada, lineas.moraCobradaDespuesDe(q.idcredito, q.numcuota, inicio));
            q.saldo = debido + q.mora;
            q.color = kRojo;
        } else if (abierta) {
            q.saldo = debido;
        } else {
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
}  // namespace

QList<CuotaListada> LeerListaCuotas(const FiltroCreditos& creditos, const FiltroCuotas& cuotas, const QDate& hoy)
{
    // PartesDeCredito is the credit half of CondicionCuotas, which adds installment tests to it,
    // so these lines cover the credits the statement can return.
    const LineasDeCobro lineas = LineasDeCobro::DeCreditosQue(PartesDeCredito(creditos, cuotas));
    return PasarCuotas(PasadaDeLista(creditos, cuotas, hoy), hoy, lineas, nullptr);
}

bool CuotasLeidas::para(const FiltroCreditos& cr, const FiltroCuotas& cu, const QDate& dia) const
{
    auto igual = [](const FiltroCreditos& a, const FiltroCreditos& b) {
        return a.modo == b.modo && a.idcliente == b.idcliente && a.desde == b.desde && a.hasta == b.hasta &&
               a.incluirBloqueados == b.incluirBloqueados && a.incluirFinalizados == b.incluirFinalizados;
    };
    // Without stored rows the answer is false. The day is compared because states, amounts and
    // late interest depend on it. Period dates count just when periodo is ticked, and the selected
    // credit when the list is limited to it, so a change in an idle field does not force a new
    // read; the credit dates are compared in all modes.
    return filas && igual(cr, creditos) && dia == hoy && cu.soloCreditoSeleccionado == cuotas.soloCreditoSeleccionado &&
           cu.cobradas == cuotas.cobradas && cu.pendientes == cuotas.pendientes && cu.vencidas == cuotas.vencidas &&
           cu.vencenHoy == cuotas.vencenHoy && cu.periodo == cuotas.periodo && cu.orden == cuotas.orden &&
           (!cu.periodo || (cu.desdeVencimiento == cuotas.desdeVencimiento && cu.hastaVencimiento == cuotas.hastaVencimiento)) &&
           (!cu.soloCreditoSeleccionado || cu.idcreditoSeleccionado == cuotas.idcreditoSeleccionado);
}

// The column number is the contract with the callers. Balance and late interest are plain amounts
// and appear even at zero; the optional ones are blank when their column was Null. A number
// outside 0 to 16 gives empty text.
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
    // The bound equals the number of cases in CeldaCuota; a new column needs both changed.
    for (int i = 0; i < 17; ++i) celdas << CeldaCuota(c, i);
    return celdas;
}

bool DatosCuponOk(bool porCupon, const QString& numeroCupon)
{
    // When porCupon is false the number is not looked at and may be empty; otherwise it must be a
    // positive number for ValidarCampo.
    return Atrapar(u"Error en funcion DatosCuponOk"_s, true, [&] { return !porCupon || ValidarCampo(numeroCupon); });
}
