/*
 * Exercises the single-line and multi-line text boxes with simulated key strokes and with text set
 * by code. Both follow the same rules: the length limit holds back typing but not setText, a
 * locked box ignores keys, and a change is signalled when the text really differs.
 */
#include "platform/widgets/MultiLineTextBox.h"
#include "platform/widgets/TextBox.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace widgets;

TEST(TextBox, LengthLimitAppliesToTypingOnly)
{
    TextBox box;
    box.setMaxLength(5);
    QTest::keyClicks(&box, "ABCDEFG");
    EXPECT_EQ(box.text(), "ABCDE");

    // A paste keeps what fits, and one Change reports it.
    TextBox pegar;
    pegar.setMaxLength(6);
    pegar.setText("AB");
    QSignalSpy cambio(&pegar, &QLineEdit::textChanged);
    pegar.setCursorPosition(1);
    // Two of the six places are taken, so four of the nine characters fit and land between A and
    // B.
    pegar.insert("123456789");
    EXPECT_EQ(pegar.text(), "A1234B");
    EXPECT_EQ(cambio.count(), 1);
    pegar.insert("Z");
    EXPECT_EQ(pegar.text(), "A1234B");
    EXPECT_EQ(cambio.count(), 1);

    // A name of 101 characters set in code survives a 100-character box.
    TextBox titular;
    titular.setMaxLength(100);
    const QString largo = QString(50, u'A') + u' ' + QString(50, u'B');
    titular.setText(largo);
    EXPECT_EQ(titular.text(), largo);
    // Typing cannot grow it further, but editing inside it works and it still accepts Enter.
    titular.setFocus();
    titular.end(false);
    QTest::keyClicks(&titular, "X");
    EXPECT_EQ(titular.text(), largo);
    EXPECT_TRUE(titular.hasAcceptableInput());
    QTest::keyClick(&titular, Qt::Key_Backspace);
    // One character was removed from the 101; a box that had first cut the text to its limit would
    // hold 99.
    EXPECT_EQ(titular.text().size(), 100);
}

TEST(TextBox, ChangeOnlyOnARealChangeAndLockedStopsTyping)
{
    TextBox box;
    QSignalSpy change(&box, &QLineEdit::textChanged);
    box.setText("PEREZ");
    box.setText("PEREZ");
    EXPECT_EQ(change.count(), 1);

    box.setLocked(true);
    QTest::keyClicks(&box, "XY");
    EXPECT_EQ(box.text(), "PEREZ");
    EXPECT_TRUE(box.locked());
    EXPECT_EQ(change.count(), 1);
}

TEST(MultiLineTextBox, ChangedOnlyWhenTheTextDiffersAndLimitOnTyping)
{
    MultiLineTextBox box;
    QSignalSpy changed(&box, &MultiLineTextBox::changed);
    box.setText("linea 1\nlinea 2");
    box.setText("linea 1\nlinea 2");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(box.text(), "linea 1\nlinea 2");

    // The text has 7 + 1 + 7 = 15 characters with the line break counted, so a limit of 16 leaves
    // room for the X and drops Y and Z.
    box.setMaxLength(16);
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, "XYZ");
    EXPECT_EQ(box.text(), "linea 1\nlinea 2X");
    // One for the first setText and one for the X; the refused keys add none.
    EXPECT_EQ(changed.count(), 2);

    const QString largo(40, u'z');
    box.setText(largo);  // code passes the limit
    EXPECT_EQ(box.text(), largo);
    box.setLocked(true);
    QTest::keyClicks(&box, "Q");
    EXPECT_EQ(box.text(), largo);
}
