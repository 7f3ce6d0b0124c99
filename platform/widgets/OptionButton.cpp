/*
 * Unchecks a radio button by suspending its auto-exclusivity, then restores the setting it had, on
 * or off.
 */
#include "platform/widgets/OptionButton.h"

#include <QRadioButton>

namespace widgets {

void uncheckOption(QRadioButton* option)
{
    if (!option->isChecked()) return;
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

}  // namespace widgets
