/*
 * Turns enum values into the fixed words that are joined into SQL text. A Numerador gives its
 * column through NombreColumna and its table through TablaDe, whose result NombreTabla puts into
 * words: idingreso leads to column idingreso of ingresos.
 */
#include "core/datos/NombresSql.h"

#include <stdexcept>

QString NombreTabla(Tabla t)
{
    switch (t) {
    case Tabla::clientes: return QStringLiteral("clientes");
    case Tabla::creditos: return QStringLiteral("creditos");
    case Tabla::cuotas: return QStringLiteral("cuotas");
    case Tabla::ingresos: return QStringLiteral("ingresos");
    case Tabla::configuracion: return QStringLiteral("configuracion");
    case Tabla::templistadeudores: return QStringLiteral("templistadeudores");
    case Tabla::localidades: return QStringLiteral("localidades");
    }
    // Only a number cast to Tabla without being one of its enumerators gets here; throwing keeps a
    // query from being built with an empty name.
    throw std::invalid_argument("tabla desconocida");
}

QString NombreColumna(Numerador n)
{
    switch (n) {
    case Numerador::idcliente: return QStringLiteral("idcliente");
    case Numerador::idcredito: return QStringLiteral("idcredito");
    case Numerador::numfactura: return QStringLiteral("numfactura");
    case Numerador::idingreso: return QStringLiteral("idingreso");
    case Numerador::ultimonumrecibo: return QStringLiteral("ultimonumrecibo");
    }
    throw std::invalid_argument("columna desconocida");
}

Tabla TablaDe(Numerador n)
{
    switch (n) {
    case Numerador::idcliente: return Tabla::clientes;
    case Numerador::idcredito: return Tabla::creditos;
    case Numerador::numfactura: return Tabla::cuotas;
    case Numerador::idingreso: return Tabla::ingresos;
    // This number is kept as an option in configuracion, not with the collection lines in
    // ingresos.
    case Numerador::ultimonumrecibo: return Tabla::configuracion;
    }
    throw std::invalid_argument("columna desconocida");
}
