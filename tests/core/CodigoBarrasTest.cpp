/*
 * Checks the 46-digit bar code of a payment coupon: the layout of its fields, the final check
 * digit and the refusal of values that do not fit. On a refusal GenerarCodigoBarras returns an
 * empty text and reports one fault, rather than giving a code of another length.
 */
#include "core/reglas/CodigoBarras.h"

#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

namespace {
Importe imp(const char* texto) { return *Importe::parsear(QString::fromLatin1(texto)); }
}

TEST(GenerarCodigoBarras, CamposYDigitoVerificador)
{
    // Widths are prefix 3, amount in cents 8, date 5, invoice 15, digit 1, second amount 8, second
    // date 5 and check digit 1. A date is two digits of the year and three for the day of the
    // year: 10/03/2015 is 31 + 28 + 10 = 69, so 15069. The check digit is the last digit of half
    // the weighted sum, fraction dropped: 569 gives 284, so 4.
    struct {
        int prefijo;
        const char* importe1;
        QDate fecha1;
        int factura, digito;
        const char* importe2;
        QDate fecha2;
        const char* codigo;
    } casos[] = {
        // The worked example: weighted sum 569, 284 modulo 10.
        {0, "1234.56", {2015, 3, 10}, 123, 1, "1234.56", {2015, 3, 10}, "0000012345615069000000000000123100123456150694"},
        // Whole pesos, day 366 of a leap year; below one peso, 1 January, a year 05; coupon 1.
        {0, "500", {2016, 12, 31}, 1, 1, "0.75", {2005, 1, 1}, "0000005000016366000000000000001100000075050016"},
        // Every field at its widest.
        {999, "999999.99", {2027, 2, 28}, 2147483647, 9, "0.01", {2000, 12, 31},
         "9999999999927059000002147483647900000001003667"},
        {0, "0", {2015, 1, 1}, 0, 0, "0", {2015, 1, 1}, "0000000000015001000000000000000000000000150016"},
        {0, "0.05", {2015, 1, 1}, 0, 0, "0", {2015, 1, 1}, "0000000000515001000000000000000000000000150018"},
    };
    for (const auto& c : casos) {
        ConServiciosGrabadora g;
        const QString codigo = GenerarCodigoBarras(std::int16_t(c.prefijo), imp(c.importe1), c.fecha1, c.factura,
                                                   std::int16_t(c.digito), imp(c.importe2), c.fecha2);
        EXPECT_EQ(codigo, QString::fromLatin1(c.codigo));
        EXPECT_TRUE(g.s.errores().isEmpty());
    }
}

TEST(GenerarCodigoBarras, UnCampoQueNoCabeEsUnFalloNuncaUnCodigoMasLargo)
{
    const QDate d(2015, 3, 10);
    // The largest amount that fits is 999999.99, 8 digits in cents; 999999.9999 rounds to
    // 1000000.00 and needs nine. A minus sign has no place in the code, so negative fields are
    // refused too.
    struct { const char* caso; int prefijo; Importe importe1; int factura, digito; Importe importe2; QDate fecha2; } casos[] = {
        {"un millon de pesos", 0, imp("1000000"), 1, 1, imp("1"), d},
        {"un millon en el segundo", 0, imp("1"), 1, 1, imp("1000000.00"), d},
        {"prefijo", 1000, imp("1"), 1, 1, imp("1"), d},
        {"digito", 0, imp("1"), 1, 10, imp("1"), d},
        {"importe negativo", 0, imp("-0.01"), 1, 1, imp("1"), d},
        {"factura negativa", 0, imp("1"), -1, 1, imp("1"), d},
        {"prefijo negativo", -1, imp("1"), 1, 1, imp("1"), d},
        {"digito negativo", 0, imp("1"), 1, -1, imp("1"), d},
        {"centavos que redondean a un peso", 0, imp("999999.9999"), 1, 1, imp("1"), d},
        {"sin fecha", 0, imp("1"), 1, 1, imp("1"), QDate()},
    };
    for (const auto& c : casos) {
        ConServiciosGrabadora g;
        EXPECT_EQ(GenerarCodigoBarras(std::int16_t(c.prefijo), c.importe1, d, c.factura, std::int16_t(c.digito),
                                      c.importe2, c.fecha2),
                  QString())
            << c.caso;
        ASSERT_EQ(g.s.errores().size(), 1) << c.caso;
        EXPECT_TRUE(g.s.errores().first().startsWith(QStringLiteral("ORIGEN: Error en funcion GenerarCodigoBarras.")));
    }
}
