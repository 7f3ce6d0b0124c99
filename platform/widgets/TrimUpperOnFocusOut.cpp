/*
 * One filter object can serve many boxes, because attach stores the mode on the box itself and
 * eventFilter reads it back when that box loses the focus.
 */
#include "platform/widgets/TrimUpperOnFocusOut.h"

#include "platform/types/VbText.h"
#include "platform/widgets/TextBox.h"

#include <QFocusEvent>
#include <QVariant>

namespace widgets {
namespace {
const char* const ModeProperty = "fiduna.trimUpperMode";
}

void TrimUpperOnFocusOut::attach(TextBox* box, Mode mode)
{
    box->setProperty(ModeProperty, int(mode));
    box->installEventFilter(this);
}

QString TrimUpperOnFocusOut::apply(const QString& text, Mode mode)
{
    const QString t = vbTrim(text);
    return mode == Mode::TrimUpper ? t.toUpper() : t;
}

bool TrimUpperOnFocusOut::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        if (auto* box = qobject_cast<TextBox*>(watched)) {
            const QString now = apply(box->text(), Mode(box->property(ModeProperty).toInt()));
            // Setting an equal text would still move the cursor and clear the undo history.
            if (now != box->text()) box->setText(now);
        }
    }
    // The event goes on to the box, which needs it for its own focus handling.
    return false;
}

}  // namespace widgets
