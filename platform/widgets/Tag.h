#pragma once
// Every control carries a Tag text that declares its field behaviour (emptied, numeric, ...).

#include <QString>

class QObject;

namespace widgets {

void setTag(QObject* control, const QString& tag);
QString tag(const QObject* control);  // "" when never set

}  // namespace widgets
