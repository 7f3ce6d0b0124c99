/*
 * Prints installments in groups, each closed by a footer with the group's name and balance. The
 * detail handler works for two bands: it fills its own line, writes the period into the footer and
 * adds the balance to subtotal_. Just before the footer prints, its own handler takes that sum and
 * sets it back to zero. The rows must arrive with each period's installments together, or one
 * month would be split over several footers.
 */
#include "reports/ARCuotasListaMes.h"

#include "core/datos/Saldos.h"
#include "core/reglas/Calendario.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Servicios.h"
#include "platform/report/Row.h"
#include "reports/Apariencia.h"
#include "reports/ColumnasCuotas.h"

using namespace report;
using namespace apariencia;
using namespace Qt::StringLiterals;

ARCuotasListaMes::ARCuotasListaMes()
{
    const Twips ancho = AnchoUtil();

    Band& ph = addBand(Section::PageHeader, 1500);
    BloqueTitulo(ph, ancho);

    // Amounts up to 999,999,999.99 a row fit the balance column.
    const std::vector<ColumnaCuota> cols = {
        {"Credito", "FieldCredito", "idcredito", "000000", 60, 900, Align::Left, false},
        {"Cuota", "FieldCuota", "", "", 1000, 700, Align::Center, false},
        {"Cliente", "FieldCliente", "", "", 1760, 3700, Align::Left, true},
        {"Telefono", "FieldTelefono", "telefono", "", 5520, 2100, Align::Left, true},
        {"Vencimiento", "FieldVencimiento", "fechavencimiento1", "dd/mm/yyyy", 7680, 1200, Align::Center, false},
        {"Saldo", "FieldSaldo", "", "", 8940, ancho - 9000, Align::Right, false},
    };
    EncabezadoCuotas(ph, cols);

    addBand(Section::GroupHeader1, 60);

    Band& d = BandaDetalle(*this, 300, true);
    d.canGrow = true;
    FilaCuotas(d, cols, cols.back());

    // The month's footer: its name (written by every row of the group) and the month's balance, up to
    // 99,999,999,999.99.
    Band& gf = addBand(Section::GroupFooter1, 420);
    gf.line(u"LineArriba"_s, QPoint(0, 0), QPoint(ancho, 0), 10, Qt::gray);
    const TextStyle caption = TextStyle{}.size(90).setBold().middle();
    gf.label(u"LabelMes"_s, QRect(60, 60, 600, 280), u"Mes:"_s, caption);
    gf.field(u"FieldPeriodo"_s, QRect(700, 60, 3600, 280), {}, {}, TextStyle(caption));
    gf.label(u"LabelImpuestos"_s, QRect(4400, 60, 1200, 280), u"Impuestos:"_s, caption).visible = false;
    gf.label(u"LabelSaldoMes"_s, QRect(ancho - 3900, 60, 1000, 280), u"Saldo $:"_s, caption);
    gf.field(u"FieldTotalSaldo"_s, QRect(ancho - 2860, 60, 2800, 280), {}, u"#,##0.00"_s,
             TextStyle(caption).aligned(Align::Right));
    gf.line(u"LineMes"_s, QPoint(0, 400), QPoint(ancho, 400), 15, Qt::black);

    d.formatOrigin = u"Error en reporte ARListaCuotasCredito-1"_s;
    // Holds a reference to gf, so the footer has to be created before this handler and stay in
    // place for as long as the report can run.
    d.onFormat = [this, &gf](const BandContext& c) {
        const dao::Recordset& rs = *c.row;
        const std::int32_t credito = rs.Fields(u"idcredito"_s).toLong();
        const std::int32_t cuota = rs.Fields(u"numcuota"_s).toLong();
        c.band[u"FieldCuota"_s].setText(QString::number(cuota) + u'/' +
                                        QString::number(rs.Fields(u"numcuotas"_s).toLong()));
        const Importe saldo = SinFalloInformado([&] { return ObtenerSaldoCuota(credito, cuota, Hoy()); });
        subtotal_ += saldo;
        c.band[u"FieldSaldo"_s].setText(saldo.texto());
        // Each row overwrites the name with that of its own period; as the rows of a group share
        // it, the footer ends up with the right one.
        gf[u"FieldPeriodo"_s].setText(
            SinFalloInformado([&] { return TraducirPeriodo(report::text(&rs, u"periodo"_s)); }));
        c.band[u"FieldCliente"_s].setText(report::text(&rs, u"cliente"_s));
    };
    gf.beforePrintOrigin = u"Error en ARListaCuotasCredito-1-2"_s;
    gf.onBeforePrint = [this](const BandContext& c) {
        // Text first, reset second: the other order would print zero for every month. Rows of
        // 100.00 and 50.00 print 150.00, and the next month starts again from zero.
        c.band[u"FieldTotalSaldo"_s].setText(subtotal_.texto());
        subtotal_ = Importe();
    };

    PiePagina(*this, u"FieldPagina"_s);
}
