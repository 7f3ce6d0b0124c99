#include "platform/widgets/DatePicker.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

namespace widgets {
namespace {
std::function<QDate()>& clock()
{
    static std::function<QDate()> c;
    return c;
}

const QString ejemplo = QStringLiteral("escriba el día, el mes y el año (por ejemplo 15/03/1981).");
}

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setKeyboardTracking(false);
    setMinimumDate(noDate());
    setSpecialValueText(QStringLiteral(" "));
    setMaximumDate(QDate(9999, 12, 31));
    const QDate t = today();
    if (t.isValid()) {
        setDate(t);
        calendarWidget()->setSelectedDate(t);
    }
    lineEdit()->installEventFilter(this);
}

void DatePicker::setClock(std::function<QDate()> today) { clock() = std::move(today); }

QDate DatePicker::today() { return clock() ? clock()() : QDate(); }

void DatePicker::setValue(const QDate& d)
{
    cancelTyping();
    setDate(d.isValid() && d > noDate() ? d : noDate());
}

void DatePicker::setToday()
{
    const QDate t = today();
    if (t.isValid()) setValue(t);
}

void DatePicker::type(QChar c)
{
    typed_.type(c);
    if (typed_.complete()) finishTyping();
    else showTyped();
}

void DatePicker::showTyped()
{
    // The spin box must not read this half-typed text as a date of its own.
    const QSignalBlocker block(lineEdit());
    lineEdit()->setText(typed_.shown());
    lineEdit()->setCursorPosition(typed_.cursor());
}

void DatePicker::finishTyping()
{
    if (!typing()) return;
    const TypedDate t = typed_;
    typed_.clear();
    const QDate d = t.date();
    QString refusal;
    if (!t.complete())
        refusal = QStringLiteral("La fecha %1 está incompleta: %2").arg(t.typed(), ejemplo);
    else if (!d.isValid())
        refusal = QStringLiteral("La fecha %1 no existe: %2").arg(t.typed(), ejemplo);
    else if (d <= noDate() || d > maximumDate())
        refusal = QStringLiteral("La fecha %1 está fuera de las fechas admitidas (desde %2 hasta %3).")
                      .arg(t.typed(), noDate().addDays(1).toString(displayFormat()),
                           maximumDate().toString(displayFormat()));
    // Shows the date held again when it is the same or the typed one is refused.
    setDate(refusal.isEmpty() ? d : date());
    if (refusal.isEmpty()) return;
    emit refused(refusal);
    // Back to the box for the date to be typed again, once the focus has finished moving.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && isEnabled()) setFocus(Qt::OtherFocusReason);
    });
}

void DatePicker::cancelTyping()
{
    if (!typing()) return;
    typed_.clear();
    setDate(date());
}

void DatePicker::keyPressEvent(QKeyEvent* e)
{
    if (isReadOnly()) return QDateEdit::keyPressEvent(e);
    const QString text = e->text();
    const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QChar c = text.size() == 1 ? text[0] : QChar();
    if (plain && ((c >= u'0' && c <= u'9') || TypedDate::isSeparator(c))) {
        type(c);
        return e->accept();
    }
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter) {
        // Ends the date typed. Qt's spin box would report a Change again for the date it holds.
        finishTyping();
        selectAll();
        return e->ignore();
    }
    if (typing()) {
        if (e->key() == Qt::Key_Backspace) {
            typed_.erase();
            showTyped();
            return e->accept();
        }
        // Any other key (Escape, the arrows, Ctrl+A...) drops what was typed.
        cancelTyping();
    }
    // Deleting digits would leave a box without a date, and letters are no part of one.
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete || (plain && c.isPrint()))
        return e->accept();
    QDateEdit::keyPressEvent(e);
}

void DatePicker::mousePressEvent(QMouseEvent* e)
{
    cancelTyping();
    QStyleOptionComboBox opt;
    opt.initFrom(this);
    opt.editable = true;
    opt.subControls = QStyle::SC_All;
    const QStyle::SubControl hit =
        style()->hitTestComplexControl(QStyle::CC_ComboBox, &opt, e->position().toPoint(), this);
    // Qt reads a click beside the text as its step buttons (the combo box's part numbers are the
    // spin box's), so only the arrow goes through.
    if (hit == QStyle::SC_ComboBoxArrow) return QDateEdit::mousePressEvent(e);
    setFocus(Qt::MouseFocusReason);
    e->accept();
}

void DatePicker::focusOutEvent(QFocusEvent* e)
{
    // Leaving for a pop-up (the context menu) or another window drops what was typed.
    const bool left = e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason;
    if (left && isVisible()) finishTyping();
    else cancelTyping();
    QDateEdit::focusOutEvent(e);
}

bool DatePicker::focusNextPrevChild(bool next)
{
    // Tab leaves the box instead of walking its parts: the date is typed whole.
    finishTyping();
    return QWidget::focusNextPrevChild(next);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* e)
{
    // A click into the text starts over: what is typed next is a whole date again.
    if (watched == lineEdit() && e->type() == QEvent::MouseButtonPress) cancelTyping();
    return QDateEdit::eventFilter(watched, e);
}

void DatePicker::stepBy(int steps)
{
    cancelTyping();
    QDateEdit::stepBy(steps);
}

}  // namespace widgets
