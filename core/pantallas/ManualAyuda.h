#pragma once
// The help manual: "AYUDA/Manual-Fiduna.chm" of the program folder, found without regard to letter
// case, opened in the desktop's viewer. A missing file or viewer shows "Error cargando el manual de ayuda".

#include <QString>

// The manual's path as it is on disk; empty when there is none.
QString BuscarManualAyuda();
void AbrirManualAyuda();
