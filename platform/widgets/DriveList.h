#pragma once
// Drive list: the mounted volumes' roots. changed() runs when the drive really changes, set in code
// or chosen by the operator.

#include <QComboBox>

namespace widgets {

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    QString drive() const { return currentData().toString(); }
    // The drive holding this path (a root or any path below it); an unknown drive is a fault.
    void setDrive(const QString& path);
    void refresh();

signals:
    void changed();

private:
    QString last_;
};

}  // namespace widgets
