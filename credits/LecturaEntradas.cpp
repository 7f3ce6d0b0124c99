#include "credits/LecturaEntradas.h"

#include "platform/widgets/NumberText.h"
#include "platform/widgets/VbText.h"

#include <cmath>
#include <stdexcept>

namespace {
[[noreturn]] void noEsNumero(const QString& texto)
{
    if (widgets::isNumberText(texto)) throw std::overflow_error("Desbordamiento");
    throw std::invalid_argument("No coinciden los tipos");
}

// At most four decimals and fifteen characters: the amount reader holds the text exactly and one
// division gives the nearest double, without building a text for the general conversion.
bool decimalCorto(QStringView t, double& valor)
{
    t = t.trimmed();
    const qsizetype punto = t.indexOf(u'.');
    if (t.isEmpty() || t.size() > 15 || (punto >= 0 && t.size() - punto - 1 > 4)) return false;
    const auto v = Importe::parsear(t);
    if (!v) return false;
    valor = v->aDouble();
    return true;
}
}

bool EsNumero(const QString& texto) { return widgets::isNumberText(texto); }

bool EstaVacio(const QString& texto) { return widgets::vbTrim(texto).isEmpty(); }

Importe LeerImporte(const QString& texto)
{
    if (const auto v = widgets::parseAmount(texto)) return *v;
    noEsNumero(texto);
}

std::int32_t LeerEntero(const QString& texto)
{
    if (const auto v = widgets::parseLong(texto)) return *v;
    noEsNumero(texto);
}

double LeerDouble(const QString& texto)
{
    double v;
    if (decimalCorto(texto, v)) return v;
    if (const auto r = widgets::parseNumber(texto); r && std::isfinite(*r)) return *r;
    noEsNumero(texto);
}
