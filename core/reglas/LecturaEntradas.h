#pragma once
// How the screens' logic checks and reads the numbers of their text boxes, in the one grammar of
// platform/types/NumberText.h (point as decimal separator, no thousands separator). A text that
// is a number but does not fit the target type makes the readers throw.

#include "platform/types/Importe.h"

#include <QString>
#include <cstdint>

bool EsNumero(const QString& texto);
bool EstaVacio(const QString& texto);  // nothing but blanks
Importe LeerImporte(const QString& texto);
// Halves go to the even neighbour.
std::int32_t LeerEntero(const QString& texto);
// The nearest double to the decimal text.
double LeerDouble(const QString& texto);

// A positive number in the one point-decimal form: ValidarCampo as a real number, ValidarMon as an
// amount, ValidarNum as a 32-bit integer (halves to even). A number that does not fit answers False.
bool ValidarCampo(const QString& texto);
bool ValidarMon(const QString& texto);
bool ValidarNum(const QString& texto);
