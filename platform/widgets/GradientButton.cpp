/*
 * Paints a push button from stored colours and flags, leaving just the focus frame to the style.
 * Presets and setters change that state and call update(); paintEvent then reads it together with
 * Qt's enabled, down and focus states. The enter and leave handlers keep hovered_, which decides
 * the bold caption.
 */
#include "platform/widgets/GradientButton.h"

#include "platform/widgets/Colors.h"

#include <QEnterEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionFocusRect>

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

// gradientOn_ is left as it is, so a preset applied to a flat button shows its face colour until
// the gradient returns.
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

QSize GradientButton::sizeHint() const
{
    // Measured in bold so the caption still fits when hovering thickens it.
    QFont f = font();
    f.setBold(true);
    const QFontMetrics fm(f);
    return QSize(fm.horizontalAdvance(text()) + 16, fm.height() + 10);
}

void GradientButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the 1-pixel antialiased border falls on whole pixels inside the widget:
    // a width of 100 gives 0.5 to 99.5.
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
    p.setPen(QPen(sunken ? face_.darker(200) : face_.darker(150), 1));
    p.drawRoundedRect(r, 3, 3);

    QFont f = font();
    f.setBold(hoverBold_ && hovered_ && isEnabled());
    p.setFont(f);
    p.setPen(isEnabled() ? text_ : QColor(128, 128, 128));
    // Shifting the caption one pixel right and down makes the button look pressed.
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
