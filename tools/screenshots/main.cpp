// Renders the main window, its menus and every screen built so far to PNG files, for a look by eye.
// Runs offscreen (or under Xvfb) over a fixture database with recording services:
//   QT_QPA_PLATFORM=offscreen build/tools/screenshots [output folder]
#include "core/FrmAcercaDe.h"
#include "core/MDIPrincipal.h"
#include "core/ScreenRegistry.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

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

    ScreenRegistry::instance().closeAll();
    for (const QString& e : servicios.s.errores()) std::printf("error box: %s\n", qPrintable(e));
    return 0;
}
