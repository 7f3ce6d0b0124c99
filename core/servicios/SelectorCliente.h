#pragma once
// The client register as picker. A caller sets the mode word, then opens the register
// (AbrirPantalla("FrmClientesAbm")); the register reads the word in its Load, and on a pick hands the
// client to the receiver registered for the word in force, then unloads, which empties the word.
// app/ registers each caller's receiver at start-up, so no subsystem includes another.

#include <QString>
#include <cstdint>
#include <functional>

// The caller writes the id into its id member first and the name into its name box second, so its
// reaction to the box's change already sees the new id.
using ReceptorCliente = std::function<void(std::int32_t idcliente, const QString& nombre)>;

// FrmClientesAbm's FormularioPadre: empty text for the plain register.
QString FormularioPadre();
void FijarFormularioPadre(const QString& modo);

void RegistrarReceptorCliente(const QString& modo, ReceptorCliente receptor);
bool HayReceptorCliente(const QString& modo);
// Hands the client to the receiver of `modo`; false (and nothing done) when none is registered.
bool EntregarCliente(const QString& modo, std::int32_t idcliente, const QString& nombre);
void QuitarReceptoresCliente();
