#pragma once
// The installment schedule of a new credit, built from the new-credit screen's entries as the
// screen holds them (texts, the combos' texts, the first due date) into the rows of its list
// lvcuotas and its totals, as texts. No widget is touched: the screen copies both ways.

#include "core/reglas/FormulasPrestamo.h"
#include "platform/types/Importe.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

struct EntradasCronograma {
    QString importe;          // TxtImporteAFinanciar
    QString cantidadCuotas;   // TxtCantidadCuotas
    QString tasa;             // TxtTasaFinanciacion; the manual formula writes "0" into it
    QString formula;          // ComboFormulas' text, empty with none chosen
    QString tipoVencimiento;  // ComboDiasFinanciacion's text, empty with none chosen
    QDate primerVencimiento;  // DTPicker2
    QString importeCuota;     // TxtImporteCuota, read only under "FORMULA MANUAL"
};

// The columns of lvcuotas.
enum ColumnaCuota {
    ColNumero, ColCapital, ColInteres, ColGastos, ColSeguros, ColImpuestos, ColVencimiento, ColImporte1Vto,
    ColImporteCuota, ColumnasCuota
};
// One row of lvcuotas: the texts of its nine columns (a number, amounts "0.00", a short date).
// They are kept inline, as Latin-1, so that rebuilding a schedule allocates nothing per cell.
class FilaCuota {
public:
    static constexpr int AnchoCelda = 24;

    QLatin1String celda(int columna) const
    {
        return QLatin1String(textos_[columna] + inicios_[columna], AnchoCelda - inicios_[columna]);
    }
    QString texto(int columna) const { return QString(celda(columna)); }
    // Throws for a text longer than a cell or outside Latin-1.
    void fijar(int columna, QStringView texto);
    void fijar(int columna, const char* texto, int largo)
    {
        if (largo < 0 || largo > AnchoCelda) textoLargo();
        const int inicio = AnchoCelda - largo;
        std::memcpy(textos_[columna] + inicio, texto, std::size_t(largo));
        inicios_[columna] = std::uint8_t(inicio);
    }
    void fijarImporte(int columna, Importe valor)
    {
        inicios_[columna] = std::uint8_t(valor.escribirTextoHasta(textos_[columna] + AnchoCelda) - textos_[columna]);
    }

    void copiar(int columna, const FilaCuota& otra)
    {
        std::memcpy(textos_[columna], otra.textos_[columna], AnchoCelda);
        inicios_[columna] = otra.inicios_[columna];
    }

private:
    [[noreturn]] static void textoLargo();
    // Each text ends at the end of its cell.
    char textos_[ColumnasCuota][AnchoCelda];
    std::uint8_t inicios_[ColumnasCuota] = {AnchoCelda, AnchoCelda, AnchoCelda, AnchoCelda, AnchoCelda,
                                            AnchoCelda, AnchoCelda, AnchoCelda, AnchoCelda};
};

struct Cronograma {
    std::vector<FilaCuota> filas;  // lvcuotas
    QString totalGastos;           // TxtTotalGastos
    QString totalSeguros;          // TxtTotalSeguros
    QString totalImpuestos;        // TxtTotalImpuestos
    QString importeFinanciado;     // TxtImporteFinanciado
    QString importeTotal;          // TxtImporteTotal
    QString sonPesos;              // TxtSonPesos: kept when the entries cannot be computed
    // A routine reported a fault while this schedule was built: its figures must not be saved.
    bool conFallos = false;
};

// Rebuilds the list and the totals from the entries; writes OpcionesSistema.formula and, with a
// kind chosen, OpcionesSistema.diasvencimientofinanciacion first.
void CalcularImportes(EntradasCronograma& entradas, Cronograma& cronograma);
// Silent test that the entries can be computed; under "FORMULA MANUAL" it writes "0" as the rate.
bool DatosNumericosOk(EntradasCronograma& entradas);
// Column 7 ("Importe 1º Vto") / column 3 ("Gastos") summed from the rows' texts.
Importe SumarCuotas(const std::vector<FilaCuota>& filas);
Importe SumarGastos(const std::vector<FilaCuota>& filas);

// The capital part of every row under the formulas that split the amount evenly: amt(A ÷ n).
Importe CapitalPorCuota(Importe importe, std::int32_t cuotas);
// "Cambiar todas las cuotas" of the manual formula: checks the entries with a message for the
// first that fails, refuses an installment below the capital part, then rebuilds the schedule.
void CambiarTodasLasCuotas(EntradasCronograma& entradas, Cronograma& cronograma);
