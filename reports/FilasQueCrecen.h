#pragma once
// Rows of caption and field pairs whose wrapped fields may need more lines than the design gives them:
// each such row takes the height its longest field needs, everything under it moves down, the boxes
// around the rows grow with them and so does the band. Nothing is cut and nothing prints over another.

#include "platform/report/Report.h"

#include <vector>

// `filas`: the design tops of the rows, top to bottom; a control belongs to the row whose top it shares.
// Call once the band's controls are built; runs after the band's own Format code, at every instance.
void FilasQueCrecen(report::Band& banda, const std::vector<report::Twips>& filas);
