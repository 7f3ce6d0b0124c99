/*
 * Checks the routines that walk over all the controls of a screen and treat each by its kind and
 * its Tag: clearing, replacing apostrophes and colouring, plus two questions about list rows.
 * PantallaDePrueba supplies the controls with known values, and a log that its change handlers
 * write to. A test calls a routine on it, then compares the values, the log and the error boxes
 * caught by ConServiciosGrabadora. The routines report their failures in such a box and do not
 * throw, so the tests look for errors there.
 */
#include "core/pantallas/RutinasPantalla.h"
#include "core/pantallas/Screen.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/MultiLineTextBox.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/Tag.h"
#include "platform/widgets/TextBox.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QCheckBox>
#include <QListWidget>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace widgets;

namespace {
// One synthetic screen with every kind of control under each Tag that matters, and a log of the
// handlers that run.
class PantallaDePrueba : public Screen {
public:
    // Members are initialised in the order they are declared, so this is also the order in which
    // the controls are made. The clearing test's log and the list of controls left untouched after
    // a failure both depend on it; moving a line changes them.
    TextBox* TxtNombre = make<TextBox>("TxtNombre", nullptr);
    TextBox* TxtImporte = make<TextBox>("TxtImporte", nullptr);
    TextBox* TxtTasa = make<TextBox>("TxtTasa", nullptr);
    TextBox* TxtBorrar = make<TextBox>("TxtBorrar", nullptr);
    MultiLineTextBox* TxtObservaciones = make<MultiLineTextBox>("TxtObservaciones", nullptr);
    DropDownList* ComboCiudad = make<DropDownList>("ComboCiudad", nullptr);
    DropDownList* ComboFijo = make<DropDownList>("ComboFijo", nullptr);
    QListWidget* List1 = make<QListWidget>("List1", nullptr);
    QCheckBox* CheckActivo = make<QCheckBox>("CheckActivo", nullptr);
    ReportListView* lvBorrar = make<ReportListView>("lvBorrar", nullptr);
    ReportListView* lvQueda = make<ReportListView>("lvQueda", nullptr);
    DatePicker* DTPicker1 = make<DatePicker>("DTPicker1", nullptr);
    QStringList log;

    PantallaDePrueba()
    {
        // What a Tag means depends on the kind of control. When clearing, "N" turns a text box
        // into "0" but keeps a combo box as it is, while "no" keeps a text box. "BORRAR" empties a
        // list view, yet a text box that has it keeps its text. Without a Tag, text boxes and
        // combo boxes are cleared and list views are kept.
        setTag(TxtImporte, "N");
        setTag(TxtTasa, "no");
        setTag(TxtBorrar, "BORRAR");
        setTag(ComboFijo, "N");
        setTag(lvBorrar, "BORRAR");
        for (DropDownList* c : {ComboCiudad, ComboFijo}) {
            c->addItems({"SALTA", "JUJUY"});
            // An entry is selected, so that clearing to -1 is a real change and runs the click
            // handler.
            c->setListIndex(0);
        }
        for (ReportListView* lv : {lvBorrar, lvQueda}) {
            lv->setColumns({{"A", 500}});
            lv->addRow({"1"});
        }
        TxtNombre->setText("PEREZ");
        TxtImporte->setText("12.50");
        TxtTasa->setText("36.5");
        TxtBorrar->setText("X");
        TxtObservaciones->setText("nota");
        List1->addItems({"a", "b"});
        CheckActivo->setChecked(true);
        // Differs from the day that the clearing test fixes as today, so setting today's date runs
        // the date handler.
        DTPicker1->setValue(QDate(2020, 1, 1));
        // Handlers connected after the design values, as a screen does.
        auto anota = [this](const char* n) { return [this, n] { log << n; }; };
        connect(TxtNombre, &QLineEdit::textChanged, this, anota("TxtNombre"));
        connect(TxtImporte, &QLineEdit::textChanged, this, anota("TxtImporte"));
        connect(TxtObservaciones, &MultiLineTextBox::changed, this, anota("TxtObservaciones"));
        connect(ComboCiudad, &DropDownList::click, this, anota("ComboCiudad"));
        connect(CheckActivo, &QCheckBox::toggled, this, anota("CheckActivo"));
        connect(DTPicker1, &QDateEdit::dateChanged, this, anota("DTPicker1"));
    }
};
}

TEST(LimpiarCampos, ActsByKindAndTagAndRunsTheHandlersInControlOrder)
{
    ConServiciosGrabadora g;
    // Clearing puts today's date in the date picker, so the day is fixed to make the result known.
    g.s.fijarHoy(QDate(2027, 3, 15));
    PantallaDePrueba p;
    LimpiarCampos(&p);
    EXPECT_TRUE(g.s.errores().isEmpty());

    EXPECT_EQ(p.TxtNombre->text(), "");
    EXPECT_EQ(p.TxtImporte->text(), "0");
    EXPECT_EQ(p.TxtTasa->text(), "36.5");
    EXPECT_EQ(p.TxtBorrar->text(), "X");
    EXPECT_EQ(p.TxtObservaciones->text(), "");
    EXPECT_EQ(p.ComboCiudad->listIndex(), -1);
    EXPECT_EQ(p.ComboFijo->listIndex(), 0);
    EXPECT_EQ(p.List1->count(), 0);
    EXPECT_FALSE(p.CheckActivo->isChecked());
    EXPECT_EQ(p.lvBorrar->rowCount(), 0);
    EXPECT_EQ(p.lvQueda->rowCount(), 1);
    EXPECT_EQ(p.DTPicker1->value(), QDate(2027, 3, 15));
    // One entry for each control that changed and has a handler, in the order the controls were
    // made.
    EXPECT_EQ(p.log, QStringList({"TxtNombre", "TxtImporte", "TxtObservaciones", "ComboCiudad", "CheckActivo",
                                  "DTPicker1"}));

    // Again: nothing changes, so no handler runs.
    p.log.clear();
    LimpiarCampos(&p);
    EXPECT_TRUE(p.log.isEmpty());
}

TEST(LimpiarCampos, StopsAtTheFailingControl)
{
    ConServiciosGrabadora g;
    PantallaDePrueba p;
    // A handler that fails on the combo box: the controls after it stay as they were.
    QObject::connect(p.ComboCiudad, &DropDownList::click, &p, [] { throw std::runtime_error("fallo"); });
    // The exception stops inside the routine and becomes one error box; it does not reach the
    // caller.
    LimpiarCampos(&p);
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores().first().startsWith("ORIGEN: Error en procedimiento LimpiarCampos.\r"));
    // Made before the combo box, so it was already cleared, and that is not undone. The controls
    // checked below come after it and keep their design values.
    EXPECT_EQ(p.TxtObservaciones->text(), "");
    EXPECT_EQ(p.List1->count(), 2);
    EXPECT_TRUE(p.CheckActivo->isChecked());
    EXPECT_EQ(p.lvBorrar->rowCount(), 1);
    EXPECT_EQ(p.DTPicker1->value(), QDate(2020, 1, 1));
}

TEST(ReemplazarComillas, OnlyEmptyTagTextBoxesWithAnApostrophe)
{
    ConServiciosGrabadora g;
    PantallaDePrueba p;
    // An apostrophe becomes a space, and the outer spaces are then cut: " 'PEREZ' " turns into two
    // spaces, PEREZ and two spaces, and ends as "PEREZ". A text without an apostrophe keeps its
    // outer spaces. The tab in the fourth case stays, since spaces alone are cut. The last two
    // boxes have a Tag and are left alone.
    struct { TextBox* box; const char* antes; const char* despues; } casos[] = {
        {p.TxtNombre, "O'BRIEN", "O BRIEN"}, {p.TxtNombre, " 'PEREZ' ", "PEREZ"},
        {p.TxtNombre, "  SIN COMILLAS  ", "  SIN COMILLAS  "}, {p.TxtNombre, "\tA'B ", "\tA B"},
        {p.TxtImporte, "1'5", "1'5"}, {p.TxtTasa, "o'x", "o'x"},
    };
    // Each case sets its own text first, so cases that share a box do not affect each other.
    for (auto c : casos) {
        c.box->setText(c.antes);
        ReemplazarComillas(&p);
        EXPECT_EQ(c.box->text(), c.despues) << c.antes;
    }
    p.TxtObservaciones->setText("l'inea\nde 'nota'");
    ReemplazarComillas(&p);
    // The apostrophe before nota joins the space already there, giving two; the one at the very
    // end becomes a space that is cut.
    EXPECT_EQ(p.TxtObservaciones->text(), "l inea\nde  nota");
    EXPECT_TRUE(g.s.errores().isEmpty());
}

TEST(Colores, TextAndComboBoxesWhateverTheTag)
{
    ConServiciosGrabadora g;
    PantallaDePrueba p;
    ColorCyan(&p);
    // TxtTasa and ComboFijo have a Tag that protects them from clearing; it does not keep them
    // from being coloured.
    for (QWidget* w : std::initializer_list<QWidget*>{p.TxtNombre, p.TxtTasa, p.TxtObservaciones, p.ComboFijo})
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(192, 255, 255)) << w->objectName().toStdString();
    // A combo box needs the colour in its Button role as well as in Base.
    EXPECT_EQ(p.ComboCiudad->palette().color(QPalette::Button), QColor(192, 255, 255));
    EXPECT_NE(p.List1->palette().color(QPalette::Base), QColor(192, 255, 255));
    ColorBlanco(&p);
    EXPECT_EQ(p.TxtNombre->palette().color(QPalette::Base), QColor(255, 255, 255));
    // Without a screen the routine ends in a box that names it and has nothing after the line
    // break. The list is compared whole, so the calls before this one reported nothing.
    ColorCyan(static_cast<const Screen*>(nullptr));
    EXPECT_EQ(g.s.errores(), QStringList({"ORIGEN: Error en procedimiento ColorCyan.\r"}));
}

TEST(Listas, SelectedAndTickedRows)
{
    ConServiciosGrabadora g;
    ReportListView lv;
    lv.setColumns({{"A", 500}});
    lv.setCheckBoxes(true);
    // An empty list answers no to both questions, without an error.
    EXPECT_FALSE(VerificarSeleccionLista(&lv));
    EXPECT_FALSE(HayFilasChequeadas(&lv));
    lv.addRow({"1"});
    lv.addRow({"2"});
    // The test selects nothing itself: adding rows is enough to leave one selected.
    EXPECT_TRUE(VerificarSeleccionLista(&lv));
    EXPECT_FALSE(HayFilasChequeadas(&lv));
    // Rows count from 0, so this ticks the second one. A tick and a selection are independent, as
    // the next lines show by clearing the selection.
    lv.setChecked(1, true);
    EXPECT_TRUE(HayFilasChequeadas(&lv));
    lv.clearSelection();
    EXPECT_FALSE(VerificarSeleccionLista(&lv));
    EXPECT_TRUE(g.s.errores().isEmpty());
    // A missing list also answers no, but unlike the empty one it is reported.
    EXPECT_FALSE(VerificarSeleccionLista(nullptr));
    EXPECT_EQ(g.s.errores().size(), 1);
}
