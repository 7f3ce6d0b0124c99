/*
 * Checks numeric sort keys and the adding of several rows in one call. A cell with a key is
 * ordered by its number and one without by its text, so amounts and names can share a list. Rows
 * added together must end up like rows added one by one, in selection, alignment and paint.
 */
#include "platform/widgets/ReportListView.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace widgets;

namespace {
// A column from top to bottom in the order shown.
QStringList Columna(const ReportListView& lv, int c)
{
    QStringList r;
    for (int i = 0; i < lv.rowCount(); ++i) r << lv.cell(i, c);
    return r;
}
}

TEST(ReportListViewClaves, LasCeldasConClaveSeOrdenanPorElNumeroYLasDemasPorElTexto)
{
    ReportListView lv;
    lv.setSortable(true);
    lv.setColumns({{"Cliente", 3000}, {"Saldo", 1200, Qt::AlignRight}});
    // By text, "20.00" would rank above "1000.00" and "100.00"; the keys put the amounts in
    // numeric order.
    for (const char* fila : {"PEREZ|100.00", "GOMEZ|20.00", "ACOSTA|3.50", "BRAVO|1000.00"}) {
        const QStringList celdas = QString::fromLatin1(fila).split(QLatin1Char('|'));
        QTreeWidgetItem* item = lv.addRow(celdas);
        ReportListView::setSortKey(item, 1, celdas[1].toDouble());
    }
    // Emitting the header's signal directly spares showing a window and placing a click.
    emit lv.header()->sectionClicked(1);  // the first click sorts descending
    EXPECT_EQ(Columna(lv, 1), (QStringList{"1000.00", "100.00", "20.00", "3.50"}));
    emit lv.header()->sectionClicked(1);
    EXPECT_EQ(Columna(lv, 1), (QStringList{"3.50", "20.00", "100.00", "1000.00"}));
    emit lv.header()->sectionClicked(0);  // no keys there: by text
    EXPECT_EQ(Columna(lv, 0), (QStringList{"PEREZ", "GOMEZ", "BRAVO", "ACOSTA"}));
}

TEST(ReportListViewClaves, VariasFilasDeUnaVezComoUnaPorUna)
{
    ReportListView lv;
    lv.setColumns({{"Cliente", 3000}, {"Saldo", 1200, Qt::AlignRight}});
    QSignalSpy click(&lv, &ReportListView::itemClick);
    // Each row is its cells and then its optional paint: a colour, the columns it covers and
    // whether they are bold. GOMEZ has none and stays plain.
    lv.addRows({{{"PEREZ", "1.00"}, {{Qt::red, {0, 1}, true}}}, {{"GOMEZ", "2.00"}, {}}});
    ASSERT_EQ(lv.rowCount(), 2);
    EXPECT_EQ(lv.selectedIndex(), 0);  // the first row into an empty list, without an ItemClick
    EXPECT_EQ(click.count(), 0);
    EXPECT_EQ(lv.row(0)->foreground(1).color(), QColor(Qt::red));
    EXPECT_TRUE(lv.row(0)->font(0).bold());
    EXPECT_FALSE(lv.row(1)->font(0).bold());
    // The alignment comes from setColumns, not from the row.
    EXPECT_EQ(lv.row(1)->textAlignment(1), int(Qt::AlignRight | Qt::AlignVCenter));
    lv.addRows({{{"ACOSTA", "3.00"}, {}}});
    EXPECT_EQ(lv.selectedIndex(), 0);  // a list with rows keeps its selection
    EXPECT_EQ(Columna(lv, 0), (QStringList{"PEREZ", "GOMEZ", "ACOSTA"}));
}
