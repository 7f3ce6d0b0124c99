#pragma once
// The routines every screen uses on its own controls, driven by each control's kind and Tag:
//   text box (single or multi-line)  ""  emptied          "N"  set to "0"
//   drop-down list                   ""  no entry chosen
//   list box                         ""  all items removed
//   check box                        ""  unticked
//   list view                  "BORRAR"  all rows removed
//   date picker                      ""  today
// Any other Tag or kind is left alone. Each change runs the control's own handler.

#include <QList>
#include <QString>

class QWidget;
class Screen;
namespace widgets { class ReportListView; }

void LimpiarCampos(const Screen* pantalla);
void LimpiarCampos(const QList<QWidget*>& controles);
// Text boxes with an empty Tag holding an apostrophe: trimmed, each "'" turned into a blank, trimmed
// again. A normalisation of the data only: the values reach SQL as bound parameters.
void ReemplazarComillas(const Screen* pantalla);
void ReemplazarComillas(const QList<QWidget*>& controles);
// Backgrounds of every text box and drop-down list, whatever the Tag.
void ColorBlanco(const Screen* pantalla);
void ColorBlanco(const QList<QWidget*>& controles);
void ColorCyan(const Screen* pantalla);
void ColorCyan(const QList<QWidget*>& controles);

bool VerificarSeleccionLista(const widgets::ReportListView* lista);
bool HayFilasChequeadas(const widgets::ReportListView* lista);
