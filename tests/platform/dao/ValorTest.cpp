// Conversions of field values, as the readers apply them.

#include "platform/dao/Dao.h"

#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

using dao::Value;

// A half goes to the even neighbour for doubles, amounts and numeric text alike: 2.5 gives 2 and
// 3.5 gives 4. Amounts count ten-thousandths, so 25000 is 2.5, and -35001 is -3.5001, just past
// the half and therefore -4.
TEST(Valor, ConversionesANumero)
{
    struct {
        Value v;
        std::int32_t largo;
    } casos[] = {
        {Value(7), 7},
        {Value(2.5), 2},  // half to even
        {Value(3.5), 4},
        {Value(-2.5), -2},
        {Value(Importe::desdeDiezmilesimos(25000)), 2},
        {Value(Importe::desdeDiezmilesimos(35000)), 4},
        {Value(Importe::desdeDiezmilesimos(-35001)), -4},
        {Value(" 12 "), 12},
        {Value("12.5"), 12},
        {Value(true), 1},
    };
    for (const auto& c : casos) EXPECT_EQ(c.v.toLong(), c.largo) << c.v.toText().toStdString();
}

TEST(Valor, ConversionesQueFallan)
{
    // Null, 2147483648 (one more than a signed 32-bit integer holds), a word, a date and a huge
    // double must throw a mismatch instead of yielding a wrapped or zero number.
    const Value casos[] = {Value(), Value(2147483648LL), Value("doce"), Value(QDate(2027, 3, 15)), Value(1e300)};
    for (const Value& v : casos) {
        try {
            v.toLong();
            ADD_FAILURE() << v.toText().toStdString();
        } catch (const dao::Exception& e) {
            EXPECT_EQ(e.number(), SQLITE_MISMATCH);
        }
    }
    // Null is refused by these typed conversions too, although toText turns it into an empty
    // string.
    EXPECT_THROW(Value().toCurrency(), dao::Exception);
    EXPECT_THROW(Value().toDate(), dao::Exception);
    EXPECT_THROW(Value().toBool(), dao::Exception);
    EXPECT_THROW(Value().toDouble(), dao::Exception);
    EXPECT_THROW(Value("1.2.3").toCurrency(), dao::Exception);
    EXPECT_THROW(Value(1e300).toCurrency(), dao::Exception);
}

TEST(Valor, Textos)
{
    struct {
        Value v;
        const char* texto;
    } casos[] = {
        {Value(), ""},
        {Value(-15), "-15"},
        {Value(*Importe::parsear(u"1234.5")), "1234.5"},
        {Value(*Importe::parsear(u"-0.0001")), "-0.0001"},
        {Value(Importe::desdePesos(100)), "100"},
        {Value(0.1), "0.1"},
        {Value(QDate(2027, 3, 5)), "05/03/2027"},
        {Value(true), "Verdadero"},
        {Value("Ñandú"), "Ñandú"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.v.toText(), QString::fromUtf8(c.texto));
    EXPECT_EQ(Value("2027-03-15").toDate(), QDate(2027, 3, 15));
    EXPECT_EQ(Value("15/03/2027").toDate(), QDate(2027, 3, 15));
    EXPECT_EQ(Value("1000.555").toCurrency(), *Importe::parsear(u"1000.555"));
    // Four decimals survive the step from a double: 1000.5555 becomes 10005555 ten-thousandths.
    EXPECT_EQ(Value(1000.5555).toCurrency(), Importe::desdeDiezmilesimos(10005555));
    // An amount of 0.0001 already counts as true; rounding it to an integer first would make it
    // false.
    EXPECT_TRUE(Value(Importe::desdeDiezmilesimos(1)).toBool());
    EXPECT_FALSE(Value(0).toBool());
}
