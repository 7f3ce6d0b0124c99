#pragma once
// A date as an operator types it into a date box: day, month and year, one part after the other.
// A part moves on by itself when it is full (two digits, four for the year) or at a separator
// ('/', '-' or '.'); a separator right after a part moved on by itself, or with nothing typed in its
// part, is the one just passed and is dropped, so it never skips a part. "15/03/1981", "15/3/1981"
// and "15031981" are the same date.

#include <QDate>
#include <QString>

namespace widgets {

class TypedDate {
public:
    // Takes one typed character; false when it is neither a digit nor a separator.
    bool type(QChar c);
    // Backspace: the last digit typed, back into the previous part when this one is empty.
    void erase();
    void clear() { *this = TypedDate(); }

    bool empty() const { return parts_[0].isEmpty(); }
    // Day, month and a four-digit year typed.
    bool complete() const { return parts_[2].size() == 4; }
    // The date typed, invalid while incomplete or when no such day exists.
    QDate date() const;
    // What the box shows while typing: the parts so far, the rest as '_' ("15/03/19__").
    QString shown() const;
    // The parts typed, as typed, for a message ("31/02/2027", "15/3").
    QString typed() const;
    // Where the cursor goes in shown(): after the last digit typed.
    int cursor() const;

    static bool isSeparator(QChar c) { return c == u'/' || c == u'-' || c == u'.'; }

private:
    static int width(int part) { return part == 2 ? 4 : 2; }
    QString parts_[3];
    int part_ = 0;
    bool movedOn_ = false;  // the current part was reached because the previous one filled up
};

}  // namespace widgets
