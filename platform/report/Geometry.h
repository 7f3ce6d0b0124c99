#pragma once
// Report units: integer twips (1/1440 inch), so layout arithmetic is exact and the same everywhere.

namespace report {

using Twips = int;

constexpr Twips twipsPerPoint = 20;
constexpr Twips twipsPerCm = 567;  // 1440 / 2.54, rounded

struct PageSetup {
    Twips paperWidth = 11906;   // A4 portrait
    Twips paperHeight = 16838;
    Twips marginLeft = twipsPerCm, marginTop = twipsPerCm, marginRight = twipsPerCm, marginBottom = twipsPerCm;

    Twips printableWidth() const { return paperWidth - marginLeft - marginRight; }
    Twips printableHeight() const { return paperHeight - marginTop - marginBottom; }
};

}  // namespace report
