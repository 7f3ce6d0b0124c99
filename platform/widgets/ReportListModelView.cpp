#include "platform/widgets/ReportListModelView.h"

#include "platform/widgets/Twips.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <stdexcept>

namespace widgets {

class ReportListModelView::Modelo : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    QList<ReportListView::Column> columnas;
    Rows filas;
    QFont negrita;

    int rowCount(const QModelIndex& padre = {}) const override { return padre.isValid() ? 0 : filas.count; }
    int columnCount(const QModelIndex& padre = {}) const override { return padre.isValid() ? 0 : int(columnas.size()); }

    bool pintada(int columna) const { return filas.painted.contains(columna); }

    QVariant data(const QModelIndex& i, int rol) const override
    {
        if (!i.isValid()) return {};
        switch (rol) {
        case Qt::DisplayRole: return filas.text ? filas.text(i.row(), i.column()) : QString();
        case Qt::TextAlignmentRole: return QVariant::fromValue(columnas[i.column()].align | Qt::AlignVCenter);
        case Qt::ForegroundRole:
            if (pintada(i.column()) && filas.colour) return filas.colour(i.row());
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
        endResetModel();
    }
};

ReportListModelView::ReportListModelView(QWidget* parent) : QTreeView(parent), modelo_(new Modelo(this))
{
    setModel(modelo_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    header()->setSectionsMovable(false);
    modelo_->negrita = font();
    modelo_->negrita.setBold(true);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& ahora, const QModelIndex&) {
                if (programmatic_ || !ahora.isValid()) return;
                selectionModel()->select(ahora, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                emit itemClick(ahora.row());
            });
}

void ReportListModelView::setColumns(const QList<ReportListView::Column>& columns)
{
    modelo_->ponerColumnas(columns);
    for (int i = 0; i < columns.size(); ++i) header()->resizeSection(i, twips(columns[i].widthTw));
}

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
