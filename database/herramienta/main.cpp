// The build's and the install script's tool for the delivered database and the settings file.
//   crear_base_datos ajustes <fiduna.ini>
//       writes the settings file with the default key, owner-only, unless it exists
//   crear_base_datos base <fiduna.ini> <fiduna.mdb> <schema.sql> [<datos.sql>...]
//       creates the database keyed with the settings file's key; never over an existing file
//   crear_base_datos version <fiduna.ini> <fiduna.mdb>
//       prints the database's schema version, writing nothing
// The key is read by the program's own reader, so the program opens what this tool keyed.

#include "core/datos/ClaveAjustes.h"
#include "database/CrearBaseDatos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <exception>

namespace {
int uso()
{
    std::fprintf(stderr, "uso: crear_base_datos ajustes <fiduna.ini>\n"
                         "     crear_base_datos base <fiduna.ini> <fiduna.mdb> <script.sql>...\n"
                         "     crear_base_datos version <fiduna.ini> <fiduna.mdb>\n");
    return 2;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return uso();
    const QString orden = args.first();
    try {
        if (orden == QLatin1String("ajustes") && args.size() == 2) {
            if (!QDir().mkpath(QFileInfo(args[1]).absolutePath()))
                throw std::runtime_error("no se puede crear la carpeta de los ajustes");
            EscribirAjustesSiFaltan(args[1]);
            return 0;
        }
        if (orden == QLatin1String("base") && args.size() >= 4) {
            const QString clave = LeerClaveAjustes(args[1]);
            if (!QDir().mkpath(QFileInfo(args[2]).absolutePath()))
                throw std::runtime_error("no se puede crear la carpeta de la base de datos");
            CrearBaseDatos(args[2], clave, args.mid(3));
            return 0;
        }
        if (orden == QLatin1String("version") && args.size() == 3) {
            std::printf("%d\n", VersionEsquema(args[2], LeerClaveAjustes(args[1])));
            return 0;
        }
        return uso();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crear_base_datos: %s\n", e.what());
        return 1;
    }
}
