#pragma once
// Folder list: the current folder's ancestors, the folder itself, then its subfolders, filled at
// once (no background gathering). changed() runs when the folder really changes, set in code or
// opened by the operator (double click).

#include <QListWidget>

namespace widgets {

class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // A folder that does not exist is a fault (std::runtime_error); a file names its folder.
    void setPath(const QString& path);
    void refresh();

signals:
    void changed();

private:
    QString path_;
};

}  // namespace widgets
