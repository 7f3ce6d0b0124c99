/*
 * Shows a folder's place in the tree as an indented list. setPath checks and stores the folder,
 * refresh rebuilds the rows from it, and a double click passes the row's stored path back to
 * setPath.
 */
#include "platform/widgets/DirList.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace widgets {
namespace {
constexpr int PathRole = Qt::UserRole + 1;
}

DirList::DirList(QWidget* parent) : QListWidget(parent)
{
    path_ = QDir::currentPath();
    refresh();
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The path is copied out first, because setPath rebuilds the list and deletes the item.
        setPath(item->data(PathRole).toString());
    });
}

void DirList::setPath(const QString& path)
{
    QFileInfo fi(path);
    if (fi.exists() && !fi.isDir()) fi = QFileInfo(fi.absolutePath());
    if (!fi.exists() || !fi.isDir()) throw std::runtime_error("Ruta de acceso no encontrada");
    const QString now = QDir::cleanPath(fi.absoluteFilePath());
    if (now == path_) return;
    path_ = now;
    refresh();
    emit changed();
}

void DirList::refresh()
{
    clear();
    QStringList chain;
    // Climbs to the root, prepending, so /var/log gives "/", "/var", "/var/log".
    for (QDir d(path_);; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int depth = 0;
    for (const QString& p : chain) {
        const QString name = QDir(p).isRoot() ? p : QDir(p).dirName();
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + name, this);
        item->setData(PathRole, p);
        ++depth;
    }
    // Must come before the subfolders are added: at this point the last row is the folder itself.
    setCurrentRow(count() - 1);
    const QDir here(path_);
    for (const QString& sub :
         here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + sub, this);
        item->setData(PathRole, here.absoluteFilePath(sub));
    }
}

}  // namespace widgets
