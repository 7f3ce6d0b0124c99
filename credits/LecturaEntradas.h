#pragma once
// How the credit screens read numbers out of their text boxes: the decimal separator is the point,
// no thousands separator, blanks around the number ignored. A text that passes EsNumero but does
// not fit the target type makes the readers throw.

#include "platform/types/Importe.h"

#include <QString>
#include <cstdint>

bool EsNumero(const QString& texto);
Importe LeerImporte(const QString& texto);
// Halves go to the even neighbour.
std::int32_t LeerEntero(const QString& texto);
double LeerDouble(const QString& texto);

// Not empty, a number, and above 0 once converted to an amount / to a whole number.
bool ImporteValido(const QString& texto);
bool EnteroValido(const QString& texto);
