#pragma once
// A whole number as zero-padded text ("000042"), as ids and numbers print on documents.

#include <QString>
#include <cstdint>

inline QString Ceros(std::int32_t n, int digitos)
{
    return QStringLiteral("%1").arg(n, digitos, 10, QLatin1Char('0'));
}
