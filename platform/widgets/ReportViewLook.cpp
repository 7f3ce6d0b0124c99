#include "platform/widgets/ReportViewLook.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>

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
    // The accent of a capital ("Ú", "Ñ") rises above the font's ascent; a row one line high cuts
    // it off, so the row grows by that overshoot above and below the centred line.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (alto_ < 0 || option.font != fuente_) {
            const QFontMetrics fm(option.font);
            const int sobra = -fm.tightBoundingRect(QStringLiteral("ÁÉÍÓÚÑ")).top() - fm.ascent();
            fuente_ = option.font;
            alto_ = sobra > 0 ? fm.height() + 2 * sobra : 0;
        }
        s.setHeight(std::max(s.height(), alto_));
        return s;
    }

private:
    QTreeView* view_;
    mutable QFont fuente_;
    mutable int alto_ = -1;  // not measured yet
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
