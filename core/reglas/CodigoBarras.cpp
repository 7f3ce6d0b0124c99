#include "core/reglas/CodigoBarras.h"

#include "core/reglas/FechaCorta.h"
#include "core/servicios/Atrapar.h"

#include <stdexcept>

namespace {
// Writes v right-aligned in exactly `ancho` digits; a value that does not fit is refused, since a
// wider field would shift every later digit and leave the check digit covering the wrong ones.
void campo(char*& p, std::int64_t v, int ancho)
{
    static constexpr std::int64_t limites[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
                                               1000000000, 10000000000, 100000000000, 1000000000000,
                                               10000000000000, 100000000000000, 1000000000000000};
    if (v < 0) throw std::out_of_range("Valor negativo en el codigo de barras");
    if (v >= limites[ancho]) throw std::out_of_range("Valor demasiado grande para el codigo de barras");
    char* d = p + ancho;
    if (v <= 0xffffffff) {  // every field the system passes
        for (auto u = std::uint32_t(v); u != 0; u /= 10) *--d = char('0' + u % 10);
    } else {
        for (; v != 0; v /= 10) *--d = char('0' + v % 10);
    }
    while (d != p) *--d = '0';
    p += ancho;
}

void importeYFecha(char*& p, Importe importe, const QDate& fecha)
{
    if (!fecha.isValid()) throw std::invalid_argument("Fecha no valida");
    const std::int64_t v = importe.diezmilesimos();
    if (v < 0) throw std::out_of_range("Valor negativo en el codigo de barras");
    const std::int64_t pesos = v / 10000;
    // The fraction rounded to two decimals, on the exact ten-thousandths; a fraction that rounds to a
    // whole peso has no two-digit field and is refused below.
    const std::int64_t resto = v % 10000;
    std::int64_t centavos = resto / 100;
    const std::int64_t sobra = resto % 100;
    if (sobra > 50 || (sobra == 50 && centavos % 2 != 0)) ++centavos;
    campo(p, pesos, 6);
    campo(p, centavos, 2);
    const PartesFecha partes = Partes(fecha);
    campo(p, partes.anio % 100, 2);
    campo(p, fecha.toJulianDay() - DesdePartes(partes.anio, 1, 1).toJulianDay() + 1, 3);
}
}

QString GenerarCodigoBarras(std::int16_t prefijo, Importe importe1, QDate fecha1, std::int32_t numeroFactura,
                            std::int16_t digito, Importe importe2, QDate fecha2)
{
    return Atrapar(QStringLiteral("Error en funcion GenerarCodigoBarras"), QString(), [&]() -> QString {
        char codigo[46];
        char* p = codigo;
        campo(p, prefijo, 3);
        importeYFecha(p, importe1, fecha1);
        campo(p, numeroFactura, 15);
        campo(p, digito, 1);
        importeYFecha(p, importe2, fecha2);

        // Weights 1, then 3, 5, 7, 9 over and over.
        static constexpr int pesosVerificador[4] = {3, 5, 7, 9};
        int suma = codigo[0] - '0';
        for (int i = 1; i < 45; ++i) suma += pesosVerificador[(i - 1) % 4] * (codigo[i] - '0');
        codigo[45] = char('0' + (suma / 2) % 10);
        return QString::fromLatin1(codigo, 46);
    });
}
