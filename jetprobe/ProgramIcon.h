#pragma once

#include <QIcon>

namespace jetprobe {

// A database drum with a tick, drawn at the sizes a title bar, a task bar and the About box ask for.
QIcon ProgramIcon();

} // namespace jetprobe
