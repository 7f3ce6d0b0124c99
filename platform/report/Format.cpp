/*
 * Turns a database value into the text a report field prints. A format is checked first, then the
 * value's type selects the path: dates have one fixed form, text passes through, and numbers go
 * through a fixed-point amount or a rounded whole number before padding or grouping.
 */
#include "platform/report/Format.h"

#include <cstdlib>
#include <stdexcept>

namespace report {
namespace {

bool isZeroPadding(const QString& f)
{
    if (f.isEmpty()) return false;
    for (QChar c : f)
        if (c != u'0') return false;
    return true;
}

bool isNumeric(dao::FieldType t)
{
    return t == dao::FieldType::Long || t == dao::FieldType::Double || t == dao::FieldType::Currency;
}

// The value as an amount; a double is converted as every amount is (ties to even at four decimals).
Importe asAmount(const dao::Value& v)
{
    switch (v.type()) {
    case dao::FieldType::Currency: return v.toCurrency();
    case dao::FieldType::Double: return Importe::desdeDouble(v.toDouble());
    default: return Importe::desdePesos(v.toInt64());
    }
}

// Whole number nearest to the value, a half away from zero (display rounding).
std::int64_t asWholeNumber(const dao::Value& v)
{
    if (v.type() == dao::FieldType::Long) return v.toInt64();
    // The amount counts ten-thousandths, and both division and remainder truncate toward zero, so
    // the remainder carries the sign: 2.5 is 25000, giving 2 and 5000, hence 3; -2.5 gives -3.
    const std::int64_t t = asAmount(v).diezmilesimos();
    const std::int64_t whole = t / 10000, rest = t % 10000;
    if (rest >= 5000) return whole + 1;
    if (rest <= -5000) return whole - 1;
    return whole;
}

QString zeroPadded(std::int64_t n, int digits)
{
    // Casting before negating keeps the most negative integer defined. The sign is not counted in
    // the digits: -5 under "000" prints "-005".
    const QString body = QString::number(n < 0 ? -static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n))
                             .rightJustified(digits, u'0');
    return n < 0 ? QStringLiteral("-") + body : body;
}

QString withThousands(const QString& plain)
{
    // plain is "-1234567.89" or "1234.00"
    const bool negative = plain.startsWith(u'-');
    const QString digits = negative ? plain.mid(1) : plain;
    const qsizetype point = digits.indexOf(u'.');
    QString whole = digits.left(point);
    const QString decimals = digits.mid(point);
    // Going from right to left keeps the remaining positions valid: 1234567 becomes 1234,567 and
    // then 1,234,567.
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, u',');
    return (negative ? QStringLiteral("-") : QString()) + whole + decimals;
}

}  // namespace

bool isKnownFormat(const QString& f)
{
    return f.isEmpty() || isZeroPadding(f) || f == u"dd/mm/yyyy" || f == u"0.00" || f == u"#,##0.00" ||
           f == u"$#,##0.00";
}

QString formatValue(const dao::Value& v, const QString& f)
{
    // Checked before the Null test, so a bad format throws even when the field is empty.
    if (!isKnownFormat(f)) throw std::invalid_argument("unknown output format: " + f.toStdString());
    if (v.isNull()) return {};
    if (v.type() == dao::FieldType::Date)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (f.isEmpty() || !isNumeric(v.type())) return v.toText();
    if (isZeroPadding(f)) return zeroPadded(asWholeNumber(v), int(f.size()));
    if (f == u"dd/mm/yyyy") return v.toText();
    const QString plain = asAmount(v).texto();
    if (f == u"0.00") return plain;
    const QString grouped = withThousands(plain);
    if (f == u"#,##0.00") return grouped;
    // "$#,##0.00": the sign goes before the literal.
    return grouped.startsWith(u'-') ? QStringLiteral("-$") + grouped.mid(1) : QStringLiteral("$") + grouped;
}

}  // namespace report
