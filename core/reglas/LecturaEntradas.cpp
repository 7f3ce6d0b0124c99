/*
 * Turns the text of an entry box into an amount, an integer or a double, or answers whether it
 * holds a positive one. The Leer functions try the parser of their target type and end in
 * noEsNumero, which throws, so a returned value was really read. The Validar functions answer
 * False instead, so a caller can validate first and read afterwards.
 */
#include "core/reglas/LecturaEntradas.h"

#include "core/servicios/Atrapar.h"
#include "platform/types/NumberText.h"
#include "platform/types/VbText.h"

#include <cmath>
#include <stdexcept>

namespace {
[[noreturn]] void noEsNumero(const QString& texto)
{
    // Called once a parse has failed: a text that still counts as a number did not fit its type,
    // and the rest is no number at all.
    if (isNumberText(texto)) throw std::overflow_error("Desbordamiento");
    throw std::invalid_argument("No coinciden los tipos");
}

// At most four decimals and fifteen characters: the amount reader holds the text exactly and one
// division gives the nearest double, without building a text for the general conversion.
bool decimalCorto(QStringView t, double& valor)
{
    t = t.trimmed();
    const qsizetype punto = t.indexOf(u'.');
    // 1234.5678 passes here; 0.12345 has five decimals, so LeerDouble goes on to parseNumber.
    if (t.isEmpty() || t.size() > 15 || (punto >= 0 && t.size() - punto - 1 > 4)) return false;
    const auto v = Importe::parsear(t);
    if (!v) return false;
    valor = v->aDouble();
    return true;
}
}

bool EsNumero(const QString& texto) { return isNumberText(texto); }

bool EstaVacio(const QString& texto) { return vbTrim(texto).isEmpty(); }

Importe LeerImporte(const QString& texto)
{
    if (const auto v = parseAmount(texto)) return *v;
    noEsNumero(texto);
}

std::int32_t LeerEntero(const QString& texto)
{
    if (const auto v = parseLong(texto)) return *v;
    noEsNumero(texto);
}

double LeerDouble(const QString& texto)
{
    double v;
    if (decimalCorto(texto, v)) return v;
    // An infinite result falls through to the throw, like a text that did not parse.
    if (const auto r = parseNumber(texto); r && std::isfinite(*r)) return *r;
    noEsNumero(texto);
}

bool ValidarCampo(const QString& texto)
{
    return Atrapar(QStringLiteral("Error en funcion ValidarCampo"), false, [&] {
        if (vbTrim(texto).isEmpty()) return false;
        const auto v = parseNumber(texto);
        // A text without a number gives False and no box; zero is refused too.
        return v && *v > 0;
    });
}

bool ValidarMon(const QString& texto)
{
    return Atrapar(QStringLiteral("Error en funcion ValidarMon"), false, [&] {
        if (vbTrim(texto).isEmpty()) return false;
        const auto v = parseAmount(texto);
        return v && *v > Importe();
    });
}

bool ValidarNum(const QString& texto)
{
    return Atrapar(QStringLiteral("Error en funcion ValidarNum"), false, [&] {
        if (vbTrim(texto).isEmpty()) return false;
        const auto v = parseLong(texto);
        return v && *v > 0;
    });
}
