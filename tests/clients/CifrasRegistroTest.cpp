// The client register's amount and count boxes as an Argentine operator fills them: a figure with a
// comma or thousands points is refused with a message that shows the form, and never stored as
// another figure; free-text boxes and values shown unchanged are never checked.

#include "clients/FrmClientesAbm.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "tests/clients/ClientesDePrueba.h"
#include "tests/support/Teclear.h"

#include <QApplication>
#include <QTest>

using namespace widgets;

namespace {
// These endings follow a field's name to make the whole message, so each keeps its leading blank:
// "El sueldo" + FormaImporte reads "El sueldo debe escribirse con punto decimal ...". They are
// compared as whole strings, so a change of wording in the screen must be repeated here.
const char* const FormaImporte = " debe escribirse con punto decimal y sin separador de miles (ejemplo: 1500.50)";
const char* const FormaEntero = " debe escribirse sin puntos ni comas (ejemplo: 12)";

class CifrasRegistro : public ClientesDePrueba {
protected:
    void TearDown() override
    {
        // Screens close before the fixture goes: g and base are members, destroyed after TearDown,
        // so an open register must not outlive them. The receivers are global and would otherwise
        // reach the next test.
        ScreenRegistry::instance().closeAll();
        QuitarReceptoresCliente();
        ClientesDePrueba::TearDown();
    }
    FrmClientesAbm* abrir()
    {
        FrmClientesAbm* f = ScreenRegistry::instance().open<FrmClientesAbm>();
        f->activateWindow();
        // The window has to be the active one, or QApplication::focusWidget() could not tell which
        // box a refusal left the focus on.
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
        return f;
    }
    // The box's tab shown, then typed into as the operator does.
    static void teclear(FrmClientesAbm* f, const QString& control, const QString& texto)
    {
        // A failed ASSERT here leaves just this helper, not the test that called it, and it is why
        // the helper returns void.
        TextBox* t = f->findChild<TextBox*>(control);
        ASSERT_TRUE(t) << control.toStdString();
        // A box outside every tab frame matches none of them, and the current tab stays as it was.
        for (int i = 0; i < f->TabStrip1->count(); ++i)
            if (f->TabStrip1->frame(i) && f->TabStrip1->frame(i)->isAncestorOf(t)) f->TabStrip1->setCurrentIndex(i);
        QApplication::processEvents();
        ASSERT_TRUE(t->isVisible()) << control.toStdString();
        TeclearEn(t, texto);
    }
    // The required fields of a new client, as any earlier test of the register types them.
    static void requeridos(FrmClientesAbm* f)
    {
        // Set directly, not typed, and before the box under test, so that the figure of each case
        // replaces the good value put here.
        f->TxtNombre->setText("ANA");
        f->TxtApellido->setText("GOMEZ");
        f->TxtNumLegajo->setText("77");
        f->TxtNumDocumento->setText("30111222");
        f->TxtDomicilio->setText("MITRE 55");
        f->TxtCreditoMaximo->setText("5000");
        f->DTPicker1->setValue(QDate(1990, 6, 1));
        f->ComboLocalidades->setListIndex(1);
    }
};
}

TEST_F(CifrasRegistro, CadaCajaDeImportesYCantidadesDelClienteNuevo)
{
    // A case with a column expects a save and compares guardado. A case without one expects a
    // refusal, whose text is campo plus one of the two endings, or mensaje whole when campo is
    // null.
    struct Caso {
        const char* control;
        const char* texto;
        const char* columna;  // stored as this column's value, or
        const char* campo;    // refused with our message on this field (nullptr: `mensaje` as it stands)
        const char* mensaje;
        const char* guardado;  // the stored value read back as text
        // Chooses the ending for a refusal: true for counts (FormaEntero), false for amounts
        // (FormaImporte).
        bool cuenta = false;
    };
    const Caso casos[] = {
        {"TxtSueldo", "1.500", nullptr, "El sueldo", nullptr, nullptr},
        {"TxtSueldo", "1500,50", nullptr, "El sueldo", nullptr, nullptr},
        {"TxtSueldo", "1500.50", "sueldo", nullptr, nullptr, "1500.5"},
        {"TxtSueldo", "MUCHO", "sueldo", nullptr, nullptr, "0"},   // letters: the silent 0 stays
        {"TxtSueldo", "-1.500", "sueldo", nullptr, nullptr, "0"},  // negative: the silent 0 stays
        {"TxtSueldoGarante", "2.000.000", nullptr, "El sueldo del garante", nullptr, nullptr},
        {"TxtValuacionPropiedad", "150.000", nullptr, "La valuacion de la propiedad", nullptr, nullptr},
        {"TxtValuacionVehiculo", "80000,5", nullptr, "La valuacion del vehiculo", nullptr, nullptr},
        {"TxtValuacionVehiculo", "80000.5", "valuacionvehiculo", nullptr, nullptr, "80000.5"},
        {"TxtCreditoMaximo", "150.000", nullptr, "El limite maximo de credito", nullptr, nullptr},
        {"TxtCreditoMaximo", "1500,50", nullptr, nullptr, "Debe ingresar el limite maximo de credito", nullptr},
        {"TxtCreditoMaximo", "150000", "creditomaximo", nullptr, nullptr, "150000"},
        {"TxtNumLegajo", "1.234", nullptr, "El numero de cliente", nullptr, nullptr, true},
        {"TxtNumLegajo", "1,234", nullptr, nullptr, "El numero de cliente debe ser numerico", nullptr},
        {"TxtAntiguedad", "1.5", nullptr, "La antiguedad", nullptr, nullptr, true},  // the box takes "1."
        {"TxtAntiguedad", "1,5", nullptr, "La antiguedad", nullptr, nullptr, true},
        {"TxtAntiguedad", "12", "antiguedad", nullptr, nullptr, "12"},
        {"TxtNumDocumento", "20.123.456", "numdocumento", nullptr, nullptr, "20.123.456"},  // free text
        {"TxtTelefono", "4.555.123", "telefono", nullptr, nullptr, "4.555.123"},
        {"TxtMetrosPropiedad", "1.250,5", "metrospropiedad", nullptr, nullptr, "1.250,5"},
    };
    FrmClientesAbm* f = abrir();
    // Counts the saved rows and is also the Idcliente of the last one, as the table starts empty
    // and ids follow one another. The first two cases are refused, so "1500.50" is saved as client
    // 1 and "MUCHO" as client 2.
    int clientes = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.control) + " = " + c.texto);
        // The recorded boxes pile up across cases; without clearing them the exact comparisons
        // below would see earlier messages.
        g.s.cajas.clear();
        f->GGCmdNuevo->click();
        requeridos(f);
        teclear(f, QString::fromLatin1(c.control), QString::fromLatin1(c.texto));
        // The Yes is given beforehand, so in a refused case nothing but the refusal itself stands
        // between the click and the save.
        g.s.responder(true);
        f->GGCmdGrabar->click();
        if (!c.columna) {
            const QString mensaje = c.campo ? QString::fromLatin1(c.campo) + QString::fromLatin1(c.cuenta ? FormaEntero : FormaImporte)
                                            : QString::fromLatin1(c.mensaje);
            EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{mensaje});
            // No question was asked: the figure is refused before the operator is invited to
            // confirm.
            EXPECT_TRUE(g.s.textos(CajaGrabada::Pregunta).isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), f->findChild<QWidget*>(QString::fromLatin1(c.control)));
            EXPECT_EQ(f->ModoAbm, "N");
            EXPECT_EQ(base.contar("clientes"), clientes);
            // In mode N this button cancels the edition, which lets the next case press Nuevo
            // again.
            f->GGCmdCerrar->click();
            continue;
        }
        // Fatal on purpose: after a save that did not happen, clientes would no longer match the
        // ids and the later cases would read the wrong row.
        ASSERT_EQ(g.s.textos(CajaGrabada::Exito), QStringList{"El nuevo cliente fue agregado exitosamente !!!"})
            << g.s.textos(CajaGrabada::Alerta).join(" ").toStdString();
        ++clientes;
        auto rs = base.consultar(QStringLiteral("SELECT %1 FROM clientes WHERE Idcliente = %2")
                                     .arg(QString::fromLatin1(c.columna))
                                     .arg(clientes));
        ASSERT_FALSE(rs->AtEOF());
        EXPECT_EQ(rs->Fields(QString::fromLatin1(c.columna)).toText(), QString::fromLatin1(c.guardado));
        // There is no WHERE, so all the rows get the same non-numeric number. Without this, the 77
        // of requeridos would be a repeated number from the second save on.
        base.ejecutar(QStringLiteral("UPDATE clientes SET numlegajo = 'X%1'").arg(clientes));  // 77 free again
    }
}

// A stored amount with four decimals, shown as stored, passes a modification that leaves it alone;
// the same box typed in the local form is refused and the row keeps its value.
TEST_F(CifrasRegistro, LoMostradoSinCambiosNoSeRechazaLoTecleadoSi)
{
    // The number "1.234" is refused when typed for a new client, as the previous test shows; here
    // it comes from the stored row and must pass untouched.
    cliente(1, "ACOSTA", "ROSA", "1.234",
            {{"numdocumento", "111"}, {"domicilio", "CALLE 1"}, {"cadciudad", "CORDOBA"},
             {"fechanacimiento", QDate(1975, 4, 2)}, {"creditomaximo", Importe::desdePesos(3000)},
             {"sueldo", Importe::parsear(u"1500.1234").value()}, {"valuacionpropiedad", Importe::desdePesos(250000)}});
    FrmClientesAbm* f = abrir();
    // The rest of the test depends on the four decimals being on the screen.
    ASSERT_EQ(f->TxtSueldo->text(), "1500.1234");
    f->GGCmdModificar->click();
    teclear(f, "TxtDomicilio", "CALLE 9");
    g.s.responder(true);
    f->GGCmdGrabar->click();
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList());
    EXPECT_EQ(g.s.textos(CajaGrabada::Exito), QStringList{"El cliente fue modificado exitosamente !!!"});
    auto rs = base.consultar("SELECT domicilio, sueldo, numlegajo FROM clientes WHERE Idcliente = 1");
    EXPECT_EQ(rs->Fields("domicilio").toText(), "CALLE 9");
    EXPECT_EQ(rs->Fields("sueldo").toCurrency(), Importe::parsear(u"1500.1234").value());
    // The point in the number survives the save: the box was neither refused nor rewritten.
    EXPECT_EQ(rs->Fields("numlegajo").toText(), "1.234");

    // The second half starts without the boxes of the first, since the alert list is compared
    // whole.
    g.s.cajas.clear();
    f->GGCmdModificar->click();
    teclear(f, "TxtSueldo", "2.500");
    f->GGCmdGrabar->click();
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{QString("El sueldo") + FormaImporte});
    EXPECT_TRUE(g.s.textos(CajaGrabada::Pregunta).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->TxtSueldo);
    // The row still holds 1500.1234, neither 2500 nor 2.5.
    rs = base.consultar("SELECT sueldo FROM clientes WHERE Idcliente = 1");
    EXPECT_EQ(rs->Fields("sueldo").toCurrency(), Importe::parsear(u"1500.1234").value());
}
