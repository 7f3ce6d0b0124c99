#pragma once
// The installments grouped by month of the schedule, with the balance of each month and no grand total.
// The opener sets the group's field ("periodo") on GroupHeader1.

#include "platform/report/Report.h"
#include "platform/types/Importe.h"

class ARCuotasListaMes : public report::Report {
public:
    ARCuotasListaMes();

private:
    Importe subtotal_;
};
