#include "platform/widgets/TextBox.h"

#include <QValidator>

namespace widgets {

// QLineEdit::setMaxLength cuts texts set in code as well; the old edit control limited typing only.
class TypingLengthValidator : public QValidator {
public:
    explicit TypingLengthValidator(TextBox* box) : QValidator(box), box_(box) {}
    State validate(QString& input, int&) const override
    {
        if (box_->maxLength_ <= 0 || box_->settingInCode_) return Acceptable;
        // A text longer than the limit that came from code stays acceptable; typing may not grow it.
        if (input.size() <= box_->maxLength_ || input.size() <= box_->last_.size()) return Acceptable;
        return Invalid;
    }

private:
    TextBox* box_;
};

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    QLineEdit::setMaxLength(32767);
    setValidator(new TypingLengthValidator(this));
    // Connected first, so it runs before any handler and the validator sees the previous text.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { last_ = t; });
}

void TextBox::setMaxLength(int n) { maxLength_ = n; }

void TextBox::setText(const QString& text)
{
    settingInCode_ = true;
    QLineEdit::setText(text);
    settingInCode_ = false;
}

}  // namespace widgets
