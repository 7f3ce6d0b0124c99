/*
 * Keeps the screens' openers by name in a map created on first use; AvisoAperturas signals after
 * the map has changed, so a slot that asks HayApertura sees the new set.
 */
#include "core/pantallas/AperturaPantallas.h"

#include <QHash>

namespace {
QHash<QString, Apertura>& aperturas()
{
    static QHash<QString, Apertura> a;
    return a;
}
}

AvisoAperturas& AvisoAperturas::instance()
{
    static AvisoAperturas a;
    return a;
}

void RegistrarApertura(const QString& pantalla, Apertura abrir)
{
    aperturas().insert(pantalla, std::move(abrir));
    emit AvisoAperturas::instance().cambiaron();
}

bool HayApertura(const QString& pantalla) { return aperturas().contains(pantalla); }

bool AbrirPantalla(const QString& pantalla)
{
    const auto it = aperturas().constFind(pantalla);
    // An empty opener is treated as none, since calling it would throw.
    if (it == aperturas().constEnd() || !*it) return false;
    const Apertura abrir = *it;  // a copy: the opener may register others
    abrir();
    return true;
}

void QuitarAperturas()
{
    aperturas().clear();
    emit AvisoAperturas::instance().cambiaron();
}
