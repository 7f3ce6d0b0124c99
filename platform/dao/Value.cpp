/*
 * Converts a stored value to the type a caller asks for, switching on the type tag and then
 * reading the matching alternative of the variant. Long and YesNo share one integer alternative.
 * Null raises an error in every conversion except toText, which answers a null string. Roundings
 * to whole numbers go half to even, and results out of range raise instead of wrapping.
 */
#include "platform/dao/Internal.h"

#include <sqlcipher/sqlite3.h>

#include <QLocale>
#include <cmath>
#include <limits>

namespace dao {

namespace {
[[noreturn]] void nulo() { detail::raise(SQLITE_MISMATCH, QStringLiteral("Uso no válido de Null")); }
[[noreturn]] void noConvierte(const QString& texto, const char* destino)
{
    detail::raise(SQLITE_MISMATCH,
                  QStringLiteral("El valor '%1' no se puede convertir a %2").arg(texto, QLatin1String(destino)));
}
[[noreturn]] void desborde() { detail::raise(SQLITE_MISMATCH, QStringLiteral("Desbordamiento")); }

// A whole number from a double, half to even, as the old runtime converted.
std::int64_t entero(double d)
{
    if (!std::isfinite(d)) desborde();
    const double r = std::nearbyint(d);
    // The upper bound is 2^63 itself, because the largest 64-bit integer has no exact double. The
    // lower bound, -2^63, is exact and fits, so only values below it are refused.
    if (r >= 9223372036854775808.0 || r < -9223372036854775808.0) desborde();
    return static_cast<std::int64_t>(r);
}

// Numbers typed or stored as text: optional blanks, sign, digits, a point for decimals.
double numeroDeTexto(const QString& t, const char* destino)
{
    bool ok = false;
    // The C locale keeps the point as decimal mark whatever the machine's regional settings.
    const double d = QLocale::c().toDouble(t.trimmed(), &ok);
    if (!ok) noConvierte(t, destino);
    return d;
}

QString textoDouble(double d)
{
    // Negative zero also equals 0, so it never prints as "-0".
    if (d == 0) return QStringLiteral("0");
    // Fifteen significant digits hide binary residue: 0.1 + 0.2 prints as 0.3.
    return QString::number(d, 'g', 15);
}

QString textoImporte(Importe v)
{
    const std::int64_t dm = v.diezmilesimos();
    // Work on the magnitude as unsigned, so the most negative amount prints too.
    const std::uint64_t m = dm < 0 ? 0 - std::uint64_t(dm) : std::uint64_t(dm);
    // The sign is added at the end, since the whole part alone can lose it: -5000 gives "0", then
    // ".5", and finally "-0.5".
    QString t = QString::number(m / 10000);
    std::uint64_t frac = m % 10000;
    if (frac) {
        // Padding to four digits keeps the leading zeros of the fraction: 10050 leaves 50, which
        // becomes "0050" and then "005", so the text is 1.005 and not 1.5.
        QString f = QString::number(frac).rightJustified(4, u'0');
        while (f.endsWith(u'0')) f.chop(1);
        t += u'.' + f;
    }
    return dm < 0 ? u'-' + t : t;
}
}

Value::Value(const QDate& v)
{
    // An invalid date leaves both members at their initial values, so no Date value made here
    // holds one.
    if (v.isValid()) {
        type_ = FieldType::Date;
        data_ = v;
    }
}

std::int64_t Value::toInt64() const
{
    switch (type_) {
    case FieldType::Null: nulo();
    case FieldType::Long:
    case FieldType::YesNo: return std::get<std::int64_t>(data_);
    case FieldType::Double: return entero(std::get<double>(data_));
    case FieldType::Currency: {
        const std::int64_t dm = std::get<Importe>(data_).diezmilesimos();
        // Division truncates toward zero and r takes the sign of dm. 25000 gives q = 2 and a tie,
        // and stays 2; 35000 goes from 3 to 4; -15000 goes from -1 to -2.
        std::int64_t q = dm / 10000, r = dm % 10000;
        // half to even on the remainder, exactly
        const std::int64_t a = r < 0 ? -r : r;
        if (a > 5000 || (a == 5000 && (q % 2) != 0)) q += r < 0 ? -1 : 1;
        return q;
    }
    case FieldType::Text: {
        const QString t = std::get<QString>(data_).trimmed();
        bool ok = false;
        // Whole numbers are read as integers first, because a double would lose digits above 2^53.
        // Text such as "2.5" fails here and is rounded through entero, giving 2.
        const qlonglong n = t.toLongLong(&ok);
        if (ok) return n;
        return entero(numeroDeTexto(t, "número"));
    }
    case FieldType::Date: noConvierte(toText(), "número");
    }
    nulo();
}

std::int32_t Value::toLong() const
{
    const std::int64_t v = toInt64();
    // The range is tested after rounding: 2147483647.4 fits, while 2147483647.5 rounds up to
    // 2147483648 and overflows.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) desborde();
    return std::int32_t(v);
}

double Value::toDouble() const
{
    switch (type_) {
    case FieldType::Null: nulo();
    case FieldType::Long:
    case FieldType::YesNo: return double(std::get<std::int64_t>(data_));
    case FieldType::Double: return std::get<double>(data_);
    case FieldType::Currency: return std::get<Importe>(data_).aDouble();
    case FieldType::Text: return numeroDeTexto(std::get<QString>(data_), "número");
    case FieldType::Date: noConvierte(toText(), "número");
    }
    nulo();
}

Importe Value::toCurrency() const
{
    // The try spans the whole switch, so an ErrorImporte from any branch leaves as the same
    // overflow error the other conversions raise.
    try {
        switch (type_) {
        case FieldType::Null: nulo();
        case FieldType::Long:
        case FieldType::YesNo: return Importe::desdePesos(std::get<std::int64_t>(data_));
        case FieldType::Double: return Importe::desdeDouble(std::get<double>(data_));
        case FieldType::Currency: return std::get<Importe>(data_);
        case FieldType::Text: {
            const auto v = Importe::parsear(std::get<QString>(data_));
            if (!v) noConvierte(std::get<QString>(data_), "importe");
            return *v;
        }
        case FieldType::Date: noConvierte(toText(), "importe");
        }
    } catch (const ErrorImporte&) {
        desborde();
    }
    nulo();
}

QDate Value::toDate() const
{
    switch (type_) {
    case FieldType::Null: nulo();
    case FieldType::Date: return std::get<QDate>(data_);
    case FieldType::Text: {
        const QString t = std::get<QString>(data_).trimmed();
        QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
        // Day comes before month: "05/04/2024" is 5 April.
        if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) noConvierte(t, "fecha");
        return d;
    }
    // Numbers are refused too; none is taken as a count of days.
    default: noConvierte(toText(), "fecha");
    }
}

bool Value::toBool() const
{
    switch (type_) {
    case FieldType::Null: nulo();
    case FieldType::Long:
    case FieldType::YesNo: return std::get<std::int64_t>(data_) != 0;
    case FieldType::Double: return std::get<double>(data_) != 0;
    case FieldType::Currency: return !std::get<Importe>(data_).esCero();
    case FieldType::Text: {
        const QString t = std::get<QString>(data_).trimmed();
        // These words are tried before the number, so the text that toText writes for a YesNo
        // value reads back as the same value.
        if (t.compare(QStringLiteral("Verdadero"), Qt::CaseInsensitive) == 0 ||
            t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QStringLiteral("Falso"), Qt::CaseInsensitive) == 0 ||
            t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
            return false;
        return numeroDeTexto(t, "Sí/No") != 0;
    }
    case FieldType::Date: noConvierte(toText(), "Sí/No");
    }
    nulo();
}

QString Value::toText() const
{
    switch (type_) {
    // Must not raise: the other conversions call toText to build their own error messages.
    case FieldType::Null: return QString();
    case FieldType::Long: return QString::number(std::get<std::int64_t>(data_));
    case FieldType::Double: return textoDouble(std::get<double>(data_));
    case FieldType::Currency: return textoImporte(std::get<Importe>(data_));
    case FieldType::Date: return std::get<QDate>(data_).toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::Text: return std::get<QString>(data_);
    case FieldType::YesNo:
        return std::get<std::int64_t>(data_) ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    }
    return QString();
}

}  // namespace dao
