#pragma once
// The credit sheet: the credit's data, each installment with its status and balance, the totals.

#include "platform/report/Report.h"
#include "platform/types/Importe.h"

class ARCreditosDatos : public report::Report {
public:
    ARCreditosDatos();

private:
    Importe cobrado_, saldo_;
};
