#pragma once
// The new credit's checks and its save, from the new-credit screen's values as the controls hold
// them (texts, dates, the list's rows). No widget is touched: the screen reads its controls into
// DatosCredito, calls these routines and puts the focus where they say.

#include "credits/CronogramaCuotas.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

// The prompt TxtTitular shows while no client is picked.
extern const char* const AvisoSeleccionCliente;

struct DatosCredito {
    QString titular;             // TxtTitular
    std::int32_t idCliente = 0;  // IdCliente
    QString numCredito;          // TxtNumCredito
    QDate fechaCredito;          // DTPicker1
    QDate primerVencimiento;     // DTPicker2
    QString tasa;                // TxtTasaFinanciacion
    QString importe;             // TxtImporteAFinanciar
    QString cantidadCuotas;      // TxtCantidadCuotas
    QString formula;             // ComboFormulas, empty with none chosen
    QString tipoVencimiento;     // ComboDiasFinanciacion, empty with none chosen
    QString importeCuota;        // TxtImporteCuota
    QString importeFinanciado, totalGastos, totalSeguros, totalImpuestos, importeTotal;
    QString sonPesos;       // TxtSonPesos
    QString observaciones;  // TxtObservaciones
    std::vector<FilaCuota> filas;      // lvcuotas, first to last
    bool cronogramaConFallos = false;  // a routine faulted while the list was built or changed
};

// Where a refused check puts the focus.
enum class FocoCredito {
    Ninguno, TxtNumCredito, DTPicker1, DTPicker2, ComboFormulas, ComboDiasFinanciacion, TxtTasaFinanciacion,
    TxtImporteCuota, TxtImporteAFinanciar
};

// The largest amount due of one installment that its payment code can carry.
Importe MaximoPorCuota();

// The client checks, then the credit's, in their fixed order: the first that fails shows its
// warning and answers False with its focus; a fault answers False too.
bool DatosClienteOk(const DatosCredito& d, FocoCredito& foco);
bool DatosOk(const DatosCredito& d, FocoCredito& foco);

// Steps after the checks: the credit number and the client once more, the confirmation, then one
// transaction with the credit, its installments and the new defaults. True when it is in the file.
bool GrabarCredito(const DatosCredito& d, FocoCredito& foco);

// The silent checks of the two prints; False after a fault.
bool DatosImpresionResumenOk(const DatosCredito& d);
bool ValidarCredito(const DatosCredito& d);

// Before "Cambiar una sola cuota" and "Cambiar todas las cuotas": the loan amount and the installment
// typed with thousands points are refused with their message and focus (FormaCifra.h).
bool CifrasDelCambioOk(const EntradasCronograma& entradas, FocoCredito& foco);

// "Cambiar una sola cuota": gives the row whose number is `numeroFila` (the selected row's text)
// the installment amount C; `haySeleccion` false ends without a message. Sets the schedule's
// conFallos when a routine faulted on the way.
void CambiarCuotaIndividual(const EntradasCronograma& entradas, Cronograma& cronograma, bool haySeleccion,
                            const QString& numeroFila);
