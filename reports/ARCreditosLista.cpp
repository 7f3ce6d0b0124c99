/*
 * Lays out a landscape of bands once, in the constructor, and leaves the values to handlers that
 * run as the bands are formatted. The report header's handler drops the figures held from before,
 * the detail handler fills each credit's computed fields and adds to two running totals, and the
 * report footer prints those totals. A row's figures come from a set read for the whole list when
 * there is one, otherwise from one query per figure.
 */
#include "reports/ARCreditosLista.h"

#include "core/datos/Consultas.h"
#include "core/datos/FigurasDeListas.h"
#include "core/reglas/FechaCorta.h"
#include "core/datos/Saldos.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Servicios.h"
#include "reports/Apariencia.h"
#include "reports/LecturaDeConjunto.h"

using namespace report;
using namespace apariencia;
using namespace Qt::StringLiterals;

ARCreditosLista::ARCreditosLista()
{
    const Twips ancho = AnchoUtil();

    // This band has no height and prints nothing; it is here for its handler, which clears the
    // held figures ahead of the rows.
    Band& rh = addBand(Section::ReportHeader, 0);
    rh.onFormat = [this](const BandContext&) { figuras_.olvidar(); };

    Band& ph = addBand(Section::PageHeader, 1550);
    BloqueTitulo(ph, ancho);

    // The column widths below add up to 10,750 twips, with the client's name at a fixed 1870.
    // Widening another column means taking the same amount from one of them to keep that sum.
    Band& d = BandaDetalle(*this, 300);
    d.canGrow = true;  // a long name wraps
    // Every amount column holds 999,999,999.99 at 8 points and the credit column seven digits, each caption
    // two lines at most; the client's name takes the rest of the width, wrapping onto further lines when it
    // needs them.
    ColumnasDeLista(ph, 1080, 440, d,
                    {{"Credito", "FieldNumCredito", "idcredito", "000000", 700, Align::Left},
                     {"Cliente", "FieldCliente", "cliente", "", 1870, Align::Left, true},
                     {"Capital prestado", "FieldCapitalPrestado", "importeafinanciar", "#,##0.00", 1170, Align::Right},
                     {"Cant. Cuotas", "FieldNumCuotas", "numcuotas", "000", 600, Align::Center},
                     {"Cuota Mensual", "FieldCuotaMensual", "importecuota", "#,##0.00", 1170, Align::Right},
                     {"Total Prestamo", "FieldTotalPrestamo", "importetotal", "#,##0.00", 1170, Align::Right},
                     {"1º Vto", "FieldVencimiento1", "FechaVencimiento1", "dd/mm/yyyy", 860, Align::Center},
                     {"Saldo Prestamo", "FieldSaldoCredito", "", "", 1170, Align::Right},
                     {"C.C", "FieldCuotasCobradas", "", "", 330, Align::Right},
                     {"C.V", "FieldCuotasVencidas", "", "", 330, Align::Right},
                     {"C.P", "FieldCuotasPendientes", "", "", 330, Align::Right},
                     {"Fecha Ultimo Pago", "FieldUltimaFechaCobro", "", "", 1050, Align::Center}});
    d.field(QStringLiteral("FieldSaldoCapital"), d[QStringLiteral("FieldSaldoCredito")].rect).visible = false;
    d.formatOrigin = QStringLiteral("Error en reporte ARListadoCreditos-1");
    d.onFormat = [this](const BandContext& c) {
        // A print of most credits reads every row's figures in one pass first.
        const QHash<std::int32_t, FigurasCredito>* figuras = figuras_.de(c.report.data(), u"idcredito"_s, FigurasDeCreditos);
        const std::int32_t credito = c.row->Fields(QStringLiteral("idcredito")).toLong();
        // Null means that this row asks for its figures one by one. Otherwise it points into the
        // set held by figuras_, so it is used only within this call.
        const FigurasCredito* f = nullptr;
        if (figuras) {
            const auto it = figuras->constFind(credito);
            // An entry without a capital counts as not found, because the capital is dereferenced
            // below; the whole row then goes through the single queries.
            if (it != figuras->constEnd() && it->capital) f = &*it;
        }
        const Importe saldo = f ? f->saldo : SinFalloInformado([&] { return ObtenerSaldoCredito(credito, Hoy()); });
        // Both totals grow as a side effect of formatting the row, so they are right only if this
        // handler runs once for each credit.
        saldo_ += saldo;
        // This capital is added to the total only; the amount printed on the row is the
        // importeafinanciar column.
        capital_ += f ? *f->capital : SinFalloInformado([&] { return ObtenerCapitalOtorgado(credito); });
        c.band[QStringLiteral("FieldSaldoCredito")].setText(saldo.texto());
        c.band[QStringLiteral("FieldCuotasCobradas")].setText(
            QString::number(f ? f->cobradas : SinFalloInformado([&] { return ObtenerCuotasCobradas(credito); })));
        c.band[QStringLiteral("FieldCuotasVencidas")].setText(
            QString::number(f ? f->vencidas : SinFalloInformado([&] { return ObtenerCuotasVencidas(credito); })));
        c.band[QStringLiteral("FieldCuotasPendientes")].setText(
            QString::number(f ? f->pendientes : SinFalloInformado([&] { return ObtenerCuotasPendientes(credito); })));
        // The set holds the last collection as a date that still needs formatting, while the
        // single query's result goes to the field as it is.
        c.band[QStringLiteral("FieldUltimaFechaCobro")].setText(
            f ? FechaCorta(f->ultimoCobro) : SinFalloInformado([&] { return ObtenerUltimaFechaCobro(credito); }));
    };

    PiePagina(*this, QStringLiteral("FieldPaginaNum"));

    Band& rf = addBand(Section::ReportFooter, 1300);
    CajaTotal(rf, QStringLiteral("ShapeCapital"), QRect(0, 100, 4600, 400), QStringLiteral("Capital prestado $:"),
              QStringLiteral("FieldCapitalOtorgado"), 2000);
    // Each box is 4600 twips wide, one at either edge, so they stay apart only while the usable
    // width is above 9200.
    CajaTotal(rf, QStringLiteral("ShapeTotal"), QRect(ancho - 4600, 100, 4600, 400), QStringLiteral("Saldo total $:"),
              QStringLiteral("FieldTotal"), 2000);
    const char* leyenda[] = {"(*) C.C=Cuotas cobradas", "(*) C.V=Cuotas vencidas", "(*) C.P=Cuotas pendientes"};
    // The lines start at 600, 820 and 1040 and the last ends at 1260, inside the band's 1300; a
    // fourth would need a taller band.
    for (int i = 0; i < 3; ++i)
        rf.label(QStringLiteral("LabelLeyenda") + QString::number(i + 1), QRect(0, 600 + i * 220, 4000, 220),
                 QString::fromUtf8(leyenda[i]), TextStyle{}.size(80));
    // The totals are read when the footer is formatted, not when it is laid out, since they are
    // complete only after the last row.
    rf.onFormat = [this](const BandContext& c) {
        c.band[QStringLiteral("FieldTotal")].setText(saldo_.texto());
        c.band[QStringLiteral("FieldCapitalOtorgado")].setText(capital_.texto());
    };
}
