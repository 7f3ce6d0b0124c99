#pragma once
// Date picker: "dd/MM/yyyy" with a calendar pop-up. dateChanged is its Change (code and operator,
// only on a change); typing a year does not report each digit. "Today" comes from the clock that the
// program installs, never from the system date.

#include <QDateEdit>
#include <functional>

namespace widgets {

class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    static void setClock(std::function<QDate()> today);
    static QDate today();  // invalid while no clock is installed

    QDate value() const { return date(); }
    void setValue(const QDate& d) { setDate(d); }
    void setToday();
};

}  // namespace widgets
