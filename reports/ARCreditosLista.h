#pragma once
// The credit list: one line per credit with its balance, its installment counts and its last collection.

#include "platform/report/Report.h"
#include "core/datos/FigurasDeListas.h"
#include "platform/types/Importe.h"
#include "reports/LecturaDeConjunto.h"

#include <QHash>

class ARCreditosLista : public report::Report {
public:
    ARCreditosLista();

private:
    Importe saldo_, capital_;
    FigurasDeConjunto<QHash<std::int32_t, FigurasCredito>> figuras_;
};
