/*
 * Compares the project's own split, join and formatting of dates with QDate, day by day over eight
 * centuries and then at far-off years.
 */
#include "core/reglas/FechaCorta.h"

#include <gtest/gtest.h>

TEST(FechaCorta, ComoQDateEnCadaDiaDeVariosSiglos)
{
    // Every day from 1599 to 2401 against Qt's own calendar: leap centuries, era edges, month ends.
    for (QDate d(1599, 1, 1); d <= QDate(2401, 12, 31); d = d.addDays(1)) {
        const PartesFecha p = Partes(d);
        // ASSERT stops at the first wrong day instead of reporting hundreds of thousands.
        ASSERT_EQ(QDate(p.anio, p.mes, p.dia), d);
        ASSERT_EQ(DesdePartes(p.anio, p.mes, p.dia), d);
        ASSERT_EQ(FechaCorta(d), d.toString(QStringLiteral("dd/MM/yyyy")));
    }
    // QDate has no year 0, so the second and third dates are consecutive days.
    for (QDate d : {QDate(-4713, 1, 2), QDate(-1, 12, 31), QDate(1, 1, 1), QDate(9999, 12, 31), QDate(40000, 2, 29)}) {
        const PartesFecha p = Partes(d);
        EXPECT_EQ(QDate(p.anio, p.mes, p.dia), d);
        EXPECT_EQ(DesdePartes(p.anio, p.mes, p.dia), d);
    }
    EXPECT_EQ(FechaCorta(QDate(2027, 3, 5)), QStringLiteral("05/03/2027"));
    EXPECT_EQ(FechaCorta(QDate()), QString());
}
