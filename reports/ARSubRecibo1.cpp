/*
 * Builds copy 1 of CopiaRecibo, passing its total caption.
 */
#include "reports/ARSubRecibo1.h"

ARSubRecibo1::ARSubRecibo1() : CopiaRecibo(1, QStringLiteral("Total     $:")) {}
