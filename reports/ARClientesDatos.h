#pragma once
// The client sheet: every datum of one client on one page, in six blocks of two columns, with the
// client's age in completed years and the client's balance today.

#include "platform/report/Report.h"

class ARClientesDatos : public report::Report {
public:
    ARClientesDatos();
};
