/*
 * Picks one of two font families once per process and builds fonts from it with hinting and
 * kerning off.
 */
#include "platform/report/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace report {

bool primaryFontInstalled()
{
    static const bool installed = QFontDatabase::families().contains(primaryFontFamily);
    return installed;
}

QString fontFamily() { return primaryFontInstalled() ? primaryFontFamily : fallbackFontFamily; }

QFont reportFont(int sizeTenths, bool bold)
{
    QFont f(fontFamily());
    // A sizeTenths of 100 is 10 points and gives 200 pixels.
    f.setPixelSize(sizeTenths * 2);  // tenths of a point * 20 twips / 10
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    f.setKerning(false);
    return f;
}

}  // namespace report
