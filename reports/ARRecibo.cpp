/*
 * Prints a receipt twice on one page by filling the page header with two subreports, one per half.
 * The opener leaves the receipt number in a hidden field. At report start the two copies are
 * created, and the first format of the header reads the rows by that number and hands them to
 * both.
 */
#include "reports/ARRecibo.h"

#include "core/impresion/ImprimirRecibo.h"
#include "reports/Apariencia.h"
#include "reports/ARSubRecibo1.h"
#include "reports/ARSubRecibo2.h"

using namespace report;

ARRecibo::ARRecibo()
{
    const Twips ancho = apariencia::AnchoUtil();
    const Twips alto = page.printableHeight();
    // With a height of 15000 the cut is at 7500 and the copies take 0 to 7350 and 7650 to 15000,
    // equal halves with 150 free on each side of the line.
    const Twips corte = alto / 2;

    Band& ph = addBand(Section::PageHeader, alto);
    ph.line(QStringLiteral("Line2"), QPoint(0, corte), QPoint(ancho, corte), 10, Qt::gray);
    ph.subReport(QStringLiteral("SubReport1"), QRect(0, 0, ancho, corte - 150));
    ph.subReport(QStringLiteral("SubReport2"), QRect(0, corte + 150, ancho, alto - corte - 150));
    // Carries the receipt number from the opener.
    ph.field(QStringLiteral("FieldCondicion"), QRect(0, 0, 1000, 200)).visible = false;

    reportStartOrigin = QStringLiteral("Error en reporte ARReciboCredito3");
    // New copies at every start carry no data yet, which is what lets the header hook feed them.
    onReportStart = [](Report& r) {
        r.control(QStringLiteral("SubReport1")).setReport(std::make_unique<ARSubRecibo1>());
        r.control(QStringLiteral("SubReport2")).setReport(std::make_unique<ARSubRecibo2>());
    };

    ph.formatOrigin = QStringLiteral("Error en ARReciboCredito-3-1");
    ph.onFormat = [](const BandContext& c) {
        Report* copia1 = c.band[QStringLiteral("SubReport1")].report();
        Report* copia2 = c.band[QStringLiteral("SubReport2")].report();
        // Both copies are fed once, from one reading, so they always show the same lines.
        if (copia1->data() || copia2->data()) return;
        const dao::Value numero = c.band[QStringLiteral("FieldCondicion")].value();
        // Without a number, or when it finds no rows, both copies stay without data.
        if (numero.isNull() || numero.toText().trimmed().isEmpty()) return;
        std::unique_ptr<dao::Recordset> filas = AbrirRecibo(numero.toLong());
        if (filas->AtEOF()) return;
        // The copy is made before the move: once filas is moved it is empty and could not be
        // dereferenced.
        copia2->setData(std::make_unique<dao::Recordset>(*filas));
        copia1->setData(std::move(filas));
    };

    // Zero height: the lines are printed by the detail bands of the two copies.
    addBand(Section::Detail, 0);
    addBand(Section::PageFooter, 0);
}
