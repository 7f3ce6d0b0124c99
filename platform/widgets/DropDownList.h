#pragma once
// Drop-down list (not editable). click() is the old Click: it fires on every change of the chosen
// entry, made in code or by the operator, and also when the operator chooses the entry already chosen.
// An index out of range is a fault (std::out_of_range), as the old runtime raised an error.
// Filling an empty list chooses no entry: index -1 until code or the operator chooses one.

#include <QComboBox>

namespace widgets {

class DropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownList(QWidget* parent = nullptr);

    // -1 means no entry chosen.
    void setListIndex(int index);
    int listIndex() const { return currentIndex(); }
    // Chooses the entry with exactly this text; a text not in the list is a fault.
    void selectText(const QString& text);

    void showPopup() override;

signals:
    void click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    unsigned long changes_ = 0;
    unsigned long changesAtInteraction_ = 0;
};

}  // namespace widgets
