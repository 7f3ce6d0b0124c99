// Renders the main window, its menus and every screen built so far to PNG files, for a look by eye.
// Runs offscreen (or under Xvfb) over a fixture database with recording services:
//   QT_QPA_PLATFORM=offscreen build/tools/screenshots [output folder]
#include "core/pantallas/FrmAcercaDe.h"
#include "core/pantallas/MDIPrincipal.h"
#include "core/pantallas/ScreenRegistry.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/MultiLineTextBox.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/UpDown.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"
#include "tools/screenshots/FotosConsultaCreditos.h"
#include "credits/RegistroConsultaCreditos.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QTextStream>
#include <cstdio>

namespace {
QString carpetaSalida;

void guardar(const QImage& img, const QString& nombre)
{
    const QString ruta = QDir(carpetaSalida).filePath(nombre + QStringLiteral(".png"));
    const bool ok = img.save(ruta);
    std::printf("%s %s\n", ok ? "ok   " : "ERROR", qPrintable(ruta));
}

void asentar()
{
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The main window with one menu dropped down, painted where it opens.
QImage conMenu(MDIPrincipal& m, QMenu* menu)
{
    QImage img = m.grab().toImage();
    const QRect titulo = m.menuBar()->actionGeometry(menu->menuAction());
    menu->popup(m.mapToGlobal(m.menuBar()->mapTo(&m, titulo.bottomLeft())));
    asentar();
    const QImage desplegado = menu->grab().toImage();
    menu->hide();
    QPainter p(&img);
    p.drawImage(m.menuBar()->mapTo(&m, titulo.bottomLeft()), desplegado);
    return img;
}
}

// Every form control once, for a look at how each draws.
QImage muestrario()
{
    using namespace widgets;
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
    lv->setColumns({{"Cuota", 900}, {"Vencimiento", 1500}, {"Importe", 1300, Qt::AlignRight}, {"Id", 0},
                    {"Estado", 1800}});
    lv->addRow({"1", "15/04/2027", "1250.00", "00017", "PENDIENTE"});
    lv->addRow({"2", "15/05/2027", "1250.00", "00018", "VENCIDA"});
    lv->addRow({"3", "15/06/2027", "1250.00", "00019", "COBRADA"});
    lv->paintRow(lv->row(1), QColor(colors::Red), {0, 1, 2}, true);
    lv->paintRow(lv->row(2), QColor(colors::Green), {0, 1, 2}, false);
    lv->setChecked(0, true);
    w.show();
    asentar();
    return w.grab().toImage();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    carpetaSalida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(carpetaSalida);

    ConServiciosGrabadora servicios;
    BaseDatosDePrueba bd(BaseDatosDePrueba::ConDatos);

    MDIPrincipal m;
    m.setWindowState(Qt::WindowNoState);
    m.resize(1366, 768);
    m.show();
    asentar();
    guardar(m.grab().toImage(), QStringLiteral("MDIPrincipal"));
    for (QMenu* menu : {m.files, m.actualiz, m.moperaciones, m.menuestadisticas, m.mayuda})
        guardar(conMenu(m, menu), QStringLiteral("MDIPrincipal-") + menu->objectName());

    // Each screen inside the main window, one at a time.
    auto foto = [&](auto* pantalla, const QString& nombre) {
        asentar();
        guardar(m.grab().toImage(), nombre);
        guardar(pantalla->grab().toImage(), nombre + QStringLiteral("-solo"));
        pantalla->closeScreen();
        asentar();
    };
    foto(ScreenRegistry::instance().open<FrmAcercaDe>(), QStringLiteral("FrmAcercaDe"));
    RegistrarConsultaCreditos();
    FotosConsultaCreditos(m, servicios.s, guardar, asentar);

    ScreenRegistry::instance().closeAll();
    guardar(muestrario(), QStringLiteral("Controles"));
    for (const QString& e : servicios.s.errores()) std::printf("error box: %s\n", qPrintable(e));
    return 0;
}
