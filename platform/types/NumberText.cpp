/*
 * Reads numbers against one small grammar. split checks the whole text and separates sign, whole
 * digits and fraction; parseNumber rebuilds a plain decimal text from these for Qt to convert,
 * while parseLong adds up the digits itself to round exactly.
 */
#include "platform/types/NumberText.h"

#include <QString>
#include <limits>

namespace {
// The views point into the caller's text and must not outlive it.
struct Parts {
    bool negative = false;
    QStringView whole, fraction;
};

std::optional<Parts> split(QStringView text)
{
    const QStringView t = text.trimmed();
    Parts p;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        p.negative = t[i] == u'-';
        ++i;
    }
    const qsizetype wholeStart = i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i;
    p.whole = t.sliced(wholeStart, i - wholeStart);
    if (i < t.size() && t[i] == u'.') {
        const qsizetype fracStart = ++i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i;
        p.fraction = t.sliced(fracStart, i - fracStart);
    }
    // "5." and ".5" pass; a lone sign or point, or anything after the number, does not.
    if (i != t.size() || (p.whole.isEmpty() && p.fraction.isEmpty())) return std::nullopt;
    return p;
}
}

bool isNumberText(QStringView text) { return split(text).has_value(); }

std::optional<double> parseNumber(QStringView text)
{
    const auto p = split(text);
    if (!p) return std::nullopt;
    // The C conversion of the checked text is correctly rounded and ignores the locale.
    const QString canonical = (p->negative ? QStringLiteral("-") : QString()) +
                              (p->whole.isEmpty() ? QStringLiteral("0") : p->whole.toString()) +
                              QStringLiteral(".") + (p->fraction.isEmpty() ? QStringLiteral("0") : p->fraction.toString());
    bool ok = false;
    const double v = canonical.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<std::int32_t> parseLong(QStringView text)
{
    const auto p = split(text);
    if (!p) return std::nullopt;
    std::int64_t acc = 0;
    for (QChar c : p->whole) {
        acc = acc * 10 + (c.unicode() - u'0');
        // Allows 2147483648, the magnitude of the lowest value. Testing at each digit also keeps
        // long texts from overflowing the 64-bit sum.
        if (acc > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
    }
    if (!p->fraction.isEmpty()) {
        const int first = p->fraction[0].unicode() - u'0';
        bool restNonZero = false;
        for (qsizetype i = 1; i < p->fraction.size(); ++i)
            if (p->fraction[i] != u'0') restNonZero = true;
        // Rounds the magnitude before the sign: 2.5 gives 2, 3.5 gives 4, 2.51 gives 3.
        if (first > 5 || (first == 5 && (restNonZero || acc % 2 != 0))) ++acc;
    }
    const std::int64_t v = p->negative ? -acc : acc;
    // Only now does the sign decide: -2147483648 fits, 2147483648 does not.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(v);
}
