/*
 * Builds a bare main window and sets only its title.
 */
#include "core/MDIPrincipal.h"

MDIPrincipal::MDIPrincipal(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Fiduna"));
}
