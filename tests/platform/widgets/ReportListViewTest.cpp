/*
 * Covers the list that stores its rows as tree items: selection, hidden values, operator signals,
 * ticks, sorting and painting. Most tests share a fixture with three columns and watch a signal
 * spy, because the central rule is that changes made in code stay silent while the operator's
 * mouse and keys are reported. Two tests need no list: they check how cell text is read back as
 * numbers and amounts. The last one compares painted pixels.
 */
#include "platform/types/NumberText.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/Twips.h"
#include "tests/support/FilasLista.h"

#include <QHeaderView>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace widgets;

namespace {
// A fresh list per test. Id has width 0, the way a list carries a row's key without showing it.
struct Lista : ::testing::Test {
    ReportListView lv;
    void SetUp() override
    {
        lv.setColumns({{"Cliente", 3000}, {"Importe", 1200, Qt::AlignRight}, {"Id", 0}});
        lv.resize(400, 200);
    }
    // Adds the rows one by one, so the first into an empty list becomes the selected one.
    void fill(std::initializer_list<QStringList> rows)
    {
        for (const auto& r : rows) lv.addRow(r);
    }
    QStringList column(int c) const
    {
        QStringList r;
        for (int i = 0; i < lv.rowCount(); ++i) r << lv.cell(i, c);
        return r;
    }
};
}

TEST_F(Lista, FirstRowIntoAnEmptyListIsSelectedWithoutItemClick)
{
    // Covers the whole test: filling, selecting, emptying and filling again are all done in code,
    // so the count has to end at 0.
    QSignalSpy click(&lv, &ReportListView::itemClick);
    EXPECT_EQ(lv.selectedIndex(), -1);
    fill({{"PEREZ", "10.00", "00007"}, {"GOMEZ", "5.00", "00003"}});
    EXPECT_EQ(lv.selectedIndex(), 0);
    lv.selectRow(1);
    lv.addRow({"ACOSTA", "1.00", "00009"});  // appended to a non-empty list: the selection stays
    EXPECT_EQ(lv.selectedIndex(), 1);
    lv.removeAllRows();
    EXPECT_EQ(lv.selectedIndex(), -1);
    // An emptied list behaves like a new one: its first row is selected again.
    lv.addRow({"ZAPATA", "2.00", "00011"});
    EXPECT_EQ(lv.selectedIndex(), 0);
    EXPECT_EQ(click.count(), 0);
}

TEST_F(Lista, ZeroWidthColumnIsFilledReadableAndWidenable)
{
    fill({{"PEREZ", "10.00", "00007"}});
    EXPECT_EQ(lv.header()->sectionSize(2), 0);
    // Zero width is not the same as hidden: a hidden column could not be dragged open, as the
    // resize below does.
    EXPECT_FALSE(lv.isColumnHidden(2));
    // Stretching would give the last column, Id, the space left over and make it visible.
    EXPECT_FALSE(lv.header()->stretchLastSection());
    EXPECT_EQ(lv.header()->sectionSize(0), twips(3000));
    EXPECT_EQ(lv.cell(0, 2), "00007");
    EXPECT_EQ(toLong(lv.cell(0, 2)), 7);
    lv.header()->resizeSection(2, 50);  // the operator widens it
    EXPECT_EQ(lv.header()->sectionSize(2), 50);
    EXPECT_THROW(lv.cell(0, 3), std::out_of_range);
    EXPECT_THROW(lv.cell(1, 0), std::out_of_range);
}

TEST(ReadBack, EmptyOrBadTextIsNoValue)
{
    // Expected values: the whole number and the amount in ten-thousandths, empty where the text
    // gives none. Halves go to the even number, so "12.50" reads 12 and "13.5" reads 14.
    // "2147483648" is one too many for 32 bits, so it has no whole number but still has an amount.
    struct { const char* t; std::optional<std::int32_t> l; std::optional<std::int64_t> diezmil; } casos[] = {
        {"00012", 12, 120000},      {"12.50", 12, 125000},  {"13.5", 14, 135000}, {"", {}, {}},
        {"abc", {}, {}},            {"1,5", {}, {}},        {"-0.50", 0, -5000},  {"2147483647", 2147483647, 21474836470000},
        {"2147483648", {}, 21474836480000},
    };
    for (auto c : casos) {
        EXPECT_EQ(toLong(c.t), c.l) << c.t;
        const auto a = toAmount(c.t);
        // Turns the amount into an optional integer, so that a missing amount compares equal to an
        // empty expectation.
        EXPECT_EQ(a ? std::optional<std::int64_t>(a->diezmilesimos()) : std::nullopt, c.diezmil) << c.t;
    }
}

TEST_F(Lista, ItemClickOnlyFromTheOperator)
{
    fill({{"PEREZ", "10.00", "1"}, {"GOMEZ", "5.00", "2"}, {"ACOSTA", "1.00", "3"}});
    lv.show();
    // The key presses further down need the window to be active, not just visible.
    lv.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lv));
    QSignalSpy click(&lv, &ReportListView::itemClick);
    lv.selectRow(2);
    EXPECT_EQ(click.count(), 0);
    clickRow(lv, 1);
    ASSERT_EQ(click.count(), 1);
    // The signal carries the item itself, which must be the very one the list holds for that row.
    EXPECT_EQ(click.at(0).at(0).value<QTreeWidgetItem*>(), lv.row(1));
    clickRow(lv, 1);  // again on the current row: still an ItemClick
    EXPECT_EQ(click.count(), 2);
    lv.setFocus();
    // From row 1, Down moves to row 2 and raises one more itemClick, the third.
    QTest::keyClick(&lv, Qt::Key_Down);  // a keyboard move counts as the operator's choice
    EXPECT_EQ(click.count(), 3);
    EXPECT_EQ(lv.selectedIndex(), 2);

    QSignalSpy enter(&lv, &ReportListView::enterPressed);
    QTest::keyClick(&lv, Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);

    QSignalSpy doble(&lv, &ReportListView::itemDblClick);
    dblClickRow(lv, 0);
    ASSERT_EQ(doble.count(), 1);
    EXPECT_EQ(doble.at(0).at(0).value<QTreeWidgetItem*>(), lv.row(0));
}

TEST_F(Lista, TheClickedRowIsSelectedWhenItsItemClickRuns)
{
    fill({{"PEREZ", "10.00", "1"}, {"GOMEZ", "5.00", "2"}, {"ACOSTA", "1.00", "3"}});
    lv.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lv));
    QList<int> vistas;
    // Notes the selection while the signal runs. A signal sent ahead of the selection would record
    // the previous row instead.
    QObject::connect(&lv, &ReportListView::itemClick, &lv, [&] { vistas << lv.selectedIndex(); });
    clickRow(lv, 2);
    clickRow(lv, 1);
    clickRow(lv, 1);
    lv.setFocus();
    QTest::keyClick(&lv, Qt::Key_Up);
    // Two clicks on row 1 give two entries, and Up from row 1 gives 0.
    EXPECT_EQ(vistas, QList<int>({2, 1, 1, 0}));
    EXPECT_EQ(lv.selectedItems().size(), 1);
}

TEST_F(Lista, ItemCheckOnlyOnTheOperatorsTick)
{
    lv.setCheckBoxes(true);
    fill({{"1", "10.00", "1"}, {"2", "5.00", "2"}});
    lv.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lv));
    QSignalSpy check(&lv, &ReportListView::itemCheck);
    lv.setChecked(1, true);
    // Qt announces a new text and a new tick through the same item change, so editing the text of
    // the column with the box must not pass for a tick.
    lv.setCell(0, 0, "1b");
    EXPECT_EQ(check.count(), 0);
    EXPECT_TRUE(lv.isChecked(1));

    tickRow(lv, 0);
    ASSERT_EQ(check.count(), 1);
    EXPECT_TRUE(check.at(0).at(1).toBool());
    EXPECT_TRUE(lv.isChecked(0));
    // Row 1 was ticked in code above, so the operator's click clears it and the signal carries
    // false.
    tickRow(lv, 1);
    ASSERT_EQ(check.count(), 2);
    EXPECT_FALSE(check.at(1).at(1).toBool());
}

TEST_F(Lista, AHeaderClickSortsNothingUnlessTheListAsksForSorting)
{
    fill({{"GOMEZ", "5.00", "2"}, {"ACOSTA", "1.00", "3"}, {"PEREZ", "10.00", "1"}});
    lv.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lv));
    QSignalSpy columnClick(&lv, &ReportListView::columnClick);
    // Column 0 comes twice, so a click that only set up a sort for the next one would be caught
    // too.
    for (int c : {0, 1, 0}) {
        QTest::mouseClick(lv.header()->viewport(), Qt::LeftButton, {},
                          QPoint(lv.header()->sectionViewportPosition(c) + 10, lv.header()->height() / 2));
        EXPECT_EQ(column(0), QStringList({"GOMEZ", "ACOSTA", "PEREZ"}));
    }
    // The click is still announced, so a screen can act on it although nothing is sorted.
    EXPECT_EQ(columnClick.count(), 3);
    EXPECT_EQ(lv.selectedIndex(), 0);
}

TEST_F(Lista, RowsKeepTheirOrderUntilAHeaderClickThenToggle)
{
    lv.setSortable(true);
    fill({{"GOMEZ", "5.00", "2"}, {"ACOSTA", "1.00", "3"}, {"PEREZ", "10.00", "1"}});
    EXPECT_EQ(column(0), QStringList({"GOMEZ", "ACOSTA", "PEREZ"}));
    lv.addRow({"BRAVO", "2.00", "4"});  // no sorting on insert
    EXPECT_EQ(column(0), QStringList({"GOMEZ", "ACOSTA", "PEREZ", "BRAVO"}));

    QSignalSpy columnClick(&lv, &ReportListView::columnClick);
    // The first click sorts descending and each one after it reverses the direction, so the four
    // clicks here run descending, ascending, descending, ascending.
    emit lv.header()->sectionClicked(0);
    EXPECT_EQ(column(0), QStringList({"PEREZ", "GOMEZ", "BRAVO", "ACOSTA"}));
    emit lv.header()->sectionClicked(0);
    EXPECT_EQ(column(0), QStringList({"ACOSTA", "BRAVO", "GOMEZ", "PEREZ"}));
    emit lv.header()->sectionClicked(1);  // by text; the order keeps reversing whatever the column
    // As text, "10.00" falls between "2.00" and "1.00", since the comparison goes character by
    // character.
    EXPECT_EQ(column(1), QStringList({"5.00", "2.00", "10.00", "1.00"}));
    emit lv.header()->sectionClicked(1);
    EXPECT_EQ(column(1), QStringList({"1.00", "10.00", "2.00", "5.00"}));
    EXPECT_EQ(columnClick.count(), 4);

    // Sorting a single row must leave it in place.
    ReportListView one;
    one.setSortable(true);
    one.setColumns({{"A", 500}});
    one.addRow({"x"});
    emit one.header()->sectionClicked(0);
    EXPECT_EQ(one.cell(0, 0), "x");
}

TEST_F(Lista, PaintRowTouchesOnlyTheNamedCells)
{
    QTreeWidgetItem* r = lv.addRow({"PEREZ", "10.00", "1"});
    // Columns 0 and 1 are named, so column 2 keeps its own colour and weight.
    lv.paintRow(r, QColor(255, 0, 0), {0, 1}, true);
    EXPECT_EQ(r->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_TRUE(r->font(1).bold());
    EXPECT_NE(r->foreground(2).color(), QColor(255, 0, 0));
    EXPECT_FALSE(r->font(2).bold());
}

TEST(ReadBack, NumbersAndAmountsShareOneGrammar)
{
    // The test does not say which of these are numbers, only that the three functions agree on
    // each. A change to the grammar has to reach all of them.
    for (const char* t : {"5", "+.5", "5.", ".", "", " 7 ", "- 5", "-5", "1.2.3", "1,5", "1e3", "0x10", "12a", "\t3\n"}) {
        EXPECT_EQ(isNumberText(QString::fromLatin1(t)), Importe::parsear(QString::fromLatin1(t)).has_value()) << t;
        EXPECT_EQ(parseNumber(QString::fromLatin1(t)).has_value(), isNumberText(QString::fromLatin1(t))) << t;
    }
}

namespace {
// Rows of the image inside `zona` that hold ink (a pixel darker than mid-grey).
int FilasConTinta(const QImage& img, const QRect& zona)
{
    int filas = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                // Counted once per row of pixels: the break leaves the row at its first dark
                // pixel.
                ++filas;
                break;
            }
    return filas;
}
}

// Surnames are stored in capitals: the accent of "Ú" and the tilde of "Ñ" rise above the font's
// ascent and were cut off by a row exactly one line high ("NUÑEZ" on screen for NÚÑEZ); the
// screens' own size (9 points) first.
TEST_F(Lista, AnAccentedCapitalIsPaintedWhole)
{
    for (const qreal puntos : {9.0, 8.0, 10.0}) {
        // Adds the point size to any failure below.
        SCOPED_TRACE(puntos);
        QFont f(QStringLiteral("Sans Serif"));
        f.setPointSizeF(puntos);
        lv.setFont(f);
        lv.removeAllRows();
        // Two rows, so the letter is also checked with another row directly above or below it.
        fill({{QStringLiteral("Ú"), QString(), QString()}, {QStringLiteral("Ú"), QString(), QString()}});
        // The first row was selected on being added, and its highlight could count as ink.
        lv.clearSelection();
        lv.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lv));
        const QImage pantalla = lv.viewport()->grab().toImage();

        // The reference: the same letter drawn alone, its baseline at y = 40 in a 60 pixel image,
        // with room above for the accent.
        QImage suelta(60, 60, QImage::Format_RGB32);
        suelta.fill(Qt::white);
        QPainter p(&suelta);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPoint(10, 40), QStringLiteral("Ú"));
        p.end();
        const int alto = FilasConTinta(suelta, suelta.rect());

        for (int fila = 0; fila < 2; ++fila) {
            // Keeps the first 40 pixels of the row, where the letter is, and leaves out the rest
            // of its width.
            const QRect r = lv.visualItemRect(lv.topLevelItem(fila)).intersected(QRect(0, 0, 40, pantalla.height()));
            // A cut accent would leave fewer inked rows than the letter drawn alone.
            EXPECT_EQ(FilasConTinta(pantalla, r), alto) << "fila " << fila;
        }
    }
}
