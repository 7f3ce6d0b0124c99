/*
 * Provokes each refusal of the start-up and photographs its error box.
 * FotografiarRechazosDeArranque lists the cases, each a name and a function that spoils a closed
 * database fixture. Rechazo runs the start-up on it with recording services, then shows the
 * recorded text in the production box for Fotografiar. Recording and photographing are separate
 * steps: by the time the box opens, the spoiled folder is gone and the tool's own connection is
 * back in the globals.
 */
#include "tools/screenshots/CajasDeArranque.h"

#include "core/datos/Conexion.h"
#include "core/pantallas/Arranque.h"
#include "core/pantallas/ServiciosQt.h"
#include "settings/GrabacionOpciones.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <functional>

namespace {

// The tool's own connection and program folder, put aside while a spoiled folder is tried.
class ConexionApartada {
public:
    ConexionApartada()
        : ws_(EspacioTrabajo), db_(BaseDatos), ruta_(RutaBaseDatos), carpeta_(CarpetaPrograma())
    {
        // The globals are emptied, not closed: the saved pointers keep the tool's connection for
        // the destructor.
        EspacioTrabajo = nullptr;
        BaseDatos = nullptr;
        RutaBaseDatos.clear();
    }
    ~ConexionApartada()
    {
        // Has to run before the saved pointers go back, so that it acts on what the trial left in
        // the globals and not on the tool's own connection.
        CLOSE_MODULE();
        EspacioTrabajo = ws_;
        BaseDatos = db_;
        RutaBaseDatos = ruta_;
        FijarCarpetaPrograma(carpeta_);
    }

private:
    dao::Workspace* ws_;
    dao::Database* db_;
    QString ruta_, carpeta_;
};

void escribir(const QString& ruta, const QByteArray& bytes, QFileDevice::Permissions permisos)
{
    QFile::remove(ruta);
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    f.close();
    // Permissions are set last, so that even a set without write access would not stop the writing
    // above.
    QFile::setPermissions(ruta, permisos);
}

constexpr auto kPropio = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto kCarpetaPropia = kPropio | QFileDevice::ExeOwner;

// As root a folder or file without write permission is written all the same.
bool seRespetaSoloLectura(const QString& ruta)
{
    // A folder is tried by creating a file in it, a file by opening it for appending, which leaves
    // its contents as they are when the opening succeeds.
    QFile f(QFileInfo(ruta).isDir() ? ruta + QStringLiteral("/.prueba") : ruta);
    const bool escribe = f.open(QIODevice::WriteOnly | QIODevice::Append);
    if (escribe && QFileInfo(ruta).isDir()) f.remove();
    return !escribe;
}

// Spoils a fresh program folder, runs `probar` with recording services and shows each error box it
// recorded in the production box. `estropear` answers false where the case cannot arise here.
void Rechazo(const Guardar& guardar, const QString& nombre, const std::function<bool(BaseDatosDePrueba&)>& estropear,
             const std::function<void()>& probar = [] { Main(); })
{
    // Declared outside the block because the texts must outlive the recorder and the fixture.
    QStringList textos;
    {
        // The order of these two matters: `bd` is destroyed first, closing its database and
        // clearing the globals, and only then does `apartada` put the tool's connection and folder
        // back.
        ConexionApartada apartada;
        BaseDatosDePrueba bd(BaseDatosDePrueba::ConDatos, BaseDatosDePrueba::Cerrada);
        const QString carpetaBase = QFileInfo(bd.rutaBase()).absolutePath();
        const bool posible = estropear(bd);
        if (posible) {
            ConServiciosGrabadora g;
            probar();
            textos = g.s.errores();
        }
        // Undone before `bd` is destroyed, or its temporary folder might not be deletable. The
        // folder goes first, since without its execute permission the file inside cannot be
        // reached.
        QFile::setPermissions(carpetaBase, kCarpetaPropia);
        QFile::setPermissions(bd.rutaBase(), kPropio);
        // Tested only after the permissions are restored, so a skipped case cleans up like the
        // others.
        if (!posible) {
            std::printf("omitida %s: como root no hay carpetas ni archivos de solo lectura\n", qPrintable(nombre));
            return;
        }
    }
    // The picture shows a single text, so none or several are reported on the console and nothing
    // is photographed.
    if (textos.size() != 1) {
        std::printf("ERROR %s: %d cajas de error en lugar de una\n", qPrintable(nombre), int(textos.size()));
        return;
    }
    ServiciosQt produccion;
    Fotografiar(guardar, QStringLiteral("Rechazo-") + nombre, [&] { produccion.cajaError(textos.first()); });
}

}  // namespace

void FotografiarRechazosDeArranque(const Guardar& guardar)
{
    Rechazo(guardar, QStringLiteral("SinBase"), [](BaseDatosDePrueba& bd) { return QFile::remove(bd.rutaBase()); });
    Rechazo(guardar, QStringLiteral("BaseVacia"), [](BaseDatosDePrueba& bd) { return QFile(bd.rutaBase()).resize(0); });
    Rechazo(guardar, QStringLiteral("BaseSinLasTablas"), [](BaseDatosDePrueba& bd) {
        QFile::remove(bd.rutaBase());
        sqlite3* otra = nullptr;
        sqlite3_open_v2(bd.rutaBase().toUtf8().constData(), &otra, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLCipher needs the key before the first statement. The file then opens with the
        // fixture's own password but holds only the table `agenda`.
        const QByteArray clave = BaseDatosDePrueba::clave().toUtf8();
        sqlite3_key(otra, clave.constData(), int(clave.size()));
        const int rc = sqlite3_exec(otra, "CREATE TABLE agenda (nombre TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(otra);
        return rc == SQLITE_OK;
    });
    Rechazo(guardar, QStringLiteral("BaseSobrescrita"), [](BaseDatosDePrueba& bd) {
        escribir(bd.rutaBase(), QByteArray(8192, 'x'), kPropio);
        return true;
    });
    Rechazo(guardar, QStringLiteral("OtraClave"), [](BaseDatosDePrueba& bd) {
        // Only the settings change; the database file keeps the password it was made with.
        escribir(bd.rutaAjustes(), "[basedatos]\nclave=otra-clave\n", kPropio);
        return true;
    });
    {
        // Another program holds the file for itself.
        sqlite3* otro = nullptr;
        // `otro` is declared outside because two functions share it: the first takes the lock and
        // the second releases it once the start-up has been refused.
        Rechazo(guardar, QStringLiteral("BaseEnUso"), [&](BaseDatosDePrueba& bd) {
            sqlite3_open_v2(bd.rutaBase().toUtf8().constData(), &otro, SQLITE_OPEN_READWRITE, nullptr);
            const QByteArray clave = BaseDatosDePrueba::clave().toUtf8();
            sqlite3_key(otro, clave.constData(), int(clave.size()));
            // BEGIN EXCLUSIVE takes the lock at once instead of at the first write, and the
            // transaction stays open while Main() runs.
            return sqlite3_exec(otro, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) ==
                   SQLITE_OK;
        }, [&] {
            Main();
            sqlite3_close(otro);
        });
    }
    Rechazo(guardar, QStringLiteral("CarpetaDeSoloLectura"), [](BaseDatosDePrueba& bd) {
        const QString carpeta = QFileInfo(bd.rutaBase()).absolutePath();
        // Files inside can still be opened, but none can be created, such as a journal.
        QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return seRespetaSoloLectura(carpeta);
    });
    Rechazo(guardar, QStringLiteral("CarpetaCerrada"), [](BaseDatosDePrueba& bd) {
        const QString carpeta = QFileInfo(bd.rutaBase()).absolutePath();
        // Without execute permission the folder can be listed, but nothing in it can be opened.
        QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return seRespetaSoloLectura(carpeta);
    });
    Rechazo(guardar, QStringLiteral("BaseDeSoloLectura"), [](BaseDatosDePrueba& bd) {
        QFile::setPermissions(bd.rutaBase(), QFileDevice::ReadOwner);
        return seRespetaSoloLectura(bd.rutaBase());
    });
    Rechazo(guardar, QStringLiteral("SinAjustes"), [](BaseDatosDePrueba& bd) { return QFile::remove(bd.rutaAjustes()); });
    Rechazo(guardar, QStringLiteral("AjustesSinClave"), [](BaseDatosDePrueba& bd) {
        escribir(bd.rutaAjustes(), "[basedatos]\n", kPropio);
        return true;
    });
    Rechazo(guardar, QStringLiteral("ClaveVacia"), [](BaseDatosDePrueba& bd) {
        escribir(bd.rutaAjustes(), "[basedatos]\nclave=\n", kPropio);
        return true;
    });
    Rechazo(guardar, QStringLiteral("AjustesLegiblesPorOtros"), [](BaseDatosDePrueba& bd) {
        // Only the permissions change: the contents stay as the fixture wrote them.
        QFile::setPermissions(bd.rutaAjustes(), kPropio | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        return true;
    });
    // Not at the start but at the first save after it: the file renamed under the running program.
    Rechazo(guardar, QStringLiteral("BaseMovidaAlGrabar"), [](BaseDatosDePrueba&) { return true; }, [] {
        // The database must be open before the file is renamed, so that the box comes from the
        // save and not from the opening.
        if (!OPEN_MODULE()) return;
        // RutaBaseDatos keeps the old name, so the save finds no file at that path although the
        // connection is still open.
        QFile::rename(RutaBaseDatos, RutaBaseDatos + QStringLiteral(".movida"));
        GrabarTasasMora(true, 5);
    });
}
