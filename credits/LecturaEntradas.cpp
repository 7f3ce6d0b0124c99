#include "credits/LecturaEntradas.h"

#include <QLocale>
#include <cmath>
#include <stdexcept>

namespace {
const QLocale& lectora()
{
    static const QLocale l = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    return l;
}

// Digits with at most four decimals: the amount reader gives the same double, without the locale.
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

bool leer(const QString& texto, double& valor)
{
    if (decimalCorto(texto, valor)) return true;
    bool ok = false;
    valor = lectora().toDouble(texto.trimmed(), &ok);
    return ok && std::isfinite(valor);
}
}

bool EsNumero(const QString& texto)
{
    double v;
    return leer(texto, v);
}

double LeerDouble(const QString& texto)
{
    double v;
    if (!leer(texto, v)) throw std::invalid_argument("No coinciden los tipos");
    return v;
}

Importe LeerImporte(const QString& texto)
{
    if (const auto r = Importe::parsear(texto)) return *r;
    // A number the exact reader does not take (an exponent, or beyond the type) is refused too.
    if (EsNumero(texto)) throw ErrorImporte("Desbordamiento en un importe");
    throw std::invalid_argument("No coinciden los tipos");
}

std::int32_t LeerEntero(const QString& texto)
{
    const double r = std::nearbyint(LeerDouble(texto));
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw std::overflow_error("Desbordamiento");
    return static_cast<std::int32_t>(r);
}

bool ImporteValido(const QString& texto)
{
    if (texto.trimmed().isEmpty() || !EsNumero(texto)) return false;
    return LeerImporte(texto) > Importe();
}

bool EnteroValido(const QString& texto)
{
    if (texto.trimmed().isEmpty() || !EsNumero(texto)) return false;
    return LeerEntero(texto) > 0;
}
