/*
 * Keeps the text as a Qt property on the control itself, without a side table.
 */
#include "platform/widgets/Tag.h"

#include <QObject>
#include <QVariant>

namespace widgets {

void setTag(QObject* control, const QString& tag) { control->setProperty("tag", tag); }
QString tag(const QObject* control) { return control->property("tag").toString(); }

}  // namespace widgets
