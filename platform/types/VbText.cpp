/*
 * Narrows two indexes past the outer blanks; all blanks give empty text.
 */
#include "platform/types/VbText.h"

QString vbTrim(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ') ++a;
    while (b > a && s[b - 1] == u' ') --b;
    return s.mid(a, b - a);
}
