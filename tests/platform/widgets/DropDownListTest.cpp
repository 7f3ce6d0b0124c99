#include "platform/widgets/DropDownList.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace widgets;

namespace {
void fill(DropDownList& c) { c.addItems({"MENSUAL", "QUINCENAL", "SEMANAL"}); }

// The operator's path: open the pop-up and click an entry.
void choose(DropDownList& c, int row)
{
    c.showPopup();
    QAbstractItemView* v = c.view();
    const QPoint at = v->visualRect(c.model()->index(row, 0)).center();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
}
}

TEST(DropDownList, ClickOnEveryChangeInCodeOnce)
{
    DropDownList c;
    fill(c);
    QSignalSpy click(&c, &DropDownList::click);
    struct { int index; int clicks; } casos[] = {{2, 1}, {2, 1}, {-1, 2}, {0, 3}, {0, 3}};
    for (auto k : casos) {
        c.setListIndex(k.index);
        EXPECT_EQ(click.count(), k.clicks) << k.index;
        EXPECT_EQ(c.listIndex(), k.index);
    }
}

TEST(DropDownList, FilledListChoosesNothingSoTheFirstChoiceInCodeClicks)
{
    // Design entries, then the handler, then a Load that chooses the first entry.
    DropDownList c;
    fill(c);
    EXPECT_EQ(c.listIndex(), -1);
    EXPECT_EQ(c.currentText(), "");
    QSignalSpy click(&c, &DropDownList::click);
    c.setListIndex(0);
    EXPECT_EQ(click.count(), 1);
    // Emptied and filled again: still nothing chosen, and the emptying was a change.
    c.clear();
    EXPECT_EQ(click.count(), 2);
    fill(c);
    EXPECT_EQ(c.listIndex(), -1);
    EXPECT_EQ(click.count(), 2);
}

TEST(DropDownList, OperatorChoosingTheSameEntryAgainClicks)
{
    DropDownList c;
    fill(c);
    c.setListIndex(1);
    QSignalSpy click(&c, &DropDownList::click);

    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    choose(c, 1);  // the same entry again
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(c.listIndex(), 1);

    choose(c, 2);  // another entry: one click, not two
    EXPECT_EQ(click.count(), 2);
    EXPECT_EQ(c.listIndex(), 2);

    c.setFocus();
    QTest::keyClick(&c, Qt::Key_Up);  // keyboard change: one click
    EXPECT_EQ(click.count(), 3);
    EXPECT_EQ(c.listIndex(), 1);
}

TEST(DropDownList, OutOfRangeIsAFault)
{
    DropDownList c;
    fill(c);
    c.setListIndex(1);
    QSignalSpy click(&c, &DropDownList::click);
    for (int bad : {3, 7, -2}) EXPECT_THROW(c.setListIndex(bad), std::out_of_range) << bad;
    EXPECT_THROW(c.selectText("ANUAL"), std::out_of_range);
    EXPECT_EQ(c.listIndex(), 1);
    EXPECT_EQ(click.count(), 0);
    c.selectText("SEMANAL");
    EXPECT_EQ(c.listIndex(), 2);
}
