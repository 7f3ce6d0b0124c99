/*
 * Checks the calendar rules behind due dates: building a date for a fixed day of the month, moving
 * it off weekends and holidays, finding the next fortnightly date, month ends and the Spanish
 * texts. The routines take dates and return new ones, but the holiday source is shared state that
 * one test installs and removes. A missing date is reported under the routine's own name and
 * answered with an empty, invalid or false result.
 */
#include "core/reglas/Calendario.h"

#include "tests/support/ServiciosGrabadora.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
QDate f(int d, int m, int a) { return QDate(a, m, d); }
// Comparing dates as text makes a failure print readable dates; an invalid date becomes an empty
// string.
std::string t(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")).toStdString(); }
}

TEST(ArmarFecha, MismoDiaUnoODosMesesDespuesBajandoAlUltimoDia)
{
    // dia is the wanted day and base supplies just the month and year. One or two months are
    // added, then the day drops to the month's end if needed: day 31 from 10/12/2015 plus 2 is
    // 29/02/2016. Because the base's own day is not used, a date shortened to 28/02 returns to
    // 31/03 the next month.
    struct { int dia; QDate base; std::int16_t meses; QDate esperado; } casos[] = {
        {31, f(15, 1, 2015), 1, f(28, 2, 2015)},
        {31, f(10, 12, 2015), 1, f(31, 1, 2016)},
        {31, f(10, 12, 2015), 2, f(29, 2, 2016)},
        {30, f(30, 11, 2015), 2, f(30, 1, 2016)},
        {31, f(28, 2, 2015), 1, f(31, 3, 2015)},   // back to the 31st where the month has one
        {31, f(31, 3, 2015), 1, f(30, 4, 2015)},
        {29, f(29, 1, 2100), 1, f(28, 2, 2100)},   // 2100 is not a leap year
        {29, f(29, 1, 2000), 1, f(29, 2, 2000)},
        {15, f(10, 3, 2015), 0, f(15, 3, 2015)},   // any other count keeps the month
        {15, f(10, 3, 2015), 3, f(15, 3, 2015)},
        {31, f(10, 2, 2015), -1, f(28, 2, 2015)},
    };
    ConServiciosGrabadora g;
    for (const auto& c : casos)
        EXPECT_EQ(t(ArmarFecha(c.dia, c.base, c.meses)), t(c.esperado)) << c.dia << " " << t(c.base) << " " << c.meses;
    EXPECT_TRUE(g.s.errores().isEmpty());
}

TEST(ObtenerFechaVencimiento, FinDeSemanaAlHabilMasCercanoDelMes)
{
    // otros is the result for the types tried other than 1: the nearest working day that stays in
    // the month. Sunday 31/05/2015 has Monday one day ahead, but that is June, so it goes back two
    // days to Friday 29. diario is the result for type 1, which goes forward even into the next
    // month or year.
    struct { QDate nominal; QDate otros; QDate diario; } casos[] = {
        {f(14, 3, 2015), f(13, 3, 2015), f(16, 3, 2015)},  // Saturday: one day back against two forward
        {f(15, 3, 2015), f(16, 3, 2015), f(16, 3, 2015)},  // Sunday
        {f(28, 2, 2015), f(27, 2, 2015), f(2, 3, 2015)},   // forward leaves the month
        {f(31, 5, 2015), f(29, 5, 2015), f(1, 6, 2015)},
        {f(30, 5, 2015), f(29, 5, 2015), f(1, 6, 2015)},
        {f(1, 8, 2015), f(3, 8, 2015), f(3, 8, 2015)},     // backward leaves the month
        {f(1, 1, 2022), f(3, 1, 2022), f(3, 1, 2022)},     // Saturday 1 January: back would be 2021
        {f(31, 12, 2016), f(30, 12, 2016), f(2, 1, 2017)},
        {f(29, 2, 2020), f(28, 2, 2020), f(2, 3, 2020)},   // leap Saturday
        {f(11, 3, 2015), f(11, 3, 2015), f(11, 3, 2015)},  // a working day stays
        {f(13, 3, 2015), f(13, 3, 2015), f(13, 3, 2015)},
    };
    ConServiciosGrabadora g;
    for (const auto& c : casos) {
        for (int tipo : {30, 60, 15, 7, 0}) EXPECT_EQ(t(ObtenerFechaVencimiento(c.nominal, tipo)), t(c.otros)) << t(c.nominal) << " " << tipo;
        EXPECT_EQ(t(ObtenerFechaVencimiento(c.nominal, 1)), t(c.diario)) << t(c.nominal);
    }
    EXPECT_TRUE(g.s.errores().isEmpty());
}

TEST(ObtenerFechaVencimiento, ConFeriadosLaDistanciaIgualVaHaciaAdelante)
{
    // The source outlives the test unless it is removed. Left in place, it would make Monday
    // 16/03/2015 a holiday for the test above, which expects a working day.
    InstalarFuenteFeriados([](const QDate& d) { return d == QDate(2015, 3, 16) || d == QDate(2015, 3, 25); });
    // Sunday 15 before a Monday holiday: Friday 13 and Tuesday 17 are two days away.
    EXPECT_EQ(ObtenerFechaVencimiento(f(15, 3, 2015), 30), f(17, 3, 2015));
    // Saturday 14: Friday 13 is nearer than Tuesday 17.
    EXPECT_EQ(ObtenerFechaVencimiento(f(14, 3, 2015), 30), f(13, 3, 2015));
    // A weekday holiday: one day either way, forward.
    EXPECT_EQ(ObtenerFechaVencimiento(f(25, 3, 2015), 7), f(26, 3, 2015));
    EXPECT_TRUE(EsFeriado(f(16, 3, 2015)));
    InstalarFuenteFeriados(nullptr);
    EXPECT_FALSE(EsFeriado(f(16, 3, 2015)));
    EXPECT_EQ(ObtenerFechaVencimiento(f(15, 3, 2015), 30), f(16, 3, 2015));
}

TEST(EsSabadoEsDomingo, UnaSemana)
{
    ConServiciosGrabadora g;
    for (int d = 9; d <= 15; ++d) {  // Monday 9 to Sunday 15 March 2015
        EXPECT_EQ(EsSabado(f(d, 3, 2015)), d == 14) << d;
        EXPECT_EQ(EsDomingo(f(d, 3, 2015)), d == 15) << d;
        EXPECT_FALSE(EsFeriado(f(d, 3, 2015)));
    }
    EXPECT_TRUE(g.s.errores().isEmpty());
}

TEST(ObtenerProx, SecuenciasQuincenales)
{
    // The first date fixes the two days of the month. Day 5 or 13 alternates with the day 15
    // later; 14, 20 or 27 with the month's end; 28, 30 or 31 gives the 15th and the month's end.
    // The previous date alone would not do: 28/02/2015 is followed by 13/03, 14/03, 15/03 or 27/03
    // according to the first date.
    struct { QDate primera; std::vector<QDate> siguientes; } casos[] = {
        {f(5, 1, 2015), {f(20, 1, 2015), f(5, 2, 2015), f(20, 2, 2015), f(5, 3, 2015), f(20, 3, 2015)}},
        {f(13, 1, 2015), {f(28, 1, 2015), f(13, 2, 2015), f(28, 2, 2015), f(13, 3, 2015)}},
        {f(14, 1, 2015), {f(31, 1, 2015), f(14, 2, 2015), f(28, 2, 2015), f(14, 3, 2015), f(31, 3, 2015)}},
        {f(20, 12, 2015), {f(31, 12, 2015), f(20, 1, 2016), f(31, 1, 2016), f(20, 2, 2016), f(29, 2, 2016), f(20, 3, 2016)}},
        {f(28, 1, 2015), {f(15, 2, 2015), f(28, 2, 2015), f(15, 3, 2015), f(31, 3, 2015), f(15, 4, 2015), f(30, 4, 2015)}},
        {f(31, 1, 2015), {f(15, 2, 2015), f(28, 2, 2015), f(15, 3, 2015), f(31, 3, 2015), f(15, 4, 2015), f(30, 4, 2015)}},
        {f(27, 2, 2015), {f(28, 2, 2015), f(27, 3, 2015), f(31, 3, 2015)}},  // one day apart
        {f(30, 1, 2016), {f(15, 2, 2016), f(29, 2, 2016), f(15, 3, 2016), f(31, 3, 2016)}},
    };
    ConServiciosGrabadora g;
    for (const auto& c : casos) {
        QDate anterior = c.primera;
        for (const QDate& esperada : c.siguientes) {
            const QDate r = ObtenerProx(c.primera, anterior);
            ASSERT_EQ(t(r), t(esperada)) << "primera " << t(c.primera) << " anterior " << t(anterior);
            // The result becomes the next previous date, so one wrong step would spoil the rest;
            // the ASSERT above stops there.
            anterior = r;
        }
    }
    EXPECT_TRUE(g.s.errores().isEmpty());
}

TEST(UltimaFechaMes, FinDeMesYBisiestos)
{
    ConServiciosGrabadora g;
    // The whole of a leap February must give the 29th, including the 29th itself.
    for (int d = 1; d <= 29; ++d) EXPECT_EQ(UltimaFechaMes(f(d, 2, 2016)), f(29, 2, 2016));
    struct { QDate fecha, ultima; } casos[] = {
        {f(31, 12, 2015), f(31, 12, 2015)}, {f(1, 2, 2015), f(28, 2, 2015)}, {f(10, 2, 1900), f(28, 2, 1900)},
        {f(10, 2, 2000), f(29, 2, 2000)}, {f(1, 4, 2015), f(30, 4, 2015)},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(UltimaFechaMes(c.fecha), c.ultima);
        EXPECT_EQ(EsUltimaFechaMes(c.fecha), c.fecha == c.ultima);
        EXPECT_TRUE(EsUltimaFechaMes(c.ultima));
    }
    EXPECT_FALSE(EsUltimaFechaMes(f(28, 2, 2016)));
    EXPECT_TRUE(g.s.errores().isEmpty());
}

TEST(FormatearFecha, NombresEnCastellanoEnMinuscula)
{
    ConServiciosGrabadora g;
    EXPECT_EQ(FormatearFecha(f(5, 3, 2015)), QStringLiteral("jueves 5 de marzo de 2015"));
    EXPECT_EQ(FormatearFecha(f(1, 1, 2000)), QStringLiteral("sábado 1 de enero de 2000"));
    EXPECT_EQ(FormatearFecha(f(31, 12, 2014)), QStringLiteral("miércoles 31 de diciembre de 2014"));
    EXPECT_TRUE(g.s.errores().isEmpty());
}

TEST(TraducirPeriodo, MesConMayusculaGuionYAnio)
{
    // The period is the year followed by a two-digit month. A month out of range, 13 or 00, is no
    // fault: the name stays empty and the hyphen and year remain. Letters or a missing month are
    // faults with an empty text.
    struct { const char* periodo; const char* texto; bool fallo; } casos[] = {
        {"201503", "Marzo-2015", false}, {"201501", "Enero-2015", false}, {"201509", "Septiembre-2015", false},
        {"202712", "Diciembre-2027", false}, {"201513", "-2015", false}, {"201500", "-2015", false},
        {"2015ab", "", true}, {"abcd03", "", true}, {"", "", true}, {"2015", "", true},
    };
    for (const auto& c : casos) {
        ConServiciosGrabadora g;
        EXPECT_EQ(TraducirPeriodo(QString::fromLatin1(c.periodo)), QString::fromLatin1(c.texto)) << c.periodo;
        EXPECT_EQ(g.s.errores().size(), c.fallo ? 1 : 0) << c.periodo;
        // EXPECT does not stop the test, so the list is checked again before first() is called on
        // it.
        if (c.fallo && !g.s.errores().isEmpty()) {
            EXPECT_TRUE(g.s.errores().first().startsWith(QStringLiteral("ORIGEN: Error en funcion TraducirPeriodo.")));
        }
    }
}

TEST(Calendario, SinFechaCadaRutinaInformaSuOrigenYDevuelveVacio)
{
    const QDate nada;
    // neutro runs the routine and tells whether it gave its neutral result. The last ArmarFecha
    // case has a valid base: day 0 is a fault too.
    struct { const char* origen; std::function<bool()> neutro; } casos[] = {
        {"FormatearFecha", [&] { return FormatearFecha(nada).isEmpty(); }},
        {"ArmarFecha", [&] { return !ArmarFecha(31, nada, 1).isValid(); }},
        {"ObtenerFechaVencimiento", [&] { return !ObtenerFechaVencimiento(nada, 30).isValid(); }},
        {"EsSabado", [&] { return !EsSabado(nada); }},
        {"EsDomingo", [&] { return !EsDomingo(nada); }},
        {"ObtenerProx", [&] { return !ObtenerProx(f(5, 1, 2015), nada).isValid(); }},
        {"UltimaFechaMes", [&] { return !UltimaFechaMes(nada).isValid(); }},
        {"EsUltimaFechaMes", [&] { return !EsUltimaFechaMes(nada); }},
        {"ArmarFecha", [&] { return !ArmarFecha(0, f(5, 1, 2015), 1).isValid(); }},
    };
    for (const auto& c : casos) {
        // A fresh recorder per case, so the single report expected below belongs to this routine.
        ConServiciosGrabadora g;
        EXPECT_TRUE(c.neutro()) << c.origen;
        ASSERT_EQ(g.s.errores().size(), 1) << c.origen;
        EXPECT_TRUE(g.s.errores().first().startsWith(QStringLiteral("ORIGEN: Error en funcion ") +
                                                     QString::fromLatin1(c.origen) + u'.'))
            << g.s.errores().first().toStdString();
    }
}
