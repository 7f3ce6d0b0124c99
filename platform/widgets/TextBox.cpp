#include "platform/widgets/TextBox.h"

#include <QValidator>
#include <algorithm>

namespace widgets {

// QLineEdit::setMaxLength cuts texts set in code as well; the old edit control limited typing only.
class TypingLengthValidator : public QValidator {
public:
    explicit TypingLengthValidator(TextBox* box) : QValidator(box), box_(box) {}
    State validate(QString& input, int& pos) const override
    {
        if (box_->maxLength_ <= 0 || box_->settingInCode_) return Acceptable;
        // A text longer than the limit that came from code stays acceptable; typing may not grow it.
        const qsizetype allowed = std::max<qsizetype>(box_->maxLength_, box_->last_.size());
        if (input.size() <= allowed) return Acceptable;
        // A paste keeps what fits, as the edit control did: the excess is cut just before the cursor.
        const qsizetype excess = input.size() - allowed;
        if (pos - excess < 0) return Invalid;
        QString cut = input;
        cut.remove(pos - excess, excess);
        if (cut == box_->last_) return Invalid;  // nothing of the insertion fits
        input = cut;
        pos -= int(excess);
        return Acceptable;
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
