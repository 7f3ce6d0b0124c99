#pragma once
// The one grammar for numbers typed or kept in cells: optional blanks, optional sign, digits with an
// optional point and decimals (at least one digit). The same as the amount parser, Importe::parsear.
// No thousands separator, no comma, no exponent. The controls, the list cells and core's readers
// (core/reglas/LecturaEntradas.h) all read through it.

#include "platform/types/Importe.h"

#include <QStringView>
#include <cstdint>
#include <optional>

bool isNumberText(QStringView text);
// The nearest double to the decimal text.
std::optional<double> parseNumber(QStringView text);
// A 32-bit integer, fractions rounded half to even; out of range gives nullopt.
std::optional<std::int32_t> parseLong(QStringView text);
inline std::optional<Importe> parseAmount(QStringView text) { return Importe::parsear(text); }
