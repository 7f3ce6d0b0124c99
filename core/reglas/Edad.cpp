/*
 * Subtracts the calendar years, then takes one off while this year's birthday is still ahead: born
 * 10/05/2000, on 09/05/2018 gives 17.
 */
#include "core/reglas/Edad.h"

std::optional<int> EdadCumplida(const QDate& nacimiento, const QDate& hoy)
{
    if (!nacimiento.isValid() || !hoy.isValid()) return std::nullopt;
    int anios = hoy.year() - nacimiento.year();
    const int mesHoy = hoy.month(), diaHoy = hoy.day();
    const int mesNac = nacimiento.month(), diaNac = nacimiento.day();
    if (mesHoy < mesNac || (mesHoy == mesNac && diaHoy < diaNac)) --anios;
    return anios;
}
