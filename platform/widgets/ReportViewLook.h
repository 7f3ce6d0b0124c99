#pragma once
// The report-mode look both list views share: single whole-row selection, no editing, no tree
// decoration, fixed columns whose header clicks the view handles itself (no built-in sorting).

class QTreeView;

namespace widgets {
void applyReportViewLook(QTreeView* view);
}  // namespace widgets
