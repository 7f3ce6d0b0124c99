#pragma once
// List view in report mode. Differences from QTreeWidget that the screens rely on:
// - column widths in twips; a width-0 column stays filled, readable and widenable; no stretching;
// - the first row that enters an empty list becomes the selected row (without an itemClick);
// - itemClick and itemCheck come from the operator only, never from code; when itemClick runs, the
//   clicked row is already the selected one;
// - rows keep the order they were added in; a header click reports columnClick and sorts nothing,
//   unless the list asks for sorting (setSortable): then it starts ascending and every click (with 2
//   rows or more) reverses the order and sorts by that column's text, so the first click sorts
//   descending; a cell given a sort key (setSortKey) sorts by that key instead (amounts by amount).

#include "platform/types/Importe.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTreeWidget>
#include <cstdint>
#include <optional>

namespace widgets {

class ReportListView : public QTreeWidget {
    Q_OBJECT
public:
    struct Column {
        QString header;
        int widthTw = 1000;
        Qt::Alignment align = Qt::AlignLeft;
    };

    explicit ReportListView(QWidget* parent = nullptr);

    void setColumns(const QList<Column>& columns);
    void setCheckBoxes(bool on);
    bool checkBoxes() const { return checkBoxes_; }
    void setSortable(bool on) { sortable_ = on; }

    // Row text is column 0, SubItems(i) is column i.
    QTreeWidgetItem* addRow(const QStringList& cells);
    // The row already painted (as paintRow), which for long lists costs far less than painting it after.
    struct Paint {
        QColor colour;
        QList<int> columns;
        bool bold = false;
    };
    QTreeWidgetItem* addRow(const QStringList& cells, const QList<Paint>& paints);
    // Many rows in one insertion, as addRow would add them one by one.
    struct NewRow {
        QStringList cells;
        QList<Paint> paints;
    };
    void addRows(const QList<NewRow>& rows);
    void removeAllRows();
    int rowCount() const { return topLevelItemCount(); }
    QTreeWidgetItem* row(int i) const { return topLevelItem(i); }
    int rowIndex(QTreeWidgetItem* item) const { return indexOfTopLevelItem(item); }
    // The exact text, hidden columns included; a missing row or column is a fault (std::out_of_range).
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);

    QTreeWidgetItem* selectedRow() const;
    int selectedIndex() const;
    // Selects in code: no itemClick.
    void selectRow(int i);
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);  // in code: no itemCheck

    // The value a cell sorts by in place of its text (a number); both cells compared need one.
    static void setSortKey(QTreeWidgetItem* item, int column, double key);

    // Colour and weight of the named cells of one row; the other cells keep theirs.
    void paintRow(QTreeWidgetItem* item, const QColor& colour, const QList<int>& columns, bool bold);

signals:
    void itemClick(QTreeWidgetItem* item);
    void itemCheck(QTreeWidgetItem* item, bool checked);
    void itemDblClick(QTreeWidgetItem* item);
    void enterPressed();
    void columnClick(int column);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QTreeWidgetItem* newItem(const QStringList& cells, const QList<Paint>& paints) const;
    void onHeaderClicked(int column);
    void rememberCheck(QTreeWidgetItem* item);
    QList<Column> columns_;
    bool checkBoxes_ = false;
    bool sortable_ = false;
    bool programmatic_ = false;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

// Read-back of cells as the old conversions did: empty or bad text is no value, never a silent 0.
std::optional<std::int32_t> toLong(const QString& text);
std::optional<Importe> toAmount(const QString& text);

}  // namespace widgets
