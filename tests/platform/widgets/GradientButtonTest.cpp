/*
 * Checks a button whose enabled state and gradient fill are linked but separate: switchOn moves
 * both, while setEnabled leaves the fill alone. It also covers a preset's colours, hover tracking
 * and painting.
 */
#include "platform/widgets/Colors.h"
#include "platform/widgets/GradientButton.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace widgets;

TEST(GradientButton, SwitchOnMovesEnabledAndGradientTogether)
{
    GradientButton b("Guardar", GradientButton::Preset::Teal);
    b.switchOn(false);
    EXPECT_FALSE(b.isEnabled());
    EXPECT_FALSE(b.gradientOn());
    b.switchOn(true);
    EXPECT_TRUE(b.isEnabled());
    EXPECT_TRUE(b.gradientOn());

    // A print button disabled during its preview keeps its fill.
    b.setEnabled(false);
    EXPECT_TRUE(b.gradientOn());
}

TEST(GradientButton, PresetsAndBoldOnHover)
{
    GradientButton b("Cerrar", GradientButton::Preset::Green);
    EXPECT_EQ(b.gradientFrom(), QColor(colors::GreenFrom));
    EXPECT_EQ(b.gradientTo(), QColor(colors::GreenTo));
    EXPECT_EQ(b.textColor(), QColor(colors::White));
    EXPECT_TRUE(b.hoverBold());
    // The enter and leave events are sent directly, so the result does not depend on where the
    // real pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&b, &enter);
    EXPECT_TRUE(b.hovered());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&b, &leave);
    EXPECT_FALSE(b.hovered());

    b.resize(120, 25);
    // grab() renders the button although it has not been shown yet, which makes both ways of
    // painting run here.
    const QImage img = b.grab().toImage();  // paints without faults, gradient and flat
    EXPECT_FALSE(img.isNull());
    b.switchOn(false);
    EXPECT_FALSE(b.grab().toImage().isNull());

    QSignalSpy clicked(&b, &QPushButton::clicked);
    // A disabled button ignores the mouse, so it has to be switched on again before the click.
    b.switchOn(true);
    b.show();
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}
