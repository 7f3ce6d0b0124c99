#pragma once
// A synthetic loan portfolio for benchmarks and list tests: clients, credits of mixed formulas and
// due-date kinds, their installments and collections (some late, some with late interest, a few
// partial), written into an empty database. The same seed gives the same portfolio.

#include "platform/dao/Dao.h"

#include <QDate>
#include <cstdint>

struct ParametrosCartera {
    int clientes = 10000;
    int creditos = 20000;
    int cuotas = 300000;
    int cobros = 200000;  // rows of ingresos
    std::uint32_t semilla = 20270315;
    QDate hoy{2027, 3, 15};
};

struct CarteraGenerada {
    int clientes = 0, creditos = 0, cuotas = 0, cobros = 0;
    // Client 1 holds five current credits of 24 installments, half of them past due.
    std::int32_t clienteCincoCreditos = 1;
    std::int32_t creditoVeinticuatroCuotas = 1;
};

// Fills `db` (its tables empty) in one transaction of `ws`. Throws on any failure.
CarteraGenerada GenerarCartera(dao::Workspace& ws, dao::Database& db, const ParametrosCartera& p = {});
