#pragma once
// The debtors in arrears as the debtors search left them in its work table: one line per credit, with
// the total owed in arrears.

#include "platform/report/Report.h"
#include "platform/types/Importe.h"

class ARDeudoresLista : public report::Report {
public:
    ARDeudoresLista();

private:
    Importe total_;
};
