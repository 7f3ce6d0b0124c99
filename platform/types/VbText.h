#pragma once
// Text helpers with the old runtime's rules.

#include <QString>

// Removes leading and trailing blanks only; tabs and line breaks stay (QString::trimmed removes them too).
QString vbTrim(const QString& s);
