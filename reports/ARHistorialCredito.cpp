/*
 * Splits each collected amount between two columns by the itemcomun mark and adds it to one total
 * whichever column it takes. Header bar and detail fields are laid out separately, from positions
 * written out twice in the constructor. The detail handler feeds total_, and the report footer
 * prints it after the rows.
 */
#include "reports/ARHistorialCredito.h"

#include "reports/Apariencia.h"

using namespace report;
using namespace apariencia;

ARHistorialCredito::ARHistorialCredito()
{
    const Twips ancho = AnchoUtil();

    addBand(Section::ReportHeader, 0);

    Band& ph = addBand(Section::PageHeader, 1500);
    BloqueTituloBajoEmpresa(ph, ancho, QStringLiteral("Shape5"));
    BarraColumnas(ph, 1100, 340,
                  {{QStringLiteral("Nº Credito"), 150, 1500, Align::Center},
                   {QStringLiteral("Nº Cuota"), 1750, 1300, Align::Center},
                   {QStringLiteral("Fecha cobro"), 3150, 1600, Align::Center},
                   {QStringLiteral("Mora Cobrada"), 4850, 1800, Align::Right},
                   {QStringLiteral("Importe cobrado"), 6750, 1900, Align::Right},
                   {QStringLiteral("Cobrador"), 8850, ancho - 8950}});
    // Hidden, and on the same spot as the Cobrador caption (8850), so showing it would print one
    // over the other.
    ph.label(QStringLiteral("LabelSucursal"), QRect(8850, 1130, 1000, 280), QStringLiteral("Sucursal")).visible = false;

    Band& d = BandaDetalle(*this, 300);
    d.canGrow = true;  // a long collector's name wraps
    const TextStyle fila = TextStyle{}.size(80).middle();
    const TextStyle centro = TextStyle(fila).aligned(Align::Center);
    const TextStyle derecha = TextStyle(fila).aligned(Align::Right);
    // The left edges and widths from here on repeat those given to BarraColumnas; change both, or
    // the values drift away from their captions.
    d.field(QStringLiteral("FieldCredito"), QRect(150, 20, 1500, 260), QStringLiteral("idcredito"),
            QStringLiteral("000000"), centro);
    d.field(QStringLiteral("FieldCuota"), QRect(1750, 20, 1300, 260), QStringLiteral("numcuota"), QStringLiteral("00"),
            centro);
    d.field(QStringLiteral("FieldFechaCobro"), QRect(3150, 20, 1600, 260), QStringLiteral("fechacobro"),
            QStringLiteral("dd/mm/yyyy"), centro);
    d.field(QStringLiteral("FieldMoraCobrada"), QRect(4850, 20, 1800, 260), {}, {}, derecha);
    d.field(QStringLiteral("FieldImpCobrado"), QRect(6750, 20, 1900, 260), {}, {}, derecha);
    // The collection stores who collected it; the history shows it.
    d.field(QStringLiteral("FieldCobrador"), QRect(8850, 20, ancho - 8950, 260), QStringLiteral("cobrador"), {},
            TextStyle(fila).wrapped());
    d.formatOrigin = QStringLiteral("Error en reporte ARHistorialCreditos-2");
    d.onFormat = [this](const BandContext& c) {
        const dao::Recordset& rs = *c.row;
        const dao::Value comun = rs.Fields(QStringLiteral("itemcomun"));
        // A mark that is present and false makes the line late interest; a null one counts as an
        // installment part. The null test comes first so that toBool is not asked of a null.
        const bool esMora = !comun.isNull() && !comun.toBool();
        const Importe importe = rs.Fields(QStringLiteral("importecobrado")).toCurrency();
        // With 25.00 collected and the mark false, this column shows 25.00 and the next one zero;
        // with the mark true or null it is the other way round.
        c.band[QStringLiteral("FieldMoraCobrada")].setText((esMora ? importe : Importe()).texto());
        c.band[QStringLiteral("FieldImpCobrado")].setText((esMora ? Importe() : importe).texto());
        total_ += importe;
    };

    PiePagina(*this, QStringLiteral("FieldPagina"));

    Band& rf = addBand(Section::ReportFooter, 600);
    CajaTotal(rf, QStringLiteral("ShapeTotal"), QRect(ancho - 4200, 100, 4200, 400), QStringLiteral("Total  $:"),
              QStringLiteral("FieldTotal"), 1500);
    rf.onFormat = [this](const BandContext& c) { c.band[QStringLiteral("FieldTotal")].setText(total_.texto()); };
}
