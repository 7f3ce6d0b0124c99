/*
 * Prints a receipt by its number. The query here serves to find out whether the receipt has lines:
 * the protocol stops with a message when there are none, and otherwise the layout receives the
 * number instead of the rows. Failures of the query pass through AbrirRecibo and are caught in
 * ImprimirRecibo.
 */
#include "core/impresion/ImprimirRecibo.h"

#include "core/datos/BaseAbierta.h"
#include "core/impresion/ProtocoloImpresion.h"
#include "core/impresion/RegistroReportes.h"
#include "core/reglas/Ceros.h"
#include "core/servicios/Atrapar.h"
#include "platform/report/Report.h"

std::unique_ptr<dao::Recordset> AbrirRecibo(std::int32_t numrecibo)
{
    // A collection names its installment by credit and number together. Joined on the number
    // alone, it would also match the same-numbered installments of other credits. The joins are
    // inner, so a collection whose installment does not exist gives no line.
    return BaseAbierta().OpenRecordset(
        QStringLiteral(
            "SELECT creditos.idcredito AS midcredito, creditos.numcuotas AS numcuotas,"
            " creditos.importesellado AS mimpsellado, clientes.numlegajo AS numlegajo,"
            " clientes.domicilio AS domicilio, clientes.telefono AS telefono,"
            " clientes.apellido || ' ' || clientes.nombre AS cliente, clientes.cadciudad AS localidad,"
            " cuotas.numcuota AS numcuota, cuotas.importedescuentos AS importedescuentos,"
            " cuotas.importerecargos AS importerecargos, cuotas.importerefinanciacion AS importerefinanciacion,"
            " cuotas.fechavencimiento1 AS fechavencimiento1, ingresos.numrecibo AS numrecibo,"
            " ingresos.fechacobro AS fechacobro2, ingresos.importecobrado AS importecobrado2,"
            " ingresos.observaciones AS observaciones"
            " FROM clientes JOIN creditos ON clientes.idcliente = creditos.idcliente"
            " JOIN cuotas ON creditos.idcredito = cuotas.idcredito"
            " JOIN ingresos ON cuotas.idcredito = ingresos.idcredito AND cuotas.numcuota = ingresos.numcuota"
            " WHERE ingresos.numrecibo = :n ORDER BY ingresos.idingreso"),
        {{QStringLiteral(":n"), numrecibo}});
}

void ImprimirRecibo(std::int32_t numrecibo)
{
    AtraparProcedimiento(QStringLiteral("Error imprimiendo el recibo"), [&] {
        PedidoImpresion pedido;
        pedido.abrir = [&] { return AbrirRecibo(numrecibo); };
        pedido.siVacio = [] { MsgI(QStringLiteral("No hay datos para mostrar en el recibo")); };
        pedido.crear = [] { return CrearReporte(QStringLiteral("ARRecibo")); };
        pedido.nombre = QStringLiteral("Recibo Nº %1").arg(Ceros(numrecibo, 6));
        // The layout runs the receipt's fixed query itself; it is handed only the number.
        pedido.entregarFilas = false;
        pedido.completar = [&](report::Report& rpt) {
            // The number goes in as a typed value, not as text, and it must be set here: completar
            // is the last step before the layout is run.
            rpt.control(QStringLiteral("FieldCondicion")).setValue(dao::Value(numrecibo));
        };
        ImprimirConProtocolo(pedido);
    });
}
