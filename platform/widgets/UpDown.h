#pragma once
// Up-down spinner bound to a text box: each arrow steps the box's number by 1 within [min, max] and
// writes it through the box, so the box's Change runs. It works on a locked box, where it is the only
// means of change. A text that is not a whole number steps from its whole part; an empty or
// non-numeric text steps from min. Without a box the arrows do nothing.
// An arrow held down keeps stepping. The arrows are named "<name>.up" and "<name>.down".

#include <QWidget>

class QToolButton;

namespace widgets {

class TextBox;

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(TextBox* buddy, int min, int max, QWidget* parent = nullptr);

    void setRange(int min, int max);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    TextBox* buddy() const { return buddy_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

signals:
    void changed(int value);

private:
    void step(int delta);
    TextBox* buddy_;
    int min_, max_;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace widgets
