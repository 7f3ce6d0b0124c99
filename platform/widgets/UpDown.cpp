/*
 * Two stacked arrow buttons feed step, which reads the number from the box, moves it, clamps it
 * and writes it back before emitting changed. The box's text is the only store of the value, so
 * typed numbers count at the next click.
 */
#include "platform/widgets/UpDown.h"

#include "platform/widgets/TextBox.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace widgets {

UpDown::UpDown(TextBox* buddy, int min, int max, QWidget* parent)
    : QWidget(parent), buddy_(buddy), min_(min), max_(max), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        // Clicking an arrow leaves the focus where it was, so no focus-out handling runs in the
        // box.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    auto name = [this] {
        up_->setObjectName(objectName() + QStringLiteral(".up"));
        down_->setObjectName(objectName() + QStringLiteral(".down"));
    };
    name();
    // The arrows follow a name given after construction.
    connect(this, &QObject::objectNameChanged, this, name);
    connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
}

// Leaves the text alone until the next step: with "20" in the box and a new range 1 to 5, either
// arrow writes 5.
void UpDown::setRange(int min, int max)
{
    min_ = min;
    max_ = max;
}

void UpDown::step(int delta)
{
    if (!buddy_) return;
    // The whole part in front: "36.5" and "36,5" both step from 36; no digits step from min.
    const QString t = buddy_->text().trimmed();
    qsizetype i = 0;
    const bool negative = i < t.size() && t[i] == u'-';
    if (negative || (i < t.size() && t[i] == u'+')) ++i;
    long long value = 0;
    bool digits = false;
    // The bound ends the loop long before the sum could overflow; the clamp then brings it into
    // int range.
    for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9' && value < 10000000000LL; ++i) {
        value = value * 10 + (t[i].unicode() - u'0');
        digits = true;
    }
    // The delta still applies: with min 1 an empty box goes to 2 on up and stays at 1 on down.
    if (!digits) value = min_;
    else if (negative) value = -value;
    value = std::clamp<long long>(value + delta, min_, max_);
    buddy_->setText(QString::number(value));
    // Emitted at a limit too, where the text, and so the box's Change, may stay the same.
    emit changed(int(value));
}

}  // namespace widgets
