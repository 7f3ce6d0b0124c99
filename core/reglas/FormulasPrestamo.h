#pragma once
// The loan formulas and due-date kinds: the numbers kept in OpcionesSistema.formula and the names
// the combos list and the credits table stores, in the same order.

#include <array>

enum Formula { Frances = 1, Lineal, SimpleI, Directo, SimpleII, Americana, Manual };

inline constexpr std::array<const char*, 7> NombresFormulas = {
    "SISTEMA FRANCES", "METODO LINEAL", "METODO SIMPLE I", "METODO DIRECTO", "METODO SIMPLE II",
    "AMORTIZACION AMERICANA", "FORMULA MANUAL"};
inline constexpr std::array<const char*, 5> NombresVencimientos = {"MENSUAL", "BIMESTRAL", "QUINCENAL", "SEMANAL",
                                                                   "DIARIO"};
