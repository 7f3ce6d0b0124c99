/*
 * Holds the keystrokes as three digit strings and the index of the one being filled. Only type()
 * and erase() move that index; the other methods read the strings and the index without changing
 * them.
 */
#include "platform/widgets/TypedDate.h"

namespace widgets {

bool TypedDate::type(QChar c)
{
    if (c >= u'0' && c <= u'9') {
        if (complete()) return true;
        QString& p = parts_[part_];
        p += c;
        movedOn_ = false;
        if (p.size() == width(part_) && part_ < 2) {
            ++part_;
            movedOn_ = true;
        }
        return true;
    }
    if (!isSeparator(c)) return false;
    // After "15" the month is already current, so the '/' that follows only clears the flag; after
    // "5" the same '/' advances.
    if (movedOn_) movedOn_ = false;
    else if (!parts_[part_].isEmpty() && part_ < 2) ++part_;
    return true;
}

void TypedDate::erase()
{
    movedOn_ = false;
    if (parts_[part_].isEmpty() && part_ > 0) --part_;
    parts_[part_].chop(1);
}

QDate TypedDate::date() const
{
    if (!complete()) return {};
    return QDate(parts_[2].toInt(), parts_[1].toInt(), parts_[0].toInt());
}

QString TypedDate::shown() const
{
    QString s;
    for (int k = 0; k < 3; ++k) {
        if (k) s += u'/';
        QString p = parts_[k];
        // A part left with one digit is that number: "5/" is day 05.
        if (k < part_ && p.size() < width(k)) p = p.rightJustified(width(k), u'0');
        s += p.leftJustified(width(k), u'_');
    }
    return s;
}

QString TypedDate::typed() const
{
    QString s = parts_[0];
    for (int k = 1; k <= part_; ++k) {
        // A part just reached and still empty adds no slash: "15" gives "15", not "15/".
        if (parts_[k].isEmpty() && k == part_) break;
        s += u'/' + parts_[k];
    }
    return s;
}

int TypedDate::cursor() const
{
    int at = 0;
    // Passed parts count at full width because shown() pads them: after "5/3" the cursor is at 3 +
    // 1 = 4.
    for (int k = 0; k < part_; ++k) at += width(k) + 1;
    return at + int(parts_[part_].size());
}

}  // namespace widgets
