/*
 * Turns a client's installments into rows of text, keeps the running selection, checks a
 * collection and records it. CargarListaCuotasCobro works out what each row owes, TildarCuota adds
 * or removes those amounts, ComprobarCobro decides whether the collection may go on, and
 * GrabarCobro writes it. ComprobarCobro has to pass first, because GrabarCobro repeats only a few
 * of its checks. Amounts pass between these steps as cell text and are parsed again at each one.
 * Lookups report their own faults and return a neutral answer, so code that decides on one first
 * looks for a reported fault.
 */
#include "collections/CobroCuotas.h"

#include "core/reglas/FormaCifra.h"
#include "core/servicios/Atrapar.h"
#include "core/datos/BaseAbierta.h"
#include "core/reglas/CalculosPrestamo.h"
#include "core/reglas/Ceros.h"
#include "core/reglas/EstadoCuota.h"
#include "core/datos/Consultas.h"
#include "core/reglas/FechaCorta.h"
#include "core/servicios/Grabacion.h"
#include "core/impresion/ImprimirRecibo.h"
#include "core/datos/LineasDeCobro.h"
#include "core/servicios/Mensajes.h"
#include "core/datos/Opciones.h"
#include "core/datos/Saldos.h"
#include "core/servicios/Servicios.h"
#include "platform/dao/Dao.h"
#include "platform/types/NumberText.h"
#include "platform/types/VbText.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {
// Reads the bytes as Latin-1, so pass plain ASCII only. Texts with characters such as ¿ use u""_s
// literals, since in a UTF-8 source each of those is more than one byte.
QString P(const char* s) { return QString::fromLatin1(s); }

QString TextoImporte(const dao::Value& v) { return v.isNull() ? QString() : v.toCurrency().texto(); }
// A null date becomes an empty cell, and TildarCuota takes an empty collection date to mean that
// the installment is still to be collected.
QString TextoFecha(const dao::Value& v) { return v.isNull() ? QString() : FechaCorta(v.toDate()); }
QDate Fecha(const dao::Value& v) { return v.isNull() ? QDate() : v.toDate(); }


// A null pointer means the query faulted, while a client without installments gives a recordset
// already at its end. The caller has to tell the two apart.
std::unique_ptr<dao::Recordset> CargarRecCuotasCobro(std::int32_t idcliente, bool incluirCobradas)
{
    return Atrapar(P("Error cargando el registro de cuotas"), std::unique_ptr<dao::Recordset>(), [&] {
        // Finished or blocked credits and refinanced or wildcard installments stay out. A null
        // cuotacomodin drops the row too, since NOT NULL isn't true in SQL. The first due amount
        // is renamed importetotal, and ArmarFila reads it under that name.
        QString sql = P(
            "SELECT clientes.apellido || ' ' || clientes.nombre AS cliente, creditos.idcredito AS idcredito,"
            " cuotas.numcuota AS numcuota, cuotas.numfactura AS numfactura, cuotas.cobrosparciales AS cobrosparciales,"
            " cuotas.fechavencimiento1 AS fechavencimiento1, cuotas.fechavencimiento2 AS fechavencimiento2,"
            " cuotas.importeamortizacion AS importeamortizacion, cuotas.importeinteres AS importeinteres,"
            " cuotas.fecharefinanciacion AS fecharefinanciacion, cuotas.importegastos AS importegastos,"
            " cuotas.importeseguros AS importeseguros, cuotas.importeimpuestos AS importeimpuestos,"
            " cuotas.importedescuentos AS importedescuentos, cuotas.importerecargos AS importerecargos,"
            " cuotas.importerefinanciacion AS importerefinanciacion, cuotas.fechacobro AS fechacobro,"
            " cuotas.importecobrado AS importecobrado, cuotas.codigobarras AS codigobarras,"
            " cuotas.cuotacomodin AS cuotacomodin, cuotas.fechacobromora AS fechacobromora,"
            " cuotas.importevencimiento2 AS importevencimiento2, cuotas.importevencimiento1 AS importetotal"
            " FROM (clientes INNER JOIN creditos ON clientes.idcliente = creditos.idcliente)"
            " INNER JOIN cuotas ON creditos.idcredito = cuotas.idcredito"
            " WHERE creditos.fechafinalizacion IS NULL AND creditos.fechabloqueo IS NULL"
            " AND NOT cuotas.cuotacomodin AND cuotas.fecharefinanciacion IS NULL"
            " AND creditos.idcliente = :idcliente");
        if (!incluirCobradas) sql += P(" AND cuotas.fechacobro IS NULL");
        // ORDER BY has to close the statement, so the optional condition is added before it.
        sql += P(" ORDER BY creditos.idcredito, cuotas.numcuota");
        return BaseAbierta().OpenRecordset(sql, {{P(":idcliente"), idcliente}});
    });
}

// Works out one row in one of three cases. An open installment not yet due at fecha owes its first
// due amount less partial payments. An open one past its first due date owes the second due amount
// less partial payments, plus late interest. Any other row owes nothing. fecha, the collection
// date, decides the amounts, while hoy serves only for the status word.
FilaCobro ArmarFila(const dao::Recordset& rs, const LineasDeCobro& lineas, const QDate& fecha, const QDate& hoy)
{
    const std::int32_t credito = rs.Fields(P("idcredito")).toLong();
    const std::int32_t cuota = rs.Fields(P("numcuota")).toLong();
    const QDate vto1 = Fecha(rs.Fields(P("fechavencimiento1")));
    const QDate cobro = Fecha(rs.Fields(P("fechacobro")));
    const dao::Value parciales = rs.Fields(P("cobrosparciales"));
    const dao::Value comodin = rs.Fields(P("cuotacomodin"));

    FilaCobro f;
    auto& c = f.celdas;
    c[CobEstado] = EstadoCuotaCobro(vto1, cobro, !parciales.isNull() && parciales.toBool(), hoy);
    c[CobCliente] = rs.Fields(P("cliente")).toText();
    c[CobCredito] = Ceros(credito, 6);
    c[CobCuota] = Ceros(cuota, 2);
    c[CobCapital] = TextoImporte(rs.Fields(P("importeamortizacion")));
    c[CobInteres] = TextoImporte(rs.Fields(P("importeinteres")));
    c[CobFechaVto1] = TextoFecha(rs.Fields(P("fechavencimiento1")));
    c[CobImporteVto1] = TextoImporte(rs.Fields(P("importetotal")));

    Importe parcial = lineas.parcial(credito, cuota);
    // This figure, counted from the second due date, stands for rows that are not overdue; the
    // overdue branch replaces it.
    Importe moraCobrada =
        lineas.moraCobradaDespuesDe(credito, cuota, Fecha(rs.Fields(P("fechavencimiento2"))));
    Importe mora, saldo;
    // Open means not collected, not refinanced and not a wildcard, where a null wildcard flag
    // counts as false.
    const bool abierta = !cobro.isValid() && rs.Fields(P("fecharefinanciacion")).isNull() &&
                         !(!comodin.isNull() && comodin.toBool());
    // The due date itself still counts as on time. With a first amount of 1000 and 200 already
    // paid in part, the row owes 800.
    if (abierta && vto1 >= fecha) {
        saldo = rs.Fields(P("importetotal")).toCurrency() - parcial;
        f.color = ColorCuota::Azul;
    } else if (abierta) {
        saldo = rs.Fields(P("importevencimiento2")).toCurrency() - parcial;
        // Late interest runs from the date recorded in fechacobromora when there is one, otherwise
        // from the first due date.
        QDate inicio = InicioMoraFijado(rs.Fields(P("fechacobromora")));
        if (!inicio.isValid()) inicio = vto1;
        // Counted from the same day as the interest, so that what was paid is set against the same
        // stretch of time.
        moraCobrada = lineas.moraCobradaDespuesDe(credito, cuota, inicio);
        // Interest is worked out on the balance before any interest is added to it; moving the
        // addition above this line would charge interest on interest. A fault in the calculation
        // stops the load, so the row never shows an amount based on a neutral answer.
        const Importe calculada = SinFalloInformado([&] { return CalcularInteresMora(saldo, inicio, fecha); });
        mora = MoraAdeudada(calculada, moraCobrada);
        // From here saldo includes the late interest: 1000 with 30 still owed becomes 1030.
        // GrabarCobro relies on this when it splits the two again.
        saldo += mora;
        f.color = ColorCuota::Rojo;
    } else {
        // Clears the partial payments of a row that owes nothing, so its CobParcial cell shows
        // collected late interest alone.
        parcial = Importe();
        f.color = ColorCuota::Verde;
    }
    // The amount is kept beside its text so that the list's total can be added up without parsing
    // cells.
    f.saldo = saldo;
    c[CobSaldo] = saldo.texto();
    c[CobFechaCobro] = TextoFecha(rs.Fields(P("fechacobro")));
    c[CobImporteCobrado] = TextoImporte(rs.Fields(P("importecobrado")));
    const dao::Value factura = rs.Fields(P("numfactura"));
    c[CobComprobante] = factura.isNull() ? QString() : Ceros(factura.toLong(), 9);
    c[CobGastos] = TextoImporte(rs.Fields(P("importegastos")));
    c[CobSeguros] = TextoImporte(rs.Fields(P("importeseguros")));
    c[CobImpuestos] = TextoImporte(rs.Fields(P("importeimpuestos")));
    c[CobCodigoBarras] = rs.Fields(P("codigobarras")).toText();
    c[CobDescuentos] = TextoImporte(rs.Fields(P("importedescuentos")));
    c[CobRecargos] = TextoImporte(rs.Fields(P("importerecargos")));
    c[CobMora] = mora.texto();
    // Partial payments and collected late interest together: 200 and 20 show as 220. The 20 also
    // has its own column, CobMoraCobrada, so adding both columns would count it twice.
    c[CobParcial] = (parcial + moraCobrada).texto();
    c[CobRecRefin] = TextoImporte(rs.Fields(P("importerefinanciacion")));
    const QDate inicioMora = InicioMoraFijado(rs.Fields(P("fechacobromora")));
    c[CobFechaCobroMora] = inicioMora.isValid() ? FechaCorta(inicioMora) : QString();
    c[CobMoraCobrada] = moraCobrada.texto();
    return f;
}

// Throws on text that isn't an amount instead of reading it as zero, so a bad cell ends the
// operation and doesn't change a total unnoticed.
Importe ImporteDeCelda(const QString& texto)
{
    const auto v = parseAmount(texto);
    if (!v) throw std::invalid_argument("No coinciden los tipos");
    return *v;
}

std::int32_t EnteroDeCelda(const QString& texto)
{
    const auto v = parseLong(texto);
    if (!v) throw std::invalid_argument("No coinciden los tipos");
    return *v;
}

// A receipt number is whole digits only.
std::optional<std::int32_t> NumeroDeRecibo(const QString& texto)
{
    const QString t = vbTrim(texto);
    if (t.isEmpty()) return std::nullopt;
    // Checked before parsing, so signs and separators are refused: "-5" and "1.000" give nothing,
    // while " 12 " is trimmed and gives 12.
    for (QChar ch : t)
        if (ch < u'0' || ch > u'9') return std::nullopt;
    return parseLong(t);
}

// True when some collection of another client (or of no known credit) carries the number.
bool ReciboDeOtroCliente(std::int32_t numrecibo, std::int32_t idcliente)
{
    // A fault answers true, the stricter choice. The left join keeps collections whose credit no
    // longer exists, and their null client makes them count as another client's.
    return Atrapar(P("Error en funcion ReciboDeOtroCliente"), true, [&] {
        return !BaseAbierta()
                    .OpenRecordset(P("SELECT ingresos.idingreso AS idingreso FROM ingresos"
                                     " LEFT JOIN creditos ON ingresos.idcredito = creditos.idcredito"
                                     " WHERE ingresos.numrecibo = :n"
                                     " AND (creditos.idcliente IS NULL OR creditos.idcliente <> :cl) LIMIT 1"),
                                   {{P(":n"), numrecibo}, {P(":cl"), idcliente}})
                    ->AtEOF();
    });
}

// A lookup that faulted ends the save: the fault was reported, and its neutral answer must not decide.
bool Consultar(bool (*consulta)(std::int32_t), std::int32_t valor)
{
    return SinFalloInformado([&] { return consulta(valor); });
}

// Both parts are needed to find an installment, because installment numbers repeat from one credit
// to the next.
struct Clave {
    std::int32_t credito = 0, cuota = 0;
};

// Confirms by reading the table that the installment carries exactly this collection date; one
// collected on another day doesn't count. GrabarCobro hands this check to Grabar for the last
// installment written.
bool CuotaCobradaEl(const Clave& k, const QDate& fecha)
{
    auto rs = BaseAbierta().OpenRecordset(
        P("SELECT fechacobro FROM cuotas WHERE idcredito = :c AND numcuota = :q AND fechacobro = :f"),
        {{P(":c"), k.credito}, {P(":q"), k.cuota}, {P(":f"), fecha}});
    return !rs->AtEOF();
}

bool ExisteIngreso(std::int32_t idingreso)
{
    return !BaseAbierta()
                .OpenRecordset(P("SELECT idingreso FROM ingresos WHERE idingreso = :id"), {{P(":id"), idingreso}})
                ->AtEOF();
}
}

// ComprobarCobro compares the client box with this text to tell that no client was chosen, so
// whatever fills the box must take the text from here.
QString IndicacionCliente() { return u"Seleccione un cliente pulsando el boton azul ------------------->>>"_s; }

QString EstadoCuotaCobro(const QDate& vto1, const QDate& fechacobro, bool cobrosparciales, const QDate& hoy)
{
    // The list holds no refinanced or wildcard installment.
    return statusWord(EstadoCuota{vto1, fechacobro, {}, false, cobrosparciales}, hoy, true, u" *"_s);
}

// The total is written only after the last row, so a fault midway can leave rows in the list
// without a total that matches them.
ListaCobro CargarListaCuotasCobro(std::int32_t idcliente, bool incluirCobradas, const QDate& fecha)
{
    ListaCobro lista;
    AtraparProcedimiento(P("Error cargando cuotas de creditos"), [&] {
        auto rs = CargarRecCuotasCobro(idcliente, incluirCobradas);
        // A null pointer here means the query's fault was already caught inside; throwing keeps
        // the loop from using it.
        if (!rs) throw std::runtime_error("Variable de objeto no establecida");
        // One read of the collection lines for all the rows.
        const LineasDeCobro lineas = LineasDeCobro::DeCreditosVigentesDelCliente(idcliente);
        // Read once, so all rows get their status for the same day even if midnight passes during
        // the load.
        const QDate hoy = Hoy();
        Importe total;
        for (; !rs->AtEOF(); rs->MoveNext()) {
            lista.filas.push_back(ArmarFila(*rs, lineas, fecha, hoy));
            total += lista.filas.back().saldo;
        }
        lista.importeTotal = total.texto();
    });
    return lista;
}

// Works by difference, so it must be called once for each change of a tick. With 500 and 1
// installment selected, ticking a row of 300 gives 800 and 2, and unticking it returns to 500 and
// 1. A row with a collection date changes neither figure.
void TildarCuota(Seleccion& s, const QString& fechaCobro, const QString& saldo, bool tildada)
{
    Importe importe = ImporteDeCelda(s.importe);
    if (fechaCobro.isEmpty()) {
        const Importe deLaFila = ImporteDeCelda(saldo);
        // Everything is parsed before the selection is changed, so a cell that can't be read
        // leaves both its figures as they were.
        const std::int32_t cuotas = EnteroDeCelda(s.cuotas);
        importe = tildada ? importe + deLaFila : importe - deLaFila;
        s.cuotas = QString::number(tildada ? cuotas + 1 : cuotas - 1);
    }
    s.importe = importe.texto();
}

void TildarCuota(Seleccion& s, const FilaCobro& fila, bool tildada)
{
    TildarCuota(s, fila.celdas[CobFechaCobro], fila.celdas[CobSaldo], tildada);
}

// Change and message stay blank unless both amounts are numbers above zero. For 800 due, 1000
// received gives 200 and COBRO TOTAL, and exactly 800 gives zero and COBRO TOTAL. With 500 the
// change is zero and the message COBRO PARCIAL, a payment ComprobarCobro then refuses.
Vuelto ActualizarVuelto(const QString& subtotal, const QString& recibido)
{
    Vuelto r;
    auto positivo = [](const QString& t) -> std::optional<Importe> {
        if (vbTrim(t).isEmpty() || !isNumberText(t)) return std::nullopt;
        const auto v = parseAmount(t);
        if (!v || *v <= Importe()) return std::nullopt;
        return v;
    };
    const auto sub = positivo(subtotal);
    if (!sub) return r;
    const auto rec = positivo(recibido);
    if (!rec) return r;
    r.vuelto = (*rec > *sub ? *rec - *sub : Importe()).texto();
    r.mensaje = *rec >= *sub ? u"COBRO TOTAL"_s : u"COBRO PARCIAL"_s;
    return r;
}

// Only proposes a number and reserves nothing: the counter moves when GrabarCobro saves.
QString PropuestaRecibo()
{
    if (!OpcionesSistema.aplicarrecibo) return u"0"_s;
    return Atrapar(P("Error en funcion PropuestaRecibo"), u"0"_s, [] {
        auto rs = BaseAbierta().OpenRecordset(P("SELECT MAX(ultimonumrecibo) AS Num FROM configuracion"));
        const dao::Value v = rs->AtEOF() ? dao::Value() : rs->Fields(P("Num"));
        const std::int32_t contador = v.isNull() ? 0 : v.toLong();
        // An unset counter proposes zero, which ComprobarCobro refuses, so the user has to type a
        // number.
        if (contador <= 0) return Ceros(0, 7);
        // The counter may lag behind numbers typed by hand: the first free one at or above it.
        auto usado = BaseAbierta().OpenRecordset(P("SELECT numrecibo FROM ingresos WHERE numrecibo = :n LIMIT 1"),
                                                 {{P(":n"), contador}});
        // Needed before the next query, which looks only at numbers following a used one. With the
        // counter at 15, 15 free and 16 used, that query alone would answer 17.
        if (usado->AtEOF()) return Ceros(contador, 7);
        auto libre = BaseAbierta().OpenRecordset(
            P("SELECT MIN(a.numrecibo) + 1 AS libre FROM ingresos a WHERE a.numrecibo >= :n"
              " AND NOT EXISTS (SELECT 1 FROM ingresos b WHERE b.numrecibo = a.numrecibo + 1)"),
            {{P(":n"), contador}}, {{P("libre"), dao::FieldType::Long}});
        // Never null here: the counter's own number is in use, and the highest used number has no
        // successor. With 15, 16 and 18 used, the answer is 17.
        return Ceros(libre->Fields(P("libre")).toLong(), 7);
    });
}

// Stops at the first check that fails and names the control to focus; an empty result means go
// ahead. SinCambio is a refusal too, one that leaves the focus where it is. Nothing is written
// here.
std::optional<FocoCobro> ComprobarCobro(const EntradasCobro& e)
{
    auto rechazo = [](const QString& texto, FocoCobro foco) {
        MsgE(texto);
        return std::optional<FocoCobro>(foco);
    };
    auto positivo = [](const QString& t) {
        const auto v = parseAmount(t);
        return v && *v > Importe();
    };
    auto numero = [](const QString& t) { return isNumberText(t) && parseAmount(t).has_value(); };

    const QString cliente = vbTrim(e.cliente);
    if (cliente.isEmpty() || cliente == IndicacionCliente())
        return rechazo(u"Debe seleccionar al cliente que le cobraremos cuotas"_s, FocoCobro::SinCambio);
    bool alguna = false;
    for (const CuotaACobrar& c : e.cuotas) alguna = alguna || c.tildada;
    if (!alguna) return rechazo(u"Debe seleccionar cuotas para cobrar"_s, FocoCobro::SinCambio);
    // GrabarCobro stores this date in both the installment and its collection lines.
    if (e.fecha != Hoy())
        return rechazo(u"Verifique la fecha de cobro...(la fecha debe ser la actual)"_s, FocoCobro::Fecha);
    if (vbTrim(e.importeACobrar).isEmpty() || !numero(e.importeACobrar) || !positivo(e.importeACobrar))
        return rechazo(u"Debe seleccionar cuotas sin cobrar"_s, FocoCobro::SinCambio);

    // Before any question: an amount received written with thousands points would read as a few pesos.
    if (CifraLeidaComoOtra(e.importeRecibido, FormaCifra::Importe))
        return rechazo(MensajeFormaCifra(u"El importe entregado por el cliente"_s, FormaCifra::Importe),
                       FocoCobro::ImporteRecibido);
    if (OpcionesSistema.aplicarrecibo) {
        if (vbTrim(e.numRecibo).isEmpty())
            return rechazo(u"Debe ingresar el numero de recibo"_s, FocoCobro::NumRecibo);
        const auto n = NumeroDeRecibo(e.numRecibo);
        if (!n) return rechazo(u"El numero de recibo debe ser numerico"_s, FocoCobro::NumRecibo);
        if (*n <= 0) return rechazo(u"El numero de recibo debe ser mayor a cero"_s, FocoCobro::NumRecibo);
        // Must exist before the lookups it watches. After a fault the function returns without a
        // message of its own, because the fault was already reported.
        GuardiaFallos guardia;
        const bool existe = ExisteRecibo(*n);
        if (guardia.hubo()) return FocoCobro::NumRecibo;
        if (existe) {
            // One receipt prints under one client's name: another client's payments must not join it.
            const bool deOtro = ReciboDeOtroCliente(*n, e.idcliente);
            if (guardia.hubo()) return FocoCobro::NumRecibo;
            if (deOtro)
                return rechazo(u"El numero de recibo ya fue usado en cobros de otro cliente: ingrese otro numero"_s,
                               FocoCobro::NumRecibo);
            // The same client may reuse a number, so that several collections can share one
            // receipt, but only after confirming it.
            if (!MsgP(u"El numero de recibo ya existe en la base de datos...¿Lo registra igual?"_s))
                return FocoCobro::NumRecibo;
        }
    }

    if (vbTrim(e.importeRecibido).isEmpty())
        return rechazo(u"Debe ingresar el importe entregado por el cliente"_s, FocoCobro::ImporteRecibido);
    if (!numero(e.importeRecibido))
        return rechazo(u"El importe entregado por el cliente debe ser numerico"_s, FocoCobro::ImporteRecibido);
    if (!positivo(e.importeRecibido))
        return rechazo(u"El importe entregado por el cliente debe ser mayor a cero"_s, FocoCobro::ImporteRecibido);
    // Every ticked installment is recorded in full: less money than that would book money never received.
    if (*parseAmount(e.importeRecibido) < *parseAmount(e.importeACobrar))
        return rechazo(u"El importe entregado por el cliente es menor que el importe seleccionado: "
                       u"no se registran cobros parciales"_s,
                       FocoCobro::ImporteRecibido);
    // Receiving more than the amount due is accepted; ActualizarVuelto shows the difference as
    // change.
    return std::nullopt;
}

// Asks first, then does all its writing inside one call to Grabar. Cancelado means the user
// declined, Fallo that nothing can be taken as saved, and NadaCobrado that the save ran but every
// ticked row was skipped.
ResultadoCobro GrabarCobro(const EntradasCobro& e, const std::function<void()>& trasGrabar)
{
    if (!MsgP(u"¿Confirma el cobro de las cuotas seleccionadas?"_s)) return ResultadoCobro::Cancelado;
    const bool recibos = OpcionesSistema.aplicarrecibo;
    // Stays zero when receipts are off, and the collection lines are then stored with that number.
    std::int32_t numrecibo = 0;
    if (recibos) {
        const auto n = NumeroDeRecibo(e.numRecibo);
        if (!n || *n <= 0) {
            MostrarError(P("Error registrando cobro de cuotas simultaneas"));
            return ResultadoCobro::Fallo;
        }
        numrecibo = *n;
    }
    const QString cobrador = e.elegirCobrador && !e.cobrador.isEmpty() ? e.cobrador : QString();

    // Declared outside the save because the check passed to Grabar and the messages after it read
    // them too.
    bool cobro = false;
    Clave ultima;
    std::int32_t ultimoIngreso = 0;
    auto insertarIngreso = [&](const Clave& k, Importe importe, bool comun) {
        // The id is the last one plus one, read again for each insert: after 40, the installment's
        // line gets 41 and its late interest 42. A faulted lookup stops the save, so no line is
        // numbered from a neutral answer.
        const std::int32_t id = SinFalloInformado([] { return UltimoId(Numerador::idingreso); }) + 1;
        BaseAbierta().Execute(P("INSERT INTO ingresos (idingreso, idcredito, numcuota, fechacobro, importecobrado,"
                                " numrecibo, itemcomun, cobrador, observaciones) VALUES (:idingreso, :c, :q, :fecha,"
                                " :importe, :numrecibo, :itemcomun, :cobrador, :observaciones)"),
                              {{P(":idingreso"), id},
                               {P(":c"), k.credito},
                               {P(":q"), k.cuota},
                               {P(":fecha"), e.fecha},
                               {P(":importe"), importe},
                               {P(":numrecibo"), numrecibo},
                               {P(":itemcomun"), comun},
                               {P(":cobrador"), cobrador},
                               {P(":observaciones"), e.observaciones}});
        ultimoIngreso = id;
    };

    const bool grabado = Grabar(
        P("Error registrando cobro de cuotas simultaneas"),
        [&] {
            // Reset on entry, so that nothing is left over from an earlier run should the block
            // run again.
            cobro = false;
            ultimoIngreso = 0;
            for (const CuotaACobrar& fila : e.cuotas) {
                if (!fila.tildada) continue;
                const Clave k{EnteroDeCelda(fila.credito), EnteroDeCelda(fila.cuota)};
                const bool finalizado = Consultar(CreditoFinalizado, k.credito);
                const bool existe = Consultar(ExisteCredito, k.credito);
                const bool bloqueado = Consultar(CreditoBloqueado1, k.credito);
                // The credit's state is read again because the list may have been loaded some time
                // ago. A row that no longer qualifies is skipped, and the others are still
                // collected.
                if (finalizado || !existe || bloqueado) continue;
                const std::int32_t comprobante = EnteroDeCelda(fila.comprobante);
                const bool refinanciada = Consultar(FacturaRefinanciada, comprobante);
                const bool cobrada = Consultar(FacturaCobrada, comprobante);
                const bool comodin = Consultar(FacturaEsComodin, comprobante);
                // The same test for the installment itself, by its invoice number; it keeps an
                // installment already collected from being collected twice.
                if (refinanciada || cobrada || comodin) continue;

                const Importe saldo = ImporteDeCelda(fila.saldo);
                const Importe mora = ImporteDeCelda(fila.mora);
                // For an overdue row the amount due already holds its late interest.
                Importe parteCuota = saldo, parteMora;
                // Takes the interest back out of the balance: 1030 with 30 of interest becomes
                // 1000 and 30. If the balance doesn't exceed the interest, the installment's part
                // is zero, never negative.
                if (mora > Importe()) {
                    parteMora = mora;
                    parteCuota = saldo > mora ? saldo - mora : Importe();
                }
                // The installment receives the whole balance, interest included; only the
                // collection lines keep the two parts separate.
                const int filas =
                    BaseAbierta().Execute(P("UPDATE cuotas SET fechacobro = :fecha, importecobrado = :saldo"
                                            " WHERE idcredito = :c AND numcuota = :q"),
                                          {{P(":fecha"), e.fecha}, {P(":saldo"), saldo}, {P(":c"), k.credito},
                                           {P(":q"), k.cuota}});
                // Anything but one changed row means the key doesn't match the table, and throwing
                // ends the save for all the ticked rows.
                if (filas != 1)
                    throw dao::Exception(u"La cuota %1 del credito %2 no esta en la base de datos"_s.arg(
                        Ceros(k.cuota, 2), Ceros(k.credito, 6)));
                cobro = true;
                ultima = k;
                // Parts of zero get no line. A balance of zero therefore leaves ultimoIngreso at
                // 0, which the final check accepts.
                if (parteCuota > Importe()) insertarIngreso(k, parteCuota, true);
                if (parteMora > Importe()) insertarIngreso(k, parteMora, false);
                // Comes after this installment's writes, so that finishing the credit can take
                // them into account. A fault reported inside it is turned into an exception, which
                // makes the save fail.
                if (OpcionesSistema.FinalizarAutomaticamente) {
                    GuardiaFallos guardia;
                    FinalizarCredito(k.credito);
                    if (guardia.hubo()) throw FalloInformado{};
                }
            }
            // Moves the counter once per save, however many installments were collected and
            // whatever number was typed; PropuestaRecibo makes up any gap.
            if (cobro && recibos)
                BaseAbierta().Execute(P("UPDATE configuracion SET ultimonumrecibo = ultimonumrecibo + 1"));
        },
        [&] { return cobro && CuotaCobradaEl(ultima, e.fecha) && (ultimoIngreso == 0 || ExisteIngreso(ultimoIngreso)); });
    if (!grabado) return ResultadoCobro::Fallo;
    // Runs after a successful save even if all rows were skipped, and before the messages below.
    if (trasGrabar) trasGrabar();
    if (!cobro) {
        MsgE(u"No hubo cobros...revise si las cuotas ya estan cobradas o no tienen valicez"_s);
        return ResultadoCobro::NadaCobrado;
    }
    MsgOK(u"El cobro fue realizado exitosamente !!!"_s);
    if (recibos && MsgP(u"¿Desea imprimir el recibo?"_s)) ImprimirRecibo(numrecibo);
    return ResultadoCobro::Cobrado;
}
