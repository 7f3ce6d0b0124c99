/*
 * Checks how a value and a layout's format string become printed text, and which format strings
 * are accepted at all. One table pairs values and formats with the expected text and is run
 * through formatValue in a loop; a second test covers refused formats.
 */
#include "platform/report/Format.h"

#include <gtest/gtest.h>

using dao::Value;
using report::formatValue;

namespace {
// t must be a valid amount, because the parse result is dereferenced at once.
Importe pesos(const char* t) { return *Importe::parsear(QString::fromLatin1(t)); }
}

TEST(ReportFormat, PrintsEveryLayoutFormatAsWritten)
{
    struct Case {
        Value value;
        const char* format;
        const char* expected;
    };
    // Rounding differs from Value::toLong: 2.5 prints as 03, not 02. The double 1.005 is stored
    // slightly below that figure, so rounding it directly would give 1.00; as an amount it is
    // 10050 ten-thousandths, and the half goes up to 1.01.
    const Case cases[] = {
        {Value(42), "000000", "000042"},
        {Value(1234567), "000000", "1234567"},  // more digits than zeros print in full
        {Value(7), "0000000", "0000007"},
        {Value(3), "00", "03"},
        {Value(12), "000", "012"},
        {Value(987654321), "0000000000", "0987654321"},
        {Value(-5), "000", "-005"},
        {Value(2.5), "00", "03"},  // display rounding: a half away from zero
        {Value(QDate(2027, 3, 5)), "dd/mm/yyyy", "05/03/2027"},
        {Value(pesos("1234567.891")), "#,##0.00", "1,234,567.89"},
        {Value(pesos("-1234.5")), "#,##0.00", "-1,234.50"},
        {Value(pesos("999.995")), "#,##0.00", "1,000.00"},
        {Value(pesos("0")), "#,##0.00", "0.00"},
        {Value(pesos("1500")), "$#,##0.00", "$1,500.00"},
        {Value(pesos("-12.3")), "$#,##0.00", "-$12.30"},
        {Value(pesos("1.005")), "0.00", "1.01"},  // a remaining half away from zero, on the integer
        {Value(1.005), "0.00", "1.01"},           // a double becomes an amount first
        {Value(pesos("1234.5")), "0.00", "1234.50"},
        {Value(100), "0.00", "100.00"},
        {Value(), "000000", ""},  // Null prints empty under any format
        {Value(), "dd/mm/yyyy", ""},
        {Value(), "", ""},
        {Value("1234.5"), "#,##0.00", "1234.5"},  // text prints as written
        {Value("abc"), "000000", "abc"},
        {Value(QDate(2027, 12, 31)), "", "31/12/2027"},
        {Value(12), "", "12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatValue(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << "format " << c.format << ", expected " << c.expected;
}

TEST(ReportFormat, RefusesAFormatItDoesNotKnow)
{
    EXPECT_THROW(formatValue(Value(1), QStringLiteral("currency")), std::invalid_argument);
    // An empty format is valid and prints the value's plain text, while #0 is refused although
    // known formats use the same characters.
    EXPECT_TRUE(report::isKnownFormat(QString()));
    EXPECT_FALSE(report::isKnownFormat(QStringLiteral("#0")));
}
