/*
 * Shows a long table in a tree view without creating an item per row: the model asks the caller's
 * functions for text and colour whenever the view or a reader needs a cell. Sorting leaves the
 * caller's data alone and only changes a permutation from shown rows to the caller's rows. Row
 * numbers taken or returned by the view's methods and sent by itemClick are shown rows; the
 * caller's functions receive the caller's own numbers. A shared flag, programmatic_, silences
 * itemClick while code fills, sorts or selects.
 */
#include "platform/widgets/ReportListModelView.h"

#include "platform/widgets/ReportViewLook.h"
#include "platform/widgets/Twips.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace widgets {

// Read-only table model behind the view. It keeps the caller's functions, so whatever they refer
// to must stay alive for as long as these rows are set.
class ReportListModelView::Modelo : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    QList<ReportListView::Column> columnas;
    Rows filas;
    QFont negrita;
    QList<int> orden;  // shown row -> caller's row; empty while in the caller's order

    // With orden {2, 0, 1}, shown row 0 reads the caller's row 2. Every call to the caller's
    // functions for a shown cell must go through here.
    int fila(int mostrada) const { return orden.isEmpty() ? mostrada : orden[mostrada]; }

    // A valid parent is a cell, and cells have no children; answering with the full count would
    // make the tree view nest the table inside each row.
    int rowCount(const QModelIndex& padre = {}) const override { return padre.isValid() ? 0 : filas.count; }
    int columnCount(const QModelIndex& padre = {}) const override { return padre.isValid() ? 0 : int(columnas.size()); }

    bool pintada(int columna) const { return filas.painted.contains(columna); }

    QVariant data(const QModelIndex& i, int rol) const override
    {
        if (!i.isValid()) return {};
        switch (rol) {
        case Qt::DisplayRole: return filas.text ? filas.text(fila(i.row()), i.column()) : QString();
        case Qt::TextAlignmentRole: return QVariant::fromValue(columnas[i.column()].align | Qt::AlignVCenter);
        case Qt::ForegroundRole:
            if (!pintada(i.column())) return {};
            // cellColour takes precedence over colour when both are given. Columns outside
            // `painted` get neither, and an empty answer leaves the view's own colour.
            if (filas.cellColour) return filas.cellColour(fila(i.row()), i.column());
            if (filas.colour) return filas.colour(fila(i.row()));
            return {};
        case Qt::FontRole:
            if (pintada(i.column()) && filas.bold) return negrita;
            return {};
        default: return {};
        }
    }

    QVariant headerData(int seccion, Qt::Orientation o, int rol) const override
    {
        if (o != Qt::Horizontal || seccion < 0 || seccion >= columnas.size()) return {};
        if (rol == Qt::DisplayRole) return columnas[seccion].header;
        if (rol == Qt::TextAlignmentRole) return QVariant::fromValue(columnas[seccion].align | Qt::AlignVCenter);
        return {};
    }

    // The reset drops the selection and the current row, and nothing here selects a row again, so
    // columns are best set before the rows.
    void ponerColumnas(const QList<ReportListView::Column>& c)
    {
        beginResetModel();
        columnas = c;
        endResetModel();
    }

    void poner(Rows r)
    {
        beginResetModel();
        filas = std::move(r);
        // The old permutation holds row numbers of the previous data and could point past the end
        // of a shorter list.
        orden.clear();
        endResetModel();
    }

    void ordenar(int columna, Qt::SortOrder sentido)
    {
        QStringList claves;
        claves.reserve(filas.count);
        // Each text is fetched once up front, so the caller's function runs once per row and not
        // at every comparison.
        for (int r = 0; r < filas.count; ++r) claves << (filas.text ? filas.text(r, columna) : QString());
        QList<int> nuevo(filas.count);
        // Starting from the caller's order, not the one on screen, makes equal texts keep the
        // caller's order in both directions. Texts b, a, b give {1, 0, 2} ascending and {0, 2, 1}
        // descending.
        std::iota(nuevo.begin(), nuevo.end(), 0);
        std::stable_sort(nuevo.begin(), nuevo.end(), [&](int a, int b) {
            // Descending swaps the operands; negating the ascending test would call equal texts
            // "less", which the sort does not allow.
            return sentido == Qt::AscendingOrder ? claves[a] < claves[b] : claves[b] < claves[a];
        });
        // The selected and current rows follow their data to its new place.
        layoutAboutToBeChanged();
        const QModelIndexList viejos = persistentIndexList();
        QList<int> datos;
        // The caller's rows must be noted while orden still holds the old order.
        for (const QModelIndex& i : viejos) datos << fila(i.row());
        orden = std::move(nuevo);
        QList<int> inversa(filas.count);
        // The inverse map goes from the caller's row to the shown one: orden {2, 0, 1} gives {1,
        // 2, 0}, so a selection on the caller's row 2 moves to shown row 0.
        for (int r = 0; r < filas.count; ++r) inversa[orden[r]] = r;
        QModelIndexList nuevos;
        for (qsizetype k = 0; k < viejos.size(); ++k) nuevos << index(inversa[datos[k]], viejos[k].column());
        changePersistentIndexList(viejos, nuevos);
        layoutChanged();
    }
};

ReportListModelView::ReportListModelView(QWidget* parent) : QTreeView(parent), modelo_(new Modelo(this))
{
    // The selection model connected to below is created by this call, so the model has to be set
    // first.
    setModel(modelo_);
    applyReportViewLook(this);
    connect(header(), &QHeaderView::sectionClicked, this, &ReportListModelView::onHeaderClicked);
    // Taken after the look is applied, so the bold cells start from the list's font at that
    // moment.
    modelo_->negrita = font();
    modelo_->negrita.setBold(true);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& ahora, const QModelIndex&) {
                if (programmatic_ || !ahora.isValid()) return;
                // The row is selected before the signal goes out, so a handler that calls
                // selectedIndex() gets the new row.
                selectionModel()->select(ahora, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                emit itemClick(ahora.row());
            });
}

void ReportListModelView::onHeaderClicked(int column)
{
    if (!sortable_ || rowCount() < 2) return;
    // One order for the whole list, reversed by every click whatever the column.
    sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    // The former value is restored instead of false, so a call made inside another guarded one
    // does not lift the outer guard.
    const bool antes = programmatic_;
    programmatic_ = true;
    modelo_->ordenar(column, sortOrder_);
    programmatic_ = antes;
}

void ReportListModelView::setColumns(const QList<ReportListView::Column>& columns)
{
    modelo_->ponerColumnas(columns);
    // The header has these sections only once the model knows its columns.
    for (int i = 0; i < columns.size(); ++i) header()->resizeSection(i, twips(columns[i].widthTw));
}

// The new rows appear in the caller's order, but sortOrder_ is kept, so the next header click
// reverses the last direction used.
void ReportListModelView::setRows(Rows rows)
{
    const bool antes = programmatic_;
    programmatic_ = true;
    modelo_->poner(std::move(rows));
    if (modelo_->filas.count > 0) {
        const QModelIndex primera = modelo_->index(0, 0);
        selectionModel()->setCurrentIndex(primera, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    programmatic_ = antes;
}

void ReportListModelView::removeAllRows() { setRows({}); }

int ReportListModelView::rowCount() const { return modelo_->filas.count; }

QString ReportListModelView::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= modelo_->columnCount())
        throw std::out_of_range("Índice fuera de los límites");
    return modelo_->data(modelo_->index(row, column), Qt::DisplayRole).toString();
}

QColor ReportListModelView::cellColour(int row, int column) const
{
    // Called only for its bounds check, which throws std::out_of_range; the text is discarded.
    cell(row, column);
    return modelo_->data(modelo_->index(row, column), Qt::ForegroundRole).value<QColor>();
}

bool ReportListModelView::cellBold(int row, int column) const
{
    cell(row, column);
    const QVariant f = modelo_->data(modelo_->index(row, column), Qt::FontRole);
    return f.isValid() && f.value<QFont>().bold();
}

int ReportListModelView::selectedIndex() const
{
    // -1 stands for no selection, as in an empty list.
    const QModelIndexList filas = selectionModel()->selectedRows();
    return filas.isEmpty() ? -1 : filas.first().row();
}

void ReportListModelView::selectRow(int row)
{
    if (row < 0 || row >= rowCount()) throw std::out_of_range("Índice fuera de los límites");
    const bool antes = programmatic_;
    programmatic_ = true;
    selectionModel()->setCurrentIndex(modelo_->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    programmatic_ = antes;
}

}  // namespace widgets
