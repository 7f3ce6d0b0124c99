#pragma once
// Due-date calendar: building the next due date, moving it to a working day, and the date texts
// of the documents. After a fault the routines answer an invalid date ("no date"), false or empty
// text; no caller may store an invalid date.

#include <QDate>
#include <QString>
#include <cstdint>

// The long date of the promissory note: "jueves 5 de marzo de 2015".
QString FormatearFecha(QDate fecha);
// Day `dia` of the month one (meses = 1) or two (meses = 2) months after base, lowered to the
// month's last day when shorter; any other meses keeps base's month.
QDate ArmarFecha(std::int32_t dia, QDate base, std::int16_t meses);
// The nominal date moved to the nearer working day of its month, ties forward; kind 1 ("DIARIO")
// always forward.
QDate ObtenerFechaVencimiento(QDate nominal, std::int32_t tipoVencimiento);
bool EsFeriado(QDate fecha);
bool EsSabado(QDate fecha);
bool EsDomingo(QDate fecha);
// The next fortnightly due date after `anterior` of a credit whose first due date is `primera`.
QDate ObtenerProx(QDate primera, QDate anterior);
QDate UltimaFechaMes(QDate fecha);
bool EsUltimaFechaMes(QDate fecha);
// "201503" -> "Marzo-2015".
QString TraducirPeriodo(const QString& periodo);

// Where EsFeriado asks. No holidays are kept yet, so none is installed and every date is a
// working day unless it falls on a weekend.
using FuenteFeriados = bool (*)(const QDate&);
void InstalarFuenteFeriados(FuenteFeriados fuente);  // nullptr: no holidays
