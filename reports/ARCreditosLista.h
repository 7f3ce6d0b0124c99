#pragma once
// The credit list: one line per credit with its balance, its installment counts and its last collection.

#include "platform/report/Report.h"
#include "platform/types/Importe.h"

class ARCreditosLista : public report::Report {
public:
    ARCreditosLista();

private:
    Importe saldo_, capital_;
};
