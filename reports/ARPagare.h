#pragma once
// The promissory note of one credit: the paragraph, the debtor and the guarantor, one line per installment.

#include "platform/report/Report.h"

class ARPagare : public report::Report {
public:
    ARPagare();
};
