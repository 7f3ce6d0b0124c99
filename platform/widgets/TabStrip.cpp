/*
 * Keeps one frame per tab, matched by index, and switches them whenever currentChanged fires.
 */
#include "platform/widgets/TabStrip.h"

namespace widgets {

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent)
{
    setUsesScrollButtons(true);
    setExpanding(false);
    setDrawBase(true);
    connect(this, &QTabBar::currentChanged, this, &TabStrip::showSelectedFrame);
}

int TabStrip::addTab(const QString& caption, QWidget* frame)
{
    // Must precede the tab: adding the first one emits currentChanged at once, and the slot looks
    // up this frame.
    frames_.append(frame);
    const int i = QTabBar::addTab(caption);
    showSelectedFrame();
    return i;
}

void TabStrip::showSelectedFrame()
{
    for (QWidget* f : frames_)
        if (f) f->hide();
    if (QWidget* f = frames_.value(currentIndex())) f->show();
}

QWidget* TabStrip::visibleFrame() const
{
    // isHidden, unlike isVisible, also answers correctly before the window itself is shown.
    for (QWidget* f : frames_)
        if (f && !f->isHidden()) return f;
    return nullptr;
}

}  // namespace widgets
