#pragma once
// The short-date text of lists and SQL ("dd/MM/yyyy", fixed, never from the OS locale) and the
// parts of a date, both without the calendar machinery of QDate: lists write one per row.

#include <QDate>
#include <QString>

struct PartesFecha {
    int anio, mes, dia;
};

// Gregorian year, month and day of a valid date, and the date of valid parts (years as QDate
// counts them), by H. Hinnant's civil_from_days / days_from_civil.
inline PartesFecha Partes(const QDate& d)
{
    const long long z = d.toJulianDay() - 1721120;
    if (z >= 306 && z < 146097LL * 10000) {  // from year 1 on, in unsigned arithmetic
        const unsigned long long u = (unsigned long long)z;
        const unsigned long long era = u / 146097;
        const unsigned doe = unsigned(u - era * 146097);
        const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        const unsigned mp = (5 * doy + 2) / 153;
        const int mes = int(mp < 10 ? mp + 3 : mp - 9);
        return {int(yoe + era * 400) + (mes <= 2 ? 1 : 0), mes, int(doy - (153 * mp + 2) / 5 + 1)};
    }
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int mes = int(mp < 10 ? mp + 3 : mp - 9);
    const int anio = int(yoe + era * 400 + (mes <= 2 ? 1 : 0));
    // QDate has no year 0: the year before 1 is -1.
    return {anio <= 0 ? anio - 1 : anio, mes, int(doy - (153 * mp + 2) / 5 + 1)};
}

inline QDate DesdePartes(int anio, int mes, int dia)
{
    const long long y = (long long)(anio < 0 ? anio + 1 : anio) - (mes <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (mes > 2 ? mes - 3 : mes + 9) + 2) / 5 + dia - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return QDate::fromJulianDay(era * 146097 + doe + 1721120);
}

// Empty text for an invalid date.
QString FechaCorta(const QDate& d);
// The same text written into `destino` (room for 16 characters); answers its length, 0 when invalid.
int EscribirFechaCorta(const QDate& d, char* destino);
