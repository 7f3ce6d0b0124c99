#pragma once
// Building the delivered database and the installation's settings file.
// Used by the build (crear_base_datos) and by the tests' fixture; the program itself never creates
// or alters a table.

#include <QString>
#include <QStringList>

// The password of the shipped database, written into a new settings file.
inline constexpr const char* ClaveBaseDatosPredeterminada = "qtra5318";

// Creates the file `ruta` keyed with `clave` (never empty: an unkeyed file would hold borrowers' data
// in the clear), running the SQL scripts in order inside one transaction. It is built beside `ruta`
// and moved into place only when complete, and never over a file already there. Throws
// std::runtime_error with the engine's message.
void CrearBaseDatos(const QString& ruta, const QString& clave, const QStringList& scripts);

// The schema version a database carries (PRAGMA user_version), read without writing anything.
// Throws std::runtime_error when the file cannot be opened with `clave`, or is empty or lacks
// the program's tables (not a Fiduna database, whatever version the engine would read from it).
int VersionEsquema(const QString& ruta, const QString& clave);

// Writes the settings file (group [basedatos], key clave = the default password), readable by its
// owner only, unless it exists already.
void EscribirAjustesSiFaltan(const QString& rutaIni);
