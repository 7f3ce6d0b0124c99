#include "credits/ImpresionesConsulta.h"

#include "core/datos/BaseAbierta.h"
#include "core/datos/Opciones.h"
#include "core/impresion/ProtocoloImpresion.h"
#include "core/impresion/RegistroReportes.h"
#include "core/reglas/Ceros.h"
#include "core/reglas/FechaCorta.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Mensajes.h"
#include "core/servicios/Servicios.h"
#include "platform/report/Report.h"

using namespace Qt::StringLiterals;

QString SelectCuotasConsulta()
{
    return u"SELECT clientes.cadciudad AS localidad, clientes.domicilio AS domicilio, clientes.telefono AS telefono,"
           " clientes.numlegajo AS numlegajo, clientes.apellido || ' ' || clientes.nombre AS cliente,"
           " creditos.numcuotas AS numcuotas, creditos.idcredito AS idcredito,"
           " creditos.formulafinanciacion AS formulafinanciacion, cuotas.periodo AS periodo,"
           " cuotas.numcuota AS numcuota, cuotas.numfactura AS numfactura, cuotas.cobrosparciales AS cobrosparciales,"
           " cuotas.fechavencimiento1 AS fechavencimiento1, cuotas.fechavencimiento2 AS fechavencimiento2,"
           " cuotas.importeamortizacion AS importeamortizacion, cuotas.importeinteres AS importeinteres,"
           " cuotas.importecuota AS importecuota, cuotas.importerecargovencimiento2 AS importerecargovencimiento2,"
           " cuotas.fecharefinanciacion AS fecharefinanciacion, cuotas.importegastos AS importegastos,"
           " cuotas.importeseguros AS importeseguros, cuotas.importeimpuestos AS importeimpuestos,"
           " cuotas.importesellados AS importesellados, cuotas.importedescuentos AS importedescuentos,"
           " cuotas.importerecargos AS importerecargos, cuotas.importerefinanciacion AS importerefinanciacion,"
           " cuotas.fechacobro AS fechacobro, cuotas.importecobrado AS importecobrado,"
           " cuotas.codigobarras AS codigobarras, cuotas.cuotacomodin AS cuotacomodin,"
           " cuotas.importevencimiento1 AS importetotal, cuotas.importevencimiento2 AS importevencimiento2,"
           " cuotas.fechacobromora AS fechacobromora"
           " FROM clientes JOIN creditos ON clientes.idcliente = creditos.idcliente"
           " JOIN cuotas ON creditos.idcredito = cuotas.idcredito"_s;
}

QString TextoOrdenCuotas(OrdenCuotas orden)
{
    switch (orden) {
    case OrdenCuotas::CreditoCuota: return u" ORDER BY creditos.idcredito, cuotas.numcuota"_s;
    case OrdenCuotas::VencimientoCredito: return u" ORDER BY cuotas.fechavencimiento1, creditos.idcredito"_s;
    case OrdenCuotas::ClienteCreditoCuota:
        return u" ORDER BY (clientes.apellido || clientes.nombre) COLLATE JETTEXT, creditos.idcredito, cuotas.numcuota"_s;
    case OrdenCuotas::PeriodoCreditoCuota: return u" ORDER BY cuotas.periodo, creditos.idcredito, cuotas.numcuota"_s;
    }
    return u" ORDER BY creditos.idcredito, cuotas.numcuota"_s;
}

namespace {

std::unique_ptr<dao::Recordset> CargarRecCuotas(const FiltroCuotas& f, OrdenCuotas orden)
{
    return BaseAbierta().OpenRecordset(SelectCuotasConsulta() + f.condicion.donde() + TextoOrdenCuotas(orden),
                                       f.condicion.valores());
}

QString ConPeriodo(const QString& titulo, const FiltroCuotas& f)
{
    if (!f.porPeriodo) return titulo;
    return titulo + u" desde el: "_s + FechaCorta(f.desde) + u" al "_s + FechaCorta(f.hasta);
}

void SinCuotas() { MsgE(u"No hay cuotas para imprimir"_s); }

void ImprimirCuotas(const FiltroCuotas& f, OrdenCuotas orden, const char* layout, const QString& caption,
                    const QString& titulo, const std::function<void(report::Report&)>& completar = {})
{
    PedidoImpresion p;
    p.abrir = [&] { return CargarRecCuotas(f, orden); };
    p.siVacio = SinCuotas;
    p.crear = [layout] { return CrearReporte(QString::fromLatin1(layout)); };
    p.caption = caption;
    p.empresa = OpcionesSistema.empresa;
    p.titulo = ConPeriodo(titulo, f);
    p.completar = completar;
    ImprimirConProtocolo(p);
}

}  // namespace

std::unique_ptr<dao::Recordset> CargarRecHistorial(std::int32_t idcredito)
{
    return Atrapar<std::unique_ptr<dao::Recordset>>(u"Error en funcion CargarRecHistorial"_s, nullptr, [&] {
        return BaseAbierta().OpenRecordset(
            u"SELECT creditos.idcredito AS idcredito, ingresos.numcuota AS numcuota, ingresos.fechacobro AS fechacobro,"
            " ingresos.importecobrado AS importecobrado, ingresos.itemcomun AS itemcomun,"
            " ingresos.cobrador AS cobrador"
            " FROM creditos JOIN ingresos ON creditos.idcredito = ingresos.idcredito"
            " WHERE ingresos.idcredito = :c ORDER BY ingresos.idcredito, ingresos.numcuota, ingresos.idingreso"_s,
            {{u":c"_s, idcredito}});
    });
}

void ImprimirHistorialCredito(std::int32_t idcredito)
{
    AtraparProcedimiento(u"Error en boton Historial de credito"_s, [&] {
        PedidoImpresion p;
        // A query that failed has been reported; it is not "no collections".
        p.abrir = [&] {
            std::unique_ptr<dao::Recordset> filas = CargarRecHistorial(idcredito);
            if (!filas) throw FalloInformado{};
            return filas;
        };
        p.siVacio = [&] {
            MsgE(u"El credito seleccionado N°:"_s + QString::number(idcredito) + u" aun no tiene cobros"_s);
        };
        p.crear = [] { return CrearReporte(u"ARHistorialCredito"_s); };
        p.caption = u"Imprimir historial de cobros de credito"_s;
        p.empresa = OpcionesSistema.empresa;
        p.titulo = u"Lista de cobros del credito N°:"_s + Ceros(idcredito, 6);
        p.completar = [](report::Report& r) { r.control(u"Shape5"_s).visible = true; };
        ImprimirConProtocolo(p);
    });
}

bool DatosImpresionCreditosOk(int filasCreditos)
{
    if (filasCreditos > 0) return true;
    MsgE(u"No hay creditos para imprimir"_s);
    return false;
}

QString TituloListadoCreditos(const QString& modo, const QString& cliente, const QDate& hoy, const QDate& desde,
                              const QDate& hasta)
{
    const QString rango = FechaCorta(desde) + u" y el "_s + FechaCorta(hasta);
    if (modo == u"Consultar creditos por cliente"_s)
        return u"Lista de creditos vigentes del cliente "_s + cliente.toUpper() + u" a la fecha: "_s + FechaCorta(hoy);
    if (modo == u"Consultar creditos vigentes"_s) return u"Lista de creditos vigentes al: "_s + FechaCorta(hoy);
    if (modo == u"Consultar creditos finalizados"_s) return u"Lista de creditos finalizados entre el: "_s + rango;
    if (modo == u"Consultar creditos bloqueados"_s) return u"Lista de creditos bloqueados entre el: "_s + rango;
    if (modo == u"Consultar todos los creditos"_s) return u"Lista de creditos otorgados entre el: "_s + rango;
    return u""_s;
}

void ImprimirListadoCreditos(const ConsultaCreditos& consulta)
{
    AtraparProcedimiento(u"Error imprimiendo listado de creditos"_s, [&] {
        PedidoImpresion p;
        p.sql = u"SELECT creditos.*, clientes.idcliente AS codcliente,"
                " clientes.apellido || ' ' || clientes.nombre AS cliente, clientes.domicilio AS domicilio"
                " FROM clientes JOIN creditos ON clientes.idcliente = creditos.idcliente"_s +
                consulta.condicion.donde() + u" ORDER BY creditos.idcredito"_s;
        p.parametros = consulta.condicion.valores();
        p.siVacio = [] { MsgE(u"No hay creditos para imprimir"_s); };
        p.crear = [] { return CrearReporte(u"ARCreditosLista"_s); };
        p.caption = u"Lista de creditos"_s;
        p.empresa = OpcionesSistema.empresa;
        p.titulo = TituloListadoCreditos(consulta.modo, consulta.cliente, Hoy(), consulta.desde, consulta.hasta);
        ImprimirConProtocolo(p);
    });
}

bool DatosImpresionCuotasOk(bool creditoSeleccionado, int filasCuotas)
{
    return Atrapar(u"Error en funcion DatosImpresionCuotasOk-ConsultarCreditos"_s, false, [&] {
        if (!creditoSeleccionado) {
            MsgE(u"No hay creditos seleccionados"_s);
            return false;
        }
        if (filasCuotas <= 0) {
            SinCuotas();
            return false;
        }
        return true;
    });
}

void ImprimirListadoCuotas(const FiltroCuotas& filtro)
{
    AtraparProcedimiento(u"Error imprimiendo el listado de cuotas de creditos"_s, [&] {
        ImprimirCuotas(filtro, filtro.orden, "ARCuotasLista", u"Imprimir listado de cuotas de creditos"_s,
                       u"Listado de cuotas"_s);
    });
}

void ImprimirCuotasPorMes(const FiltroCuotas& filtro)
{
    AtraparProcedimiento(u"Error imprimiendo cuotas agrupadas por mes"_s, [&] {
        ImprimirCuotas(filtro, OrdenCuotas::PeriodoCreditoCuota, "ARCuotasListaMes",
                       u"Imprimir cuotas agrupadas por mes"_s, u"Cuotas agrupadas por mes"_s, [](report::Report& r) {
                           r.section(report::Section::GroupHeader1).groupField = u"periodo"_s;
                       });
    });
}

void ImprimirCupones(const FiltroCuotas& filtro)
{
    AtraparProcedimiento(u"Error imprimiendo cupones"_s, [&] {
        std::unique_ptr<dao::Recordset> filas = CargarRecCuotas(filtro, filtro.orden);
        if (filas->AtEOF()) {
            SinCuotas();
            return;
        }
        if (!OpcionesSistema.modelofactura1) return;
        PedidoImpresion p;
        p.abrir = [&] { return std::move(filas); };
        p.crear = [] { return CrearReporte(u"ARCuotasCupones"_s); };
        p.caption = u"Imprimir cuotas / cupones de creditos"_s;
        p.empresa = OpcionesSistema.empresa;
        p.completar = [](report::Report& r) {
            r.control(u"LabelCuit"_s).setText(OpcionesSistema.cuit);
            r.control(u"LabelIngresosBrutos"_s).setText(OpcionesSistema.ingresosbrutos);
            r.control(u"LabelIva"_s).setText(OpcionesSistema.iva);
            r.control(u"LabelLugaresPago"_s).setText(OpcionesSistema.lugarespago);
            r.control(u"LabelHorarioAtencion"_s).setText(OpcionesSistema.horarioatencion);
        };
        ImprimirConProtocolo(p);
    });
}

void ImpresionDeCuotas(bool datosCuponOk, bool creditoSeleccionado, int filasCuotas,
                       const std::function<void(bool)>& habilitarBoton,
                       const std::function<void(const FiltroCuotas&)>& imprimir, const FiltroCuotas& filtro)
{
    if (!datosCuponOk) return;
    habilitarBoton(false);
    struct Rehabilitar {
        const std::function<void(bool)>& h;
        ~Rehabilitar() { h(true); }
    } rehabilitar{habilitarBoton};
    if (DatosImpresionCuotasOk(creditoSeleccionado, filasCuotas)) imprimir(filtro);
}
