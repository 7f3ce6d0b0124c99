#pragma once
// A report-mode list for lists too long to hold as items: the rows stay as the caller's data and
// each cell's text, colour and weight are made when the view paints or reads it. It keeps the
// ReportListView rules a read-only list needs: widths in twips (a width-0 column filled and
// readable), the first row of a filled list selected without an itemClick, itemClick from the
// operator only, and rows in the order given; a header click sorts nothing unless the list asks
// for sorting (setSortable: each click reverses the order and sorts by that column's text; rows
// are then read in the order shown).

#include "platform/widgets/ReportListView.h"

#include <QTreeView>
#include <functional>

namespace widgets {

class ReportListModelView : public QTreeView {
    Q_OBJECT
public:
    // The rows as the caller keeps them: `count` rows, a cell's text, a row's colour for the
    // `painted` columns (drawn bold when `bold`).
    struct Rows {
        int count = 0;
        std::function<QString(int row, int column)> text;
        std::function<QColor(int row)> colour;
        // In place of `colour` when a row's painted columns differ in colour.
        std::function<QColor(int row, int column)> cellColour;
        QList<int> painted;
        bool bold = false;
    };

    explicit ReportListModelView(QWidget* parent = nullptr);

    void setColumns(const QList<ReportListView::Column>& columns);
    void setSortable(bool on) { sortable_ = on; }
    // Replaces every row; a list that receives rows has its first row selected.
    void setRows(Rows rows);
    void removeAllRows();
    int rowCount() const;
    // The exact text, hidden columns included; a missing row or column is a fault (std::out_of_range).
    QString cell(int row, int column) const;
    QColor cellColour(int row, int column) const;  // invalid when the cell keeps the list's colour
    bool cellBold(int row, int column) const;
    int selectedIndex() const;
    void selectRow(int row);  // in code: no itemClick

signals:
    void itemClick(int row);

private:
    void onHeaderClicked(int column);
    class Modelo;
    Modelo* modelo_;
    bool programmatic_ = false;
    bool sortable_ = false;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace widgets
