/*
 * Checks the wording of amounts in Spanish as SonPesos gives it, from zero up to the largest
 * amount, and its refusal of negative ones. Each case compares the exact text and also looks at
 * the recorded errors, since an empty text can mean either zero or a failure.
 */
#include "core/reglas/SonPesos.h"

#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

namespace {
// The parse result is used without a check, so every text in these tests must be a valid amount.
Importe imp(const char* texto) { return *Importe::parsear(QString::fromLatin1(texto)); }
}

TEST(SonPesos, PalabrasDelImporte)
{
    // Whole amounts carry no currency word; PESOS appears only with cents, which take two digits,
    // as in 05. Below one peso the words are empty, so 0.50 starts with a space. The cases ending
    // in 3647 and 3648 sit on both sides of the signed 32-bit limit, and the last is the largest
    // value of a 64-bit amount with four decimals, whose .5807 reads as 58 cents.
    struct { const char* importe; const char* palabras; } casos[] = {
        {"1", "UN"},
        {"1.50", "UN PESOS, CON 50 CENTAVOS"},
        {"15", "QUINCE"},
        {"21", "VEINTIUN"},
        {"31", "TREINTA Y UN"},
        {"40", "CUARENTA"},
        {"100", "CIEN"},
        {"101", "CIENTO UN"},
        {"110", "CIENTO DIEZ"},
        {"129", "CIENTO VEINTINUEVE"},
        {"1000", "UN MIL"},
        {"1100", "UN MIL CIEN"},
        {"1999", "UN MIL NOVECIENTOS NOVENTA Y NUEVE"},
        {"21000", "VEINTIUN MIL"},
        {"100000", "CIEN MIL"},
        {"100001", "CIEN MIL UN"},
        {"1000000", "UN MILLON"},
        {"1000001", "UN MILLON UN"},
        {"1010000", "UN MILLON DIEZ MIL"},
        {"1100000", "UN MILLON CIEN MIL"},
        {"2000000", "DOS MILLONES"},
        {"21000000", "VEINTIUN MILLONES"},
        {"101000000", "CIENTO UN MILLONES"},
        {"123456.78", "CIENTO VEINTITRES MIL CUATROCIENTOS CINCUENTA Y SEIS PESOS, CON 78 CENTAVOS"},
        {"999999999.99", "NOVECIENTOS NOVENTA Y NUEVE MILLONES NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y "
                         "NUEVE PESOS, CON 99 CENTAVOS"},
        {"1454454.77", "UN MILLON CUATROCIENTOS CINCUENTA Y CUATRO MIL CUATROCIENTOS CINCUENTA Y CUATRO PESOS, CON 77 "
                       "CENTAVOS"},
        {"2.05", "DOS PESOS, CON 05 CENTAVOS"},
        {"0.50", " PESOS, CON 50 CENTAVOS"},
        {"0", ""},
        {"7.00", "SIETE"},
        // Thousands of millions, worded in the same style instead of a bare "MILLONES".
        {"1000000000", "UN MIL MILLONES"},
        {"1500000000", "UN MIL QUINIENTOS MILLONES"},
        {"2500000000", "DOS MIL QUINIENTOS MILLONES"},
        {"1001000000", "UN MIL UN MILLONES"},
        {"1000005000", "UN MIL MILLONES CINCO MIL"},
        {"2147483647", "DOS MIL CIENTO CUARENTA Y SIETE MILLONES CUATROCIENTOS OCHENTA Y TRES MIL SEISCIENTOS "
                       "CUARENTA Y SIETE"},
        {"2147483648.10", "DOS MIL CIENTO CUARENTA Y SIETE MILLONES CUATROCIENTOS OCHENTA Y TRES MIL SEISCIENTOS "
                          "CUARENTA Y OCHO PESOS, CON 10 CENTAVOS"},
        {"1000000000000", "UN BILLON"},
        {"1000001000000", "UN BILLON UN MILLON"},
        {"922337203685477.5807", "NOVECIENTOS VEINTIDOS BILLONES TRESCIENTOS TREINTA Y SIETE MIL DOSCIENTOS TRES "
                                 "MILLONES SEISCIENTOS OCHENTA Y CINCO MIL CUATROCIENTOS SETENTA Y SIETE PESOS, CON 58 "
                                 "CENTAVOS"},
    };
    for (const auto& c : casos) {
        // A new recorder for each case keeps an error from showing up in the following ones.
        ConServiciosGrabadora g;
        EXPECT_EQ(SonPesos(imp(c.importe)), QString::fromLatin1(c.palabras)) << c.importe;
        EXPECT_TRUE(g.s.errores().isEmpty()) << c.importe;
    }
}

TEST(SonPesos, ImporteNegativoEsFallo)
{
    ConServiciosGrabadora g;
    // Zero gives the same empty text, so the recorded error is what tells the two apart.
    EXPECT_EQ(SonPesos(imp("-1")), QString());
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores().first().startsWith(QStringLiteral("ORIGEN: Error en funcion SonPesos.")));
}
