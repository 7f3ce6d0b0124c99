/*
 * Sets up a date editor whose lowest date doubles as "no date". All pickers share one clock, which
 * must be installed before a picker is built for it to start on today.
 */
#include "platform/widgets/DatePicker.h"

#include <QCalendarWidget>

namespace widgets {
namespace {
std::function<QDate()>& clock()
{
    static std::function<QDate()> c;
    return c;
}
}

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setKeyboardTracking(false);
    setMinimumDate(noDate());
    // Qt shows this text at the minimum date; an empty one would switch the feature off.
    setSpecialValueText(QStringLiteral(" "));
    setMaximumDate(QDate(9999, 12, 31));
    const QDate t = today();
    if (t.isValid()) {
        setDate(t);
        calendarWidget()->setSelectedDate(t);
    }
}

void DatePicker::setClock(std::function<QDate()> today) { clock() = std::move(today); }

QDate DatePicker::today() { return clock() ? clock()() : QDate(); }

void DatePicker::setValue(const QDate& d)
{
    setDate(d.isValid() && d > noDate() ? d : noDate());
}

void DatePicker::setToday()
{
    const QDate t = today();
    if (t.isValid()) setDate(t);
}

}  // namespace widgets
