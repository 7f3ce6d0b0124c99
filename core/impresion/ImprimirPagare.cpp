/*
 * Prints a credit's promissory note from two separate reads: one client row with the parties'
 * data, and one row per installment with the credit's figures. The parties are read first; then a
 * print request is filled with callbacks that open the rows, make the layout and fill its
 * controls. ImprimirConProtocolo calls them in its own order and hands the installment rows to the
 * layout, where the filling callback finds the credit's values. Failures along the way end in the
 * trap around the whole procedure.
 */
#include "core/impresion/ImprimirPagare.h"

#include "core/datos/BaseAbierta.h"
#include "core/datos/Opciones.h"
#include "core/impresion/EtiquetasPagare.h"
#include "core/impresion/ProtocoloImpresion.h"
#include "core/impresion/RegistroReportes.h"
#include "core/reglas/Ceros.h"
#include "core/reglas/Calendario.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Servicios.h"
#include "platform/report/Report.h"

#include <stdexcept>

namespace {

// The client and the guarantor as text ready to print. Both come from one client row, so a client
// has a single guarantor, the same for all their credits.
struct Partes {
    QString cliente, numdocumento, telefono, nacionalidad, domicilio, localidad;
    QString garante, documentogarante, telefonogarante, nacionalidadgarante, domiciliogarante;
};

// Reads both parties with one query. An unknown id raises nothing: it gives a Partes whose strings
// are all null, and whether the print stops as empty is then decided by the credit's rows alone.
Partes LeerPartes(std::int32_t idcliente)
{
    Partes p;
    auto rs = BaseAbierta().OpenRecordset(
        QStringLiteral("SELECT clientes.*, clientes.cadciudad AS localidad FROM clientes WHERE idcliente = :id"),
        {{QStringLiteral(":id"), idcliente}});
    if (rs->AtEOF()) return p;
    auto t = [&](const char* columna) { return rs->Fields(QString::fromLatin1(columna)).toText(); };
    p.cliente = t("apellido") + QLatin1Char(' ') + t("nombre");
    p.numdocumento = t("numdocumento");
    p.telefono = t("telefono");
    p.nacionalidad = t("nacionalidad");
    p.domicilio = t("domicilio");
    p.localidad = t("localidad");
    p.garante = t("apellidogarante") + QLatin1Char(' ') + t("nombregarante");
    p.documentogarante = t("documentogarante");
    p.telefonogarante = t("telefonogarante");
    p.nacionalidadgarante = t("nacionalidadgarante");
    p.domiciliogarante = t("domiciliogarante");
    return p;
}

}  // namespace

// Inner joins mean that a credit without installments gives no rows at all. The credit's and the
// client's columns repeat on each row; only the cuotas columns and the days can differ. Mind the
// aliases: totalcredito is the total of the whole credit, importetotal the amount of one
// installment. totaldiasmora counts from the second due date to today: five days after that date a
// row gives 5, two days before it -2.
std::unique_ptr<dao::Recordset> CargarRecPagare(std::int32_t idcredito)
{
    return Atrapar<std::unique_ptr<dao::Recordset>>(QStringLiteral("Error cargando el registro del pagare"), nullptr, [&] {
        return BaseAbierta().OpenRecordset(
            QStringLiteral(
                "SELECT creditos.idcredito AS idcredito, creditos.idcliente AS idcliente,"
                " creditos.numcuotas AS numcuotas, creditos.importecuota AS importecuota,"
                " creditos.importeafinanciar AS importeprestamo, creditos.importetotal AS totalcredito,"
                " creditos.fechavencimiento1 AS fechavencimiento1,"
                " clientes.apellido || ' ' || clientes.nombre AS cliente, clientes.domicilio AS domicilio,"
                " clientes.cadciudad AS localidad, cuotas.fechavencimiento2 AS fechavencimiento2,"
                " cuotas.numcuota AS numcuota, cuotas.cobrosparciales AS cobrosparciales,"
                " cuotas.numfactura AS numfactura, cuotas.importevencimiento1 AS importetotal,"
                " julianday(:hoy) - julianday(cuotas.fechavencimiento2) AS totaldiasmora,"
                " 1 AS totalcuotasadeudadas"
                " FROM clientes JOIN creditos ON clientes.idcliente = creditos.idcliente"
                " JOIN cuotas ON creditos.idcredito = cuotas.idcredito"
                " WHERE creditos.idcredito = :c ORDER BY creditos.idcredito, cuotas.numcuota"),
            {{QStringLiteral(":hoy"), Hoy()}, {QStringLiteral(":c"), idcredito}});
    });
}

void ImprimirPagare(std::int32_t idcliente, std::int32_t idcredito, Importe, std::int32_t, Importe, const QDate&)
{
    AtraparProcedimiento(QStringLiteral("Error imprimiendo el pagare"), [&] {
        const Partes p = LeerPartes(idcliente);
        PedidoImpresion pedido;
        pedido.abrir = [&] {
            // CargarRecPagare answers null after a failure, and the protocol treats null like an
            // empty result. Throwing here keeps a failed read from being announced as a credit
            // with no data.
            std::unique_ptr<dao::Recordset> rs = CargarRecPagare(idcredito);
            if (!rs) throw std::runtime_error("No se pudieron leer las cuotas del credito");
            return rs;
        };
        pedido.siVacio = [] { MsgI(QStringLiteral("No hay datos para imprimir el pagare")); };
        pedido.crear = [] { return CrearReporte(QStringLiteral("ARPagare")); };
        pedido.nombre = QStringLiteral("Pagaré del crédito Nº %1").arg(Ceros(idcredito, 7));
        pedido.completar = [&](report::Report& rpt) {
            // The rows are reachable here because entregarFilas keeps its default of true and the
            // protocol calls setData before completar. The result is not empty by then, and the
            // values read below belong to the credit, so they are the same on whichever row the
            // recordset stands.
            const dao::Recordset& rs = *rpt.data();
            const std::int32_t numcuotas = rs.Fields(QStringLiteral("numcuotas")).toLong();
            const Importe importecuota = rs.Fields(QStringLiteral("importecuota")).toCurrency();
            const QDate primerVto = rs.Fields(QStringLiteral("fechavencimiento1")).toDate();
            const Importe prestamo = rs.Fields(QStringLiteral("importeprestamo")).toCurrency();
            const Importe totalcredito = rs.Fields(QStringLiteral("totalcredito")).toCurrency();
            // Taken once, so the paragraph and the place-and-date label carry the same day even if
            // midnight passes between them.
            const QString fecha = FormatearFecha(Hoy());

            // The wording is an option of the system; each bracketed tag in it gives way to the
            // value paired with it here. The tags must be spelled as the option's text spells
            // them.
            const QString parrafo = ReemplazarEtiquetas(
                OpcionesSistema.parrafomutuo,
                {{QStringLiteral("[NOMBRECLIENTE]"), p.cliente},
                 {QStringLiteral("[DOCUMENTOCLIENTE]"), p.numdocumento},
                 {QStringLiteral("[DOMICILIOCLIENTE]"), p.domicilio},
                 {QStringLiteral("[CIUDADCLIENTE]"), p.localidad},
                 {QStringLiteral("[IMPORTEPRESTAMO]"), prestamo.texto()},
                 {QStringLiteral("[TOTALCREDITO]"), totalcredito.texto()},
                 {QStringLiteral("[CANTCUOTAS]"), QString::number(numcuotas)},
                 {QStringLiteral("[IMPORTECUOTA]"), importecuota.texto()},
                 {QStringLiteral("[PRIMERVENCIMIENTO]"), primerVto.toString(QStringLiteral("dd/MM/yyyy"))},
                 {QStringLiteral("[DOMICILIOEMPRESA]"), OpcionesSistema.domicilio},
                 {QStringLiteral("[CIUDADEMPRESA]"), OpcionesSistema.ciudad},
                 {QStringLiteral("[FECHA]"), fecha}});
            rpt.control(QStringLiteral("rtf")).replaceField(QStringLiteral("PARRAFO1"), parrafo);

            // The parties come from LeerPartes because the installment query selects no guarantor,
            // document, telephone or nationality columns.
            rpt.control(QStringLiteral("FieldCliente")).setText(p.cliente);
            rpt.control(QStringLiteral("FieldDocumento")).setText(p.numdocumento);
            rpt.control(QStringLiteral("FieldNacionalidad")).setText(p.nacionalidad);
            rpt.control(QStringLiteral("FieldDomicilio")).setText(p.domicilio);
            rpt.control(QStringLiteral("FieldTelCliente")).setText(p.telefono);
            rpt.control(QStringLiteral("FieldGarante")).setText(p.garante);
            rpt.control(QStringLiteral("FieldDocumentoGarante")).setText(p.documentogarante);
            rpt.control(QStringLiteral("FieldNacionalidadGarante")).setText(p.nacionalidadgarante);
            rpt.control(QStringLiteral("FieldDomicilioGarante")).setText(p.domiciliogarante);
            rpt.control(QStringLiteral("FieldTelGarante")).setText(p.telefonogarante);

            // The request leaves empresa and titulo null, so the protocol sets no heading; this
            // layout's own labels are filled here instead.
            rpt.control(QStringLiteral("LabelEncabezado")).setText(OpcionesSistema.empresa);
            rpt.control(QStringLiteral("LabelLugarFecha")).setText(OpcionesSistema.ciudad + QLatin1Char(' ') + fecha);
        };
        // The callbacks hold references to the locals of this block, so the request has to be
        // printed before the block ends.
        ImprimirConProtocolo(pedido);
    });
}
