#include "platform/widgets/DropDownList.h"

#include <stdexcept>

namespace widgets {

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    // Entries added to an empty list leave it with none chosen, as the old list did; Qt would choose
    // the first one (silently for the handlers not yet connected) unless a placeholder is set.
    setPlaceholderText(QStringLiteral(" "));
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        ++changes_;
        emit click();
    });
    // An activation with no change since the operator began means the same entry was chosen again.
    connect(this, &QComboBox::activated, this, [this] {
        if (changes_ == changesAtInteraction_) emit click();
    });
}

void DropDownList::setListIndex(int index)
{
    if (index < -1 || index >= count()) throw std::out_of_range("Valor de propiedad no válido");
    setCurrentIndex(index);
}

void DropDownList::selectText(const QString& text)
{
    const int i = findText(text, Qt::MatchExactly);
    if (i < 0) throw std::out_of_range("Valor de propiedad no válido");
    setCurrentIndex(i);
}

void DropDownList::showPopup()
{
    changesAtInteraction_ = changes_;
    QComboBox::showPopup();
}

void DropDownList::keyPressEvent(QKeyEvent* e)
{
    changesAtInteraction_ = changes_;
    QComboBox::keyPressEvent(e);
}

void DropDownList::wheelEvent(QWheelEvent* e)
{
    changesAtInteraction_ = changes_;
    QComboBox::wheelEvent(e);
}

}  // namespace widgets
