#pragma once
// Rows for the lookup and balance tests, written straight into the open fixture database.

#include "platform/dao/Dao.h"
#include "tests/support/FilasDePrueba.h"

#include <QDate>
#include <QString>
#include <cstdint>

void InsertarCliente(std::int32_t id, const QString& legajo, const dao::Value& creditomaximo);
void InsertarCredito(std::int32_t id, std::int32_t cliente, const QDate& finalizacion = {}, const QDate& bloqueo = {});

// Two clients' worth of credits in every state, at today 15/03/2027 (see the .cpp).
void CargarCarteraChica();
