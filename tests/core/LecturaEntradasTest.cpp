/*
 * Passes the same texts through ValidarCampo, ValidarMon and ValidarNum, so each row shows where
 * the three part. All refuse empty text, zero, a minus sign, a comma and an exponent, but accept
 * blanks around a number.
 */
#include "core/reglas/LecturaEntradas.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>

TEST(Validar, OneNumberFormWithThePoint)
{
    ConServiciosGrabadora g;
    // 0.00001 is above zero but under one ten-thousandth, so only ValidarCampo takes it.
    // 2147483647 is the largest signed 32-bit value, and one more fails ValidarNum.
    // 922337203685477.5808 in ten-thousandths is 2^63, one past the signed 64-bit range.
    struct { const char* t; bool campo, mon, num; } casos[] = {
        {"", false, false, false},          {"   ", false, false, false},     {"0", false, false, false},
        {"abc", false, false, false},       {"12a", false, false, false},     {"-5", false, false, false},
        {"0,5", false, false, false},       {"1,000", false, false, false},   {"0.5", true, true, false},
        {"1.5", true, true, true},          {"2.5", true, true, true},        {" 100 ", true, true, true},
        {"0.00001", true, false, false},    {"2147483647", true, true, true}, {"2147483648", true, true, false},
        {"922337203685477.5808", true, false, false}, {"1e3", false, false, false}, {".25", true, true, false},
    };
    for (auto c : casos) {
        EXPECT_EQ(ValidarCampo(c.t), c.campo) << "ValidarCampo " << c.t;
        EXPECT_EQ(ValidarMon(c.t), c.mon) << "ValidarMon " << c.t;
        EXPECT_EQ(ValidarNum(c.t), c.num) << "ValidarNum " << c.t;
    }
    // A number that does not fit is refused without an error box: the caller shows its own message.
    EXPECT_TRUE(g.s.cajas.isEmpty());
}
