#pragma once
// The collection lines (ingresos) collected between two dates, both included, as the period query
// lists and prints them. No widget here.

#include "core/datos/Condicion.h"
#include "platform/dao/Dao.h"
#include "platform/types/Importe.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <memory>

struct FiltroCobros {
    QDate desde, hasta;
    bool incluirFinalizados = true;
    bool incluirBloqueados = false;
    bool ordenPorCredito = true;  // "Credito / Cuota / FechaCobro"; else "FechaCobro / Credito / Cuota"
};

// The statement of the query with its bound values; the list and its print share it.
struct ConsultaCobros {
    QString sql;
    dao::Params valores;
    dao::ColumnTypes tipos;
};
ConsultaCobros SqlCobros(const FiltroCobros& f);

// The lines, or nothing after a fault (reported).
std::unique_ptr<dao::Recordset> CargarRecIngresos(const FiltroCobros& f);

// One list row: the nineteen cells, the line's amount (none when it has none) and whether its
// installment is collected (the row's colours).
struct FilaIngreso {
    QStringList celdas;
    Importe importe;
    bool cuotaCobrada = false;
};
FilaIngreso FilaDeCobro(const dao::Recordset& rs);
// Every line of the period as its list row, read row by row (the print opens CargarRecIngresos).
// Throws after reporting a fault.
QList<FilaIngreso> LeerCobros(const FiltroCobros& f);
