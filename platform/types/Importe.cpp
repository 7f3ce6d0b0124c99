#include "platform/types/Importe.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace {
[[noreturn]] void desborde() { throw ErrorImporte("Desbordamiento en un importe"); }
}

Importe Importe::desdePesos(std::int64_t pesos)
{
    std::int64_t r;
    if (__builtin_mul_overflow(pesos, std::int64_t{10000}, &r)) desborde();
    return Importe(r);
}

Importe Importe::desdeDouble(double valor)
{
    const double escalado = valor * 10000.0;
    if (!std::isfinite(escalado)) desborde();
    const double entero = std::nearbyint(escalado);  // default rounding mode: ties to even
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (entero >= 9223372036854775808.0 || entero < -9223372036854775808.0) desborde();
    return Importe(static_cast<std::int64_t>(entero));
}

namespace {
// One reader for the screen's texts and for the list cells kept as Latin-1.
template <class Vista>
std::optional<std::int64_t> leerDiezmilesimos(Vista texto)
{
    const Vista t = texto.trimmed();
    qsizetype i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i].unicode() == '-' || t[i].unicode() == '+')) {
        negativo = t[i].unicode() == '-';
        ++i;
    }
    // Accumulate the magnitude as a negative number so the full range fits.
    std::int64_t acc = 0;
    int digitosEnteros = 0, decimales = 0;
    bool punto = false;
    int primerSobrante = -1;  // first digit past the fourth decimal
    bool restoNoCero = false;  // any non-zero digit after that one
    for (; i < t.size(); ++i) {
        const auto c = t[i].unicode();
        if (c == '.') {
            if (punto) return std::nullopt;
            punto = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        const int d = int(c - '0');
        if (punto) {
            if (decimales == 4) {
                if (primerSobrante < 0) primerSobrante = d;
                else if (d != 0) restoNoCero = true;
                continue;
            }
            ++decimales;
        } else {
            ++digitosEnteros;
        }
        if (__builtin_mul_overflow(acc, std::int64_t{10}, &acc)) return std::nullopt;
        if (__builtin_sub_overflow(acc, std::int64_t{d}, &acc)) return std::nullopt;
    }
    if (digitosEnteros + decimales == 0) return std::nullopt;
    for (; decimales < 4; ++decimales)
        if (__builtin_mul_overflow(acc, std::int64_t{10}, &acc)) return std::nullopt;
    if (primerSobrante >= 0) {
        const bool impar = (acc % 2) != 0;
        const bool subir = primerSobrante > 5 || (primerSobrante == 5 && (restoNoCero || impar));
        if (subir && __builtin_sub_overflow(acc, std::int64_t{1}, &acc)) return std::nullopt;
    }
    if (!negativo) {
        if (acc == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
        acc = -acc;
    }
    return acc;
}
}

std::optional<Importe> Importe::parsear(QStringView texto)
{
    if (const auto v = leerDiezmilesimos(texto)) return Importe(*v);
    return std::nullopt;
}

std::optional<Importe> Importe::parsear(QLatin1String texto)
{
    if (const auto v = leerDiezmilesimos(texto)) return Importe(*v);
    return std::nullopt;
}

double Importe::aDouble() const
{
    // Below 2^53 the count converts exactly and one division rounds once.
    constexpr std::int64_t exacto = std::int64_t{1} << 53;
    if (v_ < exacto && v_ > -exacto) return static_cast<double>(v_) / 10000.0;
    // Beyond it, a 64-bit significand holds the count exactly, and a quotient by 10,000 never lies
    // within half a 64-bit step of a halfway point between doubles, so rounding twice is still exact.
    static_assert(std::numeric_limits<long double>::digits >= 64);
    return static_cast<double>(static_cast<long double>(v_) / 10000.0L);
}

namespace {
// "00" to "99": the digits are written two at a time, lists format several amounts per row.
constexpr char paresDigitos[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

template <class Entero>
char* escribirEntero(char* p, Entero v)
{
    while (v >= 100) {
        const unsigned par = unsigned(v % 100) * 2;
        v /= 100;
        *--p = paresDigitos[par + 1];
        *--p = paresDigitos[par];
    }
    if (v >= 10) {
        *--p = paresDigitos[unsigned(v) * 2 + 1];
        *--p = paresDigitos[unsigned(v) * 2];
    } else {
        *--p = char('0' + unsigned(v));
    }
    return p;
}
}

char* Importe::escribirTextoHasta(char* fin) const
{
    // Work on the magnitude as unsigned so the most negative value is safe.
    const bool negativo = v_ < 0;
    const std::uint64_t m = negativo ? std::uint64_t(0) - std::uint64_t(v_) : std::uint64_t(v_);
    std::uint64_t centavos = m / 100;
    if (m % 100 >= 50) ++centavos;
    const std::uint64_t pesos = centavos / 100;
    const unsigned par = unsigned(centavos - pesos * 100) * 2;
    char* p = fin;
    *--p = paresDigitos[par + 1];
    *--p = paresDigitos[par];
    *--p = '.';
    p = pesos <= 0xffffffffu ? escribirEntero(p, std::uint32_t(pesos)) : escribirEntero(p, pesos);
    if (negativo && centavos != 0) *--p = '-';
    return p;
}

QString Importe::texto() const
{
    char buf[TextoMaximo];
    const char* inicio = escribirTextoHasta(buf + TextoMaximo);
    return QString::fromLatin1(inicio, buf + TextoMaximo - inicio);
}

Importe Importe::operator+(Importe o) const
{
    std::int64_t r;
    if (__builtin_add_overflow(v_, o.v_, &r)) desborde();
    return Importe(r);
}

Importe Importe::operator-(Importe o) const
{
    std::int64_t r;
    if (__builtin_sub_overflow(v_, o.v_, &r)) desborde();
    return Importe(r);
}

Importe Importe::operator-() const { return Importe() - *this; }

Importe Importe::operator*(std::int64_t n) const
{
    std::int64_t r;
    if (__builtin_mul_overflow(v_, n, &r)) desborde();
    return Importe(r);
}
