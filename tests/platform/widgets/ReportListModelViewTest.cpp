/*
 * Checks a list whose rows are functions, not stored items: setRows takes a count and callbacks
 * for text and colour, and the view asks them for what it needs. The tests cover how little is
 * asked for, the selection after filling, clicking and sorting, and the rule that itemClick is
 * raised by the operator and not by code. Sorting changes only the order shown, so the callbacks
 * keep receiving the caller's own row numbers.
 */
#include "platform/widgets/ReportListModelView.h"
#include "platform/widgets/Twips.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace widgets;

namespace {
// A thousand rows that exist only as a formula: cells are asked for, never stored.
ReportListModelView::Rows Mil(int* pedidas = nullptr)
{
    ReportListModelView::Rows r;
    r.count = 1000;
    // The lambda keeps the pointer, so the counter has to live as long as the list may ask for
    // cells. Row 999, column 1 gives "999-1".
    r.text = [pedidas](int fila, int columna) {
        if (pedidas) ++*pedidas;
        return QStringLiteral("%1-%2").arg(fila).arg(columna);
    };
    r.colour = [](int fila) { return fila % 2 ? QColor(255, 0, 0) : QColor(0, 0, 255); };
    // Colour and bold apply to these columns alone; column 2 stays plain, which the first test
    // checks.
    r.painted = {0, 1};
    r.bold = true;
    return r;
}
}  // namespace

TEST(ListaDeDatos, FilasComoDatosConColorYNegritaSoloDondeSePide)
{
    ReportListModelView lv;
    lv.setColumns({{"Estado", 1500}, {"", 0}, {"Importe", 1200, Qt::AlignRight}});
    QSignalSpy click(&lv, &ReportListModelView::itemClick);
    int pedidas = 0;
    lv.setRows(Mil(&pedidas));
    EXPECT_EQ(lv.rowCount(), 1000);
    EXPECT_EQ(lv.selectedIndex(), 0);  // a filled list has its first row selected, without an itemClick
    EXPECT_EQ(click.count(), 0);
    EXPECT_EQ(lv.cell(999, 1), QStringLiteral("999-1"));  // the hidden column is filled and readable
    EXPECT_EQ(lv.header()->sectionSize(1), 0);
    EXPECT_EQ(lv.header()->sectionSize(0), twips(1500));
    EXPECT_EQ(lv.cellColour(3, 1), QColor(255, 0, 0));
    EXPECT_TRUE(lv.cellBold(3, 0));
    EXPECT_FALSE(lv.cellColour(3, 2).isValid());
    EXPECT_FALSE(lv.cellBold(3, 2));
    // Both limits are exclusive: with 1000 rows and 3 columns, the last cell is (999, 2).
    EXPECT_THROW(lv.cell(1000, 0), std::out_of_range);
    EXPECT_THROW(lv.cell(0, 3), std::out_of_range);
    // Building all the cells in advance would take 1000 x 3 = 3000 calls.
    EXPECT_LT(pedidas, 100);  // nothing shown yet: only the cells read above were made
    lv.removeAllRows();
    EXPECT_EQ(lv.rowCount(), 0);
    EXPECT_EQ(lv.selectedIndex(), -1);
}

TEST(ListaDeDatos, ElClickDelOperadorSeleccionaAntesDeAvisar)
{
    ReportListModelView lv;
    lv.setColumns({{"Estado", 1500}, {"Importe", 1200}});
    lv.resize(300, 200);
    lv.setRows(Mil());
    lv.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lv));
    QList<int> vistas;
    // Records the row announced and the row selected at that moment. From row 5, a signal sent too
    // early would give {2, 5} in place of {2, 2}.
    QObject::connect(&lv, &ReportListModelView::itemClick, [&](int fila) { vistas << fila << lv.selectedIndex(); });
    lv.selectRow(5);  // in code: no itemClick
    EXPECT_EQ(lv.selectedIndex(), 5);
    const QRect r = lv.visualRect(lv.model()->index(2, 0));
    QTest::mouseClick(lv.viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(vistas, QList<int>({2, 2}));
}

TEST(ListaDeDatos, ElEncabezadoOrdenaSoloSiLaListaLoPideYLaSeleccionSigueASuFila)
{
    ReportListModelView lv;
    lv.setColumns({{"Nombre", 1500}, {"Id", 900}});
    lv.resize(300, 200);
    const QStringList nombres{"GOMEZ", "ACOSTA", "PEREZ", "BRAVO"};
    ReportListModelView::Rows r;
    r.count = 4;
    // fila is the row in the caller's order, so it doubles as the Id and shows where each row came
    // from.
    r.text = [nombres](int fila, int columna) { return columna == 0 ? nombres[fila] : QString::number(fila); };
    r.colour = [](int fila) { return fila == 2 ? QColor(255, 0, 0) : QColor(0, 0, 255); };
    r.painted = {0};
    lv.setRows(r);
    lv.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lv));
    lv.selectRow(2);  // PEREZ
    QSignalSpy click(&lv, &ReportListModelView::itemClick);
    // Reads a column from top to bottom as it is shown, after any sorting.
    auto columna = [&](int c) {
        QStringList t;
        for (int i = 0; i < lv.rowCount(); ++i) t << lv.cell(i, c);
        return t;
    };
    // A real mouse click, 10 pixels inside the column's header. The section position is asked for
    // at each call.
    auto clicEn = [&](int c) {
        QTest::mouseClick(lv.header()->viewport(), Qt::LeftButton, {},
                          QPoint(lv.header()->sectionViewportPosition(c) + 10, lv.header()->height() / 2));
    };
    clicEn(0);  // a list that does not ask for sorting keeps its order
    EXPECT_EQ(columna(0), nombres);
    EXPECT_EQ(lv.selectedIndex(), 2);
    lv.setSortable(true);
    clicEn(0);
    EXPECT_EQ(columna(0), QStringList({"PEREZ", "GOMEZ", "BRAVO", "ACOSTA"}));  // the first click: descending
    // PEREZ moved from row 2 to row 0, and its selection and red colour went with it.
    EXPECT_EQ(lv.selectedIndex(), 0);
    EXPECT_EQ(lv.cellColour(0, 0), QColor(255, 0, 0));
    clicEn(1);
    // The direction flips at each click even on another column, so this one is ascending; PEREZ,
    // with Id 2, is back at row 2.
    EXPECT_EQ(columna(1), QStringList({"0", "1", "2", "3"}));
    EXPECT_EQ(lv.selectedIndex(), 2);
    EXPECT_EQ(click.count(), 0);
    lv.setRows(r);  // a refill shows the caller's order again
    EXPECT_EQ(columna(0), nombres);
}
