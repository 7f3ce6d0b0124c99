/*
 * Supplies ways of spoiling a fixture database's schema, and runs such SQL on a closed, keyed file
 * through the SQLite C interface. A case's SQL goes to AlterarArchivo, and its motivo is the text
 * to look for when the altered file is then refused. AlterarArchivo uses a connection of its own
 * and closes it before returning or throwing.
 */
#include "tests/support/EsquemasAjenos.h"

#include <QFile>
#include <sqlcipher/sqlite3.h>
#include <stdexcept>
#include <string>

const std::vector<EsquemaAjeno>& EsquemasAjenos()
{
    static const std::vector<EsquemaAjeno> casos = {
        {"TablasConOtrasColumnas",
         "DROP TABLE configuracion; CREATE TABLE configuracion (x); DROP TABLE clientes; CREATE TABLE clientes (x);"
         "DROP TABLE creditos; CREATE TABLE creditos (x); DROP TABLE cuotas; CREATE TABLE cuotas (x);"
         "DROP TABLE ingresos; CREATE TABLE ingresos (x); DROP TABLE templistadeudores;"
         "CREATE TABLE templistadeudores (x); DROP TABLE localidades; CREATE TABLE localidades (x);",
         "a la tabla configuracion le falta la columna empresa"},
        {"OtraVersion", "PRAGMA user_version = 99;", "sus tablas son de la versión 99 y este programa usa la versión 1"},
        {"CuotasSinSusColumnas",
         "ALTER TABLE cuotas RENAME TO cuotas_viejas;"
         "CREATE TABLE cuotas (numfactura INTEGER NOT NULL, idcredito INTEGER NOT NULL, numcuota INTEGER NOT NULL);"
         "DROP TABLE cuotas_viejas;",
         "a la tabla cuotas le falta la columna importecuota"},
        {"CuotasConOtraColumna", "ALTER TABLE cuotas ADD COLUMN recargo CURRENCY;",
         "la tabla cuotas tiene la columna recargo, que este programa no conoce"},
        {"ColumnaDeOtroTipo",
         "ALTER TABLE localidades RENAME TO localidades_viejas;"
         "CREATE TABLE localidades (IDlocalidad INTEGER PRIMARY KEY, nombre VARCHAR(50), Codigopostal VARCHAR(50),"
         " provincia VARCHAR(50), predeterminada TEXT);"
         "DROP TABLE localidades_viejas;",
         "la columna predeterminada de la tabla localidades es de tipo TEXT y este programa la usa de tipo YESNO"},
    };
    return casos;
}

void AlterarArchivo(const QString& archivo, const QString& clave, const char* sql)
{
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file fails here instead of becoming a new empty
    // database.
    if (sqlite3_open_v2(QFile::encodeName(archivo).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // A failed open can still hand back a handle, which has to be closed; closing null does
        // nothing.
        sqlite3_close(db);
        throw std::runtime_error("no se abre " + archivo.toStdString());
    }
    const QByteArray k = clave.toUtf8();
    // The key must be set before any statement reads the file; a wrong one surfaces as an error
    // from sqlite3_exec. Its length is in UTF-8 bytes, not characters.
    sqlite3_key(db, k.constData(), int(k.size()));
    char* error = nullptr;
    // Stops at the first failing statement; with no BEGIN in the text, those before it stay
    // committed.
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // Copied before sqlite3_free releases it; it stays null on success, which std::string cannot
    // take.
    const std::string texto = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(texto);
}
