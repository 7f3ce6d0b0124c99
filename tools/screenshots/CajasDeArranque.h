#pragma once
// The boxes with which the start-up refuses a program folder, and the save refused for a database moved
// while open: each text is the real one, made by the real start-up against a spoiled copy of a fresh
// program folder in a temporary folder.

#include "tools/screenshots/CajasYDocumentos.h"

// Leaves the open connection and the program folder as it found them.
void FotografiarRechazosDeArranque(const Guardar& guardar);
