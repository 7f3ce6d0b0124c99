#pragma once
// An amount written as the tests read it: Pesos("1000.50").

#include "platform/types/Importe.h"

#include <QString>

inline Importe Pesos(const char* texto) { return *Importe::parsear(QString::fromLatin1(texto)); }
