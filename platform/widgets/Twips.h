#pragma once
// Design sizes and places are twips (1/1440 inch): 15 twips a pixel at 96 dpi.

class QWidget;

namespace widgets {

// Pixels for a length in twips at the primary screen's logical dpi.
int twips(int tw);
// Twips for a length in pixels (the inverse, for reading a place back).
int toTwips(int px);
// Places a control relative to its parent, all four values in twips.
void placeTw(QWidget* w, int left, int top, int width, int height);

}  // namespace widgets
