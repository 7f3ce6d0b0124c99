/*
 * Offers the root paths of the mounted volumes in a closed drop-down list. refresh fills it, the
 * constructor picks the working folder's volume, and setDrive turns an existing path into its
 * volume's root. last_ holds the drive last seen, so changed() runs only when it differs.
 */
#include "platform/widgets/DriveList.h"

#include <QDir>
#include <QStorageInfo>
#include <stdexcept>

namespace widgets {

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    refresh();
    const QStorageInfo current(QDir::currentPath());
    const int i = findData(current.rootPath());
    setCurrentIndex(i >= 0 ? i : (count() > 0 ? 0 : -1));
    last_ = drive();
    // Connected after the first selection, so building the list reports no change.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (drive() == last_) return;
        last_ = drive();
        emit changed();
    });
}

void DriveList::refresh()
{
    // Clearing and refilling move the current index; blocking keeps those steps from being
    // reported.
    const QSignalBlocker block(this);
    const QString keep = drive();
    clear();
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !roots.contains(v.rootPath())) roots << v.rootPath();
    if (!roots.contains(QStringLiteral("/"))) roots << QStringLiteral("/");
    roots.sort();
    for (const QString& r : roots) addItem(r, r);
    const int i = findData(keep);
    if (i >= 0) setCurrentIndex(i);
}

void DriveList::setDrive(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.exists()) throw std::runtime_error("El dispositivo no está disponible");
    const QString root = QStorageInfo(fi.absoluteFilePath()).rootPath();
    int i = findData(root);
    if (i < 0) {
        // The volume may have been mounted since the last fill.
        refresh();
        i = findData(root);
    }
    if (i < 0) throw std::runtime_error("El dispositivo no está disponible");
    setCurrentIndex(i);
}

}  // namespace widgets
