#pragma once
// Enter or Down arrow moves to the next field, Up arrow to the previous one, by a table per screen.
// A source without an entry for a key leaves that key alone.

#include <QHash>
#include <QObject>
#include <functional>

class QWidget;

namespace widgets {

class FieldNavigator : public QObject {
    Q_OBJECT
public:
    using Target = std::function<QWidget*()>;
    explicit FieldNavigator(QObject* parent = nullptr) : QObject(parent) {}

    // nullptr for "no entry".
    void link(QWidget* from, QWidget* next, QWidget* previous);
    // A next field that depends on the screen's state (e.g. the first box of the visible tab).
    void linkNext(QWidget* from, Target next);
    void linkPrevious(QWidget* from, Target previous);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Entry {
        Target next, previous;
    };
    void watch(QWidget* w);
    QHash<QObject*, Entry> table_;
};

}  // namespace widgets
