#include "platform/widgets/FileList.h"

#include <QDir>
#include <stdexcept>

namespace widgets {

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    path_ = QDir::currentPath();
    refresh();
    // A mouse press makes a row current before it selects it: Click waits for the selection, so
    // fileName() answers the row just chosen.
    connect(this, &QListWidget::itemSelectionChanged, this, &FileList::click);
}

void FileList::setPath(const QString& path)
{
    const QFileInfo fi(path);
    // Thrown before path_ changes, so the old folder and list stay.
    if (!fi.exists() || !fi.isDir()) throw std::runtime_error("Ruta de acceso no encontrada");
    path_ = QDir::cleanPath(fi.absoluteFilePath());
    refresh();
}

void FileList::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    refresh();
}

QString FileList::fileName() const
{
    const QListWidgetItem* item = currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void FileList::refresh()
{
    const QSignalBlocker block(this);
    clear();
    QDir d(path_);
    // "*.txt;;*.log" gives two filters; the empty part is dropped.
    d.setNameFilters(pattern_.split(u';', Qt::SkipEmptyParts));
    d.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    // Name filters match without regard to case unless told otherwise.
    addItems(d.entryList());
    setCurrentRow(-1);
}

}  // namespace widgets
