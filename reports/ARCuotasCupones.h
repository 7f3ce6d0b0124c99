#pragma once
// Payment coupons, four installments to a page: the lender's data, the client, the credit and
// installment numbers, the first due date and its amount, and either the amount due today or the
// collection.

#include "platform/report/Report.h"

class ARCuotasCupones : public report::Report {
public:
    ARCuotasCupones();
};
