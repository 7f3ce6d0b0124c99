/*
 * Pins the arithmetic of Importe, an amount held as a 64-bit count of ten-thousandths: 12.5 is
 * 125000. Two rounding rules live side by side: coming in from a double or a text, a tie goes to
 * the even neighbour, while going out to two decimals it goes away from zero. Results beyond the
 * range throw, or give no value when parsing.
 */
#include "platform/types/Importe.h"

#include <gtest/gtest.h>

TEST(Importe, DesdeDoubleRedondeaEmpatesAlPar)
{
    // These are exact binary fractions, so the ties are real: 0.03125 is 312.5 ten-thousandths and
    // goes down to 312, 0.09375 is 937.5 and goes up to 938.
    struct { double d; std::int64_t esperado; } casos[] = {
        {0.03125, 312}, {0.09375, 938}, {1.03125, 10312}, {-0.09375, -938}, {-0.03125, -312}, {2.5, 25000},
    };
    for (auto c : casos) EXPECT_EQ(Importe::desdeDouble(c.d).diezmilesimos(), c.esperado) << c.d;
}

TEST(Importe, TextoDosDecimalesMitadLejosDeCero)
{
    // 10050 is 1.005 and becomes 1.01. -49 rounds to zero and must lose its minus sign.
    struct { std::int64_t v; const char* texto; } casos[] = {
        {10050, "1.01"}, {10049, "1.00"}, {-10050, "-1.01"}, {0, "0.00"}, {-49, "0.00"},
        {123456789, "12345.68"}, {INT64_MIN, "-922337203685477.58"}, {INT64_MAX, "922337203685477.58"},
        {995, "0.10"}, {994999, "99.50"}, {999950, "100.00"}, {42949672950000, "4294967295.00"},
        {42949672960000, "4294967296.00"},
    };
    for (auto c : casos) EXPECT_EQ(Importe::desdeDiezmilesimos(c.v).texto(), QString::fromLatin1(c.texto));
}

TEST(Importe, ParsearTextoDePantalla)
{
    // Digits past the fourth are rounded: 0.00015 is 1.5 units and gives 2, 0.00005 is 0.5 and
    // gives 0, but 0.000051 is past the tie and gives 1.
    struct { const char* t; std::optional<std::int64_t> v; } casos[] = {
        {"1000.00", 10000000}, {" 12.5 ", 125000}, {"-3", -30000}, {".5", 5000}, {"0.00005", 0},
        {"0.00015", 2}, {"0.000051", 1}, {"", std::nullopt}, {"1,5", std::nullopt}, {"abc", std::nullopt},
        {"1.2.3", std::nullopt}, {"922337203685477.5807", INT64_MAX}, {"922337203685477.5808", std::nullopt},
        {"-922337203685477.5808", INT64_MIN},
    };
    for (auto c : casos) {
        auto r = Importe::parsear(QString::fromLatin1(c.t));
        ASSERT_EQ(r.has_value(), c.v.has_value()) << c.t;
        if (r) { EXPECT_EQ(r->diezmilesimos(), *c.v) << c.t; }
    }
}

TEST(Importe, DesbordeEsFalloNoVueltaDeContador)
{
    const Importe max = Importe::desdeDiezmilesimos(INT64_MAX);
    EXPECT_THROW(max + Importe::desdeDiezmilesimos(1), ErrorImporte);
    EXPECT_THROW(max * 2, ErrorImporte);
    // The lowest value has no positive counterpart in 64 bits.
    EXPECT_THROW(-Importe::desdeDiezmilesimos(INT64_MIN), ErrorImporte);
    EXPECT_THROW(Importe::desdeDouble(1e300), ErrorImporte);
    // Pesos are multiplied by 10000, so this is about ten times the maximum.
    EXPECT_THROW(Importe::desdePesos(INT64_MAX / 1000), ErrorImporte);
}

TEST(Importe, ADoubleEsElDoubleMasCercano)
{
    // Expected values are the correctly rounded quotients, beyond 2^53 ten-thousandths too.
    struct { std::int64_t v; double d; } casos[] = {
        {312, 0.0312}, {-938, -0.0938}, {12345600, 1234.56},
        {9007199254740992, 900719925474.0992}, {9007199254740993, 900719925474.0992},
        {63050394783186954, 6305039478318.695}, {4611686018427400249, 461168601842740.0},
        {INT64_MAX, 922337203685477.6}, {INT64_MIN, -922337203685477.6},
        {-1152921504606856975, -115292150460685.7},
    };
    // Compared exactly, not within a tolerance, so an error in the last bit fails.
    for (auto c : casos) EXPECT_EQ(Importe::desdeDiezmilesimos(c.v).aDouble(), c.d) << c.v;
}

TEST(Importe, ADosDecimalesEsLoQueSeLeeDelTexto)
{
    const std::int64_t valores[] = {0, 49, 50, 10049, 10050, -49, -50, -10050, 1773157, 383842, 999950,
                                    INT64_MAX - 100, INT64_MIN + 100, INT64_MAX, INT64_MIN};
    for (std::int64_t v : valores) {
        const Importe a = Importe::desdeDiezmilesimos(v);
        // For example -50 reads "-0.01" and gives -100, while -49 reads "0.00" and gives 0.
        EXPECT_EQ(a.aDosDecimales(), *Importe::parsear(a.texto())) << v;
    }
}
