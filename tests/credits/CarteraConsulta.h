#pragma once
// A small portfolio for the credit query, today 15/03/2027, late interest at 36.5 % a year
// (1,000.00 earns 1.0000 a day). See the .cpp for what each credit holds.

#include <QDate>
#include <cstdint>

inline const QDate kHoyConsulta(2027, 3, 15);

void CargarCarteraConsulta();
// The configuration row's late-interest settings, for screens that reload the options.
void FijarMoraEnConfiguracion(bool aplicar, double tasa);
