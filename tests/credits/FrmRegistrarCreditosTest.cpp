// The new-credit screen as the operator uses it: the pick, the terms typed and stepped, the save and
// its locked state, the prints, a refusal that keeps the screen editable, and the next opening.

#include "core/pantallas/AperturaPantallas.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "credits/FrmRegistrarCreditos.h"
#include "platform/report/Document.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/UpDown.h"
#include "reports/RegistroLayouts.h"
#include "tests/credits/CreditoNuevoDePrueba.h"
#include "tests/support/TecleoFecha.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace widgets;

namespace {
QColor Cyan() { return QColor(colors::LightCyan); }
QColor Blanco() { return QColor(colors::White); }

struct PantallaRegistrarCreditos : PruebaCreditoNuevo {
    FrmRegistrarCreditos* f = nullptr;
    void SetUp() override
    {
        RegistrarReportes();
        RegistrarFrmRegistrarCreditos();
        f = Abrir();
    }
    void TearDown() override
    {
        ScreenRegistry::instance().closeAll();
        QuitarReceptoresCliente();
        QuitarAperturas();
        FijarFormularioPadre(QString());
    }
    FrmRegistrarCreditos* Abrir()
    {
        auto* p = ScreenRegistry::instance().open<FrmRegistrarCreditos>();
        if (p) {
            p->activateWindow();
            QApplication::setActiveWindow(p);
        }
        return p;
    }
    // The operator's road up to the save: pick, amount typed, count stepped, first due date.
    void Completar(const char* importe = "12000", int cuotas = 12, const QDate& primero = QDate(2027, 4, 15))
    {
        EntregarCliente(u"REGISTRARCREDITOS1"_s, 7, u"PEREZ JUAN"_s);
        QTest::keyClicks(f->TxtImporteAFinanciar, QString::fromLatin1(importe));
        for (int i = 0; i < cuotas; ++i) f->UpDown1->stepUp();
        f->TxtTasaFinanciacion->setText(u"60"_s);
        f->DTPicker2->setValue(primero);
    }
};
}

// The select button sets the mode word before the register opens; the pick writes the id before the
// name, whose change moves the focus to the amount.
TEST_F(PantallaRegistrarCreditos, ElegirClienteEscribeElIdAntesQueElNombre)
{
    QString modoAlAbrir;
    RegistrarApertura(u"FrmClientesAbm"_s, [&] { modoAlAbrir = FormularioPadre(); });
    f->GGCmdSeleccionarCliente->click();
    EXPECT_EQ(modoAlAbrir, u"REGISTRARCREDITOS1"_s);

    std::int32_t idAlCambiar = -1;
    QObject::connect(f->TxtTitular, &TextBox::textChanged, f, [&] { idAlCambiar = f->IdCliente; });
    f->TxtCantidadCuotas->setFocus();
    ASSERT_TRUE(EntregarCliente(u"REGISTRARCREDITOS1"_s, 7, u"PEREZ JUAN"_s));
    EXPECT_EQ(idAlCambiar, 7);
    EXPECT_EQ(f->TxtTitular->text(), u"PEREZ JUAN"_s);
    EXPECT_TRUE(f->TxtImporteAFinanciar->hasFocus());

    // A pick that arrives after the screen closed writes nothing and breaks nothing.
    f->GGCmdCerrar->click();
    EXPECT_EQ(ScreenRegistry::instance().find<FrmRegistrarCreditos>(), nullptr);
    EXPECT_TRUE(EntregarCliente(u"REGISTRARCREDITOS1"_s, 7, u"PEREZ JUAN"_s));
}

// Pick, type, step, save: the credit lands, the screen locks, both prints show their documents, and
// the next opening proposes the saved credit's rate, formula and kind with the next number.
TEST_F(PantallaRegistrarCreditos, ElCaminoCompletoHastaElPagare)
{
    EXPECT_EQ(f->TxtNumCredito->text(), u"000001"_s);
    EXPECT_FALSE(f->GGCmdImprimirPagare->isEnabled());
    f->ComboDiasFinanciacion->setListIndex(1);  // BIMESTRAL
    Completar();
    ASSERT_EQ(f->lvcuotas->rowCount(), 12);
    EXPECT_EQ(f->TxtImporteTotal->text(), u"16246.80"_s);  // the monthly rate, whatever the kind
    EXPECT_EQ(f->TxtSonPesos->text(), u"DOCE MIL"_s);
    QTest::keyClicks(f->TxtObservaciones, u"el 'primer' credito"_s);

    g.s.responder(true);
    f->GGCmdGenerar->click();
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();
    EXPECT_EQ(g.s.textos(CajaGrabada::Exito), QStringList{u"El nuevo credito fue registrado exitosamente !!!"_s});
    EXPECT_EQ(bd.contar(u"cuotas"_s), 12);
    auto c = bd.consultar(u"SELECT observaciones, idcliente FROM creditos WHERE idcredito = 1"_s);
    EXPECT_EQ(c->Fields(u"observaciones"_s).toText(), u"el  primer  credito"_s);
    EXPECT_EQ(c->Fields(u"idcliente"_s).toLong(), 7);

    // Saved: locked and cyan, the prints on.
    for (QWidget* w : std::initializer_list<QWidget*>{f->FrameCliente, f->FrameCredito, f->FrameImporte, f->FrameCuotas,
                                                      f->FrameMoneda, f->GGCmdSeleccionarCliente, f->GGCmdGenerar,
                                                      f->CmdOne, f->CmdAll})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(f->GGCmdGenerar->gradientOn());
    EXPECT_TRUE(f->GGCmdImprimirResumen->isEnabled() && f->GGCmdImprimirResumen->gradientOn());
    EXPECT_TRUE(f->GGCmdImprimirPagare->isEnabled() && f->GGCmdImprimirPagare->gradientOn());
    for (QWidget* w : std::initializer_list<QWidget*>{f->TxtImporteAFinanciar, f->TxtTasaFinanciacion,
                                                      f->TxtCantidadCuotas, f->ComboDiasFinanciacion, f->ComboFormulas,
                                                      f->TxtObservaciones, f->lvcuotas})
        EXPECT_EQ(backColor(w), Cyan()) << w->objectName().toStdString();
    EXPECT_EQ(backColor(f->TxtImporteCuota), QColor(colors::LightYellow));

    f->GGCmdImprimirPagare->click();
    ASSERT_EQ(g.s.documentos.size(), 1u);
    EXPECT_EQ(g.s.documentos[0]->texts(u"FieldCliente"_s), QStringList{u"PEREZ JUAN"_s});
    EXPECT_EQ(g.s.documentos[0]->texts(u"TxtNumCuota"_s).size(), 12);
    f->GGCmdImprimirResumen->click();
    ASSERT_EQ(g.s.documentos.size(), 2u);
    EXPECT_EQ(g.s.titulosVistaPrevia.last(), u"Datos del credito Nº:0000001"_s);
    EXPECT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();

    f->GGCmdCerrar->click();
    f = Abrir();
    EXPECT_EQ(f->IdCliente, 0);
    EXPECT_EQ(f->TxtNumCredito->text(), u"000002"_s);
    EXPECT_EQ(f->TxtTasaFinanciacion->text(), u"60"_s);
    EXPECT_EQ(f->ComboFormulas->currentText(), u"SISTEMA FRANCES"_s);
    EXPECT_EQ(f->ComboDiasFinanciacion->currentText(), u"BIMESTRAL"_s);
    EXPECT_EQ(f->TxtTitular->text(), QString::fromLatin1(AvisoSeleccionCliente));
    EXPECT_TRUE(f->GGCmdGenerar->isEnabled());
}

// The first due date typed, with the focus left in the box: an impossible date is refused and the
// schedule stays; a real one rebuilds the schedule once and is the one saved.
TEST_F(PantallaRegistrarCreditos, ElPrimerVencimientoEscritoEsElQueSeGraba)
{
    Completar();
    ASSERT_EQ(f->lvcuotas->cell(0, 6), u"15/04/2027"_s);
    int calculos = 0;
    QObject::connect(f->DTPicker2, &DatePicker::dateChanged, f, [&] { ++calculos; });

    escribirFecha(*f->DTPicker2, u"31/04/2027"_s);
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta),
              QStringList{u"La fecha 31/04/2027 no existe: escriba el día, el mes y el año (por ejemplo 15/03/1981)."_s});
    EXPECT_EQ(f->DTPicker2->value(), QDate(2027, 4, 15));
    EXPECT_EQ(f->lvcuotas->cell(0, 6), u"15/04/2027"_s);

    escribirFecha(*f->DTPicker2, u"20/4/2027"_s);
    EXPECT_EQ(calculos, 1);
    EXPECT_EQ(f->lvcuotas->cell(0, 6), u"20/04/2027"_s);
    EXPECT_EQ(f->lvcuotas->cell(1, 6), u"20/05/2027"_s);
    ASSERT_TRUE(f->DTPicker2->hasFocus());
    g.s.responder(true);
    f->GGCmdGenerar->click();
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();
    auto c = bd.consultar(u"SELECT fechavencimiento1 FROM cuotas WHERE idcredito = 1 ORDER BY numcuota"_s);
    ASSERT_EQ(c->RecordCount(), 12);
    EXPECT_EQ(c->Fields(u"fechavencimiento1"_s).toDate(), QDate(2027, 4, 20));
}

// A refused save shows its warning, puts the focus on the field and leaves the screen editable.
TEST_F(PantallaRegistrarCreditos, UnRechazoDejaLaPantallaEditableYNadaGrabado)
{
    Completar("12000", 12, QDate(2027, 4, 17));
    const QStringList antes = Contenido();
    f->GGCmdGenerar->click();
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{u"El primer vencimiento es sabado"_s});
    EXPECT_TRUE(f->DTPicker2->hasFocus());
    EXPECT_EQ(Contenido(), antes);
    EXPECT_TRUE(f->GGCmdGenerar->isEnabled());
    EXPECT_TRUE(f->FrameImporte->isEnabled());
    EXPECT_FALSE(f->GGCmdImprimirPagare->isEnabled());
    EXPECT_EQ(f->lvcuotas->rowCount(), 12);
}

// Under the manual formula neither change may leave an installment below its capital part; a later
// change of a term rebuilds every row.
TEST_F(PantallaRegistrarCreditos, CuotaManualPorDebajoDelCapitalRechazada)
{
    f->ComboFormulas->setListIndex(6);
    EXPECT_TRUE(f->TxtImporteCuota->isVisibleTo(f));
    EXPECT_FALSE(f->TxtTasaFinanciacion->isVisibleTo(f));
    for (QPushButton* b : {f->CmdOne, f->CmdAll}) {  // as painted: light yellow, not the style's grey
        const QColor c = b->grab().toImage().pixelColor(6, b->height() / 2);
        EXPECT_TRUE(c.red() > 240 && c.green() > 240 && c.blue() < c.red() - 20)
            << b->objectName().toStdString() << " " << c.name().toStdString();
    }
    EntregarCliente(u"REGISTRARCREDITOS1"_s, 7, u"PEREZ JUAN"_s);
    f->TxtImporteCuota->setText(u"200"_s);
    QTest::keyClicks(f->TxtImporteAFinanciar, u"500"_s);
    for (int i = 0; i < 3; ++i) f->UpDown1->stepUp();
    EXPECT_EQ(f->TxtTasaFinanciacion->text(), u"0"_s);
    ASSERT_EQ(f->lvcuotas->rowCount(), 3);
    EXPECT_EQ(f->TxtImporteTotal->text(), u"600.00"_s);

    f->TxtImporteCuota->setText(u"150"_s);
    EXPECT_EQ(f->TxtImporteTotal->text(), u"600.00"_s);  // typing alone changes nothing
    f->CmdAll->click();
    f->lvcuotas->selectRow(1);
    f->CmdOne->click();
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList(2, u"El importe de cuota ingresado es menor al capital"_s));
    EXPECT_EQ(f->TxtImporteTotal->text(), u"600.00"_s);

    f->TxtImporteCuota->setText(u"250"_s);
    f->CmdOne->click();
    EXPECT_EQ(f->lvcuotas->cell(1, ColImporteCuota), u"250.00"_s);
    EXPECT_EQ(f->lvcuotas->cell(0, ColImporteCuota), u"200.00"_s);
    EXPECT_EQ(f->TxtImporteTotal->text(), u"650.00"_s);
    f->CmdAll->click();
    EXPECT_EQ(f->TxtImporteTotal->text(), u"750.00"_s);
}

// Load: a formula number beyond the list is a fault that ends the Load before the kind is chosen; a
// stored kind outside the five leaves none chosen.
TEST_F(PantallaRegistrarCreditos, LasOpcionesFueraDeLaListaAlCargar)
{
    f->GGCmdCerrar->click();
    bd.ejecutar(u"UPDATE configuracion SET formula = 7, diasvencimientofinanciacion = 45"_s);
    f = Abrir();
    EXPECT_EQ(f->ComboFormulas->currentText(), u"FORMULA MANUAL"_s);
    EXPECT_EQ(f->ComboDiasFinanciacion->listIndex(), -1);
    EXPECT_TRUE(f->TxtImporteCuota->isVisibleTo(f));
    EXPECT_TRUE(g.s.errores().isEmpty());
    f->GGCmdCerrar->click();

    bd.ejecutar(u"UPDATE configuracion SET formula = 8, diasvencimientofinanciacion = 30"_s);
    f = Abrir();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores().first().startsWith(u"ORIGEN: Error cargando la pantalla RegistrarCreditos."_s));
    EXPECT_EQ(f->ComboDiasFinanciacion->listIndex(), -1);
}

// Clearing after a save: editing again, a new number, no client; the terms' choices stay.
TEST_F(PantallaRegistrarCreditos, LimpiarTrasGrabarVuelveAEditar)
{
    Completar();
    g.s.responder(true);
    f->GGCmdGenerar->click();
    ASSERT_FALSE(f->GGCmdGenerar->isEnabled());
    f->GGCmdNuevo->click();
    EXPECT_TRUE(f->GGCmdGenerar->isEnabled());
    EXPECT_FALSE(f->GGCmdImprimirPagare->isEnabled());
    EXPECT_TRUE(f->FrameImporte->isEnabled() && f->CmdOne->isEnabled());
    EXPECT_EQ(f->TxtNumCredito->text(), u"000002"_s);
    EXPECT_EQ(f->TxtTitular->text(), QString::fromLatin1(AvisoSeleccionCliente));
    EXPECT_EQ(f->IdCliente, 0);
    EXPECT_EQ(f->TxtImporteAFinanciar->text(), QString());
    EXPECT_EQ(f->TxtCantidadCuotas->text(), u"0"_s);
    EXPECT_EQ(f->lvcuotas->rowCount(), 0);
    EXPECT_EQ(f->TxtTasaFinanciacion->text(), u"60"_s);
    EXPECT_EQ(backColor(f->TxtImporteAFinanciar), Blanco());
    EXPECT_EQ(backColor(f->lvcuotas), Blanco());
}

// The register left open as picker may still deliver a client into the saved screen: the note of the
// saved credit keeps naming its own borrower.
TEST_F(PantallaRegistrarCreditos, UnClienteElegidoTrasGrabarNoCambiaElDeudorDelPagare)
{
    bd.insertar(u"clientes"_s, {{"idcliente", 8}, {"apellido", "GOMEZ"}, {"nombre", "ANA"}, {"numlegajo", "108"},
                                {"numdocumento", "27999888"}, {"domicilio", "COLON 50"}});
    Completar();
    g.s.responder(true);
    f->GGCmdGenerar->click();
    ASSERT_FALSE(f->GGCmdGenerar->isEnabled());
    ASSERT_TRUE(EntregarCliente(u"REGISTRARCREDITOS1"_s, 8, u"GOMEZ ANA"_s));
    f->GGCmdImprimirPagare->click();
    ASSERT_EQ(g.s.documentos.size(), 1u);
    EXPECT_EQ(g.s.documentos[0]->texts(u"FieldCliente"_s), QStringList{u"PEREZ JUAN"_s});
    EXPECT_EQ(g.s.documentos[0]->texts(u"FieldDocumento"_s), QStringList{u"20123456"_s});
    EXPECT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(u'\n').toStdString();
}
