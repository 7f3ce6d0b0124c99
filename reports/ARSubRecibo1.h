#pragma once
// The upper copy of the receipt.

#include "reports/CopiaRecibo.h"

class ARSubRecibo1 : public CopiaRecibo {
public:
    ARSubRecibo1();
};
