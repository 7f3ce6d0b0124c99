/*
 * Date rules for installments: moving a due date off weekends and holidays, building a date from a
 * day and a month offset, stepping through half-month periods and finding month ends. Holidays
 * come from a source installed at run time, which the working-day searches consult through
 * EsFeriado. The public functions other than the installer trap their own faults and answer with
 * an invalid date, false or an empty text, so callers must check returned dates.
 */
#include "core/reglas/Calendario.h"

#include "core/reglas/FechaCorta.h"
#include "core/servicios/Atrapar.h"

#include <QLocale>
#include <stdexcept>

namespace {
// Shared by the whole program. While it is null, no day counts as a holiday.
FuenteFeriados fuenteFeriados = nullptr;

void exigirFecha(const QDate& d)
{
    // Also catches a step beyond the range of dates, which gives an invalid date.
    if (!d.isValid()) throw std::out_of_range("Fecha fuera de rango");
}

QDate sumarDias(const QDate& d, int dias)
{
    const QDate r = d.addDays(dias);
    exigirFecha(r);
    return r;
}

// Monday 1 to Sunday 7, straight from the day number.
int diaSemana(const QDate& d)
{
    // Julian day 0 is a Monday. The remainder keeps the sign of a negative day, so 7 is added: day
    // -1 gives -1, then 6, and the result is 7, Sunday.
    const qint64 r = d.toJulianDay() % 7;
    return int(r < 0 ? r + 7 : r) + 1;
}

bool esHabil(const QDate& d) { return !EsSabado(d) && !EsDomingo(d) && !EsFeriado(d); }

// The month must already be 1 to 12, as it indexes the table. February has 29 days in 2000 but 28
// in 1900.
int diasDelMes(int anio, int mes)
{
    static constexpr int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int a = anio < 0 ? anio + 1 : anio;  // QDate's year -1 is the leap year 0
    const bool bisiesto = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    return mes == 2 && bisiesto ? 29 : dias[mes - 1];
}

QDate primeroMesSiguiente(const QDate& d)
{
    const PartesFecha p = Partes(d);
    return p.mes == 12 ? DesdePartes(p.anio + 1, 1, 1) : DesdePartes(p.anio, p.mes + 1, 1);
}
}

void InstalarFuenteFeriados(FuenteFeriados fuente) { fuenteFeriados = fuente; }

QString FormatearFecha(QDate fecha)
{
    return Atrapar(QStringLiteral("Error en funcion FormatearFecha"), QString(), [&]() -> QString {
        exigirFecha(fecha);
        // Fixed to Argentine Spanish, so the text does not follow the machine's regional settings.
        static const QLocale regional(QLocale::Spanish, QLocale::Argentina);
        return regional.toString(fecha, QStringLiteral("dddd d 'de' MMMM 'de' yyyy"));
    });
}

QDate ArmarFecha(std::int32_t dia, QDate base, std::int16_t meses)
{
    return Atrapar(QStringLiteral("Error en funcion ArmarFecha"), QDate(), [&] {
        exigirFecha(base);
        if (dia < 1) throw std::out_of_range("Dia fuera de rango");
        // Offsets other than 1 and 2 count as 0 and stay in the base month.
        const int k = meses == 1 ? 1 : meses == 2 ? 2 : 0;
        const PartesFecha p = Partes(base);
        int anio = p.anio;
        int mes = p.mes + k;
        // The offset is at most 2, so one carry into the next year is enough.
        if (mes > 12) {
            mes -= 12;
            ++anio;
        }
        // A day past the month's end is cut to its last day: day 31, base 15 December 2023 and 2
        // months give month 14, then February 2024, and so 29 February 2024.
        const QDate r = DesdePartes(anio, mes, std::min(dia, diasDelMes(anio, mes)));
        exigirFecha(r);
        return r;
    });
}

// Returns a working day unchanged. Otherwise type 1 takes the next working day, and other types
// weigh it against the previous one, preferring to stay in the nominal month.
QDate ObtenerFechaVencimiento(QDate nominal, std::int32_t tipoVencimiento)
{
    return Atrapar(QStringLiteral("Error en funcion ObtenerFechaVencimiento"), QDate(), [&] {
        exigirFecha(nominal);
        const bool sabado = EsSabado(nominal);
        const bool feriado = EsFeriado(nominal);
        const bool domingo = EsDomingo(nominal);
        if (!sabado && !feriado && !domingo) return nominal;

        // Each search ends even if every day were a holiday, because sumarDias throws at the end
        // of the date range.
        QDate adelante = sumarDias(nominal, 1);
        while (!esHabil(adelante)) adelante = sumarDias(adelante, 1);
        if (tipoVencimiento == 1) return adelante;

        QDate atras = sumarDias(nominal, -1);
        while (!esHabil(atras)) atras = sumarDias(atras, -1);

        // Month numbers only, as the rule has always compared them.
        const int mes = Partes(nominal).mes;
        const bool adelanteEnMes = Partes(adelante).mes == mes;
        const bool atrasEnMes = Partes(atras).mes == mes;
        // The nearer day wins and a tie goes forward. Without holidays, Saturday 15 June 2024 is 2
        // days from Monday and 1 from Friday, so it moves to Friday 14.
        if (adelanteEnMes && atrasEnMes)
            return nominal.daysTo(adelante) > atras.daysTo(nominal) ? atras : adelante;
        // Forward also when neither side stays in the month. Without holidays, Saturday 30
        // November 2024 passes this test and goes back to Friday 29, as Monday falls in December.
        if (!atrasEnMes) return adelante;
        return atras;
    });
}

bool EsFeriado(QDate fecha)
{
    return Atrapar(QStringLiteral("Error en funcion EsFeriado"), false, [&] {
        return fuenteFeriados && fuenteFeriados(fecha);
    });
}

bool EsSabado(QDate fecha)
{
    return Atrapar(QStringLiteral("Error en funcion EsSabado"), false, [&] {
        exigirFecha(fecha);
        return diaSemana(fecha) == Qt::Saturday;
    });
}

bool EsDomingo(QDate fecha)
{
    return Atrapar(QStringLiteral("Error en funcion EsDomingo"), false, [&] {
        exigirFecha(fecha);
        return diaSemana(fecha) == Qt::Sunday;
    });
}

// Gives the due date about half a month after anterior, with the day of primera fixing the
// pattern. Starting on the 5th: 5 March, 20 March, 5 April. Starting on the 20th: 20 March, 31
// March, 20 April. Starting on the 30th: 30 March, 15 April, 30 April.
QDate ObtenerProx(QDate primera, QDate anterior)
{
    return Atrapar(QStringLiteral("Error en funcion ObtenerProx"), QDate(), [&] {
        exigirFecha(primera);
        exigirFecha(anterior);
        const int dA = Partes(primera).dia;
        const int dB = Partes(anterior).dia;
        QDate r;
        if (dA == dB) {
            // Up to day 13, adding 15 reaches at most the 28th and so stays in the month, even in
            // February.
            if (dA <= 13) r = sumarDias(anterior, 15);
            else if (dA <= 27) r = UltimaFechaMes(anterior);
            else r = primeroMesSiguiente(anterior).addDays(14);
        } else if (dA <= 27) {
            const QDate siguiente = primeroMesSiguiente(anterior);
            // Day 27 or lower exists in every month and can't be a month's last day, so a
            // month-end date is never mistaken for the day of primera.
            r = siguiente.addDays(dA - 1);
        } else {
            // Covers months too short for the day of primera: with 31, the 30 April that ends a
            // period is recognised as a month end and leads to 15 May.
            r = EsUltimaFechaMes(anterior) ? primeroMesSiguiente(anterior).addDays(14) : UltimaFechaMes(anterior);
        }
        return r;
    });
}

QDate UltimaFechaMes(QDate fecha)
{
    return Atrapar(QStringLiteral("Error en funcion UltimaFechaMes"), QDate(), [&] {
        exigirFecha(fecha);
        const PartesFecha p = Partes(fecha);
        return DesdePartes(p.anio, p.mes, diasDelMes(p.anio, p.mes));
    });
}

bool EsUltimaFechaMes(QDate fecha)
{
    return Atrapar(QStringLiteral("Error en funcion EsUltimaFechaMes"), false, [&] {
        exigirFecha(fecha);
        return fecha == UltimaFechaMes(fecha);
    });
}

QString TraducirPeriodo(const QString& periodo)
{
    static const char* const meses[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                        "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return Atrapar(QStringLiteral("Error en funcion TraducirPeriodo"), QString(), [&]() -> QString {
        bool okMes = false, okAnio = false;
        // Expects year then month, as in "202403", which gives "Marzo-2024". Characters after the
        // sixth are ignored.
        const int mes = periodo.mid(4, 2).trimmed().toInt(&okMes);
        const int anio = periodo.left(4).trimmed().toInt(&okAnio);
        if (!okMes || !okAnio) throw std::invalid_argument("No coinciden los tipos");
        // A numeric month outside 1 to 12 is not a fault: "202413" gives "-2024".
        const QString nombre = mes >= 1 && mes <= 12 ? QString::fromLatin1(meses[mes - 1]) : QString();
        return nombre + u'-' + QString::number(anio);
    });
}
