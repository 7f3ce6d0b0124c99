/*
 * Checks two helpers that act on a form's boxes from outside: one moves the focus with Enter, Down
 * and Up along a table of links, the other tidies text when a box loses the focus. Both depend on
 * real focus changes, so the fixture shows and activates a window first.
 */
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/FieldNavigator.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TrimUpperOnFocusOut.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace widgets;

namespace {
// The window must stay the first member: the boxes are created with its address as parent, and
// members are initialised in the order declared. The window also deletes them, so the fixture does
// not.
struct Pantalla : ::testing::Test {
    QWidget w;
    TextBox* a = new TextBox(&w);
    TextBox* b = new TextBox(&w);
    TextBox* c = new TextBox(&w);
    TextBox* d = new TextBox(&w);
    DropDownList* combo = new DropDownList(&w);
    void SetUp() override
    {
        a->setObjectName("a");
        b->setObjectName("b");
        c->setObjectName("c");
        d->setObjectName("d");
        combo->setObjectName("combo");
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};
}

TEST_F(Pantalla, EnterDownAndUpFollowTheTable)
{
    FieldNavigator nav;
    bool tabDos = false;
    // The arguments are the box, the one after it and the one before it. A null previous box means
    // that Up leaves the focus where it is.
    nav.link(a, b, nullptr);
    nav.link(b, combo, a);
    nav.link(c, nullptr, b);              // no next: Enter and Down do nothing
    // The function is asked at each key press, so the target can change without linking again.
    nav.linkNext(d, [&] { return tabDos ? c : a; });  // depends on the visible tab
    struct { TextBox* from; int key; Qt::KeyboardModifiers mods; QWidget* focus; } casos[] = {
        {a, Qt::Key_Return, Qt::NoModifier, b}, {a, Qt::Key_Down, Qt::NoModifier, b},
        {a, Qt::Key_Enter, Qt::KeypadModifier, b}, {a, Qt::Key_Return, Qt::ShiftModifier, b},
        {a, Qt::Key_Up, Qt::NoModifier, a},     {b, Qt::Key_Up, Qt::NoModifier, a},
        {b, Qt::Key_Down, Qt::NoModifier, combo}, {c, Qt::Key_Return, Qt::NoModifier, c},
        {c, Qt::Key_Up, Qt::NoModifier, b},     {d, Qt::Key_Return, Qt::NoModifier, a},
    };
    for (auto k : casos) {
        k.from->setFocus();
        // Without this check, a box that never took the focus could make a case pass or fail for
        // the wrong reason.
        ASSERT_EQ(QApplication::focusWidget(), k.from);
        QTest::keyClick(k.from, Qt::Key(k.key), k.mods);
        EXPECT_EQ(QApplication::focusWidget(), k.focus) << k.from->objectName().toStdString() << " " << k.key;
    }
    tabDos = true;
    d->setFocus();
    QTest::keyClick(d, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), c);
}

TEST_F(Pantalla, TrimAndUpperCaseOnFocusLoss)
{
    TrimUpperOnFocusOut filter;
    filter.attach(a);
    filter.attach(b, TrimUpperOnFocusOut::Mode::TrimOnly);
    QSignalSpy change(a, &QLineEdit::textChanged);
    struct { TextBox* box; const char* typed; const char* after; } casos[] = {
        {a, "  peña ibáñez ", "PEÑA IBÁÑEZ"}, {a, "PEREZ", "PEREZ"}, {b, "  texto libre  ", "texto libre"},
    };
    for (auto k : casos) {
        k.box->setFocus();
        k.box->setText(QString::fromUtf8(k.typed));
        // Clears the signal caused by setText, so only changes made on losing the focus are
        // counted.
        change.clear();
        c->setFocus();
        EXPECT_EQ(k.box->text(), QString::fromUtf8(k.after));
        if (k.box == a) {
            // Trimming and upper-casing arrive as one change, and text that is already tidy, such
            // as PEREZ, causes none.
            EXPECT_EQ(change.count(), QString::fromUtf8(k.typed) == k.box->text() ? 0 : 1);
        }
    }
    // A context menu opening over the box is not a focus loss.
    a->setText(" abc ");
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(a, &popup);
    EXPECT_EQ(a->text(), " abc ");
}
