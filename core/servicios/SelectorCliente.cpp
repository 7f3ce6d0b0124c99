/*
 * Keeps the mode word in force and a table of receivers keyed by mode word; registration fills the
 * table, and a delivery finds the receiver there and calls it.
 */
#include "core/servicios/SelectorCliente.h"

#include <QHash>

namespace {
QString modoActual;
QHash<QString, ReceptorCliente>& receptores()
{
    static QHash<QString, ReceptorCliente> r;
    return r;
}
}

QString FormularioPadre() { return modoActual; }
void FijarFormularioPadre(const QString& modo) { modoActual = modo; }

void RegistrarReceptorCliente(const QString& modo, ReceptorCliente receptor)
{
    // Registering a word a second time replaces its earlier receiver, since insert overwrites the
    // value.
    receptores().insert(modo, std::move(receptor));
}

bool HayReceptorCliente(const QString& modo) { return receptores().contains(modo); }

bool EntregarCliente(const QString& modo, std::int32_t idcliente, const QString& nombre)
{
    const auto it = receptores().constFind(modo);
    if (it == receptores().constEnd() || !*it) return false;
    const ReceptorCliente receptor = *it;  // a copy: the receiver may re-register
    receptor(idcliente, nombre);
    return true;
}

void QuitarReceptoresCliente() { receptores().clear(); }
