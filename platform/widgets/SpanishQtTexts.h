#pragma once
// Qt's own texts (context menus, sub-window menus, standard buttons, key names) in Spanish, as the
// program shows them. Shortcuts keep the modifier name the menus are written with ("Ctrl+O"), where
// Qt's Spanish translation would write "Control+O".

class QCoreApplication;

namespace widgets {

// Installs the translators on the application, which owns them. Answers whether Qt's Spanish
// translation was found; without it Qt's texts stay English and the shortcuts read "Ctrl+O" all the same.
bool installSpanishQtTexts(QCoreApplication& app);

}  // namespace widgets
