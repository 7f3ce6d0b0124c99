#pragma once
// File list: the files of one folder whose names match the pattern, without regard to letter case,
// filled at once. click() runs when the chosen file changes (code or operator: a click, a double
// click, the arrow keys), once fileName() answers the new one.

#include <QListWidget>

namespace widgets {

class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    void setPath(const QString& path);  // a missing folder is a fault (std::runtime_error)
    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);  // "*.*" by default; several separated by ';'
    QString fileName() const;  // the chosen file, "" when none
    void refresh();

signals:
    void click();

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

}  // namespace widgets
