#pragma once
// Trims the blanks of a text box and upper-cases it when it loses the focus (or only trims it).
// A context menu opening over the box is not a focus loss.

#include <QObject>

namespace widgets {

class TextBox;

class TrimUpperOnFocusOut : public QObject {
    Q_OBJECT
public:
    enum class Mode { TrimUpper, TrimOnly };
    explicit TrimUpperOnFocusOut(QObject* parent = nullptr) : QObject(parent) {}

    void attach(TextBox* box, Mode mode = Mode::TrimUpper);
    static QString apply(const QString& text, Mode mode);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

}  // namespace widgets
