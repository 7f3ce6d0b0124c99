#pragma once
// The openers of this folder's screens, by screen name, for the main window's entries.

void RegistrarPantallasClientes();
