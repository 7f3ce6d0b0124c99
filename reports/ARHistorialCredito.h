#pragma once
// The collections of one credit: one line per collected part, installment part and late interest apart.

#include "platform/report/Report.h"
#include "platform/types/Importe.h"

class ARHistorialCredito : public report::Report {
public:
    ARHistorialCredito();

private:
    Importe total_;
};
