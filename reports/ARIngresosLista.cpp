/*
 * Lists collections mostly from bound fields, with a handler for the three columns the binding
 * leaves blank: installment, client and late interest. That handler works from the current row
 * alone and keeps nothing between rows. The report footer holds the total box and a set of hidden
 * controls.
 */
#include "reports/ARIngresosLista.h"

#include "platform/report/Row.h"
#include "platform/types/Importe.h"
#include "reports/Apariencia.h"

using namespace report;
using namespace apariencia;
using namespace Qt::StringLiterals;

ARIngresosLista::ARIngresosLista()
{
    const Twips ancho = AnchoUtil();

    addBand(Section::ReportHeader, 0);

    Band& ph = addBand(Section::PageHeader, 1640);
    BloqueTitulo(ph, ancho);

    // Long client and collector names take further lines; the row's rule stays under them.
    Band& d = BandaDetalle(*this, 300);
    // The first seven widths below add up to 9300 and the last column takes ancho - 9360, which
    // leaves 60 spare.
    d.canGrow = true;
    // Two lines for the longer captions.
    ColumnasDeLista(ph, 1080, 520, d,
                    {{"Credito", "FieldCredito", "idcredito", "000000", 800, Align::Left},
                     {"Cuota", "FieldCuota", "", "", 700, Align::Center},
                     {"Cliente", "FieldCliente", "", "", 2700, Align::Left, true},
                     {"Cobrador", "FieldCobrador", "cobrador", "", 1500, Align::Left, true},
                     {"Fecha de vencimiento", "FieldVencimiento", "fechavencimiento1", "dd/mm/yyyy", 1300, Align::Center},
                     {"Mora", "FieldMora", "", "", 1100, Align::Right},
                     {"Fecha de cobro", "FieldFechaCobro", "fechacobro", "dd/mm/yyyy", 1200, Align::Center},
                     {"Importe cobrado", "FieldImporteCobrado", "importecobrado", "#,##0.00", ancho - 9360, Align::Right}});
    d.formatOrigin = u"Error en ARListadoCuotasCobradas-1"_s;
    d.onFormat = [](const BandContext& c) {
        // Installment 3 of 12 prints as 3/12.
        c.band[u"FieldCuota"_s].setText(text(c.row, u"numcuota"_s) + u"/"_s + text(c.row, u"numcuotas"_s));
        c.band[u"FieldCliente"_s].setText(text(c.row, u"cliente"_s));
        // A late-interest line (itemcomun false) shows its amount here and under "Importe cobrado";
        // an installment line, or one without the mark, shows 0.00.
        const dao::Value comun = c.row->Fields(u"itemcomun"_s);
        // The null test has to stay in front, so that toBool is reached only with a value present.
        const bool esMora = !comun.isNull() && !comun.toBool();
        c.band[u"FieldMora"_s].setText(
            (esMora ? c.row->Fields(u"importecobrado"_s).toCurrency() : Importe()).texto());
    };

    PiePagina(*this, u"FieldPagina"_s);

    Band& rf = addBand(Section::ReportFooter, 600);
    CajaTotal(rf, u"ShapeTotal"_s, QRect(ancho - 4600, 100, 4600, 400), u"Total cobrado  $:"_s, u"FieldTotalGral"_s,
              2000);
    // The partial totals of the design print nothing.
    const char* ocultos[] = {"Capital", "Interes", "Refinanciacion", "Gastos", "Seguros", "Impuestos", "Mora",
                             "Descuentos", "Recargos"};
    // The names are built from each word, so Mora gives LabelTotalMora and FieldTotalMora,
    // distinct from the FieldMora of the detail line. All nine pairs share the same two
    // rectangles, which works only while they are hidden.
    for (const char* o : ocultos) {
        rf.label(u"LabelTotal"_s + QLatin1String(o), QRect(0, 100, 1000, 250), QLatin1String(o)).visible = false;
        rf.field(u"FieldTotal"_s + QLatin1String(o), QRect(1000, 100, 1000, 250), {}, u"#,##0.00"_s).visible = false;
    }
}
