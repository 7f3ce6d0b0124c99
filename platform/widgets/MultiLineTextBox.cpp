#include "platform/widgets/MultiLineTextBox.h"

#include <QTextCursor>
#include <algorithm>

namespace widgets {

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::onContentsChanged);
}

void MultiLineTextBox::setText(const QString& text)
{
    // setPlainText reports a change even for the same text.
    if (text == toPlainText()) return;
    inCode_ = true;
    setPlainText(text);
    inCode_ = false;
    onContentsChanged();
}

void MultiLineTextBox::onContentsChanged()
{
    if (fixing_ || inCode_) return;
    const QString now = toPlainText();
    const qsizetype allowed = std::max<qsizetype>(maxLength_, last_.size());
    if (maxLength_ > 0 && now.size() > allowed) {
        // Typed or pasted past the limit: drop the excess just before the cursor, as the edit control did.
        fixing_ = true;
        QTextCursor c = textCursor();
        const int excess = int(now.size() - allowed);
        c.setPosition(std::max(0, c.position() - excess), QTextCursor::KeepAnchor);
        c.removeSelectedText();
        setTextCursor(c);
        fixing_ = false;
    }
    const QString result = toPlainText();
    if (result == last_) return;
    last_ = result;
    emit changed();
}

}  // namespace widgets
