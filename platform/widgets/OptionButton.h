#pragma once
// Option buttons are auto-exclusive QRadioButtons; Qt ignores unchecking the checked one in code,
// which the old runtime allowed (all options of the group then unselected).

class QRadioButton;

namespace widgets {

void uncheckOption(QRadioButton* option);

}  // namespace widgets
