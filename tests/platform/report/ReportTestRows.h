#pragma once
// Small row sets and a list report for the report-layer tests.

#include "platform/report/Engine.h"
#include "platform/report/Report.h"

#include <QMap>

namespace reporttest {

using dao::Value;
using report::Section;

inline Importe pesos(const char* t) { return *Importe::parsear(QString::fromLatin1(t)); }

// A list: a page header with a caption, one row per record with a bound amount that Detail_Format
// adds to a running total, a page-number footer and a total in the report footer.
// `calls` counts the hooks that ran, by band.
class ListReport : public report::Report {
public:
    explicit ListReport(report::Twips rowHeight = 300)
    {
        using namespace report;
        auto& ph = addBand(Section::PageHeader, 800);
        ph.label(QStringLiteral("LabelTitulo"), {0, 0, 6000, 300}, QStringLiteral("Listado de prueba"));
        ph.label(QStringLiteral("LabelSaldo"), {8000, 400, 2000, 300}, QStringLiteral("Saldo $"));
        ph.onFormat = [this](const BandContext&) { ++calls[QStringLiteral("PageHeader")]; };

        auto& d = addBand(Section::Detail, rowHeight);
        d.background = QColor(219, 234, 242);
        d.field(QStringLiteral("FieldNumero"), {0, 0, 1000, 250}, QStringLiteral("idcredito"), QStringLiteral("000000"));
        d.field(QStringLiteral("FieldSaldo"), {8000, 0, 2000, 250}, {}, QStringLiteral("$#,##0.00"),
                TextStyle().aligned(Align::Right));
        d.formatOrigin = QStringLiteral("Error en reporte prueba-1");
        d.onFormat = [this](const BandContext& c) {
            ++calls[QStringLiteral("Detail")];
            const Importe saldo = c.row->Fields(QStringLiteral("saldo")).toCurrency();
            total += saldo;
            c.band[QStringLiteral("FieldSaldo")].setText(saldo.texto());
        };

        auto& pf = addBand(Section::PageFooter, 300);
        pf.label(QStringLiteral("LabelPagina"), {7000, 0, 1500, 250}, QStringLiteral("Pagina Nº:"));
        pf.field(QStringLiteral("FieldPagina"), {8600, 0, 800, 250});
        pf.onFormat = [this](const BandContext& c) {
            ++calls[QStringLiteral("PageFooter")];
            c.band[QStringLiteral("FieldPagina")].setText(QString::number(c.page));
        };

        auto& rf = addBand(Section::ReportFooter, 400);
        rf.field(QStringLiteral("FieldTotal"), {8000, 0, 2000, 300}, {}, QStringLiteral("#,##0.00"));
        rf.onFormat = [this](const BandContext& c) {
            ++calls[QStringLiteral("ReportFooter")];
            c.band[QStringLiteral("FieldTotal")].setText(total.texto());
        };
    }

    Importe total;
    QMap<QString, int> calls;
};

// n rows: idcredito 1..n, saldo 10.25 * i.
inline std::unique_ptr<dao::Recordset> creditRows(int n)
{
    QList<QList<Value>> rows;
    for (int i = 1; i <= n; ++i) rows.append({Value(i), Value(Importe::desdeDiezmilesimos(102500) * i)});
    return dao::Recordset::fromRows({QStringLiteral("IdCredito"), QStringLiteral("saldo")}, rows);
}

}  // namespace reporttest
