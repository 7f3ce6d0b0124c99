#pragma once
// The client list: one line per client with the client's balance today, and the total of the
// balances printed.

#include "platform/report/Report.h"
#include "platform/types/Importe.h"

#include <QHash>
#include <optional>

class ARClientesLista : public report::Report {
public:
    ARClientesLista();

private:
    Importe total_;
    std::optional<QHash<std::int32_t, Importe>> saldos_;  // none: row by row
    bool leidos_ = false;
};
