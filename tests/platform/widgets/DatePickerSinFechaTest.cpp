#include "platform/widgets/DatePicker.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace widgets;

// A record without a date shows none: neither today nor the date shown before.
TEST(DatePicker, SinFechaSeVeVacioYNoInventaUna)
{
    DatePicker::setClock([] { return QDate(2027, 3, 15); });
    DatePicker d;
    d.setValue(QDate(1980, 12, 31));
    QSignalSpy change(&d, &QDateEdit::dateChanged);
    d.setNoDate();
    EXPECT_FALSE(d.hasDate());
    EXPECT_FALSE(d.value().isValid());
    EXPECT_TRUE(d.text().trimmed().isEmpty());
    EXPECT_EQ(change.count(), 1);
    d.setValue(QDate());  // the same: no change
    EXPECT_EQ(change.count(), 1);
    d.setValue(QDate(1753, 1, 1));
    EXPECT_TRUE(d.hasDate());
    EXPECT_EQ(d.value(), QDate(1753, 1, 1));
    d.setValue(QDate(1700, 1, 1));  // before the first date it can hold: none
    EXPECT_FALSE(d.hasDate());
    d.setToday();
    EXPECT_EQ(d.value(), QDate(2027, 3, 15));
    DatePicker::setClock({});
}
