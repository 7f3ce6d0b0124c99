/*
 * Moves the focus on Enter, Down or Up through one event filter shared by the linked widgets.
 * Targets are stored as callables and run at the key press, so they can follow the screen's state.
 * An entry lasts until its source is destroyed.
 */
#include "platform/widgets/FieldNavigator.h"

#include <QKeyEvent>
#include <QWidget>

namespace widgets {

void FieldNavigator::watch(QWidget* w)
{
    if (!table_.contains(w)) {
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, this, [this, w] { table_.remove(w); });
    }
}

void FieldNavigator::link(QWidget* from, QWidget* next, QWidget* previous)
{
    // Comes before table_[from], which creates the entry: watch() installs the filter just for
    // sources not yet in the table.
    watch(from);
    Entry& e = table_[from];
    e.next = next ? Target([next] { return next; }) : Target();
    e.previous = previous ? Target([previous] { return previous; }) : Target();
}

void FieldNavigator::linkNext(QWidget* from, Target next)
{
    watch(from);
    table_[from].next = std::move(next);
}

void FieldNavigator::linkPrevious(QWidget* from, Target previous)
{
    watch(from);
    table_[from].previous = std::move(previous);
}

bool FieldNavigator::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return false;
    const auto it = table_.constFind(watched);
    if (it == table_.constEnd()) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    const Target* target = nullptr;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) target = &it->next;
    else if (key == Qt::Key_Up) target = &it->previous;
    if (!target || !*target) return false;
    if (QWidget* w = (*target)()) w->setFocus(Qt::OtherFocusReason);
    // The key is consumed even when the target yields nullptr.
    return true;
}

}  // namespace widgets
