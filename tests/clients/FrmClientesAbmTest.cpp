// The client register driven through its controls: modes, search, record display, saves and the pick.

#include "clients/FrmClientesAbm.h"
#include "core/pantallas/AperturaPantallas.h"
#include "core/pantallas/MDIPrincipal.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/report/Document.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "reports/RegistroLayouts.h"
#include "tests/clients/ClientesDePrueba.h"
#include "tests/support/TecleoFecha.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QHeaderView>
#include <QTest>

#include <sqlcipher/sqlite3.h>

using namespace widgets;

namespace {
// Denies reading clientes.numlegajo and nothing else, so statements that use the client number
// fail while the rest, such as counting rows, still work. A null name becomes an empty QByteArray
// and simply does not match.
int NegarLectura(void*, int accion, const char* tabla, const char* columna, const char*, const char*)
{
    return accion == SQLITE_READ && QByteArray(tabla) == "clientes" && QByteArray(columna) == "numlegajo" ? SQLITE_DENY
                                                                                                          : SQLITE_OK;
}
}

// Opens the real register on the fixture's database and works it through its controls. The helpers
// send mouse and key events, so the handlers for focus, Enter and clicks run as they do for an
// operator; many tests use setText where the typing itself is not what they check.
class Registro : public ClientesDePrueba {
protected:
    void SetUp() override
    {
        ClientesDePrueba::SetUp();
        // The printing tests need the reports registered before a print button is pressed.
        RegistrarReportes();
    }
    void TearDown() override
    {
        // The register is closed while the database and the recording services still exist. The
        // receivers and the caller's word are global: a word left behind would make the next test
        // open the register as a selector.
        ScreenRegistry::instance().closeAll();
        QuitarReceptoresCliente();
        FijarFormularioPadre(QString());
        ClientesDePrueba::TearDown();
    }
    FrmClientesAbm* abrir()
    {
        FrmClientesAbm* f = ScreenRegistry::instance().open<FrmClientesAbm>();
        f->activateWindow();
        // The pending events are handled before the test looks at the focus or clicks on a row.
        QApplication::processEvents();
        return f;
    }
    // Three clients; PEREZ JUAN (id 2) has every required field, a city outside the list and a photo.
    void tresClientes()
    {
        cliente(1, "ACOSTA", "ROSA", "10",
                {{"numdocumento", "111"}, {"domicilio", "CALLE 1"}, {"cadciudad", "ROSARIO"},
                 {"fechanacimiento", QDate(1975, 4, 2)}, {"creditomaximo", Importe::desdePesos(3000)},
                 {"estadocivil", "CASADO/A"}});
        cliente(2, "PEREZ", "JUAN", "20",
                {{"numdocumento", "222"}, {"domicilio", "CALLE 2"}, {"cadciudad", "MENDOZA"},
                 {"fechanacimiento", QDate(1980, 12, 31)}, {"creditomaximo", Importe::desdePesos(5000)},
                 {"tipovehiculo", "TRACTOR"}, {"veraz", true}, {"sueldo", Importe::desdePesos(1200)}});
        // ZAPATA has just a name, a number and a document. Its missing city, birth date, amounts
        // and photo are what the tests of incomplete records need.
        cliente(3, "ZAPATA", "LUIS", "30", {{"numdocumento", "333"}});
        QImage img(20, 20, QImage::Format_RGB32);
        img.fill(Qt::blue);
        img.save(QDir(QDir(CarpetaPrograma()).filePath("imagenes")).filePath("000002.png"));
    }
    static void clic(FrmClientesAbm* f, int fila)
    {
        // The click goes to the centre of the row as drawn, so the row has to be in the visible
        // part of the list.
        const QRect r = f->lv->visualItemRect(f->lv->row(fila));
        QTest::mouseClick(f->lv->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void escribir(TextBox* t, const QString& texto)
    {
        // Taking the focus also makes the previous box lose it, which is when a box trims and
        // upper-cases its text. The selected text is replaced by the first key, so an empty texto
        // would leave the old one in place.
        t->setFocus();
        t->selectAll();
        QTest::keyClicks(t, texto);
    }
    // Typed into the search box and run with Enter.
    static void buscar(FrmClientesAbm* f, const QString& texto)
    {
        escribir(f->TxtCampo, texto);
        QTest::keyClick(f->TxtCampo, Qt::Key_Return);
    }
};

TEST_F(Registro, LosModosHabilitanLoQueCorresponde)
{
    // What a mode enables, one flag for each group of controls that go together. caso is just the
    // name shown when a comparison fails.
    struct Estado {
        const char* caso;
        bool datos, grabar, nuevo, modificar, filtrar, todos, lista;
        const char* cerrar;
    };
    // Where a flag joins several controls, true means that all of them are enabled, while false
    // needs just one of them to be off.
    auto estado = [](FrmClientesAbm* f, const char* caso) {
        return Estado{caso,
                      f->fmeDatos->isEnabled() && f->FrameGarante->isEnabled(),
                      f->GGCmdGrabar->isEnabled(),
                      f->GGCmdNuevo->isEnabled(),
                      f->GGCmdModificar->isEnabled() && f->GGCmdBorrar->isEnabled() &&
                          f->GGCmdImprimirCliente->isEnabled() && f->GGCmdListadoClientes->isEnabled(),
                      f->CmdFiltrar->isEnabled(),
                      f->CmdTodos->isEnabled() && f->Frame1->isEnabled(),
                      f->lv->isEnabled(),
                      ""};
    };
    auto igual = [](const Estado& a, const Estado& b) {
        EXPECT_EQ(a.datos, b.datos) << b.caso;
        EXPECT_EQ(a.grabar, b.grabar) << b.caso;
        EXPECT_EQ(a.nuevo, b.nuevo) << b.caso;
        EXPECT_EQ(a.modificar, b.modificar) << b.caso;
        EXPECT_EQ(a.filtrar, b.filtrar) << b.caso;
        EXPECT_EQ(a.todos, b.todos) << b.caso;
        EXPECT_EQ(a.lista, b.lista) << b.caso;
    };
    //                          datos  grabar nuevo  modif  filtrar todos  lista
    const Estado vacia{"C vacia", false, false, true, false, false, true, true, "Cerrar pantalla"};
    // The rows differ in what needs a client: with an empty list, modifying, deleting, printing
    // and filtering are off, but a new client can still be added.
    const Estado conFilas{"C con filas", false, false, true, true, true, true, true, "Cerrar pantalla"};
    // New and modify share one state: the data and the save button are on, and the list and the
    // searches are off, so another client cannot be shown over what is being typed.
    const Estado edicion{"N y M", true, true, false, false, false, false, false, "Cancelar edicion"};

    FrmClientesAbm* f = abrir();
    igual(estado(f, "C vacia"), vacia);
    EXPECT_TRUE(f->Image1->pixmap().isNull());
    // An empty table leaves the boxes as the clearing routine does: numbers 0, the birth date today.
    EXPECT_EQ(f->TxtCreditoMaximo->text(), "0");
    EXPECT_EQ(f->TxtSueldo->text(), "0");
    EXPECT_EQ(f->TxtNombre->text(), "");
    EXPECT_EQ(f->DTPicker1->value(), hoy);
    EXPECT_FALSE(f->GGCmdSeleccionar->isVisible());
    // Closed so that the next abrir() creates a register that reads the three new clients.
    f->closeScreen();

    tresClientes();
    f = abrir();
    igual(estado(f, "C con filas"), conFilas);
    EXPECT_EQ(f->GGCmdCerrar->text(), "Cerrar pantalla");
    f->GGCmdNuevo->click();
    igual(estado(f, "N"), edicion);
    EXPECT_EQ(f->GGCmdCerrar->text(), "Cancelar edicion");
    EXPECT_EQ(f->TxtNombre->text(), "");
    EXPECT_EQ(f->TxtCreditoMaximo->text(), "0");
    EXPECT_EQ(f->TxtNumLegajo->text(), "31");  // the newest client's number plus one
    EXPECT_EQ(f->DTPicker1->value(), hoy);
    f->GGCmdCerrar->click();  // cancel: the selected client is shown again
    igual(estado(f, "C tras cancelar"), conFilas);
    EXPECT_EQ(f->TxtApellido->text(), "ACOSTA");
    // In modify mode the shown record is the starting point, whereas new clears the boxes first.
    f->GGCmdModificar->click();
    igual(estado(f, "M"), edicion);
    EXPECT_EQ(f->TxtApellido->text(), "ACOSTA");  // the shown record stays
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Registro, BuscarSinMayusculasConApostrofoYSinResultado)
{
    tresClientes();
    // The surname is stored with a blank, and the search is typed with an apostrophe: it finds the
    // row because the apostrophe is turned into a blank.
    cliente(4, "O BRIEN", "KEVIN", "40");
    FrmClientesAbm* f = abrir();
    // Four rows before the search, so that the single row afterwards is the work of the filter.
    ASSERT_EQ(f->lv->rowCount(), 4);
    buscar(f, "o'brien");
    ASSERT_EQ(f->lv->rowCount(), 1);
    EXPECT_EQ(f->lv->cell(0, 2), "O BRIEN KEVIN");
    EXPECT_EQ(f->TxtCampo->text(), "O BRIEN");  // upper-cased as it lost the focus
    EXPECT_EQ(f->TxtApellido->text(), "O BRIEN");
    // MostrandoTodos tells a filtered list from the full one: false after a search with results,
    // true again after one without any or after CmdTodos.
    EXPECT_FALSE(f->MostrandoTodos);

    // A client with a photo is brought up first, or the missing photo after the next search would
    // prove nothing.
    escribir(f->TxtCampo, "perez");
    f->CmdFiltrar->click();
    ASSERT_FALSE(f->Image1->pixmap().isNull());  // PEREZ JUAN's photo

    escribir(f->TxtCampo, "nadie");
    f->CmdFiltrar->click();
    EXPECT_TRUE(f->Image1->pixmap().isNull());  // no photo of a client no longer listed
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{"No hay coincidencias en la base de datos"});
    // A search without matches does not bring the full list back: it stays empty, and the search
    // box and the record are cleared too.
    EXPECT_EQ(f->lv->rowCount(), 0);
    EXPECT_EQ(f->TxtCampo->text(), "");
    EXPECT_EQ(f->TxtApellido->text(), "");
    EXPECT_EQ(f->TxtCreditoMaximo->text(), "0");
    EXPECT_EQ(f->DTPicker1->value(), hoy);
    EXPECT_TRUE(f->MostrandoTodos);
    EXPECT_FALSE(f->GGCmdModificar->isEnabled());
    // Enter searches though the filter button is off with an empty list.
    EXPECT_FALSE(f->CmdFiltrar->isEnabled());
    // The search works from the key, not from the button, so an operator with an empty list can
    // try another name.
    buscar(f, "ACOSTA");
    EXPECT_EQ(f->lv->rowCount(), 1);
    f->CmdTodos->click();
    EXPECT_EQ(f->lv->rowCount(), 4);
    EXPECT_TRUE(f->MostrandoTodos);
}

TEST_F(Registro, UnRegistroRaroSeMuestraEnteroYNoDejaRastros)
{
    tresClientes();
    FrmClientesAbm* f = abrir();
    ASSERT_EQ(f->lv->cell(1, 2), "PEREZ JUAN");
    // Row 1 is PEREZ, the record with the most unusual values; ZAPATA comes right after it to see
    // what stays behind.
    clic(f, 1);
    EXPECT_EQ(f->TxtNombre->text(), "JUAN");
    EXPECT_EQ(f->ComboLocalidades->currentText(), "MENDOZA");  // stored outside the fixed list
    EXPECT_EQ(f->ComboTipoVehiculo->currentText(), "TRACTOR");
    EXPECT_EQ(f->TxtSueldo->text(), "1200");
    EXPECT_TRUE(f->Checkveraz->isChecked());
    EXPECT_EQ(f->DTPicker1->value(), QDate(1980, 12, 31));
    EXPECT_FALSE(f->Image1->pixmap().isNull());
    EXPECT_TRUE(f->registroMostrado());
    EXPECT_TRUE(f->GGCmdModificar->isEnabled());

    clic(f, 2);  // ZAPATA: no city, no birth date, no photo
    EXPECT_EQ(f->TxtNombre->text(), "LUIS");
    // Without a city nothing is selected, and the counts show that MENDOZA and TRACTOR were not
    // left in the lists as extra entries.
    EXPECT_EQ(f->ComboLocalidades->listIndex(), -1);
    EXPECT_EQ(f->ComboLocalidades->count(), 4);
    EXPECT_EQ(f->ComboTipoVehiculo->count(), 8);
    // A Null amount of a stored client is shown empty; the "0" belongs to the cleared screen of a
    // new client or an empty table.
    EXPECT_EQ(f->TxtSueldo->text(), "");
    EXPECT_FALSE(f->Checkveraz->isChecked());
    // The date box can be without a date. Showing today or PEREZ's birthday would give the client
    // a date that nobody entered.
    EXPECT_FALSE(f->DTPicker1->hasDate());
    EXPECT_TRUE(f->DTPicker1->text().trimmed().isEmpty());
    EXPECT_TRUE(f->Image1->pixmap().isNull());
    EXPECT_TRUE(g.s.cajas.isEmpty());

    // Modifying a record without a birth date is refused at the birth date, asking for it.
    f->GGCmdModificar->click();
    // The address, the city and the credit limit were missing as well; they are filled in so that
    // the birth date is the one thing left to refuse.
    f->TxtDomicilio->setText("CALLE 3");
    f->ComboLocalidades->setListIndex(0);
    f->TxtCreditoMaximo->setText("100");
    f->GGCmdGrabar->click();
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{"Debe ingresar la fecha de nacimiento del cliente"});
    EXPECT_EQ(QApplication::focusWidget(), f->DTPicker1);
    EXPECT_EQ(f->ModoAbm, "M");
    // The address typed above did not reach the row, which still has its Null.
    EXPECT_TRUE(base.consultar("SELECT domicilio FROM clientes WHERE Idcliente = 3")->Fields("domicilio").isNull());
}

TEST_F(Registro, UnaVistaQueFallaNoMezclaDosClientes)
{
    tresClientes();
    FrmClientesAbm* f = abrir();
    ASSERT_EQ(f->TxtApellido->text(), "ACOSTA");
    // The next reading faults: nothing of ACOSTA may stay, and Modify stays off.
    sqlite3_set_authorizer(BaseDatos->handle(), NegarLectura, nullptr);
    // The list was already loaded, so the fault falls on reading the clicked client's record and
    // not on opening the register.
    clic(f, 1);
    sqlite3_set_authorizer(BaseDatos->handle(), nullptr, nullptr);
    EXPECT_FALSE(g.s.errores().isEmpty());
    EXPECT_EQ(f->TxtApellido->text(), "");
    // ACOSTA has a marital status and a birth date, so an emptied combo and date show that the
    // whole record was cleared, not just the text boxes.
    EXPECT_EQ(f->ComboEstadoCivil->listIndex(), -1);
    EXPECT_FALSE(f->DTPicker1->hasDate());
    EXPECT_FALSE(f->GGCmdModificar->isEnabled());
    EXPECT_FALSE(f->GGCmdImprimirCliente->isEnabled());
    // The handler is called directly because a disabled button ignores clicks: it must itself
    // refuse to edit when no record is shown.
    f->GGCmdModificar_Click();
    EXPECT_EQ(f->ModoAbm, "C");
    // The same row is clicked again: once reading works, the click loads the client and editing
    // comes back without reopening the screen.
    clic(f, 1);
    EXPECT_EQ(f->TxtApellido->text(), "PEREZ");
    EXPECT_TRUE(f->GGCmdModificar->isEnabled());
}

// The whole path of a new client from the keyboard to the row: the text is adjusted as each box
// loses the focus, then come the checks, the question, the save and the list again in mode C.
TEST_F(Registro, ClienteNuevoTecleadoSeGraba)
{
    tresClientes();
    FrmClientesAbm* f = abrir();
    f->GGCmdNuevo->click();
    escribir(f->TxtNombre, "ana maria");
    // Three adjustments at once: the outer blanks go, the apostrophe becomes a blank and the
    // letters are upper-cased, which leaves "D ALESSIO".
    escribir(f->TxtApellido, " d'alessio ");
    // Stored as typed, with its zeros, although comparisons take it as 31.
    escribir(f->TxtNumLegajo, "0031");
    escribir(f->TxtNumDocumento, "30111222");
    escribir(f->TxtDomicilio, "mitre 55");
    escribir(f->TxtCodigoDescuento, "ana@correo.com");
    escribir(f->TxtCreditoMaximo, "7500.50");
    // Day, month and year: 1 June 1990, not 6 January.
    escribirFecha(*f->DTPicker1, "1/6/1990");
    f->ComboLocalidades->setListIndex(2);
    // The salary box is on another tab, which has to be in front to receive keys.
    f->TabStrip1->setCurrentIndex(3);
    escribir(f->TxtSueldo, "abc");
    f->CheckReciboSueldo->setChecked(true);
    // The focus is moved away so that the last box typed in also goes through its leaving step
    // before the save.
    f->TxtNombre->setFocus();
    g.s.responder(true);
    f->GGCmdGrabar->click();

    EXPECT_EQ(g.s.textos(CajaGrabada::Pregunta), QStringList{QString::fromUtf8("¿Confirma el nuevo cliente?")});
    EXPECT_EQ(g.s.textos(CajaGrabada::Exito), QStringList{"El nuevo cliente fue agregado exitosamente !!!"});
    EXPECT_TRUE(g.s.errores().isEmpty());
    // The new id is 4, the one after the three clients of the fixture.
    auto rs = base.consultar("SELECT * FROM clientes WHERE Idcliente = 4");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields("nombre").toText(), "ANA MARIA");
    EXPECT_EQ(rs->Fields("apellido").toText(), "D ALESSIO");
    EXPECT_EQ(rs->Fields("numlegajo").toText(), "0031");
    EXPECT_EQ(rs->Fields("codigodescuento").toText(), "ANA@CORREO.COM");
    EXPECT_EQ(rs->Fields("creditomaximo").toCurrency(), Importe::parsear(u"7500.50").value());
    // "abc" is no amount and is stored as zero, without stopping the save.
    EXPECT_EQ(rs->Fields("sueldo").toCurrency(), Importe());
    EXPECT_EQ(rs->Fields("cadciudad").toText(), "CORDOBA");
    EXPECT_TRUE(rs->Fields("recibosueldo").toBool());
    EXPECT_EQ(rs->Fields("fechanacimiento").toDate(), QDate(1990, 6, 1));
    EXPECT_EQ(rs->Fields("fechaalta").toDate(), hoy);
    EXPECT_EQ(f->ModoAbm, "C");
    EXPECT_EQ(f->lv->rowCount(), 4);
    EXPECT_EQ(f->TxtApellido->text(), "ACOSTA");  // the first by name, not the new one
}

TEST_F(Registro, CadaRechazoDejaLaBaseComoEstaba)
{
    tresClientes();
    FrmClientesAbm* f = abrir();
    struct Caso {
        const char* control;
        const char* valor;
        const char* mensaje;
    };
    // Each case spoils one box of an acceptable client. "010" is refused because it has the same
    // value as the 10 of client 1, though the texts differ.
    const Caso casos[] = {
        {"TxtNombre", "", "Debe ingresar el nombre del cliente"},
        {"TxtApellido", " ", "Debe ingresar el apellido del cliente"},
        {"TxtNumLegajo", "", "Debe ingresar el numero de cliente"},
        {"TxtNumLegajo", "X1", "El numero de cliente debe ser numerico"},
        {"TxtNumLegajo", "0", "El numero de cliente debe ser mayor a cero"},
        {"TxtNumDocumento", "", "Debe ingresar numero de documento"},
        {"TxtDomicilio", "", "Debe ingresar el domicilio"},
        {"TxtCreditoMaximo", "0", "Debe ingresar el limite maximo de credito"},
        {"TxtNumLegajo", "010", "El Nº de cliente ya existe"},  // client 1 has 10
        {"TxtNumLegajo", "50", ""},                              // the question answered No
    };
    for (const Caso& c : casos) {
        // Without this the alert list would also hold the refusals of the previous cases.
        g.s.cajas.clear();
        f->GGCmdNuevo->click();
        f->TxtNombre->setText("A");
        f->TxtApellido->setText("B");
        f->TxtNumLegajo->setText("99");
        f->TxtNumDocumento->setText("1");
        f->TxtDomicilio->setText("C");
        f->TxtCreditoMaximo->setText("10");
        f->DTPicker1->setValue(QDate(1990, 1, 1));
        f->ComboLocalidades->setListIndex(1);
        // Done last, so that the case's value replaces the good one set above.
        f->findChild<TextBox*>(c.control)->setText(c.valor);
        f->GGCmdGrabar->click();
        // An empty message marks the case in which the data pass: the question is asked once and
        // no Yes was prepared, so nothing is saved.
        if (*c.mensaje) {
            EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{QString::fromUtf8(c.mensaje)}) << c.control << "=" << c.valor;
            EXPECT_EQ(QApplication::focusWidget(), f->findChild<QWidget*>(c.control)) << c.control;
        } else {
            EXPECT_EQ(g.s.textos(CajaGrabada::Pregunta).size(), 1);
        }
        // After a refusal or a No the register stays in new mode, and what was typed can be
        // corrected.
        EXPECT_EQ(f->ModoAbm, "N");
        EXPECT_EQ(base.contar("clientes"), 3) << c.control << "=" << c.valor;
        // Cancels the edition, so that the next turn of the loop can start a new client.
        f->GGCmdCerrar->click();
    }
    // Without a city.
    g.s.cajas.clear();
    // The city is left unselected, and so is the credit limit at the "0" that new puts there,
    // which would be refused as well. The one alert names the city, so its check comes first.
    f->GGCmdNuevo->click();
    f->TxtNombre->setText("A");
    f->TxtApellido->setText("B");
    f->TxtNumLegajo->setText("99");
    f->TxtNumDocumento->setText("1");
    f->TxtDomicilio->setText("C");
    f->DTPicker1->setValue(QDate(1990, 1, 1));
    f->GGCmdGrabar->click();
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{"Debe seleccionar una localidad"});
    EXPECT_EQ(base.contar("clientes"), 3);
}

TEST_F(Registro, ModificarConOtroNumeroOcupadoPorValorSeRechaza)
{
    tresClientes();
    FrmClientesAbm* f = abrir();
    clic(f, 1);  // PEREZ, number 20
    f->GGCmdModificar->click();
    // The texts "0010" and "10" are different; the refusal shows that the screen compares numbers.
    f->TxtNumLegajo->setText("0010");  // ACOSTA's 10
    f->GGCmdGrabar->click();
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{QString::fromUtf8("El Nº de cliente ya esta asignado a otro cliente")});
    EXPECT_EQ(f->ModoAbm, "M");

    // Its own number, another spelling: passes, and the row is updated in place.
    g.s.cajas.clear();
    // "020" is the value this client already has. The check leaves out the client being modified,
    // so a number does not clash with itself.
    f->TxtNumLegajo->setText("020");
    f->TxtNombre->setText("JUAN CARLOS");
    g.s.responder(true);
    f->GGCmdGrabar->click();
    // The question names the client as it was listed, PEREZ JUAN, and not with the name just
    // typed.
    EXPECT_EQ(g.s.textos(CajaGrabada::Pregunta),
              QStringList{QString::fromUtf8("¿Confirma la modificacion del cliente seleccionado:PEREZ JUAN ?")});
    EXPECT_EQ(g.s.textos(CajaGrabada::Exito), QStringList{"El cliente fue modificado exitosamente !!!"});
    // The list was loaded again after the save and shows the number in its new spelling.
    EXPECT_EQ(f->lv->cell(1, 1), "020");
    EXPECT_EQ(f->lv->cell(1, 2), "PEREZ JUAN CARLOS");
    auto rs = base.consultar("SELECT * FROM clientes WHERE Idcliente = 2");
    EXPECT_EQ(rs->Fields("nombre").toText(), "JUAN CARLOS");
    EXPECT_EQ(rs->Fields("cadciudad").toText(), "MENDOZA");  // the shown entry outside the list is kept
    EXPECT_EQ(rs->Fields("tipovehiculo").toText(), "TRACTOR");
}

TEST_F(Registro, UnaComprobacionQueFallaAlGrabarNoGraba)
{
    tresClientes();
    FrmClientesAbm* f = abrir();
    f->GGCmdNuevo->click();
    f->TxtNombre->setText("A");
    f->TxtApellido->setText("B");
    f->TxtNumLegajo->setText("10");  // taken: only a check that runs can tell
    f->TxtNumDocumento->setText("1");
    f->TxtDomicilio->setText("C");
    f->TxtCreditoMaximo->setText("10");
    f->DTPicker1->setValue(QDate(1990, 1, 1));
    f->ComboLocalidades->setListIndex(1);
    // Set after opening the register and pressing new, since both read the client number; from
    // here the check made by the save is what fails.
    sqlite3_set_authorizer(BaseDatos->handle(), NegarLectura, nullptr);
    // A Yes is waiting, so if the failed check were taken as "free" the client would be saved and
    // the count below would be 4.
    g.s.responder(true);
    f->GGCmdGrabar->click();
    sqlite3_set_authorizer(BaseDatos->handle(), nullptr, nullptr);
    // A single error and no question: the save stops at the check and goes no further.
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores()[0].contains("Error en funcion ExisteLegajoCliente"));
    EXPECT_TRUE(g.s.textos(CajaGrabada::Pregunta).isEmpty());
    EXPECT_EQ(base.contar("clientes"), 3);
    EXPECT_EQ(f->ModoAbm, "N");
}

// The client being modified was deleted meanwhile (another copy restored, a repair by hand): the
// operator is told why nothing was saved, and the screen stays in its mode with what was typed.
TEST_F(Registro, ModificarUnClienteQueYaNoEstaDiceQueNoSeGraboYPorQue)
{
    tresClientes();
    FrmClientesAbm* f = abrir();
    clic(f, 1);  // PEREZ
    f->GGCmdModificar->click();
    escribir(f->TxtNombre, "JUAN CARLOS");
    // Deleted directly in the database, so the register still shows the client and the update will
    // find no row to change.
    base.ejecutar("DELETE FROM clientes WHERE Idcliente = 2");
    g.s.responder(true);
    QTest::mouseClick(f->GGCmdGrabar, Qt::LeftButton);
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta),
              QStringList{QString::fromUtf8("El cliente que se está modificando ya no está en la base de datos: no se "
                                            "grabó ningún cambio. Búsquelo de nuevo en la lista.")});
    // A missing row is explained with an alert; it is not reported as a fault of the program.
    EXPECT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join("\n").toStdString();
    EXPECT_TRUE(g.s.textos(CajaGrabada::Exito).isEmpty());
    EXPECT_EQ(f->ModoAbm, "M");
    EXPECT_EQ(f->TxtNombre->text(), "JUAN CARLOS");
    EXPECT_EQ(base.contar("clientes"), 2);
    // The attempt leaves no transaction open, although it ends without saving.
    EXPECT_FALSE(EspacioTrabajo->InTransaction());
}

// A new client saved after a search: the list shows everyone, and its print is that whole list, not
// the search that came before the save.
TEST_F(Registro, TrasGrabarDespuesDeUnaBusquedaLaListaYSuImpresionSonDeTodos)
{
    tresClientes();
    FrmClientesAbm* f = abrir();
    // Leaves the register filtered by "perez", a condition that the new client BUSTOS does not
    // meet.
    buscar(f, "perez");
    ASSERT_EQ(f->lv->rowCount(), 1);

    f->GGCmdNuevo->click();
    escribir(f->TxtNombre, "ana");
    escribir(f->TxtApellido, "bustos");
    escribir(f->TxtNumLegajo, "40");
    escribir(f->TxtNumDocumento, "444");
    escribir(f->TxtDomicilio, "calle 4");
    escribir(f->TxtCreditoMaximo, "1000");
    f->DTPicker1->setValue(QDate(1990, 6, 1));
    f->ComboLocalidades->setListIndex(1);
    g.s.responder(true);
    QTest::mouseClick(f->GGCmdGrabar, Qt::LeftButton);
    ASSERT_EQ(g.s.textos(CajaGrabada::Exito), QStringList{"El nuevo cliente fue agregado exitosamente !!!"});
    const QStringList todos{"ACOSTA ROSA", "BUSTOS ANA", "PEREZ JUAN", "ZAPATA LUIS"};
    QStringList enLista;
    // Column 2 of the list holds the full name, the same text that FieldCliente prints, so one
    // expected list serves for both comparisons.
    for (int i = 0; i < f->lv->rowCount(); ++i) enLista << f->lv->cell(i, 2);
    EXPECT_EQ(enLista, todos);

    // The print follows the condition of the list on the screen. If the old search were still
    // remembered, just PEREZ JUAN would come out.
    QTest::mouseClick(f->GGCmdListadoClientes, Qt::LeftButton);
    ASSERT_EQ(g.s.documentos.size(), 1u);
    EXPECT_EQ(g.s.documentos[0]->texts("FieldCliente"), todos);
}

TEST_F(Registro, ElSelectorEntregaIdYNombreJuntosAlQuePidio)
{
    tresClientes();
    // With two clients of the same name, the name alone cannot tell which one was picked; the id
    // has to come with it.
    cliente(4, "PEREZ", "JUAN", "40", {{"numdocumento", "444"}});  // the same name as client 2
    QList<QPair<std::int32_t, QString>> recibidos;
    // The receiver is registered under the same word that FijarFormularioPadre sets, and that is
    // how the pick finds its way to the caller.
    RegistrarReceptorCliente("COBROSMASIVOS", [&](std::int32_t id, const QString& nombre) {
        recibidos.append({id, nombre});
        EXPECT_EQ(FormularioPadre(), "COBROSMASIVOS");  // the register is still open with its word
    });

    // Rows 1 and 2 are the two PEREZ JUAN, ids 2 and 4. Each turn opens a new register, as a pick
    // closes the one in use.
    for (int fila : {1, 2}) {
        // The word has to be set before the register opens, because the selector's buttons are
        // decided on opening.
        FijarFormularioPadre("COBROSMASIVOS");
        FrmClientesAbm* f = abrir();
        EXPECT_TRUE(f->GGCmdSeleccionar->isVisible());
        EXPECT_TRUE(f->GGCmdSeleccionar->isEnabled());
        // As a selector the register does not edit: new, the search frame and, after a click,
        // modify are all off.
        EXPECT_FALSE(f->GGCmdNuevo->isEnabled());
        EXPECT_FALSE(f->Frame1->isEnabled());
        clic(f, fila);
        EXPECT_FALSE(f->GGCmdModificar->isEnabled());  // a row click does not switch editing on
        const QRect r = f->lv->visualItemRect(f->lv->row(fila));
        QTest::mouseDClick(f->lv->viewport(), Qt::LeftButton, {}, r.center());
        // The double click did three things in this order: it delivered the client, closed the
        // register and cleared the word, so the next opening is a plain one.
        EXPECT_EQ(ScreenRegistry::instance().find<FrmClientesAbm>(), nullptr);
        EXPECT_EQ(FormularioPadre(), "");
    }
    ASSERT_EQ(recibidos.size(), 2);
    EXPECT_EQ(recibidos[0], qMakePair(std::int32_t(2), QString("PEREZ JUAN")));
    EXPECT_EQ(recibidos[1], qMakePair(std::int32_t(4), QString("PEREZ JUAN")));

    // A caller closed meanwhile has no receiver: the pick is dropped, the register closes.
    FijarFormularioPadre("CONSULTARDEUDORES");
    FrmClientesAbm* f = abrir();
    f->GGCmdSeleccionar->click();
    EXPECT_EQ(ScreenRegistry::instance().find<FrmClientesAbm>(), nullptr);
    // Still the two earlier picks. Without a receiver for the word there is nobody to deliver to,
    // and no message is shown.
    EXPECT_EQ(recibidos.size(), 2);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

TEST_F(Registro, ElRegistroComunNoEligeYCerrarSinElegirNoEntrega)
{
    tresClientes();
    int recibidos = 0;
    RegistrarReceptorCliente("REGISTRARCREDITOS1", [&](std::int32_t, const QString&) { ++recibidos; });
    FrmClientesAbm* f = abrir();
    // The handlers of the double click and of Enter are called directly. Without a caller's word
    // they must not pick or close, even with a receiver registered.
    f->lv_DblClick(f->lv->row(0));
    f->lv_EnterPressed();
    EXPECT_NE(ScreenRegistry::instance().find<FrmClientesAbm>(), nullptr);
    f->closeScreen();

    FijarFormularioPadre("REGISTRARCREDITOS1");
    f = abrir();
    // Here there is a caller, but the register is closed without choosing: the receiver is not
    // called and the word is cleared all the same.
    f->GGCmdCerrar->click();
    EXPECT_EQ(recibidos, 0);
    EXPECT_EQ(FormularioPadre(), "");
    f = abrir();
    EXPECT_FALSE(f->GGCmdSeleccionar->isVisible());  // the menu opens a plain register again
}

TEST_F(Registro, LaListaImpresaEsLaDeLaUltimaBusqueda)
{
    tresClientes();
    FrmClientesAbm* f = abrir();
    buscar(f, "perez");
    ASSERT_EQ(f->lv->rowCount(), 1);
    // Typing alone does not change the condition; until the search is run, the list and its print
    // remain those of "perez".
    escribir(f->TxtCampo, "zapata");  // typed, not searched
    f->GGCmdListadoClientes->click();
    ASSERT_EQ(g.s.documentos.size(), 1u);
    EXPECT_EQ(g.s.documentos[0]->texts("FieldCliente"), QStringList{"PEREZ JUAN"});
    EXPECT_EQ(g.s.titulosVistaPrevia, QStringList{"Imprimir lista de clientes"});
    EXPECT_TRUE(f->GGCmdListadoClientes->isEnabled());

    // The client's sheet is a second document, made for the selected client, and the list's print
    // has left its button enabled.
    f->GGCmdImprimirCliente->click();
    EXPECT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join("\n").toStdString();
    ASSERT_EQ(g.s.documentos.size(), 2u);
    EXPECT_EQ(g.s.documentos[1]->texts("FieldCliente"), QStringList{"PEREZ JUAN"});
    EXPECT_EQ(g.s.titulosVistaPrevia.last(), "Imprimir ficha de cliente");
}

TEST_F(Registro, EnterYFlechasRecorrenLosCamposHastaLaSolapaVisible)
{
    // The table is empty, so new mode is what enables the boxes and lets them take the focus.
    FrmClientesAbm* f = abrir();
    f->GGCmdNuevo->click();
    // Puts the focus on a box, sends the key and returns where the focus ended up; getting the
    // same box back means that the key did not move.
    auto tecla = [](QWidget* desde, Qt::Key k) {
        desde->setFocus();
        QTest::keyClick(desde, k);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(tecla(f->TxtNombre, Qt::Key_Return), f->TxtApellido);
    // The first field has nothing before it, so Up stays there instead of going round to the end.
    EXPECT_EQ(tecla(f->TxtNombre, Qt::Key_Up), f->TxtNombre);
    EXPECT_EQ(tecla(f->TxtCreditoMaximo, Qt::Key_Down), f->TxtObservaciones);
    f->TabStrip1->setCurrentIndex(2);
    // After the observations the path continues in the tab that is showing: the vehicle's first
    // box with tab 2, the tax box with tab 5. Up leads back the same way.
    EXPECT_EQ(tecla(f->TxtObservaciones, Qt::Key_Return), f->TxtMarcaVehiculo);
    EXPECT_EQ(tecla(f->TxtMarcaVehiculo, Qt::Key_Up), f->TxtObservaciones);
    // The last box of the tab keeps the focus; Enter does not jump to another tab.
    EXPECT_EQ(tecla(f->TxtValuacionVehiculo, Qt::Key_Return), f->TxtValuacionVehiculo);
    f->TabStrip1->setCurrentIndex(5);
    EXPECT_EQ(tecla(f->TxtObservaciones, Qt::Key_Return), f->TxtTipoIva);
    EXPECT_EQ(tecla(f->TxtCuil, Qt::Key_Return), f->CheckFacturaServicio);
    // Leaving a box trims and upper-cases it, the e-mail too; the numeric and bank boxes stay as typed.
    f->TxtCodigoDescuento->setText("  ana@correo.com ");
    // setText leaves the text unadjusted, and it is the key that makes the box lose the focus and
    // apply its own rule.
    f->TxtNumCBU->setText(" 0110abc ");
    tecla(f->TxtCodigoDescuento, Qt::Key_Return);
    EXPECT_EQ(f->TxtCodigoDescuento->text(), "ANA@CORREO.COM");
    tecla(f->TxtNumCBU, Qt::Key_Return);
    EXPECT_EQ(f->TxtNumCBU->text(), " 0110abc ");
}

TEST_F(Registro, SeAbreDesdeElMenuYLaBarraDelPrincipal)
{
    tresClientes();
    RegistrarPantalla<FrmClientesAbm>("FrmClientesAbm");  // as the program registers it
    {
        auto m = std::make_unique<MDIPrincipal>();
        m->show();
        EXPECT_TRUE(m->AbmClientes->isEnabled());
        EXPECT_TRUE(m->Image2->isEnabled());
        QTest::mouseClick(m->Image2, Qt::LeftButton);
        FrmClientesAbm* f = ScreenRegistry::instance().find<FrmClientesAbm>();
        ASSERT_NE(f, nullptr);
        // The register opens inside the main window's area, and it is the active window there.
        EXPECT_EQ(m->area()->activeSubWindow(), f->subWindow());
        EXPECT_EQ(f->lv->rowCount(), 3);
        // The menu finds the register already open and brings the same one, so the area still has
        // a single window.
        m->AbmClientes->trigger();
        EXPECT_EQ(ScreenRegistry::instance().find<FrmClientesAbm>(), f);
        EXPECT_EQ(m->area()->subWindowList().size(), 1);
        ScreenRegistry::instance().closeAll();
        // The registry lives on after this window. Its area has to be taken away before the window
        // is destroyed, or the next test would open screens in one that no longer exists.
        ScreenRegistry::instance().setArea(nullptr);
    }
    QuitarAperturas();
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

// The three columns within the list's width, its vertical bar showing: no sideways scrolling, every
// header whole, a six-digit id and a name as long as "RODRIGUEZ ANA LAURA" whole.
TEST_F(Registro, LasTresColumnasCabenEnLaLista)
{
    // Thirty rows overflow the list and bring out its vertical bar, the narrowest case for the
    // columns.
    for (int i = 1; i <= 30; ++i) cliente(i, "RODRIGUEZ", "ANA LAURA", QByteArray::number(i).constData());
    FrmClientesAbm* f = abrir();
    ASSERT_EQ(f->lv->rowCount(), 30);
    QHeaderView* h = f->lv->header();
    const int barra = f->lv->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, f->lv);
    // The space for the columns is the width less the frame on both sides and less the bar; if the
    // columns were wider, a horizontal bar would appear.
    EXPECT_LE(h->length(), f->lv->width() - 2 * f->lv->frameWidth() - barra);
    const int margenCabecera = 2 * f->lv->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    // The blank that the style leaves at each side of a cell's text, which has to be added to the
    // width of the letters.
    const int margenCelda = 2 * (f->lv->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, f->lv) + 1);
    const QFontMetrics fm(f->lv->font());
    for (int c = 0; c < 3; ++c) {
        const QString cabecera = f->lv->headerItem()->text(c);
        // Headers may use another font than the rows, so they are measured with their own.
        EXPECT_LE(QFontMetrics(h->font()).horizontalAdvance(cabecera) + margenCabecera, h->sectionSize(c))
            << cabecera.toStdString();
    }
    EXPECT_LE(fm.horizontalAdvance(f->lv->cell(0, 0)) + margenCelda, h->sectionSize(0)) << "000001";
    // RODRIGUEZ ANA LAURA has 9 + 1 + 3 + 1 + 5 = 19 letters and blanks, so the width below is
    // measured on the whole name.
    EXPECT_EQ(f->lv->cell(0, 2).size(), 19);
    EXPECT_LE(fm.horizontalAdvance(f->lv->cell(0, 2)) + margenCelda, h->sectionSize(2));
}
