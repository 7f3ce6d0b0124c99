// Renders the main window, its menus, every screen built so far, the message boxes and one page of each
// document's preview to PNG files, for a look by eye, with Qt's texts in Spanish as the program has them.
// Runs over a fixture database; without QT_QPA_PLATFORM it renders offscreen on a 1366x768 screen:
//   build/tools/screenshots [output folder]
// Renders the main window, its menus and every screen built so far to PNG files, for a look by eye.
// Runs offscreen (or under Xvfb) over a fixture database with recording services:
//   QT_QPA_PLATFORM=offscreen build/tools/screenshots [output folder]
#include "app/RegistroPrograma.h"
#include "clients/FrmCobradoresAbm.h"
#include "clients/FrmFeriadosAbm.h"
#include "clients/FrmLocalidadesAbm.h"
#include "clients/FrmTiposUsuariosAbm.h"
#include "clients/RegistroPantallasClientes.h"
#include "collections/FrmAdministrarCobradores.h"
#include "collections/FrmEstadisticas.h"
#include "collections/RegistroPantallasCobros.h"
#include "clients/FrmClientesAbm.h"
#include "clients/ImpresionClientes.h"
#include "core/pantallas/FrmAcercaDe.h"
#include "tools/screenshots/FotosCobro.h"
#include "settings/FrmBackup.h"
#include "settings/FrmOpciones.h"
#include "platform/widgets/TabStrip.h"
#include "core/pantallas/MDIPrincipal.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "credits/FrmRegistrarCreditos.h"
#include "platform/report/Painter.h"
#include "credits/FrmReFinanciarCreditos.h"
#include "credits/RegistroPantallasCreditos.h"
#include "platform/report/Document.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/MultiLineTextBox.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/UpDown.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "platform/widgets/SpanishQtTexts.h"
#include "reports/RegistroLayouts.h"
#include "tests/support/ServiciosGrabadora.h"
#include "tools/screenshots/CajasDeArranque.h"
#include "tools/screenshots/CajasYDocumentos.h"
#include "tools/screenshots/PantallasCobranza.h"
#include "tools/screenshots/FotosConsultaCreditos.h"
#include "tools/screenshots/Impresos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QLocale>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {
// Set by `main` before the first picture; `guardar` and the PDF files take their folder from here.
QString carpetaSalida;

// The name comes without folder or extension. A save that fails prints an ERROR line and the run
// goes on, so the output has to be read to know that every picture was written.
void guardar(const QImage& img, const QString& nombre)
{
    const QString ruta = QDir(carpetaSalida).filePath(nombre + QStringLiteral(".png"));
    const bool ok = img.save(ruta);
    std::printf("%s %s\n", ok ? "ok   " : "ERROR", qPrintable(ruta));
}

void asentar()
{
    // More than one pass, since events handled in the first, such as a resize or a show, queue
    // further ones that a picture needs too.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The main window with one menu dropped down, painted where it opens.
QImage conMenu(MDIPrincipal& m, QMenu* menu)
{
    // The window is taken first and the menu is painted over it, because a dropped-down menu is a
    // window of its own and a grab of the main window doesn't include it.
    QImage img = m.grab().toImage();
    const QRect titulo = m.menuBar()->actionGeometry(menu->menuAction());
    // `popup` wants screen coordinates, so the lower left corner of the menu's title is mapped
    // from the bar to the window and then to the screen. The drawing below uses the same corner in
    // window coordinates, which puts the picture of the menu where it opened.
    menu->popup(m.mapToGlobal(m.menuBar()->mapTo(&m, titulo.bottomLeft())));
    asentar();
    const QImage desplegado = menu->grab().toImage();
    menu->hide();
    QPainter p(&img);
    p.drawImage(m.menuBar()->mapTo(&m, titulo.bottomLeft()), desplegado);
    return img;
}
}

// The new-credit screen with a 12-installment credit entered, before and after its save.
template <class Foto>
void fotosRegistrarCreditos(ServiciosGrabadora& s, BaseDatosDePrueba& bd, Foto& foto)
{
    // The row has to exist before client 7 is handed to the screen further down. The credit limit
    // of 50000 leaves room for the 12000 asked for there.
    bd.insertar(QStringLiteral("clientes"), {{"idcliente", 7}, {"apellido", "PEREZ"}, {"nombre", "JUAN CARLOS"},
                                             {"numdocumento", "20123456"}, {"domicilio", "SAN MARTIN 123"},
                                             {"creditomaximo", Importe::desdePesos(50000)}});
    auto* f = ScreenRegistry::instance().open<FrmRegistrarCreditos>();
    // `foto` closes the screen after the picture, and that is why it is opened again for each of
    // the next stages.
    foto(f, QStringLiteral("FrmRegistrarCreditos-vacia"));
    // The manual installment formula, with its two change buttons.
    f = ScreenRegistry::instance().open<FrmRegistrarCreditos>();
    f->ComboFormulas->setListIndex(6);
    asentar();
    guardar(f->grab().toImage(), QStringLiteral("FrmRegistrarCreditos-cuota-manual-solo"));
    f->closeScreen();
    asentar();
    f = ScreenRegistry::instance().open<FrmRegistrarCreditos>();
    // Hands the client over as the picker would, with no picker open; the first argument names the
    // request that is being answered.
    EntregarCliente(QStringLiteral("REGISTRARCREDITOS1"), 7, QStringLiteral("PEREZ JUAN CARLOS"));
    f->TxtTasaFinanciacion->setText(QStringLiteral("60"));
    f->TxtImporteAFinanciar->setText(QStringLiteral("12000"));
    f->TxtCantidadCuotas->setText(QStringLiteral("12"));
    // Reckoned from the services' today and not from the clock, so that the date fits the fixed
    // day of the run.
    f->DTPicker2->setValue(s.hoy().addMonths(1));
    f->TxtObservaciones->setText(QStringLiteral("PRIMER CREDITO"));
    asentar();
    guardar(f->grab().toImage(), QStringLiteral("FrmRegistrarCreditos-antes-solo"));
    // The answer is queued before the handler runs, so the question put during the save finds it
    // waiting.
    s.responder(true);
    f->GGCmdGenerar_Click();
    // The two documents of the saved credit, as PDF for a look at the printed page.
    const std::size_t antes = s.documentos.size();
    // The two prints run in the order of the names passed below, since documents and names are
    // paired by position.
    f->GGCmdImprimirPagare_Click();
    f->GGCmdImprimirResumen_Click();
    GuardarImpresos(s, antes, {QStringLiteral("ARPagare"), QStringLiteral("ARCreditosDatos")}, carpetaSalida, guardar);
    foto(f, QStringLiteral("FrmRegistrarCreditos-grabado"));
}

// The client register on each tab, a client being entered, one refusal, and its two prints as PDF.
void clientes(MDIPrincipal& m, BaseDatosDePrueba& bd, ServiciosGrabadora& s)
{
    // The report layouts have to be registered before the two prints further down are made.
    RegistrarReportes();
    // Nearly every field is filled in, so that no tab of the register comes out empty.
    bd.insertar("clientes", {{"Idcliente", 9001}, {"apellido", "GONZALEZ"}, {"nombre", "MARIA ELENA"},
                             {"numlegajo", "1501"}, {"numdocumento", "27333444"}, {"domicilio", "BELGRANO 1234"},
                             {"cadciudad", "CORDOBA"}, {"telefono", "0351-4445566"},
                             {"codigodescuento", "MARIA@CORREO.COM"}, {"nacionalidad", "ALTA CORDOBA"},
                             {"fechanacimiento", QDate(1979, 8, 14)}, {"estadocivil", "CASADO/A"},
                             {"creditomaximo", Importe::desdePesos(150000)},
                             {"observaciones", "CLIENTE DESDE 2010, PAGA SIEMPRE EN TERMINO"},
                             {"nombregarante", "CARLOS"}, {"apellidogarante", "GONZALEZ"},
                             {"documentogarante", "20111222"}, {"domiciliogarante", "BELGRANO 1234"},
                             {"telefonogarante", "0351-4445567"}, {"profesiongarante", "COMERCIANTE"},
                             {"sueldogarante", Importe::desdePesos(450000)}, {"tipopropiedad", "CASA"},
                             {"catastropropiedad", "11-22-333"}, {"metrospropiedad", "180"},
                             {"valuacionpropiedad", Importe::desdePesos(45000000)}, {"tipovehiculo", "AUTO"},
                             {"marcavehiculo", "FIAT"}, {"modelovehiculo", "CRONOS 2021"},
                             {"patentevehiculo", "AE123BC"}, {"valuacionvehiculo", Importe::desdePesos(9000000)},
                             {"profesion", "DOCENTE"}, {"empresa", "ESCUELA NORMAL"}, {"antiguedad", 12},
                             {"sueldo", Importe::desdePesos(620000)}, {"recibosueldo", true},
                             {"telefonoempleador", "0351-4221100"}, {"domicilioempleador", "SAN MARTIN 50"},
                             {"bancocentral", "1 - NORMAL"}, {"anses", "APORTES AL DIA"}, {"judicial", "SIN JUICIOS"},
                             {"afip", "MONOTRIBUTO"}, {"tipoiva", "CONSUMIDOR FINAL"},
                             {"numcbu", "0110123401234567890123"}, {"cuil", "27-27333444-5"},
                             {"facturaservicio", true}});
    // A drawn figure stands in for the client's photograph. The inner block ends the painter
    // before the image is saved. The lower ellipse runs down to y = 360 and is cut off at the
    // image's edge, 300, which leaves the shoulders.
    QImage foto(300, 300, QImage::Format_RGB32);
    {
        foto.fill(QColor(200, 215, 230));
        QPainter p(&foto);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(120, 140, 170));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(105, 50, 90, 100));
        p.drawEllipse(QRect(60, 160, 180, 200));
    }
    // The file is named after the client's number padded to six digits, 9001 becoming 009001, the
    // same form that the list shows in its first column. It is written before the client's data
    // are loaded, so that the screen can find it.
    foto.save(QDir(QDir(CarpetaPrograma()).filePath("imagenes")).filePath("009001.jpg"));

    FrmClientesAbm* f = ScreenRegistry::instance().open<FrmClientesAbm>();
    // The row is looked up by its number, because its position depends on the other clients in the
    // table. The old selection is cleared first, so that the client loaded next is this one alone.
    for (int i = 0; i < f->lv->rowCount(); ++i)
        if (f->lv->cell(i, 0) == "009001") {
            f->lv->clearSelection();
            f->lv->selectRow(i);
        }
    f->CargarDatosCliente();
    for (int i = 0; i < f->TabStrip1->count(); ++i) {
        f->TabStrip1->setCurrentIndex(i);
        asentar();
        // Position and tab text both go into the name, so the files sort in the order of the tabs
        // and still tell which is which.
        guardar(f->grab().toImage(), QStringLiteral("FrmClientesAbm-%1-%2").arg(i + 1).arg(f->TabStrip1->tabText(i)));
    }
    f->TabStrip1->setCurrentIndex(0);
    asentar();
    guardar(m.grab().toImage(), QStringLiteral("FrmClientesAbm"));

    // Counted before the two prints, which makes the client's record and the list the documents
    // that follow this mark.
    const std::size_t antes = s.documentos.size();
    ImprimirFichaCliente(9001);
    ImprimirListaClientes(Condicion());
    GuardarImpresos(s, antes, {QStringLiteral("ARClientesDatos"), QStringLiteral("ARClientesLista")}, carpetaSalida,
                    guardar);

    // A new client typed in, saved, then one refusal.
    f->GGCmdNuevo->click();
    f->TxtNombre->setText("RAUL");
    f->TxtApellido->setText("BENITEZ");
    f->TxtNumDocumento->setText("30999888");
    f->TxtDomicilio->setText("COLON 455");
    f->TxtTelefono->setText("0351-155667788");
    f->DTPicker1->setValue(QDate(1988, 2, 3));
    f->ComboLocalidades->setListIndex(0);
    f->TxtCreditoMaximo->setText("80000");
    asentar();
    guardar(f->grab().toImage(), QStringLiteral("FrmClientesAbm-nuevo"));
    // Queued for the save that follows. The second save, further down, gets no answer because it
    // is meant to end in a refusal.
    s.responder(true);
    f->GGCmdGrabar->click();
    asentar();
    guardar(f->grab().toImage(), QStringLiteral("FrmClientesAbm-grabado"));
    f->GGCmdNuevo->click();
    f->TxtNombre->setText("MENOR");
    f->TxtApellido->setText("DE EDAD");
    f->TxtNumDocumento->setText("50111222");
    f->TxtDomicilio->setText("COLON 1");
    // Seventeen years before the services' today, so the client is under age on whatever day the
    // run is fixed. The other fields are filled in, to leave the age as the ground for refusal.
    f->DTPicker1->setValue(Hoy().addYears(-17));
    f->ComboLocalidades->setListIndex(0);
    f->TxtCreditoMaximo->setText("1000");
    f->GGCmdGrabar->click();
    asentar();
    const QStringList avisos = s.textos(CajaGrabada::Alerta);
    QImage conCaja = f->grab().toImage();
    // The recorder keeps the text of an alert and opens no window, so a box is built here with the
    // last text recorded and painted over the screen. Without any alert the screen is saved as it
    // stands.
    if (!avisos.isEmpty()) {
        QMessageBox caja(QMessageBox::Warning, QStringLiteral("Mensaje de alerta"), avisos.last(), QMessageBox::Ok);
        caja.show();
        asentar();
        const QImage img = caja.grab().toImage();
        QPainter p(&conCaja);
        // Centred on the screen's picture: a box 300 wide over a screen 800 wide starts at x =
        // 250.
        p.drawImage((conCaja.width() - img.width()) / 2, (conCaja.height() - img.height()) / 2, img);
    }
    guardar(conCaja, QStringLiteral("FrmClientesAbm-rechazo"));
    // Leaves the refused entry, so that the next step starts from the register with a client
    // shown.
    f->GGCmdCerrar->click();

    // The shown client being modified, then a search that finds no one.
    f->GGCmdModificar->click();
    asentar();
    guardar(f->grab().toImage(), QStringLiteral("FrmClientesAbm-modificar"));
    f->GGCmdCerrar->click();
    // No client has this name, so the list is photographed empty after a search, which is not the
    // same case as an empty table.
    f->TxtCampo->setText("NADIE");
    f->CmdFiltrar->click();
    asentar();
    guardar(f->grab().toImage(), QStringLiteral("FrmClientesAbm-sin-resultado"));
    f->closeScreen();
    asentar();

    // The register as the new credit's client picker, over the screen that asked.
    auto* credito = ScreenRegistry::instance().open<FrmRegistrarCreditos>();
    // The button opens the register as a picker on top of this screen. It is then fetched from the
    // registry, and if none is open the two pictures are skipped.
    credito->GGCmdSeleccionarCliente->click();
    asentar();
    if (auto* selector = ScreenRegistry::instance().find<FrmClientesAbm>()) {
        guardar(m.grab().toImage(), QStringLiteral("FrmClientesAbm-selector"));
        guardar(selector->grab().toImage(), QStringLiteral("FrmClientesAbm-selector-solo"));
        // The picker is closed before the screen that asked for it, which is the order in which an
        // operator would leave them.
        selector->closeScreen();
    }
    credito->closeScreen();
    asentar();
}

// The register over a table without clients.
void clientesVacia(MDIPrincipal& m)
{
    // The caller has to empty the clients table first, or this shows an ordinary list.
    auto* f = ScreenRegistry::instance().open<FrmClientesAbm>();
    asentar();
    guardar(m.grab().toImage(), QStringLiteral("FrmClientesAbm-vacia"));
    guardar(f->grab().toImage(), QStringLiteral("FrmClientesAbm-vacia-solo"));
    f->closeScreen();
    asentar();
}

// Every form control once, for a look at how each draws.
QImage muestrario()
{
    using namespace widgets;
    // The window lives on the stack and owns the controls created with it as parent, so they are
    // all destroyed when the function returns. The image returned is a copy and outlives them.
    QWidget w;
    w.resize(twips(9000), twips(6000));
    setBackColor(&w, QColor(236, 233, 216));
    auto* txt = new TextBox(&w);
    placeTw(txt, 120, 120, 2400, 315);
    txt->setText("PEREZ JUAN");
    setBackColor(txt, colors::LightCyan);
    auto* cuotas = new TextBox(&w);
    placeTw(cuotas, 2640, 120, 600, 315);
    cuotas->setText("12");
    cuotas->setLocked(true);
    // The arrows work on the installment box, within 0 to 99, and sit against its right edge: 2640
    // + 600 = 3240.
    auto* spin = new UpDown(cuotas, 0, 99, &w);
    placeTw(spin, 3240, 120, 255, 315);
    auto* combo = new DropDownList(&w);
    placeTw(combo, 3600, 120, 2000, 315);
    combo->addItems({"MENSUAL", "QUINCENAL"});
    combo->setListIndex(0);
    auto* fecha = new DatePicker(&w);
    placeTw(fecha, 5760, 120, 1500, 315);
    fecha->setValue(QDate(2027, 3, 15));
    auto* memo = new MultiLineTextBox(&w);
    placeTw(memo, 120, 600, 3300, 900);
    memo->setText("Observaciones\nsegunda linea");
    const GradientButton::Preset presets[] = {GradientButton::Preset::Teal, GradientButton::Preset::Green,
                                              GradientButton::Preset::Blue};
    int x = 3600;
    for (auto p : presets) {
        auto* b = new GradientButton("Boton", p, &w);
        placeTw(b, x, 600, 1500, 375);
        // A button's width of 1500 and a gap of 120, which puts the three at 3600, 5220 and 6840.
        x += 1620;
    }
    auto* apagado = new GradientButton("Apagado", GradientButton::Preset::Teal, &w);
    placeTw(apagado, 3600, 1080, 1500, 375);
    apagado->switchOn(false);
    auto* tabs = new TabStrip(&w);
    placeTw(tabs, 120, 1680, 6000, 360);
    for (const char* t : {"Datos personales", "Laborales", "Otros"}) {
        auto* f = new QWidget(&w);
        placeTw(f, 120, 2040, 6000, 300);
        tabs->addTab(t, f);
    }
    auto* lv = new ReportListView(&w);
    placeTw(lv, 120, 2520, 8700, 3300);
    lv->setCheckBoxes(true);
    // The column with width 0 takes no room on screen, yet the rows must still supply its value,
    // or the state would land one column too early.
    lv->setColumns({{"Cuota", 900}, {"Vencimiento", 1500}, {"Importe", 1300, Qt::AlignRight}, {"Id", 0},
                    {"Estado", 1800}});
    lv->addRow({"1", "15/04/2027", "1250.00", "00017", "PENDIENTE"});
    lv->addRow({"2", "15/05/2027", "1250.00", "00018", "VENCIDA"});
    lv->addRow({"3", "15/06/2027", "1250.00", "00019", "COBRADA"});
    // Row 1 is the second one, the overdue installment. The colours go to the first three columns
    // and leave the state as it is.
    lv->paintRow(lv->row(1), QColor(colors::Red), {0, 1, 2}, true);
    lv->paintRow(lv->row(2), QColor(colors::Green), {0, 1, 2}, false);
    lv->setChecked(0, true);
    w.show();
    asentar();
    return w.grab().toImage();
}

// The order matters throughout: platform settings before the application object, registration
// before any screen opens, the sample rows before the screens that show them, and the parts that
// empty the tables at the end.
int main(int argc, char** argv)
{
    // A small laptop's screen, on which the windows and the preview must fit.
    QTemporaryDir pantalla;
    // A platform chosen by the caller is respected; the small offscreen screen is set up just when
    // there is none. This has to happen before `QApplication` is built, because its constructor
    // loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString config = pantalla.filePath(QStringLiteral("pantalla.json"));
        QFile f(config);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [{"name": "1366x768", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                    R"( "logicalDpi": 96, "dpr": 1}]})");
        // Closed, and so flushed to disk, before the plugin reads it. The temporary folder lives
        // until `main` returns.
        f.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Set before any widget exists, since widgets take the default locale when they are created.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    widgets::installSpanishQtTexts(app);
    RegistrarPrograma();
    // `QApplication` has already removed the options it knows from `argv`, so the first argument
    // left is the folder.
    carpetaSalida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(carpetaSalida);
    // Taken before the recording services and the fixture database below are set up.
    FotografiarRechazosDeArranque(guardar);

    // From here on boxes and previews are recorded and not shown, so the screens can be driven
    // without anyone to answer.
    ConServiciosGrabadora servicios;
    BaseDatosDePrueba bd(BaseDatosDePrueba::ConDatos);
    CargarDatosDeMuestra(bd);

    MDIPrincipal m;
    // A maximized window would not keep the size set on the next line.
    m.setWindowState(Qt::WindowNoState);
    m.resize(1366, 768);
    m.show();
    asentar();
    guardar(m.grab().toImage(), QStringLiteral("MDIPrincipal"));
    for (QMenu* menu : {m.files, m.actualiz, m.moperaciones, m.menuestadisticas, m.mayuda})
        guardar(conMenu(m, menu), QStringLiteral("MDIPrincipal-") + menu->objectName());

    // Each screen inside the main window, one at a time.
    auto foto = [&](auto* pantalla, const QString& nombre) {
        // Two pictures for each screen, the whole main window and the screen alone, and then the
        // screen is closed. Callers must not use the pointer afterwards, and must do any printing
        // before.
        asentar();
        guardar(m.grab().toImage(), nombre);
        guardar(pantalla->grab().toImage(), nombre + QStringLiteral("-solo"));
        pantalla->closeScreen();
        asentar();
    };
    foto(ScreenRegistry::instance().open<FrmAcercaDe>(), QStringLiteral("FrmAcercaDe"));
    FotosCobro(bd, servicios.s, carpetaSalida, guardar);
    // A tabbed screen: each tab once, then the window in place.
    auto pestanias = [&](Screen* pantalla, widgets::TabStrip* tabs, const QString& nombre) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            asentar();
            // The number is padded to two digits, from 01, so that ten tabs or more still sort in
            // order.
            guardar(pantalla->grab().toImage(), nombre + QStringLiteral("-%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        }
        // Back to the first tab, so that the picture inside the main window shows the screen as it
        // opens.
        tabs->setCurrentIndex(0);
        foto(pantalla, nombre);
    };
    {
        auto* o = ScreenRegistry::instance().open<FrmOpciones>();
        pestanias(o, o->TabStripOpciones, QStringLiteral("FrmOpciones"));
        auto* b = ScreenRegistry::instance().open<FrmBackup>();
        pestanias(b, b->TabStripOpciones, QStringLiteral("FrmBackup"));
    }
    fotosRegistrarCreditos(servicios.s, bd, foto);
    foto(ScreenRegistry::instance().open<FrmLocalidadesAbm>(), QStringLiteral("FrmLocalidadesAbm"));
    foto(ScreenRegistry::instance().open<FrmCobradoresAbm>(), QStringLiteral("FrmCobradoresAbm"));
    foto(ScreenRegistry::instance().open<FrmFeriadosAbm>(), QStringLiteral("FrmFeriadosAbm"));
    foto(ScreenRegistry::instance().open<FrmTiposUsuariosAbm>(), QStringLiteral("FrmTiposUsuariosAbm"));
    foto(ScreenRegistry::instance().open<FrmReFinanciarCreditos>(), QStringLiteral("FrmReFinanciarCreditos"));
    foto(ScreenRegistry::instance().open<FrmAdministrarCobradores>(), QStringLiteral("FrmAdministrarCobradores"));
    foto(ScreenRegistry::instance().open<FrmEstadisticas>(), QStringLiteral("FrmEstadisticas"));
    clientes(m, bd, servicios.s);

    ScreenRegistry::instance().closeAll();
    guardar(muestrario(), QStringLiteral("Controles"));
    // The boxes and previews install their own services for as long as they run and then put the
    // recorder back. The previews need the rows loaded at the start, so they come before the
    // tables are emptied.
    FotografiarCajas(guardar);
    FotografiarDocumentos(guardar);
    // Last: these replace the sample rows with portfolios of their own.
    for (const char* tabla : {"ingresos", "cuotas", "creditos", "clientes", "templistadeudores"})
        bd.ejecutar(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabla));
    // Has to come right after the deletion, while there are no clients; the next call loads a
    // portfolio.
    clientesVacia(m);
    FotosConsultaCreditos(m, servicios.s, guardar, asentar, carpetaSalida);
    ScreenRegistry::instance().closeAll();
    FotosCobranza(servicios.s, foto, guardar, carpetaSalida);
    // Errors that the recorder caught had no window to show them, so they are listed at the end of
    // the output. The exit status is 0 with or without them.
    for (const QString& e : servicios.s.errores()) std::printf("error box: %s\n", qPrintable(e));
    return 0;
}
