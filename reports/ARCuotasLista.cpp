/*
 * Lays out the page from a single column table and fills in the rest row by row. EncabezadoCuotas
 * and FilaCuotas receive the same cols, so captions and values work from one set of positions. The
 * detail handler writes the columns that have no data field and adds each balance to total_, which
 * the report footer prints once the rows are done.
 */
#include "reports/ARCuotasLista.h"

#include "core/datos/Saldos.h"
#include "core/reglas/EstadoCuota.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Servicios.h"
#include "platform/report/Row.h"
#include "reports/Apariencia.h"
#include "reports/ColumnasCuotas.h"

using namespace report;
using namespace apariencia;
using namespace Qt::StringLiterals;

ARCuotasLista::ARCuotasLista()
{
    const Twips ancho = AnchoUtil();

    addBand(Section::ReportHeader, 0);

    Band& ph = addBand(Section::PageHeader, 1500);
    BloqueTitulo(ph, ancho);

    // Amounts up to 999,999,999.99 a row fit the balance column.
    const std::vector<ColumnaCuota> cols = {
        {"Estado", "FieldObs", "", "", 60, 1480, Align::Left, false},
        {"Credito", "FieldCredito", "idcredito", "000000", 1580, 780, Align::Left, false},
        {"Cuota", "FieldCuota", "", "", 2400, 640, Align::Center, false},
        {"Cliente", "FieldCliente", "", "", 3080, 2960, Align::Left, true},
        {"Telefono", "FieldTelefono", "telefono", "", 6160, 1620, Align::Left, true},
        {"Vencimiento", "FieldVencimiento", "fechavencimiento1", "dd/mm/yyyy", 7820, 1150, Align::Center, false},
        {"Saldo", "FieldSaldo", "", "", 9010, ancho - 9070, Align::Right, false},
    };
    EncabezadoCuotas(ph, cols);

    // Long names and telephone lists take a second line; the rule then stays between the rows.
    Band& d = BandaDetalle(*this, 300, true);
    d.canGrow = true;
    // The balance entry has to stay last, because cols.back() hands it over a second time as a
    // separate argument. It starts at 9010 and is ancho - 9070 wide, so it ends 60 short of the
    // right edge.
    FilaCuotas(d, cols, cols.back());
    d.formatOrigin = u"Error en reporte ARListadoCuotas-1"_s;
    d.onFormat = [this](const BandContext& c) {
        const dao::Recordset& rs = *c.row;
        // One reading of the day per row, so the status word and the balance cannot disagree
        // around midnight.
        const QDate hoy = Hoy();
        const std::int32_t credito = rs.Fields(u"idcredito"_s).toLong();
        const std::int32_t cuota = rs.Fields(u"numcuota"_s).toLong();
        c.band[u"FieldObs"_s].setText(statusWord(LeerEstadoCuota(rs), hoy, true, u"(*)"_s));
        c.band[u"FieldCuota"_s].setText(QString::number(cuota) + u'/' +
                                        QString::number(rs.Fields(u"numcuotas"_s).toLong()));
        c.band[u"FieldCliente"_s].setText(report::text(&rs, u"cliente"_s));
        const Importe saldo = SinFalloInformado([&] { return ObtenerSaldoCuota(credito, cuota, hoy); });
        // Adds the very figure printed on the line, so the total matches the column. Balances of
        // 100.00 and 50.50 leave 150.50 for the footer.
        total_ += saldo;
        c.band[u"FieldSaldo"_s].setText(saldo.texto());
    };

    PiePagina(*this, u"FieldPagina"_s);

    // Totals up to 99,999,999,999.99 fit the box.
    Band& rf = addBand(Section::ReportFooter, 600);
    rf.line(u"LineCierre"_s, QPoint(0, 0), QPoint(ancho, 0), 10, Qt::gray);
    CajaTotal(rf, u"ShapeTotal"_s, QRect(ancho - 4400, 120, 4400, 400), u"Saldo Total $:"_s, u"FieldTotal"_s, 1900);
    rf.onFormat = [this](const BandContext& c) { c.band[u"FieldTotal"_s].setText(total_.texto()); };
}
