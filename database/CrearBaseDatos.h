#pragma once
// Building the delivered database and the installation's settings file.
// Used by the build (crear_base_datos) and by the tests' fixture; the program itself never creates
// or alters a table.

#include <QString>
#include <QStringList>

// The password of the shipped database; the installation keeps its own in the settings file.
inline constexpr const char* ClaveBaseDatosPredeterminada = "qtra5318";

// Creates the file `ruta` (it must not exist) keyed with `clave`, running the SQL scripts in order
// inside one transaction. Throws std::runtime_error with the engine's message.
void CrearBaseDatos(const QString& ruta, const QString& clave, const QStringList& scripts);

// Writes the settings file (group [basedatos], key clave = the default password), readable by its
// owner only, unless it exists already.
void EscribirAjustesSiFaltan(const QString& rutaIni);
// The password the settings file names; the default when it names none.
QString ClaveDeAjustes(const QString& rutaIni);

// Moves the freshly built `nuevo` to `destino`. A file already at `destino` may hold an operator's
// work: it is kept beside it as "<destino>.anterior-<fecha-hora>", never deleted. Answers that
// path, or "" when there was nothing to keep. Throws std::runtime_error when a move fails.
QString InstalarBaseDatos(const QString& nuevo, const QString& destino);
