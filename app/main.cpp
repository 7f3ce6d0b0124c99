// The program: Qt, the production services, then Main. It reads no command line or environment.
#include "core/datos/Conexion.h"
#include "core/pantallas/ServiciosQt.h"
#include "credits/RegistroConsultaCreditos.h"
#include "reports/RegistroLayouts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QLocale>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    // Qt's own texts (context menus, sub-window menus) in Spanish too; without the file they stay English.
    QTranslator qtEnEspanol;
    if (qtEnEspanol.load(QLocale(QLocale::Spanish, QLocale::Argentina), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtEnEspanol);
    ServiciosQt servicios;
    instalarServicios(&servicios);
    RegistrarReportes();
    RegistrarConsultaCreditos();
    const int salida = Main();
    const int codigo = salida >= 0 ? salida : app.exec();
    // The main window closes the connection when it unloads; this only makes sure nothing stays open.
    CLOSE_MODULE();
    instalarServicios(nullptr);
    return codigo;
}
