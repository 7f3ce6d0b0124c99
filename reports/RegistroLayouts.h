#pragma once
// Puts every layout of this folder into the core registry; the program calls it once at start-up.

void RegistrarReportes();
