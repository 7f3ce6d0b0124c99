#pragma once
// An amount in upper-case Spanish words for the documents:
// 123456.78 -> "CIENTO VEINTITRES MIL CUATROCIENTOS CINCUENTA Y SEIS PESOS, CON 78 CENTAVOS".

#include "platform/types/Importe.h"

#include <QString>

// Empty text for 0 and, after a fault, for a negative amount.
QString SonPesos(Importe importe);
