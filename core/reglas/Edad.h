#pragma once
// A person's age as the number of birthdays reached, for the adult check of a client and the client
// sheet. Someone born on 29 February turns a year older on 1 March in common years.

#include <QDate>
#include <optional>

// Completed years at `hoy`; none without a birth date.
std::optional<int> EdadCumplida(const QDate& nacimiento, const QDate& hoy);
