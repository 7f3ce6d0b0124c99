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

// Opens the database of the program folder into the globals, keyed with the installation's
// password; a failure is reported and leaves nothing open.
bool OPEN_MODULE();
void CLOSE_MODULE();
