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

constexpr QRgb kAzul = qRgb(0, 0, 255);
constexpr QRgb kRojo = qRgb(255, 0, 0);
constexpr QRgb kVerde = qRgb(0, 128, 0);
constexpr QRgb kPurpura = qRgb(128, 0, 128);

// A Null column shows as empty text.
QString Fecha(const dao::Value& v) { return v.isNull() ? QString() : FechaCorta(v.toDate()); }
QString Monto(const dao::Value& v) { return v.isNull() ? QString() : v.toCurrency().texto(); }
QString Numero(const dao::Value& v, int digitos) { return v.isNull() ? QString() : Ceros(v.toLong(), digitos); }
QDate FechaONula(const dao::Value& v) { return v.isNull() ? QDate() : v.toDate(); }

const QString kDesdeCreditos =
    u" FROM clientes INNER JOIN creditos ON clientes.idcliente = creditos.idcliente"_s;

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

// The installment columns in the order the list reads them by position; each keeps its own name for
// the prints that read them by name.
enum ColumnaCuota {
    cIdcredito, cNumcuota, cFechavencimiento1, cImporteamortizacion, cImporteinteres, cImportetotal,
    cImportevencimiento2, cFechacobro, cImportecobrado, cNumfactura, cImportegastos, cImporteseguros,
    cImporteimpuestos, cImportesellados, cFecharefinanciacion, cCuotacomodin, cCobrosparciales, cFechacobromora,
};
const QString kColumnasCuota =
    u"SELECT creditos.idcredito AS idcredito, cuotas.numcuota AS numcuota,"
    " cuotas.fechavencimiento1 AS fechavencimiento1, cuotas.importeamortizacion AS importeamortizacion,"
    " cuotas.importeinteres AS importeinteres, cuotas.importevencimiento1 AS importetotal,"
    " cuotas.importevencimiento2 AS importevencimiento2, cuotas.fechacobro AS fechacobro,"
    " cuotas.importecobrado AS importecobrado, cuotas.numfactura AS numfactura,"
    " cuotas.importegastos AS importegastos, cuotas.importeseguros AS importeseguros,"
    " cuotas.importeimpuestos AS importeimpuestos, cuotas.importesellados AS importesellados,"
    " cuotas.fecharefinanciacion AS fecharefinanciacion, cuotas.cuotacomodin AS cuotacomodin,"
    " cuotas.cobrosparciales AS cobrosparciales, cuotas.fechacobromora AS fechacobromora,"
    " clientes.cadciudad AS localidad, clientes.domicilio AS domicilio, clientes.telefono AS telefono,"
    " clientes.numlegajo AS numlegajo, clientes.apellido || ' ' || clientes.nombre AS cliente,"
    " creditos.numcuotas AS numcuotas, creditos.formulafinanciacion AS formulafinanciacion,"
    " cuotas.periodo AS periodo, cuotas.fechavencimiento2 AS fechavencimiento2,"
    " cuotas.importecuota AS importecuota, cuotas.importerecargovencimiento2 AS importerecargovencimiento2,"
    " cuotas.importedescuentos AS importedescuentos, cuotas.importerecargos AS importerecargos,"
    " cuotas.importerefinanciacion AS importerefinanciacion, cuotas.codigobarras AS codigobarras"
    " FROM clientes INNER JOIN creditos ON clientes.idcliente = creditos.idcliente"
    " INNER JOIN cuotas ON creditos.idcredito = cuotas.idcredito"_s;

// An empty text counts as not set, like Null.
QDate InicioMoraFijado(const dao::Value& v)
{
    if (v.isNull()) return {};
    if (v.type() == dao::FieldType::Text && v.toText().trimmed().isEmpty()) return {};
    return v.toDate();
}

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
    static const ModoConsulta modos[] = {ModoConsulta::PorCliente, ModoConsulta::Vigentes, ModoConsulta::Bloqueados,
                                         ModoConsulta::Finalizados, ModoConsulta::Todos};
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
    if (!rs) throw FalloInformado{};
    const auto saldos = SaldosDeCreditos(CondicionCreditos(f), hoy);
    ListaCreditos lista;
    Importe financiado;
    TotalesCreditos& t = lista.totales;
    for (; !rs->AtEOF(); rs->MoveNext()) {
        const dao::Value id = rs->Fields(u"idcredito"_s);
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
        const SaldosCredito s = saldos.value(id.toLong());
        t.saldo += s.saldo;
        t.cobrado += s.cobrado;
        t.mora += s.mora;
    }
    t.interes = financiado - t.capital;
    return lista;
}

Condicion CondicionCuotas(const FiltroCreditos& cr, const FiltroCuotas& cu, const QDate& hoy)
{
    Condicion c;
    if (cu.soloCreditoSeleccionado)
        c.y(u"cuotas.idcredito = :idcredito"_s, {{u":idcredito"_s, cu.idcreditoSeleccionado}});

    // The last state test that holds wins.
    QString estado;
    if (cu.cobradas) estado = u"cuotas.fechacobro IS NOT NULL"_s;
    if (cu.vencenHoy) estado = u"cuotas.fechacobro IS NULL AND cuotas.fechavencimiento1 = :hoy"_s;
    if (cu.pendientes) estado = u"cuotas.fechacobro IS NULL AND cuotas.fechavencimiento1 >= :hoy"_s;
    if (cu.vencidas) estado = u"cuotas.fechacobro IS NULL AND cuotas.fechavencimiento1 < :hoy"_s;
    if (cu.pendientes && cu.vencidas) estado = u"cuotas.fechacobro IS NULL"_s;
    c.y(estado, estado.contains(u":hoy"_s) ? dao::Params{{u":hoy"_s, hoy}} : dao::Params{});
    c.y(u"cuotas.fecharefinanciacion IS NULL AND NOT cuotas.cuotacomodin"_s);

    if (cu.periodo)
        c.y(u"cuotas.fechavencimiento1 >= :d3 AND cuotas.fechavencimiento1 <= :d4"_s,
            {{u":d3"_s, cu.desdeVencimiento}, {u":d4"_s, cu.hastaVencimiento}});
    if (cr.modo == ModoConsulta::PorCliente && cr.idcliente > 0)
        c.y(u"creditos.idcliente = :idcliente"_s, {{u":idcliente"_s, cr.idcliente}});

    // Ticked in its own mode the box asks for that state; ticked elsewhere it only stops excluding it.
    if (!cr.incluirBloqueados) c.y(u"creditos.fechabloqueo IS NULL"_s);
    else if (cr.modo == ModoConsulta::Bloqueados) c.y(u"creditos.fechabloqueo IS NOT NULL"_s);
    if (!cr.incluirFinalizados) c.y(u"creditos.fechafinalizacion IS NULL"_s);
    else if (cr.modo == ModoConsulta::Finalizados) c.y(u"creditos.fechafinalizacion IS NOT NULL"_s);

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

Sentencia SentenciaCuotas(const FiltroCreditos& creditos, const FiltroCuotas& cuotas, const QDate& hoy,
                          bool porPeriodo)
{
    const Condicion c = CondicionCuotas(creditos, cuotas, hoy);
    QString orden;
    if (cuotas.orden == 0) orden = u" ORDER BY creditos.idcredito, cuotas.numcuota"_s;
    if (cuotas.orden == 1) orden = u" ORDER BY cuotas.fechavencimiento1, creditos.idcredito"_s;
    if (cuotas.orden == 2)
        orden = u" ORDER BY (clientes.apellido || clientes.nombre) COLLATE JETTEXT, creditos.idcredito,"
                " cuotas.numcuota"_s;
    if (porPeriodo) orden = u" ORDER BY cuotas.periodo, creditos.idcredito, cuotas.numcuota"_s;
    return {kColumnasCuota + c.donde() + orden, c.valores()};
}

std::unique_ptr<dao::Recordset> CargarRecCuotas(const FiltroCreditos& creditos, const FiltroCuotas& cuotas,
                                                const QDate& hoy, bool porPeriodo)
{
    return Atrapar(u"Error cargando el registro de cuotas"_s, std::unique_ptr<dao::Recordset>(), [&] {
        const Sentencia s = SentenciaCuotas(creditos, cuotas, hoy, porPeriodo);
        return BaseAbierta().OpenRecordset(s.sql, s.valores);
    });
}

QList<FilaCuota> LeerListaCuotas(const FiltroCreditos& creditos, const FiltroCuotas& cuotas, const QDate& hoy)
{
    auto rs = CargarRecCuotas(creditos, cuotas, hoy, false);
    if (!rs) throw FalloInformado{};
    const LineasDeCobro lineas = LineasDeCobro::DeCuotasQue(CondicionCuotas(creditos, cuotas, hoy));
    QList<FilaCuota> filas;
    for (; !rs->AtEOF(); rs->MoveNext()) {
        const dao::Recordset& r = *rs;
        const std::int32_t idcredito = r.Fields(cIdcredito).toLong();
        const std::int32_t numcuota = r.Fields(cNumcuota).toLong();
        const QDate vencimiento = r.Fields(cFechavencimiento1).toDate();
        const EstadoCuota estado{vencimiento, FechaONula(r.Fields(cFechacobro)),
                                 FechaONula(r.Fields(cFecharefinanciacion)), r.Fields(cCuotacomodin).toBool(),
                                 r.Fields(cCobrosparciales).toBool()};

        const Importe debido = (hoy <= vencimiento ? r.Fields(cImportetotal) : r.Fields(cImportevencimiento2)).toCurrency() -
                               lineas.parcial(idcredito, numcuota);
        Importe saldo, mora;
        QRgb color = kAzul;
        const bool abierta = !estado.fecharefinanciacion.isValid() && !estado.cuotacomodin && !estado.fechacobro.isValid();
        if (abierta && hoy > vencimiento) {
            QDate inicio = InicioMoraFijado(r.Fields(cFechacobromora));
            if (!inicio.isValid()) inicio = vencimiento;
            const Importe calculada = SinFalloInformado([&] { return CalcularInteresMora(debido, inicio, hoy); });
            mora = MoraAdeudada(calculada, lineas.moraCobradaDespuesDe(idcredito, numcuota, inicio));
            saldo = debido + mora;
            color = kRojo;
        } else if (abierta) {
            saldo = debido;
        } else {
            color = estado.fecharefinanciacion.isValid() ? kPurpura : kVerde;
        }

        filas.append({{statusWord(estado, hoy, true, u" *"_s), u"."_s, Ceros(idcredito, 6), Ceros(numcuota, 2),
                       Monto(r.Fields(cImporteamortizacion)), Monto(r.Fields(cImporteinteres)), FechaCorta(vencimiento),
                       Monto(r.Fields(cImportetotal)), saldo.texto(), Fecha(r.Fields(cFechacobro)),
                       Monto(r.Fields(cImportecobrado)), Numero(r.Fields(cNumfactura), 9),
                       Monto(r.Fields(cImportegastos)), Monto(r.Fields(cImporteseguros)),
                       Monto(r.Fields(cImporteimpuestos)), Monto(r.Fields(cImportesellados)), mora.texto()},
                      color});
    }
    return filas;
}

bool DatosCuponOk(bool porCupon, const QString& numeroCupon)
{
    return Atrapar(u"Error en funcion DatosCuponOk"_s, true, [&] { return !porCupon || ValidarCampo(numeroCupon); });
}
