#pragma once
// Openers of the screens of the other subsystems, by screen name. The program fills it at start-up;
// the main window's entries and images whose screen has no opener stay disabled.

#include "core/pantallas/ScreenRegistry.h"

#include <QObject>
#include <QString>
#include <functional>

using Apertura = std::function<void()>;

void RegistrarApertura(const QString& pantalla, Apertura abrir);
template <class T>
void RegistrarPantalla(const QString& pantalla)
{
    RegistrarApertura(pantalla, [] { ScreenRegistry::instance().open<T>(); });
}
bool HayApertura(const QString& pantalla);
// Opens the named screen; answers false (and does nothing) when it has no opener.
bool AbrirPantalla(const QString& pantalla);
void QuitarAperturas();

// Tells the main window that the set of openers changed.
class AvisoAperturas : public QObject {
    Q_OBJECT
public:
    static AvisoAperturas& instance();
signals:
    void cambiaron();
};
