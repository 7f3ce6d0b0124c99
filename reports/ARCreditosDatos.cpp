/*
 * Lays out one credit: the page header carries the client and credit data, each detail row is an
 * instalment, and the report footer shows what was collected and what is still owed. The
 * constructor only places fields and registers handlers. During formatting the detail handler
 * computes each instalment's state and balance as of today and adds to cobrado_ and saldo_, which
 * the footer handler prints at the end. Positions in the header come from the row helpers y and
 * alto, so captions, values and the growing rows share the same tops.
 */
#include "reports/ARCreditosDatos.h"

#include "core/datos/Consultas.h"
#include "core/datos/Saldos.h"
#include "core/reglas/EstadoCuota.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Servicios.h"
#include "reports/Apariencia.h"
#include "reports/FilasQueCrecen.h"

#include <algorithm>

using namespace report;
using namespace apariencia;

ARCreditosDatos::ARCreditosDatos()
{
    const Twips ancho = AnchoUtil();

    addBand(Section::ReportHeader, 0);

    Band& ph = addBand(Section::PageHeader, 4670);
    BloqueTitulo(ph, ancho);

    const Twips yCaja = 1100;
    ph.shape(QStringLiteral("ShapeDatos"), QRect(0, yCaja, ancho, 3100), Celeste, {}, 90);
    const TextStyle caption = TextStyle{}.size(80).setBold();
    const TextStyle valor = TextStyle{}.size(80);
    const TextStyle importe = TextStyle{}.size(80).aligned(Align::Right);
    // The first three rows hold the names, the address and the city: two lines in the design, more when a
    // long name needs them (the rows under them move down).
    auto y = [&](int i) { return yCaja + 80 + std::min(i, 3) * 400 + std::max(i - 3, 0) * 295; };
    // Rows 0 to 2 are 400 apart and the later ones 295: y(2) is 1980, y(3) 2380 and y(4) 2675. The
    // heights stay below those steps, which leaves a gap of 20 or 35 between rows.
    auto alto = [&](int i) { return i < 3 ? 380 : 260; };
    const TextStyle dosLineas = TextStyle(valor).wrapped();
    const Twips c1 = 100, v1 = 1100, c2 = 4200, v2 = 5500, c3 = 8300;

    // The position in this table is the row number, and the first three rows are the tall,
    // wrapping ones, so an entry that may need several lines has to stay among them. The loop's 9
    // must match the number of entries.
    const char* izquierda[][2] = {{"Cliente", "FieldCli"},         {"Cliente Nº", "FieldLeg"}, {"Domicilio", "FieldDom"},
                                  {"Credito Nº", "FieldCred"},     {"Fecha", "FieldFecha"},    {"Nº Cuotas", "FieldCuot"},
                                  {"Tipo vto", "FieldVto"},        {"Formula", "FieldFormu"},  {"Tasa %", "FieldTasa"}};
    for (int i = 0; i < 9; ++i) {
        ph.label(QStringLiteral("Label") + QString::fromLatin1(izquierda[i][1]), QRect(c1, y(i), v1 - c1, 260),
                 QString::fromUtf8(izquierda[i][0]), caption);
        ph.field(QString::fromLatin1(izquierda[i][1]), QRect(v1, y(i), c2 - v1 - 100, alto(i)), {}, {},
                 i < 3 ? dosLineas : valor);
    }
    // The loop creates its fields without a source column; these two get theirs here, by name,
    // once they exist.
    ph[QStringLiteral("FieldVto")].dataField = QStringLiteral("tipovencimiento");
    ph[QStringLiteral("FieldFormu")].dataField = QStringLiteral("formula");

    ph.label(QStringLiteral("LabelCiu"), QRect(c2, y(0), v2 - c2, 260), QStringLiteral("Ciudad"), caption);
    ph.field(QStringLiteral("FieldCiu"), QRect(v2, y(0), c3 - v2 - 100, alto(0)), {}, {}, dosLineas);
    ph.label(QStringLiteral("LabelGarante"), QRect(c2, y(1), v2 - c2, 260), QStringLiteral("Garante:"), caption);
    ph.field(QStringLiteral("FieldGarante"), QRect(v2, y(1), c3 - v2 - 100, alto(1)), QStringLiteral("garante"), {},
             dosLineas);
    const char* importes[][3] = {{"Capital        $:", "FieldCap", ""},
                                 {"Sellados     $:", "FieldSellado", "importesellado"},
                                 {"Gastos        $:", "FieldGastos", "importegastos"},
                                 {"Seguros      $:", "FieldSeguros", "importeseguros"},
                                 {"Impuestos  $:", "FieldImpuestos", "importeimpuestos"},
                                 {"Total credito $:", "FieldTotalCredito", "totalcredito"}};
    // Starts at row 2, below the city and the guarantor, so the capital stands at y(2) = 1980 and
    // the total at y(7) = 3560. An empty third entry, as for FieldCap, leaves the field without a
    // column.
    for (int i = 0; i < 6; ++i) {
        ph.label(QStringLiteral("Label") + QString::fromLatin1(importes[i][1]), QRect(c2, y(i + 2), v2 - c2, 260),
                 QString::fromUtf8(importes[i][0]), caption);
        // The amounts end at 7300, short of the text fields above them, which run to 8200.
        ph.field(QString::fromLatin1(importes[i][1]), QRect(v2, y(i + 2), 7300 - v2, 260),
                 QString::fromLatin1(importes[i][2]), QStringLiteral("#,##0.00"), importe);
    }
    ph.label(QStringLiteral("LabelObservaciones"), QRect(c3, y(0), ancho - c3 - 100, 260),
             QStringLiteral("Observaciones:"), caption);
    // Fills the rest of the box: it starts at 1460 and is 2690 high, so it ends at y(9) = 4150, 50
    // above the box's lower edge at 4200.
    ph.field(QStringLiteral("FieldObservaciones"), QRect(c3, y(0) + 280, ancho - c3 - 100, y(9) - y(0) - 280),
             QStringLiteral("observaciones"), {}, TextStyle(valor).wrapped());

    // These positions and widths are repeated in the detail band's fields below; change both
    // together or the headings no longer stand over their values.
    BarraColumnas(ph, 4300, 320,
                  {{QStringLiteral("Estado"), 150, 2300},
                   {QStringLiteral("Cuota Nº"), 2600, 1800, Align::Center},
                   {QStringLiteral("Fecha Vencimiento"), 4600, 2400, Align::Center},
                   {QStringLiteral("Saldo"), 7400, ancho - 7550, Align::Right}});
    // Created invisible, all in the same place. The name drops the blanks but keeps the case, so
    // "Firma cobrador" becomes LabelFirmacobrador.
    for (const char* oculta : {"Firma cobrador", "Firma Cliente", "Fecha Cobro"})
        ph.label(QStringLiteral("Label") + QString::fromUtf8(oculta).remove(QLatin1Char(' ')), QRect(0, 4320, 1000, 250),
                 QString::fromUtf8(oculta))
            .visible = false;
    // Gets the very tops the wrapping fields were placed at, after those fields have been created.
    FilasQueCrecen(ph, {y(0), y(1), y(2)});

    Band& d = BandaDetalle(*this, 300);
    const TextStyle fila = TextStyle{}.size(80).middle();
    d.field(QStringLiteral("FieldObs"), QRect(150, 20, 2300, 260), {}, {}, fila);
    d.field(QStringLiteral("FieldCuota"), QRect(2600, 20, 1800, 260), {}, {}, TextStyle(fila).aligned(Align::Center));
    d.field(QStringLiteral("FieldVencimiento"), QRect(4600, 20, 2400, 260), QStringLiteral("fechavencimiento1"),
            QStringLiteral("dd/mm/yyyy"), TextStyle(fila).aligned(Align::Center));
    d.label(QStringLiteral("LabelPesos"), QRect(7400, 20, 300, 260), QStringLiteral("$"), fila);
    // Shares the Saldo column with the "$" label: 300 for the label, then the amount up to ancho -
    // 150, the right edge of the heading.
    d.field(QStringLiteral("FieldSaldo"), QRect(7700, 20, ancho - 7850, 260), {}, QStringLiteral("$#,##0.00"),
            TextStyle(fila).aligned(Align::Right));
    for (int i = 1; i <= 3; ++i)
        d.line(QStringLiteral("LineVertical") + QString::number(i), QPoint(2500 + (i - 1) * 2100, 0),
               QPoint(2500 + (i - 1) * 2100, 300))
            .visible = false;
    d.formatOrigin = QStringLiteral("Error en ARDatosCredito-2");
    d.onFormat = [this](const BandContext& c) {
        const dao::Recordset& rs = *c.row;
        // One date for the whole row, so the state word and the balance are judged by the same
        // day.
        const QDate hoy = Hoy();
        const std::int32_t credito = rs.Fields(QStringLiteral("idcredito")).toLong();
        const std::int32_t cuota = rs.Fields(QStringLiteral("numcuota")).toLong();
        c.band[QStringLiteral("FieldObs")].setText(statusWord(LeerEstadoCuota(rs), hoy, false, QStringLiteral("(*)")));
        const Importe saldo = SinFalloInformado([&] { return ObtenerSaldoCuota(credito, cuota, hoy); });
        c.band[QStringLiteral("FieldSaldo")].setText(saldo.texto());
        // Adds the balance just printed, without a second lookup.
        saldo_ += saldo;
        // Instalment 3 of 12 prints as "3/12".
        c.band[QStringLiteral("FieldCuota")].setText(QString::number(cuota) + QLatin1Char('/') +
                                                     QString::number(rs.Fields(QStringLiteral("numcuotas")).toLong()));
        // The collected amount is not shown on the row; it only feeds the footer's total.
        cobrado_ += SinFalloInformado([&] { return ObtenerTotalParcial(credito, cuota); });
    };

    PiePagina(*this, QStringLiteral("FieldPagina"));

    Band& rf = addBand(Section::ReportFooter, 1050);
    // The two boxes span 100 to 500 and 540 to 940, inside the band's 1050.
    CajaTotal(rf, QStringLiteral("ShapeCobrado"), QRect(ancho - 4600, 100, 4600, 400), QStringLiteral("Total cobrado $:"),
              QStringLiteral("FieldCobrado"), 2000);
    CajaTotal(rf, QStringLiteral("ShapeSaldoTotal"), QRect(ancho - 4600, 540, 4600, 400),
              QStringLiteral("Saldo total      $:"), QStringLiteral("FieldSaldoTotal"), 2000);
    // The sums are read when the footer is formatted; copied at construction they would lack the
    // instalments.
    rf.onFormat = [this](const BandContext& c) {
        c.band[QStringLiteral("FieldCobrado")].setText(cobrado_.texto());
        c.band[QStringLiteral("FieldSaldoTotal")].setText(saldo_.texto());
    };
}
