#pragma once
// The collections between two dates: one line per collection line, the late interest shown apart,
// and the grand total the opener hands over from the screen.

#include "platform/report/Report.h"

class ARIngresosLista : public report::Report {
public:
    ARIngresosLista();
};
