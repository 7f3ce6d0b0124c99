// Build step: makes the program folder's database/fiduna.mdb from the SQL files, the settings file
// beside the program (only when absent) and the empty folders the program expects.
//   crear_base_datos <carpeta del programa> [<schema.sql> <datos.sql>...]
// With no scripts it only sees to the settings file and the folders.

#include "database/CrearBaseDatos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "uso: crear_base_datos <carpeta del programa> [<script.sql>...]\n");
        return 2;
    }
    try {
        const QDir programa(args.first());
        for (const char* carpeta : {"database", "imagenes", "AYUDA"})
            if (!programa.mkpath(QString::fromLatin1(carpeta)))
                throw std::runtime_error(std::string("no se puede crear la carpeta ") + carpeta);
        const QString ini = programa.filePath(QStringLiteral("fiduna.ini"));
        EscribirAjustesSiFaltan(ini);
        const QStringList scripts = args.mid(1);
        if (scripts.isEmpty()) return 0;

        // Built aside and moved into place, so a failed build never leaves half a database.
        const QString destino = programa.filePath(QStringLiteral("database/fiduna.mdb"));
        const QString temporal = destino + QStringLiteral(".nuevo");
        QFile::remove(temporal);
        CrearBaseDatos(temporal, ClaveDeAjustes(ini), scripts);
        const QString anterior = InstalarBaseDatos(temporal, destino);
        if (!anterior.isEmpty())
            std::fprintf(stderr, "crear_base_datos: la base anterior queda en %s\n", qPrintable(anterior));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crear_base_datos: %s\n", e.what());
        return 1;
    }
}
