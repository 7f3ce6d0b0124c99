/*
 * Builds copy 2 of CopiaRecibo, passing its total caption.
 */
#include "reports/ARSubRecibo2.h"

ARSubRecibo2::ARSubRecibo2() : CopiaRecibo(2, QStringLiteral("Total    $:")) {}
