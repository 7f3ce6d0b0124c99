// Every screen the main window opens, in each of its modes, as the operator sees it: every text
// whole and every disabled text readable (tests/support/TextosEnteros.h says what is measured).
// The figures of the whole program are printed once, for the record.

#include "clients/FrmClientesAbm.h"
#include "collections/FrmCobrosMasivos.h"
#include "collections/FrmConsultarIngresos.h"
#include "collections/FrmCreditosConsultarDeudores2.h"
#include "core/datos/Conexion.h"
#include "core/pantallas/MDIPrincipal.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "credits/FrmConsultarCreditos.h"
#include "credits/FrmRegistrarCreditos.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/UpDown.h"
#include "settings/FrmBackup.h"
#include "settings/FrmOpciones.h"
#include "tests/app/ProgramaRegistrado.h"
#include "tests/credits/CarteraConsulta.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/FilasLista.h"
#include "tests/support/ServiciosGrabadora.h"
#include "tests/support/Teclear.h"
#include "tests/support/TextosEnteros.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Opens the program's screens from the main window, puts each into its modes with mouse and keys,
// and measures the texts shown in each. The fixture owns the program and the window, and its medir
// adds every measurement to shared lists that are judged only at the end of the long test, so one
// run reports all faults together. The helpers share one database, so their order matters: the
// credit query empties tables that the earlier ones use. A second, separate test tries the
// measurement itself on two controls of known size.
void asentar()
{
    // Handling one event can post others, such as a layout after a show, so a single pass could
    // leave the screen half arranged.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// An entry of a drop-down list chosen as the operator does: a click opens it, the keys pick the entry.
void elegir(widgets::DropDownList* lista, int indice)
{
    QTest::mouseClick(lista, Qt::LeftButton);
    // The popup has to be up before its view is sent keys.
    asentar();
    QAbstractItemView* desplegada = lista->view();
    // Home makes the count start at the first entry whatever was chosen before: for indice 2 the
    // keys are Home, Down, Down, Return.
    QTest::keyClick(desplegada, Qt::Key_Home);
    for (int i = 0; i < indice; ++i) QTest::keyClick(desplegada, Qt::Key_Down);
    QTest::keyClick(desplegada, Qt::Key_Return);
    asentar();
}

class TextosEnteros : public ::testing::Test {
protected:
    // Declared first because g and bd below are references into it, and members are initialised in
    // order of declaration.
    ProgramaRegistrado programa;
    ConServiciosGrabadora& g = programa.g;
    BaseDatosDePrueba& bd = programa.bd;
    // A raw pointer, so that TearDown can delete the window while programa, with its
    // registrations, is still alive.
    MDIPrincipal* m = nullptr;
    int textos = 0;
    // One line per fault and mode; both lists must be empty for the test to pass.
    QStringList cortados, apagados;
    // The same control's text met again in another mode counts once in the figures.
    QSet<QString> distintos, distintosCortados, distintosApagados;

    // If the wait fails, the test body is skipped but TearDown still runs, and m is already set by
    // then.
    void SetUp() override
    {
        m = new MDIPrincipal;
        m->show();
        m->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m));
    }

    void TearDown() override
    {
        ScreenRegistry::instance().closeAll();
        // processEvents does not deliver deferred deletions outside a running event loop, so they
        // are forced here, before the window goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m;
    }

    // Looks the screen up by type after settling. Callers check the result for null, and ask again
    // after a step that may have closed the screen.
    template <class T>
    T* abierta()
    {
        asentar();
        return ScreenRegistry::instance().find<T>();
    }

    // One screen in one mode: its figures join the program's, each fault named by screen and mode.
    void medir(const QWidget* pantalla, const QString& modo)
    {
        // A null screen ends only this call: the failure is recorded with its mode, and the caller
        // goes on to its next step.
        ASSERT_NE(pantalla, nullptr) << modo.toStdString();
        asentar();
        const MedidaTextos medida = MedirTextos(pantalla);
        textos += medida.textos;
        // The prefix reads like "FrmOpciones [tab / caption] ". The sets use the object name
        // without the mode, so one text cut in three modes gives three lines in cortados but one
        // entry in distintosCortados.
        const QString donde = pantalla->objectName() + u" ["_s + modo + u"] "_s;
        // The comma operator keeps both insertions inside the loop's single statement.
        for (const QString& c : medida.cortados) cortados << donde + c, distintosCortados << pantalla->objectName() + c;
        for (const QString& a : medida.apagados) apagados << donde + a, distintosApagados << pantalla->objectName() + a;
        for (const QString& t : medida.medidos) distintos << pantalla->objectName() + t;
    }

    // Each tab of a tab strip chosen with the mouse, then measured.
    void cadaPestania(const QWidget* pantalla, widgets::TabStrip* tabs, const QString& modo)
    {
        for (int i = 0; i < tabs->count(); ++i) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            medir(pantalla, modo + u" / "_s + tabs->tabText(i));
        }
        // Back to the first tab, so that the caller's next step does not start from whichever tab
        // came last.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    }

    // Accepts null, for a screen that is already closed. Deferred deletions run before it returns,
    // so the caller must not use its pointer afterwards.
    void cerrar(Screen* s)
    {
        if (s) s->closeScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void registroDeClientes();
    void creditoNuevo();
    void consultaDeCreditos();
    void deudores();
};

void TextosEnteros::registroDeClientes()
{
    // Inserted before the screen opens, so the list has at least this row to click.
    bd.insertar(u"clientes"_s, {{"idcliente", 9001}, {"apellido", "GONZALEZ"}, {"nombre", "MARIA ELENA"},
                                {"numdocumento", "27333444"}, {"domicilio", "BELGRANO 1234"},
                                {"fechanacimiento", QDate(1979, 8, 14)}, {"estadocivil", "SOLTERO/A CON HIJOS"},
                                {"creditomaximo", Importe::desdePesos(1012000)}});
    m->AbmClientes->trigger();
    auto* f = abierta<FrmClientesAbm>();
    ASSERT_NE(f, nullptr);
    ASSERT_GT(f->lv->rowCount(), 0);
    clickRow(*f->lv, 0);
    cadaPestania(f, f->TabStrip1, u"browse"_s);
    QTest::mouseClick(f->GGCmdNuevo, Qt::LeftButton);
    cadaPestania(f, f->TabStrip1, u"new"_s);
    QTest::mouseClick(f->GGCmdCerrar, Qt::LeftButton);  // leaves the entry, back to browsing
    // The close button may have ended the entry or the whole screen, so the old pointer is dropped
    // and the screen looked up again; the modify mode is measured only if the screen is there and
    // its button is on.
    f = abierta<FrmClientesAbm>();
    if (f && f->GGCmdModificar->isEnabled()) {
        clickRow(*f->lv, 0);
        QTest::mouseClick(f->GGCmdModificar, Qt::LeftButton);
        medir(f, u"modify"_s);
        QTest::mouseClick(f->GGCmdCerrar, Qt::LeftButton);
    }
    cerrar(abierta<FrmClientesAbm>());

    // The picker, as the new credit opens it.
    m->RegistrarCreditos->trigger();
    auto* credito = abierta<FrmRegistrarCreditos>();
    ASSERT_NE(credito, nullptr);
    QTest::mouseClick(credito->GGCmdSeleccionarCliente, Qt::LeftButton);
    medir(abierta<FrmClientesAbm>(), u"picker"_s);
    // The picker is closed before the credit screen that opened it.
    cerrar(abierta<FrmClientesAbm>());
    cerrar(credito);
}

void TextosEnteros::creditoNuevo()
{
    // The id must match the 7 handed over below, and the maximum of 5000000 leaves room for the
    // 1012000 typed as the amount.
    bd.insertar(u"clientes"_s, {{"idcliente", 7}, {"apellido", "PEREZ"}, {"nombre", "JUAN CARLOS"},
                                {"numdocumento", "20123456"}, {"domicilio", "SAN MARTIN 123"},
                                {"creditomaximo", Importe::desdePesos(5000000)}});
    m->RegistrarCreditos->trigger();
    auto* f = abierta<FrmRegistrarCreditos>();
    ASSERT_NE(f, nullptr);
    medir(f, u"empty"_s);
    // Hands the client straight to the receiver registered under this key, without going through
    // the picker.
    EntregarCliente(u"REGISTRARCREDITOS1"_s, 7, u"PEREZ JUAN CARLOS"_s);
    TeclearEn(f->TxtImporteAFinanciar, u"1012000"_s);
    TeclearEn(f->TxtTasaFinanciacion, u"60"_s);
    // Twelve clicks must give exactly "12", which holds only if the counter starts at zero and
    // moves by one; the assertion below confirms it.
    for (int i = 0; i < 12; ++i) QTest::mouseClick(f->UpDown1->upButton(), Qt::LeftButton);
    asentar();
    ASSERT_EQ(f->TxtCantidadCuotas->text(), u"12"_s);
    // Without rows the next measurement would be labelled as a schedule while showing none.
    ASSERT_GT(f->lvcuotas->rowCount(), 0);
    medir(f, u"with a schedule"_s);
    // The answer has to be in place before the click, because mouseClick returns only once the
    // handler has run.
    g.s.responder(true);
    QTest::mouseClick(f->GGCmdGenerar, Qt::LeftButton);
    medir(f, u"saved"_s);
    cerrar(f);
}

void TextosEnteros::consultaDeCreditos()
{
    // Removes what the earlier steps left, such as clients 9001 and 7, so that these tables hold
    // only the portfolio loaded next.
    for (const char* tabla : {"ingresos", "cuotas", "creditos", "clientes", "templistadeudores"})
        BaseDatos->Execute(u"DELETE FROM "_s + QString::fromLatin1(tabla));
    // The date is fixed before the portfolio is loaded and the screen opened, so both work from
    // the same day.
    g.s.fijarHoy(kHoyConsulta);
    CargarCarteraConsulta();
    m->ConsultarCreditos->trigger();
    auto* f = abierta<FrmConsultarCreditos>();
    ASSERT_NE(f, nullptr);
    for (int modo = 0; modo < f->ComboOpciones->count(); ++modo) {
        elegir(f->ComboOpciones, modo);
        // Confirms that the keys reached the intended entry; otherwise the figures would be filed
        // under the wrong mode.
        ASSERT_EQ(f->ComboOpciones->currentIndex(), modo);
        const QString nombre = f->ComboOpciones->itemText(modo);
        // The first mode is measured once before a client is handed over and again after it, so it
        // yields two measurements, or three when there is a credit to select.
        if (modo == 0) {
            medir(f, nombre + u", asking for a client"_s);
            EntregarCliente(u"CONSULTARCREDITOS"_s, 1, u"PEREZ JUAN"_s);
        }
        // Taken before a row is clicked in this mode; the list itself may already hold credits.
        medir(f, nombre + u", no credit"_s);
        if (f->lvCreditos->rowCount() > 0) {
            clickRow(*f->lvCreditos, 0);
            medir(f, nombre + u", a credit selected"_s);
        }
    }
    // The installments' due-date filter, with its two date boxes.
    QTest::mouseClick(f->CheckPeriodo, Qt::LeftButton, {}, QPoint(8, f->CheckPeriodo->height() / 2));
    // The combo still stands on its last entry, so the filter is measured on top of that mode.
    medir(f, u"due-date filter"_s);
    cerrar(f);
}

// Measures the list once per criterion. It has to run before consultaDeCreditos, which deletes the
// rows it would show.
void TextosEnteros::deudores()
{
    m->ConsultarDeudores->trigger();
    auto* f = abierta<FrmCreditosConsultarDeudores2>();
    ASSERT_NE(f, nullptr);
    for (int criterio = 0; criterio < f->ComboOpciones->count(); ++criterio) {
        elegir(f->ComboOpciones, criterio);
        ASSERT_EQ(f->ComboOpciones->currentIndex(), criterio);
        medir(f, f->ComboOpciones->itemText(criterio));
    }
    cerrar(f);
}

}  // namespace

TEST_F(TextosEnteros, CadaTextoDeCadaPantallaEnCadaModoSeLeeEnteroYApagadoSeLee)
{
    // The screens of one mode each, as their menu entry opens them.
    const struct {
        QAction* MDIPrincipal::*entrada;
        const char* pantalla;
    } simples[] = {
        {&MDIPrincipal::mtiposusuarios, "FrmTiposUsuariosAbm"}, {&MDIPrincipal::AbmLocalidades, "FrmLocalidadesAbm"},
        {&MDIPrincipal::mcobradores, "FrmCobradoresAbm"},       {&MDIPrincipal::AbmFeriados, "FrmFeriadosAbm"},
        {&MDIPrincipal::mmasiva, "FrmCobrosMasivos"},           {&MDIPrincipal::mingresos, "FrmConsultarIngresos"},
        {&MDIPrincipal::madmcobradores, "FrmAdministrarCobradores"},
        {&MDIPrincipal::RefinanciarCreditos, "FrmReFinanciarCreditos"},
        {&MDIPrincipal::mestadisticas, "FrmEstadisticas"},      {&MDIPrincipal::AcercaDe, "FrmAcercaDe"},
    };
    for (const auto& s : simples) {
        (m->*s.entrada)->trigger();
        asentar();
        Screen* pantalla = nullptr;
        // The table holds only names, so the open screens are searched by object name instead of
        // by type. If none matches, pantalla stays null, medir records the failure and cerrar does
        // nothing.
        for (Screen* abierta : ScreenRegistry::instance().openScreens())
            if (abierta->objectName() == QLatin1String(s.pantalla)) pantalla = abierta;
        medir(pantalla, u"opened"_s);
        cerrar(pantalla);
    }

    m->Opciones->trigger();
    auto* o = abierta<FrmOpciones>();
    ASSERT_NE(o, nullptr);
    cadaPestania(o, o->TabStripOpciones, u"tab"_s);
    cerrar(o);
    m->Backup->trigger();
    auto* b = abierta<FrmBackup>();
    ASSERT_NE(b, nullptr);
    cadaPestania(b, b->TabStripOpciones, u"tab"_s);
    cerrar(b);

    // A fatal assertion inside one of these helpers leaves only that helper; the ones after it
    // still run and add their figures.
    registroDeClientes();
    creditoNuevo();
    deudores();
    consultaDeCreditos();

    // The client register over an empty table, last: it needs the clients gone.
    BaseDatos->Execute(u"DELETE FROM clientes"_s);
    m->AbmClientes->trigger();
    // This screen is left open, and TearDown closes it.
    medir(abierta<FrmClientesAbm>(), u"empty table"_s);

    // Printed before the checks, so the figures appear on failing runs too. The casts match the
    // sizes to %lld.
    std::printf("[ figures  ] %d texts measured over every mode (%lld distinct), %lld cut (%lld distinct), %lld disabled"
                " below 3:1 (%lld distinct)\n",
                textos, static_cast<long long>(distintos.size()), static_cast<long long>(cortados.size()),
                static_cast<long long>(distintosCortados.size()), static_cast<long long>(apagados.size()),
                static_cast<long long>(distintosApagados.size()));
    EXPECT_TRUE(cortados.isEmpty()) << "cut:\n" << cortados.join(u'\n').toStdString();
    EXPECT_TRUE(apagados.isEmpty()) << "below 3:1:\n" << apagados.join(u'\n').toStdString();
}

// Works on a plain widget that is not shown, without the program fixture, so only the geometry set
// here decides the result.
TEST(MedidaDeTextos, LaParteMasLargaDeUnaEtiquetaQueParteYElPedidoDeUnaCajaBloqueadaDebenCaber)
{
    // A wrapping label breaks only at its spaces (and after "/" or "-"); a locked box does not scroll its request.
    QWidget pantalla;
    pantalla.resize(400, 200);
    auto* etiqueta = new QLabel(u"Se grabó en Carpeta_de_las_copias_de_seguridad_de_la_empresa."_s, &pantalla);
    etiqueta->setObjectName(u"etiqueta"_s);
    etiqueta->setWordWrap(true);
    // The height leaves room for several lines, so the fault can come only from the width: the
    // long part joined by underscores cannot be broken to fit 120.
    etiqueta->setGeometry(0, 0, 120, 120);
    auto* caja = new widgets::TextBox(&pantalla);
    caja->setObjectName(u"caja"_s);
    caja->setLocked(true);
    caja->setText(u"Seleccione un cliente pulsando el boton azul >"_s);
    caja->setGeometry(0, 130, 150, 24);
    const MedidaTextos corta = MedirTextos(&pantalla);
    // Exactly two, one for each control: more would mean a control reported twice, fewer that one
    // was missed.
    ASSERT_EQ(corta.cortados.size(), 2) << corta.cortados.join(u'\n').toStdString();
    // The order of the two reports is not assumed, so the label may be either one.
    EXPECT_TRUE(corta.cortados[0].startsWith(u"etiqueta:"_s) || corta.cortados[1].startsWith(u"etiqueta:"_s));

    // The same texts with more width must give no fault, which shows that the two reports came
    // from lack of room and not from the texts themselves.
    etiqueta->resize(400, 120);
    caja->resize(400, 24);
    EXPECT_TRUE(MedirTextos(&pantalla).cortados.isEmpty()) << MedirTextos(&pantalla).cortados.join(u'\n').toStdString();
}
