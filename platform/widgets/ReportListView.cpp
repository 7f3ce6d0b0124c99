/*
 * Wraps a tree widget as a flat list and separates what the operator does from what code does.
 * Methods that change rows, ticks or the selection raise programmatic_ through Guard, and the
 * handlers for current row and tick stay silent while it is up. Operator input arrives with the
 * flag down and comes out as itemClick or itemCheck. Rows are built complete before they enter the
 * tree, using the columns and check box setting in force at that moment, so both should be set
 * before rows are added.
 */
#include "platform/widgets/ReportListView.h"

#include "platform/types/NumberText.h"
#include "platform/widgets/ReportViewLook.h"
#include "platform/widgets/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <stdexcept>

namespace widgets {
namespace {
constexpr int CheckRole = Qt::UserRole + 41;  // the tick as last seen, to tell the operator's from ours
// Holds the optional number set by setSortKey; Row's comparison reads it.
constexpr int SortKeyRole = Qt::UserRole + 42;

// Sorts by the cells' sort keys where both have one, otherwise by their texts.
class Row : public QTreeWidgetItem {
public:
    // Keys 9 and 10 sort as numbers, whereas the texts "9" and "10" would put "10" first. If
    // either cell lacks a key, the pair is compared by text, so a column should have keys on all
    // its rows or on none.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant a = data(column, SortKeyRole), b = other.data(column, SortKeyRole);
        if (a.isValid() && b.isValid()) return a.toDouble() < b.toDouble();
        return text(column) < other.text(column);
    }
};

// Raises the flag for one scope and puts back its former value, also when an exception leaves the
// scope. Because it restores instead of clearing, a guarded method can call another without
// lowering the flag too early.
class Guard {
public:
    explicit Guard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~Guard() { flag_ = old_; }

private:
    bool& flag_;
    bool old_;
};
}

ReportListView::ReportListView(QWidget* parent) : QTreeWidget(parent)
{
    applyReportViewLook(this);
    // Watching itself lets eventFilter see a key press before the widget's own key handling does.
    installEventFilter(this);

    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem*) {
        if (programmatic_ || !now) return;
        // A mouse press makes the row current before it selects it; the handler reads the selected row.
        if (!now->isSelected()) {
            Guard g(programmatic_);
            clearSelection();
            now->setSelected(true);
        }
        emit itemClick(now);
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        if (item) emit itemDblClick(item);
    });
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // itemChanged also fires for text, font and other data, so the tick is compared with the
        // one stored in CheckRole to find out whether it really changed.
        if (column != 0 || !checkBoxes_ || programmatic_) return;
        const bool now = item->checkState(0) == Qt::Checked;
        if (item->data(0, CheckRole).toBool() == now) return;
        // Storing the tick fires itemChanged again; that nested call finds both values equal and
        // returns, so itemCheck goes out once.
        item->setData(0, CheckRole, now);
        emit itemCheck(item, now);
    });
    connect(header(), &QHeaderView::sectionClicked, this, &ReportListView::onHeaderClicked);
}

void ReportListView::setColumns(const QList<Column>& columns)
{
    // Kept because newItem reads the alignments from here; rows already in the list keep the
    // alignment they were built with.
    columns_ = columns;
    setColumnCount(int(columns.size()));
    QStringList labels;
    for (const Column& c : columns) labels << c.header;
    setHeaderLabels(labels);
    for (int i = 0; i < columns.size(); ++i) {
        headerItem()->setTextAlignment(i, columns[i].align | Qt::AlignVCenter);
        header()->resizeSection(i, twips(columns[i].widthTw));
    }
}

// Affects rows built from now on; rows already in the list get no box.
void ReportListView::setCheckBoxes(bool on) { checkBoxes_ = on; }

QTreeWidgetItem* ReportListView::addRow(const QStringList& cells) { return addRow(cells, {}); }

// The item belongs to no tree yet, so setting its texts, tick and fonts sends no itemChanged. The
// caller must insert it, which hands ownership to the tree. Where two paints name the same column,
// the later one wins.
QTreeWidgetItem* ReportListView::newItem(const QStringList& cells, const QList<Paint>& paints) const
{
    auto* item = new Row();
    for (int i = 0; i < cells.size(); ++i) {
        item->setText(i, cells[i]);
        // Left and centred vertically is how a cell draws without one.
        if (i < columns_.size() && columns_[i].align != Qt::AlignLeft)
            item->setTextAlignment(i, columns_[i].align | Qt::AlignVCenter);
    }
    if (checkBoxes_) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A box is drawn only for an item that has a check state, so unticked has to be set
        // explicitly.
        item->setCheckState(0, Qt::Unchecked);
        item->setData(0, CheckRole, false);
    }
    for (const Paint& p : paints) {
        QFont f = font();
        f.setBold(p.bold);
        for (int c : p.columns) {
            item->setForeground(c, p.colour);
            item->setFont(c, f);
        }
    }
    return item;
}

QTreeWidgetItem* ReportListView::addRow(const QStringList& cells, const QList<Paint>& paints)
{
    Guard g(programmatic_);
    // Must be read before the insertion, since afterwards the list is never empty.
    const bool wasEmpty = topLevelItemCount() == 0;
    QTreeWidgetItem* item = newItem(cells, paints);
    addTopLevelItem(item);
    if (wasEmpty) {
        setCurrentItem(item);
        item->setSelected(true);
    }
    return item;
}

void ReportListView::addRows(const QList<NewRow>& rows)
{
    if (rows.isEmpty()) return;
    Guard g(programmatic_);
    const bool wasEmpty = topLevelItemCount() == 0;
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    // All items are built first and inserted in one go, which spares the view an update for every
    // row.
    for (const NewRow& r : rows) items.append(newItem(r.cells, r.paints));
    addTopLevelItems(items);
    if (wasEmpty) {
        setCurrentItem(items.first());
        items.first()->setSelected(true);
    }
}

void ReportListView::removeAllRows()
{
    Guard g(programmatic_);
    clear();
}

QString ReportListView::cell(int r, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(r);
    // topLevelItem gives null for a row out of range, so this one test covers bad rows as well as
    // bad columns.
    if (!item || column < 0 || column >= columnCount()) throw std::out_of_range("Índice fuera de los límites");
    return item->text(column);
}

void ReportListView::setCell(int r, int column, const QString& text)
{
    QTreeWidgetItem* item = topLevelItem(r);
    if (!item || column < 0 || column >= columnCount()) throw std::out_of_range("Índice fuera de los límites");
    Guard g(programmatic_);
    item->setText(column, text);
}

QTreeWidgetItem* ReportListView::selectedRow() const
{
    const auto sel = selectedItems();
    return sel.isEmpty() ? nullptr : sel.first();
}

int ReportListView::selectedIndex() const
{
    QTreeWidgetItem* r = selectedRow();
    return r ? indexOfTopLevelItem(r) : -1;
}

void ReportListView::selectRow(int i)
{
    QTreeWidgetItem* item = topLevelItem(i);
    if (!item) throw std::out_of_range("Índice fuera de los límites");
    Guard g(programmatic_);
    setCurrentItem(item);
    item->setSelected(true);
}

// Without check boxes the answer is false for any existing row; a missing row still throws.
bool ReportListView::isChecked(int r) const
{
    const QTreeWidgetItem* item = topLevelItem(r);
    if (!item) throw std::out_of_range("Índice fuera de los límites");
    return checkBoxes_ && item->checkState(0) == Qt::Checked;
}

void ReportListView::setChecked(int r, bool checked)
{
    QTreeWidgetItem* item = topLevelItem(r);
    if (!item) throw std::out_of_range("Índice fuera de los límites");
    Guard g(programmatic_);
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    // The stored tick must follow the new state. Otherwise the next unguarded change in column 0
    // would look like a tick by the operator and send itemCheck.
    item->setData(0, CheckRole, checked);
}

void ReportListView::setSortKey(QTreeWidgetItem* item, int column, double key)
{
    // Being static, this cannot raise the guard. A key set in column 0 does reach the itemChanged
    // handler, which finds the tick unchanged and stays silent.
    if (item) item->setData(column, SortKeyRole, key);
}

void ReportListView::paintRow(QTreeWidgetItem* item, const QColor& colour, const QList<int>& columns, bool bold)
{
    if (!item) return;
    Guard g(programmatic_);
    QFont f = font();
    f.setBold(bold);
    for (int c : columns) {
        item->setForeground(c, colour);
        item->setFont(c, f);
    }
}

void ReportListView::onHeaderClicked(int column)
{
    // Sent first, and also when the list does not sort; a handler still sees the rows in their old
    // order.
    emit columnClick(column);
    if (!sortable_ || topLevelItemCount() < 2) return;
    // One order for the whole list, reversed by every click whatever the column.
    sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    Guard g(programmatic_);
    sortItems(column, sortOrder_);
}

bool ReportListView::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == this && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            emit enterPressed();
            // Enter stops here, so the base class never handles it.
            return true;
        }
    }
    return QTreeWidget::eventFilter(watched, e);
}

void ReportListView::keyPressEvent(QKeyEvent* e)
{
    // Space ticks the current row: the operator's path, so it reports itemCheck.
    if (checkBoxes_ && e->key() == Qt::Key_Space && currentItem()) {
        QTreeWidgetItem* item = currentItem();
        // Deliberately without a Guard: the change runs through the itemChanged handler, which
        // stores the tick and sends itemCheck.
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        // Passing the key on as well could let the base class toggle the same box back.
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

void ReportListView::mousePressEvent(QMouseEvent* e)
{
    // Noted before the base class moves the current row. A press on another row is reported by the
    // currentItemChanged handler during the base call, and the comparison below then fails, so one
    // press does not send itemClick twice.
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::mousePressEvent(e);
    // A click on the row that already was current changes nothing, but it is still an ItemClick.
    QTreeWidgetItem* hit = itemAt(e->position().toPoint());
    if (hit && hit == before && e->button() == Qt::LeftButton) emit itemClick(hit);
}

std::optional<std::int32_t> toLong(const QString& text) { return parseLong(text); }
std::optional<Importe> toAmount(const QString& text) { return parseAmount(text); }

}  // namespace widgets
