#pragma once
// The program's one connection, opened at start-up and closed when the main window unloads.

#include "platform/dao/Dao.h"

#include <QString>

extern dao::Workspace* EspacioTrabajo;
extern dao::Database* BaseDatos;
extern QString RutaBaseDatos;

// The program folder (the executable's folder; tests point it at a temporary one).
QString CarpetaPrograma();
void FijarCarpetaPrograma(const QString& carpeta);

// The help manual (F1 and the help menu), set by Main; the name as found on disk, whatever its case.
QString ArchivoAyuda();

bool OPEN_MODULE();
void CLOSE_MODULE();
// Start-up: answers the process exit code to use when no main window was shown, or -1 when
// the main window is up and the event loop should run.
int Main();
