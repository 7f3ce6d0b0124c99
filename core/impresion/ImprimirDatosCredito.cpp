/*
 * Prints the data sheet of one credit, with its client and installments. ImprimirDatosCredito
 * fills a print request with a query, its parameter, titles and callbacks, then hands it to
 * ImprimirConProtocolo, which does the rest. The query yields a row per installment, and the
 * completar callback takes the header fields from the report's own recordset, so the column
 * aliases tie the two together.
 */
#include "core/impresion/ImprimirDatosCredito.h"

#include "core/datos/Opciones.h"
#include "core/impresion/ProtocoloImpresion.h"
#include "core/impresion/RegistroReportes.h"
#include "core/reglas/Ceros.h"
#include "core/reglas/FechaCorta.h"
#include "core/servicios/Atrapar.h"
#include "platform/report/Report.h"

#include <algorithm>
#include <cmath>

namespace {

// The rate as the operator reads a number: fifteen significant digits in fixed-point form, never an
// exponent, without trailing zeros.
QString NumeroDecimal(double valor)
{
    // Zero and non-finite values have no usable logarithm, and converting an infinite or NaN
    // result to int would be undefined.
    if (valor == 0 || !std::isfinite(valor)) return QString::number(valor, 'g', 15);
    // The logarithm's floor is the place of the first significant digit: 3.5 gives 0 and so 14
    // decimals, 125 gives 2 and so 12, 0.05 gives -2 and so 16. From 1e15 up the result would be
    // negative, hence the floor of zero.
    const int decimales = std::max(0, 14 - int(std::floor(std::log10(std::fabs(valor)))));
    QString texto = QString::number(valor, 'f', decimales);
    // Zeros are cut only behind a decimal point; in a number printed without decimals they are
    // part of its value. 100 comes out with twelve decimal zeros, shrinks to "100." and then loses
    // the point.
    if (texto.contains(QLatin1Char('.'))) {
        while (texto.endsWith(QLatin1Char('0'))) texto.chop(1);
        if (texto.endsWith(QLatin1Char('.'))) texto.chop(1);
    }
    return texto;
}

}  // namespace

void ImprimirDatosCredito(std::int32_t idcredito)
{
    AtraparProcedimiento(QStringLiteral("Error imprimiendo datos de un credito"), [&] {
        const QString numero = QStringLiteral("Datos del credito Nº:");
        PedidoImpresion pedido;
        // The inner joins mean a credit without installments yields no rows. The alias
        // importetotal is the installment's first amount, while the credit's own total is
        // totalcredito. Joining names with || gives Null as soon as one part is Null.
        pedido.sql =
            QStringLiteral(
                "SELECT clientes.numlegajo AS numlegajo, clientes.domicilio AS domicilio,"
                " cuotas.idcredito AS idcredito, cuotas.numcuota AS numcuota,"
                " cuotas.fechavencimiento1 AS fechavencimiento1, cuotas.fechacobro AS fechacobro,"
                " cuotas.fecharefinanciacion AS fecharefinanciacion, cuotas.cuotacomodin AS cuotacomodin,"
                " cuotas.cobrosparciales AS cobrosparciales, cuotas.importevencimiento1 AS importetotal,"
                " creditos.numcuotas AS numcuotas, creditos.fechacredito AS fechacredito,"
                " creditos.importeafinanciar AS importeafinanciar, creditos.tasa AS tasa,"
                " creditos.formula AS formula, creditos.tipovencimiento AS tipovencimiento,"
                " creditos.observaciones AS observaciones, creditos.importegastos AS importegastos,"
                " creditos.importeseguros AS importeseguros, creditos.importeimpuestos AS importeimpuestos,"
                " creditos.importesellado AS importesellado,"
                " creditos.importerefinanciacion AS importerefinanciacion,"
                " creditos.importetotal AS totalcredito, clientes.cadciudad AS localidad,"
                " clientes.apellido || ' ' || clientes.nombre AS cliente,"
                " clientes.apellidogarante || ' ' || clientes.nombregarante AS garante"
                " FROM clientes JOIN creditos ON clientes.idcliente = creditos.idcliente"
                " JOIN cuotas ON creditos.idcredito = cuotas.idcredito"
                " WHERE cuotas.idcredito = :c ORDER BY cuotas.numcuota");
        pedido.parametros = {{QStringLiteral(":c"), idcredito}};
        pedido.siVacio = [] { MsgE(QStringLiteral("No hay datos para imprimir el credito")); };
        pedido.crear = [] { return CrearReporte(QStringLiteral("ARCreditosDatos")); };
        pedido.caption = numero + Ceros(idcredito, 7);
        pedido.empresa = OpcionesSistema.empresa;
        pedido.titulo = numero + Ceros(idcredito, 6);
        // Holds idcredito by reference, so it may run only while this call is still active.
        pedido.completar = [&](report::Report& rpt) {
            // The columns read below belong to the client or the credit and repeat on each row, so
            // any current row serves, but there must be one.
            const dao::Recordset& rs = *rpt.data();
            // Columns and controls are looked up by text, so a renamed alias or control is not
            // caught at compile time.
            auto campo = [&](const char* columna) { return rs.Fields(QString::fromLatin1(columna)); };
            rpt.control(QStringLiteral("FieldLeg")).setText(campo("numlegajo").toText());
            rpt.control(QStringLiteral("FieldCli")).setText(campo("cliente").toText());
            rpt.control(QStringLiteral("FieldCiu")).setText(campo("localidad").toText());
            rpt.control(QStringLiteral("FieldDom")).setText(campo("domicilio").toText());
            rpt.control(QStringLiteral("FieldCred")).setText(Ceros(idcredito, 6));
            rpt.control(QStringLiteral("FieldCuot")).setText(Ceros(campo("numcuotas").toLong(), 3));
            rpt.control(QStringLiteral("FieldFecha")).setText(FechaCorta(campo("fechacredito").toDate()));
            rpt.control(QStringLiteral("FieldTasa")).setText(NumeroDecimal(campo("tasa").toDouble()));
            rpt.control(QStringLiteral("FieldCap")).setText(campo("importeafinanciar").toCurrency().texto());
        };
        // Must stay last: the request has to be complete before it is handed over.
        ImprimirConProtocolo(pedido);
    });
}
