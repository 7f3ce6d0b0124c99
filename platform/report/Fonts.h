#pragma once
// The one font family of every document, sized in twips with hinting off, so text measures the
// same on every machine and page breaks are reproducible.

#include <QFont>
#include <QString>

namespace report {

inline const QString primaryFontFamily = QStringLiteral("Liberation Sans");  // metric twin of Arial
inline const QString fallbackFontFamily = QStringLiteral("DejaVu Sans");

// The family in use: the primary one when installed, else the fallback.
QString fontFamily();
bool primaryFontInstalled();

// A font whose pixel size is the point size in twips; drawn on a painter scaled to twips.
QFont reportFont(int sizeTenths, bool bold);

}  // namespace report
