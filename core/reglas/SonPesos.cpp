#include "core/reglas/SonPesos.h"

#include "core/servicios/Atrapar.h"

#include <cstring>
#include <stdexcept>

namespace {
const char* const unidades[30] = {
    "", "UN", "DOS", "TRES", "CUATRO", "CINCO", "SEIS", "SIETE", "OCHO", "NUEVE",
    "DIEZ", "ONCE", "DOCE", "TRECE", "CATORCE", "QUINCE", "DIECISEIS", "DIECISIETE", "DIECIOCHO", "DIECINUEVE",
    "VEINTE", "VEINTIUN", "VEINTIDOS", "VEINTITRES", "VEINTICUATRO", "VEINTICINCO", "VEINTISEIS", "VEINTISIETE",
    "VEINTIOCHO", "VEINTINUEVE"};
const char* const decenas[10] = {"", "", "", "TREINTA", "CUARENTA", "CINCUENTA", "SESENTA", "SETENTA",
                                 "OCHENTA", "NOVENTA"};
const char* const centenas[10] = {"", "CIENTO", "DOSCIENTOS", "TRESCIENTOS", "CUATROCIENTOS", "QUINIENTOS",
                                  "SEISCIENTOS", "SETECIENTOS", "OCHOCIENTOS", "NOVECIENTOS"};

// The words built so far; the longest amount the type holds takes about 230 characters.
class Texto {
public:
    void operator+=(const char* p)
    {
        const std::size_t n = std::strlen(p);
        if (largo_ + n > sizeof buf_) throw std::length_error("Texto demasiado largo");
        std::memcpy(buf_ + largo_, p, n);
        largo_ += n;
    }
    void operator+=(char c)
    {
        if (largo_ == sizeof buf_) throw std::length_error("Texto demasiado largo");
        buf_[largo_++] = c;
    }
    const char* datos() const { return buf_; }
    std::size_t largo() const { return largo_; }

private:
    char buf_[320];
    std::size_t largo_ = 0;
};

void palabra(Texto& s, const char* p)
{
    s += ' ';
    s += p;
}

// The words of one group of three digits, each word preceded by a blank: "UN" for 1, "CIEN" only
// for exactly one hundred, "VEINTIUN" and not "VEINTIUNO".
void grupo(Texto& s, int valor)
{
    const int h = valor / 100, t = valor / 10 % 10, u = valor % 10;
    if (h != 0) palabra(s, h == 1 && t == 0 && u == 0 ? "CIEN" : centenas[h]);
    if (t == 1 || t == 2) {
        palabra(s, unidades[10 * t + u]);
    } else {
        if (t != 0) {
            palabra(s, decenas[t]);
            if (u != 0) s += " Y";
        }
        if (u != 0) palabra(s, unidades[u]);
    }
}
}

QString SonPesos(Importe importe)
{
    return Atrapar(QStringLiteral("Error en funcion SonPesos"), QString(), [&]() -> QString {
        const std::int64_t v = importe.diezmilesimos();
        if (v < 0) throw std::out_of_range("Importe negativo");
        const std::int64_t pesos = v / 10000;
        const std::int64_t resto = v % 10000;  // the cents times 100

        // Groups of three digits from the right: units, thousands, millions, thousand millions and,
        // as far as the amount type reaches, billions. Millions and thousand millions share one
        // word, as in "DOS MIL QUINIENTOS MILLONES".
        const int g1 = int(pesos % 1000), g2 = int(pesos / 1000 % 1000), g3 = int(pesos / 1000000 % 1000),
                  g4 = int(pesos / 1000000000 % 1000), g5 = int(pesos / 1000000000000);  // at most 922
        Texto s;
        if (g5 != 0) {
            grupo(s, g5);
            s += g5 == 1 ? " BILLON" : " BILLONES";
        }
        if (g4 != 0 || g3 != 0) {
            if (g4 != 0) {
                grupo(s, g4);
                s += " MIL";
            }
            grupo(s, g3);
            s += g4 == 0 && g3 == 1 ? " MILLON" : " MILLONES";
        }
        if (g2 != 0) {
            grupo(s, g2);
            s += " MIL";
        }
        grupo(s, g1);

        // Leading and trailing blanks go; the clause keeps its own leading blank, so 0.50 reads
        // " PESOS, CON 50 CENTAVOS".
        std::size_t inicio = 0;
        while (inicio < s.largo() && s.datos()[inicio] == ' ') ++inicio;
        if (resto >= 100) {
            // Cents beyond two decimals are written rounded, a half away from zero.
            const int centavos = int((resto + 50) / 100);
            s += " PESOS, CON ";
            if (centavos >= 100) s += '1';
            s += char('0' + centavos / 10 % 10);
            s += char('0' + centavos % 10);
            s += " CENTAVOS";
        }
        return QString::fromLatin1(s.datos() + inicio, qsizetype(s.largo() - inicio));
    });
}
