/*
 * Checks the form controls and their unit and text helpers with small tables of input and expected
 * output. Each test builds its own widgets, changes them through their public calls and reads back
 * text, palette, geometry or visibility. Signal spies are created or cleared after the preparing
 * changes, so they count just what the step under test emits. One test shows a window, because it
 * needs real time to pass under a pressed button.
 */
#include "platform/types/VbText.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/OptionButton.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/UpDown.h"

#include <QFrame>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace widgets;

TEST(Twips, FifteenTwipsAPixelAt96Dpi)
{
    // Pixels are twips / 15 rounded to the nearest: 22 / 15 = 1.47 gives 1, and 23 / 15 = 1.53
    // gives 2.
    struct { int tw, px; } casos[] = {{0, 0}, {15, 1}, {1440, 96}, {945, 63}, {7110, 474}, {22, 1}, {23, 2}};
    for (auto c : casos) EXPECT_EQ(twips(c.tw), c.px) << c.tw;
    QWidget parent, child(&parent);
    placeTw(&child, 120, 2760, 6255, 615);
    EXPECT_EQ(child.geometry(), QRect(8, 184, 417, 41));
}

TEST(VbTrim, RemovesBlanksOnly)
{
    // Tabs and line breaks do not count as blanks, so they stay, and so does the space inside `A
    // B`.
    struct { const char* in; const char* out; } casos[] = {
        {"  PEREZ  ", "PEREZ"}, {"\tPEREZ\n", "\tPEREZ\n"}, {" ", ""}, {"", ""}, {" A B ", "A B"},
    };
    for (auto c : casos) EXPECT_EQ(vbTrim(c.in), c.out) << c.in;
}

TEST(BackColor, EntriesUseTheBaseAndAClosedListItsButton)
{
    TextBox box;
    DropDownList list;
    QFrame frame;
    for (QWidget* w : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&list), static_cast<QWidget*>(&frame)})
        setBackColor(w, colors::LightCyan);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(192, 255, 255));
    // The disabled colour group is checked apart: a disabled box paints from it and has to keep
    // the colour.
    EXPECT_EQ(box.palette().color(QPalette::Disabled, QPalette::Base), QColor(192, 255, 255));
    EXPECT_EQ(list.palette().color(QPalette::Button), QColor(192, 255, 255));
    EXPECT_EQ(frame.palette().color(QPalette::Window), QColor(192, 255, 255));
    EXPECT_TRUE(frame.autoFillBackground());
    EXPECT_EQ(backColor(&box), QColor(192, 255, 255));
}

TEST(UpDown, StepsThroughTheBoxWithinItsRange)
{
    TextBox cuotas;
    cuotas.setLocked(true);  // locked: the spinner is the only means of change
    UpDown spin(&cuotas, 0, 3);
    spin.setObjectName("UpDown2");
    QSignalSpy change(&cuotas, &QLineEdit::textChanged);
    // An empty box counts as 0, so up gives 1. A 9 lies above the range, so one step down lands on
    // the limit 3, not on 8.
    struct { const char* start; bool up; const char* after; } casos[] = {
        {"1", true, "2"}, {"3", true, "3"}, {"0", false, "0"}, {"2", false, "1"},
        {"", true, "1"},  {"2.5", true, "3"}, {"2,5", false, "1"}, {"9", false, "3"},
    };
    for (auto c : casos) {
        cuotas.setText(c.start);
        change.clear();
        (c.up ? spin.upButton() : spin.downButton())->click();
        EXPECT_EQ(cuotas.text(), c.after) << c.start << (c.up ? " up" : " down");
        EXPECT_EQ(change.count(), cuotas.text() == c.start ? 0 : 1) << c.start;
    }
    // The name was set after the spinner was built, so the buttons have to follow a later rename.
    EXPECT_EQ(spin.findChild<QToolButton*>("UpDown2.up"), spin.upButton());
    EXPECT_EQ(spin.findChild<QToolButton*>("UpDown2.down"), spin.downButton());

    UpDown unbound(nullptr, 0, 99);
    unbound.upButton()->click();  // does nothing, no fault
}

TEST(DatePicker, FormatAndTodayFromTheClock)
{
    DatePicker::setClock([] { return QDate(2027, 3, 15); });
    DatePicker d;
    EXPECT_EQ(d.displayFormat(), "dd/MM/yyyy");
    EXPECT_TRUE(d.calendarPopup());
    EXPECT_FALSE(d.keyboardTracking());
    EXPECT_EQ(d.value(), QDate(2027, 3, 15));
    EXPECT_EQ(d.text(), "15/03/2027");
    QSignalSpy change(&d, &QDateEdit::dateChanged);
    d.setValue(QDate(2024, 2, 29));
    d.setValue(QDate(2024, 2, 29));
    EXPECT_EQ(change.count(), 1);
    d.setToday();
    EXPECT_EQ(d.value(), QDate(2027, 3, 15));
    EXPECT_EQ(change.count(), 2);
    // The clock is static, shared by the pickers, so the pinned date must not outlive this test.
    DatePicker::setClock({});
}

TEST(TabStrip, SelectedTabShowsOnlyItsFrame)
{
    QWidget screen;
    auto* a = new QFrame(&screen);
    auto* b = new QFrame(&screen);
    auto* c = new QFrame(&screen);
    TabStrip tabs(&screen);
    tabs.addTab("Datos", a);
    tabs.addTab("Laborales", b);
    tabs.addTab("Otros", c);
    QSignalSpy click(&tabs, &QTabBar::currentChanged);
    // The first tab added is already current. Starting with 2 makes each of the three calls a real
    // change; starting with 0 would emit just two signals.
    for (int k : {2, 0, 1}) {
        tabs.setCurrentIndex(k);
        EXPECT_EQ(tabs.visibleFrame(), tabs.frame(k)) << k;
        int shown = 0;
        // `isHidden` and not `isVisible`: the screen is never shown, so no frame would count as
        // visible.
        for (QFrame* f : {a, b, c}) shown += f->isHidden() ? 0 : 1;
        EXPECT_EQ(shown, 1);
    }
    EXPECT_EQ(click.count(), 3);
}

TEST(OptionButton, UncheckLeavesTheGroupWithoutSelection)
{
    QWidget group;
    auto* a = new QRadioButton("A", &group);
    auto* b = new QRadioButton("B", &group);
    a->setChecked(true);
    QSignalSpy toggled(a, &QRadioButton::toggled);
    a->setChecked(false);  // Qt ignores this
    EXPECT_TRUE(a->isChecked());
    uncheckOption(a);
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(toggled.count(), 1);
    // The button must still be exclusive afterwards, or checking A below would leave B checked
    // too.
    EXPECT_TRUE(a->autoExclusive());
    b->setChecked(true);
    a->setChecked(true);
    EXPECT_FALSE(b->isChecked());
}

// Held down, an arrow keeps stepping, as the operator's 60 % of rate or 36 installments need.
TEST(UpDown, AHeldArrowRepeats)
{
    QWidget w;
    TextBox tasa(&w);
    tasa.setLocked(true);
    UpDown spin(&tasa, 0, 99, &w);
    spin.setGeometry(100, 0, 20, 30);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    tasa.setText("0");
    QTest::mousePress(spin.upButton(), Qt::LeftButton);
    // Waits at most 100 × 50 ms = 5 s, and leaves as soon as five steps are seen.
    for (int i = 0; i < 100 && tasa.text().toInt() < 5; ++i) QTest::qWait(50);
    QTest::mouseRelease(spin.upButton(), Qt::LeftButton);
    const int soltado = tasa.text().toInt();
    EXPECT_GE(soltado, 5);
    QTest::qWait(300);
    EXPECT_EQ(tasa.text().toInt(), soltado);  // and stops when let go
}
