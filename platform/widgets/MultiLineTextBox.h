#pragma once
// Multi-line text box: same rules as TextBox (typing-only length limit, Locked = read-only), and a
// changed() signal that fires only when the text really differs. Line breaks are "\n".

#include <QPlainTextEdit>

namespace widgets {

class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    void setMaxLength(int n) { maxLength_ = n; }
    int maxLength() const { return maxLength_; }
    void setLocked(bool locked) { setReadOnly(locked); }
    bool locked() const { return isReadOnly(); }

signals:
    void changed();

private:
    void onContentsChanged();
    int maxLength_ = 0;
    bool inCode_ = false;
    bool fixing_ = false;
    QString last_;
};

}  // namespace widgets
