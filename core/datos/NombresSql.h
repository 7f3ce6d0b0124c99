#pragma once
// The only table and column names that code may write into SQL as words.
// Values never go this way: they are always bound.

#include <QString>

enum class Tabla { clientes, creditos, cuotas, ingresos, configuracion, templistadeudores, localidades };

// Numbered columns whose maximum proposes the next number, each with its table.
enum class Numerador { idcliente, idcredito, numfactura, idingreso, ultimonumrecibo };

QString NombreTabla(Tabla t);
QString NombreColumna(Numerador n);
Tabla TablaDe(Numerador n);
