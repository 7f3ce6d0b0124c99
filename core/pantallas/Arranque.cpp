#include "core/pantallas/Arranque.h"

#include "core/datos/Conexion.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/MDIPrincipal.h"
#include "core/servicios/Mensajes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <memory>

namespace {

// Held from a successful start-up until the main window is gone: the second-copy test.
std::unique_ptr<QLockFile> cerrojoInstancia;
QString archivoAyuda;

constexpr int kSalidaSinVentana = 1;

QString carpetaCanonica()
{
    const QFileInfo info(CarpetaPrograma());
    const QString canonica = info.canonicalFilePath();
    return canonica.isEmpty() ? info.absoluteFilePath() : canonica;
}

// One lock per installation: copies started from other folders are other installations.
QString rutaCerrojo()
{
    const QByteArray huella =
        QCryptographicHash::hash(carpetaCanonica().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(QDir::tempPath()).filePath(QStringLiteral("fiduna-%1.lock").arg(QString::fromLatin1(huella)));
}

// Follows the path part by part, taking the entry that matches without regard to case
// (the manual was written for a file system that ignores it). Unmatched parts stay as given.
QString buscarSinMayusculas(const QString& base, const QStringList& partes)
{
    QString ruta = base;
    for (const QString& parte : partes) {
        const QDir dir(ruta);
        QString nombre = parte;
        if (!dir.exists(parte)) {
            const QStringList entradas = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString& e : entradas) {
                if (e.compare(parte, Qt::CaseInsensitive) == 0) {
                    nombre = e;
                    break;
                }
            }
        }
        ruta = dir.filePath(nombre);
    }
    return ruta;
}

}  // namespace

QString ArchivoAyuda() { return archivoAyuda; }

int Main()
{
    auto cerrojo = std::make_unique<QLockFile>(rutaCerrojo());
    // A running copy keeps its lock however long it runs; only a dead copy's lock is stale.
    cerrojo->setStaleLockTime(0);
    if (!cerrojo->tryLock(0)) {
        if (cerrojo->error() == QLockFile::LockFailedError) {
            MsgE(QStringLiteral("No se puede ejecutar Fiduna dos veces al mismo tiempo."));
            return kSalidaSinVentana;
        }
        // The lock could not be written at all (no temporary folder): the database's own
        // exclusive lock still keeps a second copy out.
        cerrojo.reset();
    }

    if (!OPEN_MODULE()) return kSalidaSinVentana;
    // Running on half-loaded options would compute with wrong rates: stop as a failed opening does.
    if (!RefrescarOpcionesSistema()) {
        CLOSE_MODULE();
        return kSalidaSinVentana;
    }

    MDIPrincipal* ventana = nullptr;
    try {
        archivoAyuda = buscarSinMayusculas(CarpetaPrograma(), {QStringLiteral("AYUDA"), QStringLiteral("Manual-Fiduna.chm")});
        ventana = new MDIPrincipal;
        ventana->setAttribute(Qt::WA_DeleteOnClose);
        // Without a window manager a maximise request is ignored: start at the screen's size anyway.
        if (QScreen* pantalla = QGuiApplication::primaryScreen()) ventana->setGeometry(pantalla->availableGeometry());
        ventana->showMaximized();
    } catch (...) {
        MostrarError(QStringLiteral("Error ingresando al sistema Fiduna"));
        delete ventana;
        CLOSE_MODULE();
        return kSalidaSinVentana;
    }
    // The program lives as long as its main window, and so does the lock.
    cerrojoInstancia = std::move(cerrojo);
    QObject::connect(ventana, &QObject::destroyed, [] { cerrojoInstancia.reset(); });
    return -1;
}
