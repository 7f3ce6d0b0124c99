#pragma once
// Date picker: "dd/MM/yyyy" with a calendar pop-up. dateChanged is its Change (code and operator,
// only on a change); typing a year does not report each digit. "Today" comes from the clock that the
// program installs, never from the system date.
// It can also hold no date (a record without one): the box then shows blank and value() is invalid;
// choosing or typing a date leaves that state.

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

private:
    // The step below the first real date stands for "no date" and shows blank.
    static QDate noDate() { return QDate(1752, 12, 31); }
};

}  // namespace widgets
