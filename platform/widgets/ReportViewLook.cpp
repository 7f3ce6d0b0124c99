/*
 * Sets up a tree view as a flat list; the owning view must connect the header clicks itself.
 */
#include "platform/widgets/ReportViewLook.h"

#include <QHeaderView>
#include <QTreeView>

namespace widgets {

void applyReportViewLook(QTreeView* view)
{
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    // The view measures one row and takes the others as equally high, which spares long lists a
    // measurement per row.
    view->setUniformRowHeights(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAllColumnsShowFocus(true);
    view->setSortingEnabled(false);
    QHeaderView* h = view->header();
    h->setStretchLastSection(false);
    h->setMinimumSectionSize(0);
    h->setSectionsMovable(false);
    h->setSectionsClickable(true);
    h->setSortIndicatorShown(false);
}

}  // namespace widgets
