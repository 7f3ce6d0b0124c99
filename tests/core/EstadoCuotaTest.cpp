/*
 * Runs statusWord over a table of installments, twice per row with the same fixed day: first
 * without and then with the flag that turns "Pendiente" into "Vence hoy" for one due that day. The
 * rows pin the precedence: collected beats overdue, refinanced beats overdue, and Comodin beats
 * all three.
 */
#include "core/reglas/EstadoCuota.h"

#include <gtest/gtest.h>

TEST(statusWord, GanaLaUltimaPruebaQueSeCumple)
{
    const QDate hoy(2027, 3, 15);
    const QDate ayer = hoy.addDays(-1), manana = hoy.addDays(1);
    // In cuota the values are the due, collection and refinancing dates, then the Comodin flag and
    // the flag that appends the mark. With no date and no flag the word is empty, yet the mark is
    // still added.
    struct Caso {
        EstadoCuota cuota;
        const char* sinVenceHoy;
        const char* conVenceHoy;
    } casos[] = {
        {{manana, {}, {}, false, false}, "Pendiente", "Pendiente"},
        {{hoy, {}, {}, false, false}, "Pendiente", "Vence hoy"},
        {{ayer, {}, {}, false, false}, "Vencida", "Vencida"},
        {{ayer, ayer, {}, false, false}, "Cobrada", "Cobrada"},
        {{ayer, ayer, {}, false, true}, "Cobrada(*)", "Cobrada(*)"},
        {{manana, {}, {}, false, true}, "Pendiente(*)", "Pendiente(*)"},
        // A refinanced installment past due is no longer "Vencida".
        {{ayer, {}, ayer, false, false}, "Refinanciada", "Refinanciada"},
        {{manana, {}, ayer, false, false}, "Refinanciada", "Refinanciada"},
        {{ayer, ayer, ayer, true, false}, "Comodin", "Comodin"},
        {{{}, {}, {}, true, false}, "Comodin", "Comodin"},
        {{{}, {}, {}, false, false}, "", ""},
        {{{}, {}, {}, false, true}, "(*)", "(*)"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(statusWord(c.cuota, hoy, false, QStringLiteral("(*)")), QString::fromUtf8(c.sinVenceHoy)) << c.sinVenceHoy;
        EXPECT_EQ(statusWord(c.cuota, hoy, true, QStringLiteral("(*)")), QString::fromUtf8(c.conVenceHoy)) << c.conVenceHoy;
    }
    // The screens mark partial payments their own way.
    EXPECT_EQ(statusWord({ayer, ayer, {}, false, true}, hoy, true, QStringLiteral(" *")), QStringLiteral("Cobrada *"));
}
