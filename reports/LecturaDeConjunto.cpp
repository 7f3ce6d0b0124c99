/*
 * Decides whether a column's ids are numerous and dense enough to be read as one range, finding
 * the lowest and the highest in a single pass.
 */
#include "reports/LecturaDeConjunto.h"

#include <algorithm>

std::optional<std::pair<std::int32_t, std::int32_t>> RangoDeConjunto(const dao::Recordset& filas, const QString& columna)
{
    constexpr int kMinimo = 20;
    const int n = filas.RecordCount();
    const int c = filas.indexOf(columna);
    if (n < kMinimo || c < 0) return std::nullopt;
    try {
        std::int32_t menor = filas.ValueAt(0, c).toLong(), mayor = menor;
        for (int i = 1; i < n; ++i) {
            const std::int32_t id = filas.ValueAt(i, c).toLong();
            menor = std::min(menor, id);
            mayor = std::max(mayor, id);
        }
        // At least one row for every two ids of the range.
        if (std::int64_t(mayor) - menor + 1 > 2 * std::int64_t(n)) return std::nullopt;
        // Twenty rows with ids 1 to 40 get here, with 1 to 41 they do not.
        return std::pair{menor, mayor};
    } catch (const dao::Exception&) {
        return std::nullopt;
    }
}
