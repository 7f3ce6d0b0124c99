/*
 * Checks that disabled text stays readable, from the contrast figure up to the pixels on screen.
 * The first two tests work on colours alone: the ratio itself, then the house grey against the
 * backgrounds it may stand on. The other two render a label and a gradient button and look for the
 * expected colour in the image, so they also show that the widgets really use those colours.
 */
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DisabledText.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/Twips.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace widgets;

namespace {
// Whether any pixel of the widget as painted has exactly this colour.
bool Pinta(QWidget& w, const QColor& c)
{
    // Renders the widget with its children. The comparison is exact, so blended pixels at the
    // edges of letters do not count: at least one pixel must carry the pure colour.
    const QImage img = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c) return true;
    return false;
}
}

TEST(DisabledText, ContrastByTheWcagFormula)
{
    // Black on white gives the top of the scale, (1 + 0.05) / (0 + 0.05) = 21, and a colour on
    // itself gives 1.
    const struct {
        QColor a, b;
        double ratio;
    } casos[] = {
        {Qt::black, Qt::white, 21.0},
        {QColor(118, 118, 118), Qt::white, 4.54},  // the lightest grey that reads at 4.5:1 on white
        {QColor(190, 190, 190), QColor(239, 239, 239), 1.62},  // Fusion's own disabled grey on its window
        {QColor(0, 0, 255), QColor(0, 0, 255), 1.0},
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString() << " " << c.b.name().toStdString();
        // The ratio sets the lighter colour over the darker, so swapping the arguments must not
        // change it.
        EXPECT_DOUBLE_EQ(contrastRatio(c.a, c.b), contrastRatio(c.b, c.a));
    }
}

TEST(DisabledText, TheHouseGreyReadsOnEveryScreenBackgroundAndIsNoEnabledColour)
{
    const QColor gris(colors::DisabledText);
    const QColor fondos[] = {QColor(colors::White),        QColor(colors::Silver),      QColor(239, 239, 239),
                             QColor(colors::LightCyan),    QColor(colors::LightYellow), QColor(colors::LightGrey),
                             QColor(colors::NoticeBeige),  QColor(174, 198, 208),       QColor(204, 214, 134),
                             QColor(139, 204, 228),        QColor(236, 233, 216)};
    // A new background colour belongs in this list; the grey has to reach 3:1 on each of them.
    for (const QColor& f : fondos) EXPECT_GE(contrastRatio(gris, f), 3.0) << f.name().toStdString();
    // If the grey matched one of these, an enabled text in that colour would look disabled.
    for (QRgb enabled : {colors::Black, colors::Blue, colors::DarkBlue, colors::Red, colors::Green, colors::Purple})
        EXPECT_NE(gris, QColor(enabled));
}

TEST(DisabledText, AForeColourStaysEnabledAndTurnsTheHouseGreyDisabled)
{
    QWidget fondo;
    // The colour is set on the parent, and it is the parent that is rendered, so the label is seen
    // on a screen background.
    setBackColor(&fondo, QColor(204, 214, 134));
    auto* l = new QLabel(QStringLiteral("Cuotas vencidas"), &fondo);
    QFont f = l->font();
    // Large bold strokes are thick enough to contain pixels of the pure text colour, which Pinta
    // needs.
    f.setPixelSize(24);
    f.setBold(true);
    l->setFont(f);
    l->resize(l->sizeHint());
    setForeColor(l, QColor(colors::Red));
    fondo.resize(l->size());
    EXPECT_TRUE(Pinta(fondo, QColor(colors::Red)));
    // Only the state changes here; the colour is not set again, so the single setForeColor call
    // has to serve both states.
    l->setEnabled(false);
    EXPECT_TRUE(Pinta(fondo, QColor(colors::DisabledText)));
    EXPECT_FALSE(Pinta(fondo, QColor(colors::Red)));
}

TEST(DisabledText, AGradientButtonPaintsItsDisabledCaptionToReadOnItsFill)
{
    struct Caso {
        GradientButton::Preset preset;
        bool relleno;  // disabled keeping its gradient, or switched off (flat silver)
        QRgb esperado;
    };
    // With the gradient kept, the text colour depends on the fill: light on blue, black on green.
    // Once switched off, the face is flat and both presets get the house grey.
    for (const Caso& c : {Caso{GradientButton::Preset::Blue, true, colors::DisabledTextOnDark},
                          Caso{GradientButton::Preset::Green, true, colors::Black},
                          Caso{GradientButton::Preset::Teal, false, colors::DisabledText},
                          Caso{GradientButton::Preset::Blue, false, colors::DisabledText}}) {
        // The size and face the screens give it.
        GradientButton b(QStringLiteral("Seleccione un cliente..."), c.preset);
        b.resize(twips(2145), twips(375));
        if (c.relleno) b.setEnabled(false);
        else b.switchOn(false);
        EXPECT_EQ(b.disabledTextColor(), QColor(c.esperado));
        EXPECT_TRUE(Pinta(b, QColor(c.esperado)));
        // Against the fill at the caption's top and bottom line.
        const double h = b.height(), linea = b.fontMetrics().height();
        // The caption is centred, so its line runs from (h - linea) / 2 to (h + linea) / 2. With a
        // height of 25 and a line of 15 that is y = 5 and y = 20, or 0.2 and 0.8 of the way from
        // the first gradient colour to the second.
        for (double y : {(h - linea) / 2, (h + linea) / 2}) {
            const double t = y / h;
            const QColor de = b.gradientFrom(), a = b.gradientTo();
            const QColor fondo = !c.relleno ? b.faceColor()
                                            : QColor::fromRgbF(de.redF() + (a.redF() - de.redF()) * t,
                                                               de.greenF() + (a.greenF() - de.greenF()) * t,
                                                               de.blueF() + (a.blueF() - de.blueF()) * t);
            EXPECT_GE(contrastRatio(b.disabledTextColor(), fondo), 3.0) << fondo.name().toStdString();
        }
    }
}
