#pragma once
// The five message routines.

#include <QString>

// Error report: "ORIGEN: <origen>." and one "ERROR:  n = description." line per engine error of the failing
// operation (none for a fault that is not the engine's). Marks any open transaction failed so the save
// rolls back instead of committing.
void MostrarError(const QString& origen);
bool MsgP(const QString& texto);
void MsgI(const QString& texto);
void MsgE(const QString& texto);
void MsgOK(const QString& texto);

// Counts reported faults, so a caller can tell a neutral result from a real one:
//   GuardiaFallos g; bool cobrada = FacturaCobrada(n); if (g.hubo()) { /* not passed */ }
class GuardiaFallos {
public:
    GuardiaFallos();
    bool hubo() const;

private:
    unsigned long inicio_;
};
unsigned long FallosReportados();
