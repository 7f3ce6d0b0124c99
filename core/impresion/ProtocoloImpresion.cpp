/*
 * Turns a print request into a document in the preview. ImprimirConProtocolo gets the rows, checks
 * them, prepares the layout and passes it to MostrarInforme, which runs the engine and shows the
 * result. Both answer false when nothing was shown.
 */
#include "core/impresion/ProtocoloImpresion.h"

#include "core/datos/BaseAbierta.h"
#include "core/servicios/Mensajes.h"
#include "core/servicios/Servicios.h"
#include "platform/report/Engine.h"

bool MostrarInforme(report::Report& informe)
{
    report::Document documento;
    try {
        documento = report::Engine([](const QString& origen) { MostrarError(origen); }).run(informe);
    } catch (const report::Aborted&) {
        return false;  // already reported with the hook's own origin
    }
    servicios().vistaPrevia(documento, informe.caption);
    return true;
}

bool ImprimirConProtocolo(const PedidoImpresion& p)
{
    std::unique_ptr<dao::Recordset> filas;
    if (p.abrir) {
        filas = p.abrir();
    } else {
        filas = BaseAbierta().OpenRecordset(p.sql, p.parametros, p.tipos);
    }
    if (!filas || filas->AtEOF()) {
        if (p.siVacio) p.siVacio();
        return false;
    }
    std::unique_ptr<report::Report> informe = p.crear();
    // The rows must be in place before completar, which may read them through data().
    if (p.entregarFilas) informe->setData(std::move(filas));
    informe->caption = p.caption;
    informe->jobName = p.nombre;
    // The test is for null, not for empty: an empty string is still written to the label.
    if (!p.empresa.isNull()) informe->control(QStringLiteral("LabelEmpresa")).setText(p.empresa);
    if (!p.titulo.isNull()) informe->control(QStringLiteral("LabelTitulo")).setText(p.titulo);
    if (p.completar) p.completar(*informe);
    return MostrarInforme(*informe);
}
