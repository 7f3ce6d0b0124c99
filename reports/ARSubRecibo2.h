#pragma once
// The lower copy of the receipt.

#include "reports/CopiaRecibo.h"

class ARSubRecibo2 : public CopiaRecibo {
public:
    ARSubRecibo2();
};
