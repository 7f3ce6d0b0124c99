/*
 * Draws a push button by hand: a rounded face, flat or with a vertical gradient, then the caption,
 * then the focus frame. Enter and leave events only record the hover state and ask for a repaint,
 * and paintEvent turns that state into a bold caption. While the button is disabled, the caption
 * colour is worked out at paint time from the fill lying behind the text, so it follows changes of
 * colour, size or font.
 */
#include "platform/widgets/GradientButton.h"

#include "platform/widgets/Colors.h"
#include "platform/widgets/DisabledText.h"

#include <QEnterEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace widgets {

GradientButton::GradientButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

GradientButton::GradientButton(const QString& caption, Preset preset, QWidget* parent)
    : GradientButton(caption, parent)
{
    applyPreset(preset);
}

// Sets the face, gradient and caption colours together but leaves gradientOn_ alone. With the
// gradient off, Green and Blue go flat in their top colour, while Teal goes flat in silver.
void GradientButton::applyPreset(Preset preset)
{
    switch (preset) {
    case Preset::Teal:
        face_ = QColor(colors::Silver);
        from_ = QColor(colors::TealFrom);
        to_ = QColor(colors::TealTo);
        break;
    case Preset::Green:
        face_ = QColor(colors::GreenFrom);
        from_ = QColor(colors::GreenFrom);
        to_ = QColor(colors::GreenTo);
        break;
    case Preset::Blue:
        face_ = QColor(colors::BlueFrom);
        from_ = QColor(colors::BlueFrom);
        to_ = QColor(colors::BlueTo);
        break;
    }
    text_ = QColor(colors::White);
    update();
}

// In a button 40 high with a 16-high line, the line spans y 12 to 28, so t is 0.3 and 0.7; a green
// channel running from 192 to 128 gives about 173 and 147.
QList<QColor> GradientButton::captionFill() const
{
    if (!gradientOn_) return {face_};
    // The floor of 1 keeps the division below valid for a button of no height.
    const double h = std::max(height(), 1), line = fontMetrics().height();
    auto at = [&](double y) {
        // A line taller than the button would start above it and end below it; the clamp then
        // yields the two end colours.
        const double t = std::clamp(y / h, 0.0, 1.0);
        return QColor::fromRgbF(from_.redF() + (to_.redF() - from_.redF()) * t,
                                from_.greenF() + (to_.greenF() - from_.greenF()) * t,
                                from_.blueF() + (to_.blueF() - from_.blueF()) * t);
    };
    return {at((h - line) / 2), at((h + line) / 2)};
}

QColor GradientButton::disabledTextColor() const
{
    const QList<QColor> fill = captionFill();
    // A text colour is rated by its lowest contrast against the fills, so it must read at both the
    // top and the bottom of the line. 21 is the highest ratio two colours can have, hence the
    // start value.
    auto worst = [&](const QColor& text) {
        double r = 21;
        for (const QColor& c : fill) r = std::min(r, contrastRatio(text, c));
        return r;
    };
    // The house grey, else its light twin on dark fills, else black on the mid-tone green.
    const QColor candidates[] = {QColor(colors::DisabledText), QColor(colors::DisabledTextOnDark), QColor(colors::Black)};
    const QColor* best = &candidates[0];
    for (const QColor& c : candidates) {
        if (worst(c) >= 3.0) return c;
        // Reached when the candidate misses 3:1; the best so far is kept in case none of them
        // passes.
        if (worst(c) > worst(*best)) best = &c;
    }
    return *best;
}

QSize GradientButton::sizeHint() const
{
    QFont f = font();
    // Measured in bold even though the caption is normally drawn plain, so that it still fits when
    // hovering makes it bold.
    f.setBold(true);
    const QFontMetrics fm(f);
    return QSize(fm.horizontalAdvance(text()) + 16, fm.height() + 10);
}

void GradientButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards centres the 1-pixel border on whole pixels and keeps it inside the
    // widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (gradientOn_) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, from_);
        g.setColorAt(1, to_);
        p.setBrush(g);
    } else {
        p.setBrush(face_);
    }
    const bool sunken = isDown();
    // The border is a darker shade of the face colour even when the gradient covers the face.
    p.setPen(QPen(sunken ? face_.darker(200) : face_.darker(150), 1));
    p.drawRoundedRect(r, 3, 3);

    QFont f = font();
    f.setBold(hoverBold_ && hovered_ && isEnabled());
    p.setFont(f);
    p.setPen(isEnabled() ? text_ : disabledTextColor());
    const QRect textRect = rect().translated(sunken ? 1 : 0, sunken ? 1 : 0);
    p.drawText(textRect, Qt::AlignCenter, text());

    if (hasFocus()) {
        QStyleOptionFocusRect o;
        o.initFrom(this);
        o.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
    }
}

void GradientButton::enterEvent(QEnterEvent* e)
{
    hovered_ = true;
    update();
    QPushButton::enterEvent(e);
}

void GradientButton::leaveEvent(QEvent* e)
{
    hovered_ = false;
    update();
    QPushButton::leaveEvent(e);
}

}  // namespace widgets
