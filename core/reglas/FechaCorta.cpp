/*
 * Writes the date digit by digit into a buffer the caller owns; FechaCorta wraps that in a
 * QString.
 */
#include "core/reglas/FechaCorta.h"

#include <cstring>

int EscribirFechaCorta(const QDate& d, char* destino)
{
    if (!d.isValid()) return 0;
    const PartesFecha p = Partes(d);
    // The fixed layout has room for four year digits and no sign; other years go through QDate,
    // cut to the buffer's 16 characters.
    if (p.anio < 0 || p.anio > 9999) {
        const QByteArray t = d.toString(QStringLiteral("dd/MM/yyyy")).toLatin1().left(16);
        std::memcpy(destino, t.constData(), std::size_t(t.size()));
        return int(t.size());
    }
    const char b[10] = {char('0' + p.dia / 10), char('0' + p.dia % 10), '/', char('0' + p.mes / 10),
                        char('0' + p.mes % 10), '/', char('0' + p.anio / 1000), char('0' + p.anio / 100 % 10),
                        char('0' + p.anio / 10 % 10), char('0' + p.anio % 10)};
    std::memcpy(destino, b, sizeof b);
    return int(sizeof b);
}

QString FechaCorta(const QDate& d)
{
    char b[16];
    return QString::fromLatin1(b, EscribirFechaCorta(d, b));
}
