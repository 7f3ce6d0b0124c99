#pragma once
// When a list print reads its rows' figures in one pass: its rows cover most ids of their range, and
// are enough of them that one pass over the range costs less than the reads row by row.

#include "platform/dao/Dao.h"

#include <cstdint>
#include <optional>
#include <utility>

// The [lowest, highest] id of the column over the rows, or none for a short or sparse print (or an id
// that is no number: the routines row by row report it).
std::optional<std::pair<std::int32_t, std::int32_t>> RangoDeConjunto(const dao::Recordset& filas, const QString& columna);

// The figures of the print's range read once, or none to read them row by row.
template <class Figuras, class Leer>
std::optional<Figuras> LeerDeConjunto(const dao::Recordset* filas, const QString& columna, Leer&& leer)
{
    if (!filas) return std::nullopt;
    const auto rango = RangoDeConjunto(*filas, columna);
    if (!rango) return std::nullopt;
    try {
        return leer(rango->first, rango->second);
    } catch (...) {
        return std::nullopt;
    }
}

// A layout's figures, read by LeerDeConjunto at its first row and kept for the rest of the run; the
// layout forgets them at its report header, so each run reads its own.
template <class Figuras>
class FigurasDeConjunto {
public:
    void olvidar()
    {
        figuras_.reset();
        leidas_ = false;
    }
    // None: the rows' figures are read row by row.
    template <class Leer>
    const Figuras* de(const dao::Recordset* filas, const QString& columna, Leer&& leer)
    {
        if (!leidas_) {
            leidas_ = true;
            figuras_ = LeerDeConjunto<Figuras>(filas, columna, std::forward<Leer>(leer));
        }
        return figuras_ ? &*figuras_ : nullptr;
    }

private:
    std::optional<Figuras> figuras_;
    bool leidas_ = false;
};
