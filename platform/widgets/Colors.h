#pragma once
// The colours the screens name, as red, green, blue.

#include <QRgb>

namespace widgets::colors {

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb LightCyan = qRgb(192, 255, 255);    // browse mode of the register screens
constexpr QRgb LightYellow = qRgb(255, 255, 192);
constexpr QRgb LightGrey = qRgb(224, 224, 224);    // main window toolbar
constexpr QRgb Silver = qRgb(192, 192, 192);
constexpr QRgb NoticeBeige = qRgb(237, 234, 218);  // success notice
constexpr QRgb AboutBeige = qRgb(235, 234, 218);   // about box
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb DarkBlue = qRgb(0, 0, 128);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Green = qRgb(0, 128, 0);
constexpr QRgb Purple = qRgb(128, 0, 128);
// Text of a disabled control: 3:1 or better on every background the screens paint, and unlike any
// enabled text colour.
constexpr QRgb DisabledText = qRgb(64, 64, 64);
// The same on the dark fills (the blue and green gradients) that the dark grey cannot stand out from.
constexpr QRgb DisabledTextOnDark = qRgb(220, 220, 220);

// Gradient button presets: from (top) and to (bottom).
constexpr QRgb TealFrom = qRgb(0, 192, 192);
constexpr QRgb TealTo = qRgb(0, 128, 128);
constexpr QRgb GreenFrom = qRgb(0, 192, 0);
constexpr QRgb GreenTo = qRgb(0, 128, 0);
constexpr QRgb BlueFrom = qRgb(128, 128, 255);
constexpr QRgb BlueTo = qRgb(0, 0, 192);

}  // namespace widgets::colors
