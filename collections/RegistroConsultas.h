#pragma once
// The arrears and period queries of collections: their openers by screen name and the debtors query's
// client receiver. The program calls it once at start-up.

void RegistrarConsultasCobros();
