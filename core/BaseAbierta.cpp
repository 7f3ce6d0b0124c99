/*
 * Turns the global connection pointer into a reference, throwing when it is null or closed.
 */
#include "core/BaseAbierta.h"

#include "core/Conexion.h"

dao::Database& BaseAbierta()
{
    if (!BaseDatos || !BaseDatos->IsOpen())
        throw dao::Exception(QStringLiteral("No hay una base de datos abierta"));
    return *BaseDatos;
}
