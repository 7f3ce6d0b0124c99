#pragma once
// The dialogs' designs are in dialog units of an 8-point sans-serif font: a quarter of its average
// character width across, an eighth of its height down.

#include <QRect>
#include <QSize>

namespace jetprobe {

inline constexpr int kBaseUnitX = 6;
inline constexpr int kBaseUnitY = 13;

inline int DluX(int x) { return (x * kBaseUnitX + 2) / 4; }
inline int DluY(int y) { return (y * kBaseUnitY + 4) / 8; }
inline QRect DluRect(int x, int y, int w, int h) { return QRect(DluX(x), DluY(y), DluX(w), DluY(h)); }
inline QSize DluSize(int w, int h) { return QSize(DluX(w), DluY(h)); }

} // namespace jetprobe
