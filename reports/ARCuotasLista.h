#pragma once
// The installment list: one line per installment with its status word and its balance today, and the
// total of the balances.

#include "platform/report/Report.h"
#include "platform/types/Importe.h"

class ARCuotasLista : public report::Report {
public:
    ARCuotasLista();

private:
    Importe total_;
};
