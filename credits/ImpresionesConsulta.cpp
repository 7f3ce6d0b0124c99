/*
 * Turns the query screen's filters or credit number into print requests. A print fills a
 * PedidoImpresion with callbacks that open the rows, answer an empty result, create the layout and
 * complete it, then hands it to ImprimirConProtocolo inside AtraparProcedimiento. Rows are queried
 * anew instead of being taken from the screen, so the row counts checked beforehand do not replace
 * the empty-result handling. A null recordset stands for a failed query and becomes
 * FalloInformado, while an open one without rows leads to a message. The three installment prints
 * share AbrirCuotas, and two of them also share ImprimirCuotas.
 */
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

namespace {

// The installment list's own statement; a query that failed has been reported, it is not "no
// installments".
std::unique_ptr<dao::Recordset> AbrirCuotas(const ConsultaCuotas& c, bool porPeriodo)
{
    std::unique_ptr<dao::Recordset> filas = CargarRecCuotas(c.creditos, c.cuotas, Hoy(), porPeriodo);
    if (!filas) throw FalloInformado{};
    return filas;
}

// Without the period filter the title comes back unchanged and both dates are ignored. With it,
// "Listado de cuotas" becomes "Listado de cuotas desde el: (first date) al (second date)".
QString ConPeriodo(const QString& titulo, const FiltroCuotas& f)
{
    if (!f.periodo) return titulo;
    return titulo + u" desde el: "_s + FechaCorta(f.desdeVencimiento) + u" al "_s + FechaCorta(f.hastaVencimiento);
}

void SinCuotas() { MsgE(u"No hay cuotas para imprimir"_s); }

// Reverse lookup: each known text goes through ModoDeTexto until one gives the wanted mode, so no
// second table has to be kept in step. With no match the result is empty, which
// TituloListadoCreditos turns into an empty title.
QString TextoDeModo(ModoConsulta modo)
{
    for (const QString& texto : TextosModoConsulta())
        if (ModoDeTexto(texto) == modo) return texto;
    return QString();
}

// The open callback holds the filters by reference, so the request must not outlive this call.
// porPeriodo only reaches the query; the period in the title depends on the filter's own flag.
void ImprimirCuotas(const ConsultaCuotas& c, bool porPeriodo, const char* layout, const QString& caption,
                    const QString& titulo, const std::function<void(report::Report&)>& completar = {})
{
    PedidoImpresion p;
    p.abrir = [&] { return AbrirCuotas(c, porPeriodo); };
    p.siVacio = SinCuotas;
    p.crear = [layout] { return CrearReporte(QString::fromLatin1(layout)); };
    p.caption = caption;
    p.empresa = OpcionesSistema.empresa;
    p.titulo = ConPeriodo(titulo, c.cuotas);
    p.completar = completar;
    ImprimirConProtocolo(p);
}

}  // namespace

// The inner join gives a credit without collections an open recordset with no rows, so null is
// left to mean failure alone. Several collections of one installment are ordered by idingreso.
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

// The mode is matched by its exact text, so a reworded mode text needs the same change here or its
// title becomes empty. Current credits are dated with hoy alone; finished, blocked and all credits
// carry the desde and hasta range. The client's name is used only in the by-client title, in
// capitals.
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
        p.abrir = [&] {
            std::unique_ptr<dao::Recordset> filas = CargarRecCreditos(consulta.creditos);
            if (!filas) throw FalloInformado{};
            return filas;
        };
        p.siVacio = [] { MsgE(u"No hay creditos para imprimir"_s); };
        p.crear = [] { return CrearReporte(u"ARCreditosLista"_s); };
        p.caption = u"Lista de creditos"_s;
        p.empresa = OpcionesSistema.empresa;
        const FiltroCreditos& f = consulta.creditos;
        p.titulo = TituloListadoCreditos(TextoDeModo(f.modo), consulta.cliente, Hoy(), f.desde, f.hasta);
        ImprimirConProtocolo(p);
    });
}

// The selection is tested first, so with no credit selected and no rows only the selection message
// appears.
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

void ImprimirListadoCuotas(const ConsultaCuotas& consulta)
{
    AtraparProcedimiento(u"Error imprimiendo el listado de cuotas de creditos"_s, [&] {
        ImprimirCuotas(consulta, false, "ARCuotasLista", u"Imprimir listado de cuotas de creditos"_s,
                       u"Listado de cuotas"_s);
    });
}

void ImprimirCuotasPorMes(const ConsultaCuotas& consulta)
{
    AtraparProcedimiento(u"Error imprimiendo cuotas agrupadas por mes"_s, [&] {
        // Asks for the by-period statement and groups on its field periodo, so that query has to
        // keep supplying a field of this name.
        ImprimirCuotas(consulta, true, "ARCuotasListaMes",
                       u"Imprimir cuotas agrupadas por mes"_s, u"Cuotas agrupadas por mes"_s, [](report::Report& r) {
                           r.section(report::Section::GroupHeader1).groupField = u"periodo"_s;
                       });
    });
}

void ImprimirCupones(const ConsultaCuotas& consulta)
{
    AtraparProcedimiento(u"Error imprimiendo cupones"_s, [&] {
        std::unique_ptr<dao::Recordset> filas = AbrirCuotas(consulta, false);
        // Emptiness is tested before the coupon option, so an empty list gives its message even
        // with the model off. This is also why the request below sets no siVacio.
        if (filas->AtEOF()) {
            SinCuotas();
            return;
        }
        if (!OpcionesSistema.modelofactura1) return;
        PedidoImpresion p;
        // Hands over the recordset already opened for the test, avoiding a second query. The move
        // empties filas, so this callback can deliver rows only once.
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
                       const std::function<void(const ConsultaCuotas&)>& imprimir, const ConsultaCuotas& consulta)
{
    if (!datosCuponOk) return;
    habilitarBoton(false);
    // The destructor enables the button on a refusal, a normal end or an exception alike. It is
    // declared after the early return, so a failed coupon check never touches the button.
    // Destructors are noexcept by default, so habilitarBoton(true) must not throw.
    struct Rehabilitar {
        const std::function<void(bool)>& h;
        ~Rehabilitar() { h(true); }
    } rehabilitar{habilitarBoton};
    if (DatosImpresionCuotasOk(creditoSeleccionado, filasCuotas)) imprimir(consulta);
}
