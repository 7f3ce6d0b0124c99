#pragma once
// The receipt page: two identical copies, one above and one below the cut line. When the lines do not
// fit a half, both copies continue on further pages.

#include "platform/report/Report.h"

class ARRecibo : public report::Report {
public:
    ARRecibo();
};
