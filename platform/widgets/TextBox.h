#pragma once
// Single-line text box. Differences from QLineEdit that the screens rely on:
// - the length limit applies to typing and pasting only; a text set in code is kept whole;
// - Locked = read-only (focus and copy still work);
// - textChanged (the Change) fires only when the text really changes, in code as when typed.

#include <QLineEdit>

namespace widgets {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // 0 means no limit.
    void setMaxLength(int n);
    int maxLength() const { return maxLength_; }
    void setLocked(bool locked) { setReadOnly(locked); }
    bool locked() const { return isReadOnly(); }
    // Hides QLineEdit::setText so that a longer text set in code passes the length limit.
    void setText(const QString& text);

private:
    friend class TypingLengthValidator;
    int maxLength_ = 0;
    bool settingInCode_ = false;
    QString last_;
};

}  // namespace widgets
