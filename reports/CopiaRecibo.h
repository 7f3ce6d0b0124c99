#pragma once
// One copy of the receipt: the lender, the client, the lines collected, the total and the total in words.
// The upper and the lower copy differ only in small placements and the spacing of the total's caption.

#include "platform/report/Report.h"
#include "platform/types/Importe.h"

class CopiaRecibo : public report::Report {
public:
    Importe total() const { return total_; }

protected:
    CopiaRecibo(int copia, const QString& captionTotal);

private:
    Importe total_;
};
