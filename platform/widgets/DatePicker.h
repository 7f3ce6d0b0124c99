#pragma once
// Date picker: "dd/MM/yyyy" with a calendar pop-up. dateChanged is its Change (code and operator,
// only on a change). "Today" comes from the clock that the program installs, never from the system
// date.
// It can also hold no date (a record without one): the box then shows blank and value() is invalid;
// choosing or typing a date leaves that state.
//
// Typing: the operator types the whole date, from the day, wherever the cursor was (TypedDate reads
// it). The box takes it and reports its Change once, as soon as the year's fourth digit is typed. A
// date left incomplete (Enter, leaving the box) or one that does not exist is refused: the box keeps
// its date, emits refused() with the message the screen shows and takes the focus back. Any other
// key, a click or a step drops what was typed. Typing never blanks the box. The arrow keys, the
// wheel and the calendar change the date at once. A mouse click never changes the date, except on
// the arrow, which opens the calendar.

#include "platform/widgets/TypedDate.h"

#include <QDateEdit>
#include <functional>

namespace widgets {

class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    static void setClock(std::function<QDate()> today);
    static QDate today();  // invalid while no clock is installed

    // Invalid while the picker holds no date.
    QDate value() const { return hasDate() ? date() : QDate(); }
    // An invalid date means "no date".
    void setValue(const QDate& d);
    void setNoDate() { setValue(QDate()); }
    bool hasDate() const { return date() != noDate(); }
    void setToday();

    // True while a date is being typed and not yet taken or refused.
    bool typing() const { return !typed_.empty(); }

signals:
    // A typed date was refused; the box kept its date.
    void refused(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void stepBy(int steps) override;

private:
    // The step below the first real date stands for "no date" and shows blank.
    static QDate noDate() { return QDate(1752, 12, 31); }
    void type(QChar c);
    void showTyped();
    // Takes the typed date or refuses it; either way typing ends.
    void finishTyping();
    // Drops what was typed and shows the date held again.
    void cancelTyping();
    TypedDate typed_;
};

}  // namespace widgets
