#pragma once
// Rows for the lookup and balance tests, written straight into the open fixture database.

#include "platform/dao/Dao.h"

#include <QDate>
#include <QString>
#include <cstdint>

Importe Pesos(const char* texto);  // "1000.50" -> amount

void InsertarCliente(std::int32_t id, const QString& legajo, const dao::Value& creditomaximo);
void InsertarCredito(std::int32_t id, std::int32_t cliente, const QDate& finalizacion = {}, const QDate& bloqueo = {});

struct CuotaDePrueba {
    std::int32_t credito = 0, numcuota = 0, numfactura = 0;
    Importe importe1 = Pesos("1000"), importe2 = Pesos("1000");
    QDate vencimiento1, vencimiento2;  // the second defaults to the first
    QDate cobro, refinanciacion, inicioMora;
    bool comodin = false;
};
void InsertarCuota(const CuotaDePrueba& c);
void InsertarIngreso(std::int32_t credito, std::int32_t numcuota, const QDate& fecha, Importe importe, bool comun,
                     std::int32_t numrecibo = 0);

// Two clients' worth of credits in every state, at today 15/03/2027 (see the .cpp).
void CargarCarteraChica();
