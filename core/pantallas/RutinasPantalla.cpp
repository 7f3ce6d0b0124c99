/*
 * Bulk operations that a screen runs over its list of controls: clearing, replacing apostrophes,
 * painting backgrounds, plus two yes/no queries on a list view. Each control is recognised by a
 * chain of casts, and its Tag then decides whether it is touched. The clearing, apostrophe and
 * colour routines come in pairs: the overload taking a screen fetches its controls and does the
 * same work as the one taking a list. Null pointers are turned into exceptions, which the trap
 * around each routine reports under that routine's name.
 */
#include "core/pantallas/RutinasPantalla.h"

#include "core/pantallas/Screen.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Servicios.h"
#include "platform/types/VbText.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DirList.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/FileList.h"
#include "platform/widgets/MultiLineTextBox.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/Tag.h"
#include "platform/widgets/TextBox.h"

#include <QCheckBox>
#include <QListWidget>
#include <stdexcept>

using namespace widgets;

namespace {
// Call it inside a trap: the exception for a null screen is meant to be reported as the calling
// routine's error.
const QList<QWidget*>& controlesDe(const Screen* pantalla)
{
    if (!pantalla) throw std::invalid_argument("Variable de objeto no establecida");
    return pantalla->controls();
}

// Returns its argument so the check can sit inside an expression. A null entry ends the whole
// loop, leaving the controls before it already changed and those after it untouched.
QWidget* valido(QWidget* w)
{
    if (!w) throw std::invalid_argument("Variable de objeto no establecida");
    return w;
}

// A plain list box; the folder and file lists are kinds of their own.
QListWidget* listaSimple(QWidget* w)
{
    // Excluded before the general cast, so a folder or file list with an empty Tag is not emptied
    // by LimpiarCampos.
    if (qobject_cast<DirList*>(w) || qobject_cast<FileList*>(w)) return nullptr;
    return qobject_cast<QListWidget*>(w);
}

// Reads no Tag, so controls that LimpiarCampos would keep are painted too.
void pintar(const QList<QWidget*>& controles, QRgb color)
{
    for (QWidget* w : controles) {
        valido(w);
        if (qobject_cast<TextBox*>(w) || qobject_cast<MultiLineTextBox*>(w) || qobject_cast<DropDownList*>(w))
            setBackColor(w, color);
    }
}
}

void LimpiarCampos(const QList<QWidget*>& controles)
{
    AtraparProcedimiento(QStringLiteral("Error en procedimiento LimpiarCampos"), [&] {
        for (QWidget* w : controles) {
            // Read once per control, before the casts. With Tag "N" a box holding "150" becomes
            // "0"; with Tag "X" it keeps "150".
            const QString t = tag(valido(w));
            if (auto* box = qobject_cast<TextBox*>(w)) {
                if (t.isEmpty()) box->setText(QString());
                else if (t == QLatin1String("N")) box->setText(QStringLiteral("0"));
            } else if (auto* memo = qobject_cast<MultiLineTextBox*>(w)) {
                if (t.isEmpty()) memo->setText(QString());
                else if (t == QLatin1String("N")) memo->setText(QStringLiteral("0"));
            } else if (auto* combo = qobject_cast<DropDownList*>(w)) {
                // Index -1 removes the choice but leaves the entries in the list.
                if (t.isEmpty()) combo->setListIndex(-1);
            } else if (auto* lista = listaSimple(w)) {
                if (t.isEmpty()) lista->clear();
            } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
                if (t.isEmpty()) check->setChecked(false);
            } else if (auto* lv = qobject_cast<ReportListView*>(w)) {
                // The reverse of the other kinds: an empty Tag keeps the rows, and clearing has to
                // be asked for.
                if (t == QLatin1String("BORRAR")) lv->removeAllRows();
            } else if (auto* fecha = qobject_cast<DatePicker*>(w)) {
                // Hoy() rather than the system date, so the picker agrees with the date the
                // calculations use.
                if (t.isEmpty()) fecha->setValue(Hoy());
            }
        }
    });
}

void LimpiarCampos(const Screen* pantalla)
{
    // This outer trap covers controlesDe, which runs before the inner overload has set up its own.
    AtraparProcedimiento(QStringLiteral("Error en procedimiento LimpiarCampos"),
                         [&] { LimpiarCampos(controlesDe(pantalla)); });
}

void ReemplazarComillas(const QList<QWidget*>& controles)
{
    AtraparProcedimiento(QStringLiteral("Error en procedimiento ReemplazarComillas"), [&] {
        // The second trim matters when an apostrophe stood at an edge: " O'Higgins' " becomes
        // "O'Higgins'", then "O Higgins " and finally "O Higgins".
        auto limpio = [](const QString& s) {
            QString r = vbTrim(s);
            r.replace(u'\'', u' ');
            return vbTrim(r);
        };
        for (QWidget* w : controles) {
            if (!tag(valido(w)).isEmpty()) continue;
            if (auto* box = qobject_cast<TextBox*>(w)) {
                // Text without an apostrophe is not written back, so it keeps its outer blanks and
                // its change handler does not run.
                if (box->text().contains(u'\'')) box->setText(limpio(box->text()));
            } else if (auto* memo = qobject_cast<MultiLineTextBox*>(w)) {
                if (memo->text().contains(u'\'')) memo->setText(limpio(memo->text()));
            }
        }
    });
}

void ReemplazarComillas(const Screen* pantalla)
{
    AtraparProcedimiento(QStringLiteral("Error en procedimiento ReemplazarComillas"),
                         [&] { ReemplazarComillas(controlesDe(pantalla)); });
}

void ColorBlanco(const QList<QWidget*>& controles)
{
    AtraparProcedimiento(QStringLiteral("Error en procedimiento ColorBlanco"),
                         [&] { pintar(controles, colors::White); });
}

void ColorBlanco(const Screen* pantalla)
{
    // controlesDe is evaluated inside the lambda, so a null screen is reported here instead of
    // escaping to the caller.
    AtraparProcedimiento(QStringLiteral("Error en procedimiento ColorBlanco"),
                         [&] { pintar(controlesDe(pantalla), colors::White); });
}

void ColorCyan(const QList<QWidget*>& controles)
{
    AtraparProcedimiento(QStringLiteral("Error en procedimiento ColorCyan"),
                         [&] { pintar(controles, colors::LightCyan); });
}

void ColorCyan(const Screen* pantalla)
{
    AtraparProcedimiento(QStringLiteral("Error en procedimiento ColorCyan"),
                         [&] { pintar(controlesDe(pantalla), colors::LightCyan); });
}

// Stops at the first selected row. An empty list gives false, and so does a null one after the
// error is reported.
bool VerificarSeleccionLista(const ReportListView* lista)
{
    return Atrapar(QStringLiteral("Error en funcion VerificarSeleccionLista"), false, [&] {
        if (!lista) throw std::invalid_argument("Variable de objeto no establecida");
        for (int i = 0; i < lista->rowCount(); ++i)
            if (lista->row(i)->isSelected()) return true;
        return false;
    });
}

// Looks at the tick of each row, not at its selection: a list can have ticked rows with none
// selected, and the reverse.
bool HayFilasChequeadas(const ReportListView* lista)
{
    return Atrapar(QStringLiteral("Error en funcion HayFilasChequeadas"), false, [&] {
        if (!lista) throw std::invalid_argument("Variable de objeto no establecida");
        for (int i = 0; i < lista->rowCount(); ++i)
            if (lista->isChecked(i)) return true;
        return false;
    });
}
