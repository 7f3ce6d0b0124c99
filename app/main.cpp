// The program: Qt, the production services, then Main. It reads no command line or environment.
#include "app/RegistroPrograma.h"
#include "core/datos/Conexion.h"
#include "core/pantallas/Arranque.h"
#include "core/pantallas/Imagenes.h"
#include "core/pantallas/ServiciosQt.h"
#include "platform/widgets/SpanishQtTexts.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Boxes and previews carry the program's icon too, not the toolkit's.
    QApplication::setWindowIcon(IconoFiduna());
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    // Qt's own texts (context menus, sub-window menus) in Spanish too; without the file they stay English.
    widgets::installSpanishQtTexts(app);
    ServiciosQt servicios;
    instalarServicios(&servicios);
    RegistrarPrograma();
    const int salida = Main();
    const int codigo = salida >= 0 ? salida : app.exec();
    // The main window closes the connection when it unloads; this only makes sure nothing stays open.
    CLOSE_MODULE();
    instalarServicios(nullptr);
    return codigo;
}
