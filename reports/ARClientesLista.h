#pragma once
// The client list: one line per client with the client's balance today, and the total of the
// balances printed.

#include "platform/report/Report.h"
#include "platform/types/Importe.h"
#include "reports/LecturaDeConjunto.h"

#include <QHash>

class ARClientesLista : public report::Report {
public:
    ARClientesLista();

private:
    Importe total_;
    FigurasDeConjunto<QHash<std::int32_t, Importe>> saldos_;
};
