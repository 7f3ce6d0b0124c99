#pragma once
// Start-up: one copy per installation, the connection, the options, then the main window.

#include <QString>

// Answers the process exit code to use when no main window was shown, or -1 when the main window is
// up and the event loop should run.
int Main();

// The help manual (F1 and the help menu), set by Main; the name as found on disk, whatever its case.
QString ArchivoAyuda();
