/*
 * Hands out the global connection as a reference, or throws if none is open.
 */
#include "core/datos/BaseAbierta.h"

#include "core/datos/Conexion.h"

dao::Database& BaseAbierta()
{
    if (!BaseDatos || !BaseDatos->IsOpen())
        throw dao::Exception(QStringLiteral("No hay una base de datos abierta"));
    return *BaseDatos;
}
