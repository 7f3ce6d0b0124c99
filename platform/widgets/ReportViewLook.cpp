#include "platform/widgets/ReportViewLook.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace widgets {
namespace {
// The selected row keeps its own colours until the list takes the focus, so a list that opens
// with its first row selected still shows that row as painted.
class SelectionWhenFocused : public QStyledItemDelegate {
public:
    explicit SelectionWhenFocused(QTreeView* view) : QStyledItemDelegate(view), view_(view) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        if (!view_->hasFocus()) o.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, o, index);
    }

private:
    QTreeView* view_;
};
}

void applyReportViewLook(QTreeView* view)
{
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAllColumnsShowFocus(true);
    view->setSortingEnabled(false);
    view->setItemDelegate(new SelectionWhenFocused(view));
    QHeaderView* h = view->header();
    h->setStretchLastSection(false);
    h->setMinimumSectionSize(0);
    h->setSectionsMovable(false);
    h->setSectionsClickable(true);
    h->setSortIndicatorShown(false);
}

}  // namespace widgets
