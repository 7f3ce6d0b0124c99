#include "settings/Respaldo.h"

#include "core/servicios/Atrapar.h"
#include "core/datos/BaseAbierta.h"
#include "core/datos/Conexion.h"
#include "core/servicios/Mensajes.h"
#include "core/datos/Opciones.h"
#include "core/servicios/Servicios.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {
// The text of the fault being handled, for a message of our own.
QString DescripcionDelFallo()
{
    // Rethrows the exception in flight to sort it by type. Call it only from inside a catch block:
    // with no exception active, a bare throw ends the program.
    try {
        throw;
    } catch (const dao::Exception& e) {
        return e.description();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return {};
}

// The engine raises the schema cookie of the database a whole-content copy lands in, by exactly one;
// nothing, when it cannot be read.
std::optional<long> VersionDelEsquema()
{
    // Also called while another failure is being handled, so an error here becomes an empty answer
    // instead of escaping and hiding the first one.
    try {
        return BaseAbierta().OpenRecordset(u"PRAGMA schema_version"_s)->Fields(0).toLong();
    } catch (...) {
        return std::nullopt;
    }
}
}

QString PrefijoBackup() { return u"Backup-Fiduna-"_s; }
QString PatronBackup() { return PrefijoBackup() + u"*.mdb"_s; }

// 15 March 2027 gives the prefix followed by "15-03-2027.mdb". There is no time in it, so two
// backups of one day in the same folder share a name.
QString NombreBackupDelDia(const QDate& dia)
{
    return PrefijoBackup() + dia.toString(u"dd-MM-yyyy"_s) + u".mdb"_s;
}

QString ObtenerNombreBackup()
{
    return Atrapar(u"Error en funcion ObtenerNombreBackup"_s, QString(), [] {
        const QDate hoy = Hoy();
        // An invalid date formats as empty text, which would otherwise yield a name with no day in
        // it.
        if (!hoy.isValid()) throw dao::Exception(u"La fecha de hoy no es válida"_s);
        return NombreBackupDelDia(hoy);
    });
}

QString RutaEnCarpeta(const QString& carpeta, const QString& nombre)
{
    // filePath returns `nombre` unchanged when it is already absolute; cleanPath then folds
    // doubled separators and "..".
    return QDir::cleanPath(QDir(carpeta).filePath(nombre));
}

int BorrarCopiasAnteriores(const QString& carpeta, const QString& conservar)
{
    QDir dir(carpeta);
    dir.setNameFilters({PatronBackup()});
    // QDir leaves hidden files out unless asked, and a hidden backup would then survive.
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    int borradas = 0;
    // Only the file name is compared, so `conservar` is expected to lie in `carpeta`.
    const QString nuevo = QFileInfo(conservar).fileName();
    for (const QFileInfo& f : dir.entryInfoList()) {
        if (f.fileName().compare(nuevo, Qt::CaseInsensitive) == 0) continue;
        // Tests prefix and ending again on the plain name before a deletion that cannot be undone.
        // Safety copies begin with "antes-de-restaurar-", so they are passed over.
        if (!f.fileName().startsWith(PrefijoBackup(), Qt::CaseInsensitive) ||
            !f.fileName().endsWith(u".mdb"_s, Qt::CaseInsensitive))
            continue;
        // A file that cannot be removed stays and is not counted.
        if (QFile::remove(f.filePath())) ++borradas;
    }
    return borradas;
}

bool CopiarBaseDatos(const QString& destino, bool borrarAnteriores, const QString& clave,
                     const dao::CopyProgress& progreso)
{
    try {
        if (QFileInfo(destino).absoluteFilePath() == QFileInfo(BaseAbierta().Name()).absoluteFilePath())
            throw dao::Exception(u"La copia no puede reemplazar la base de datos en uso"_s);
        dao::BackupTo(BaseAbierta(), destino, clave, progreso);
    } catch (...) {
        MsgE(u"No se pudo hacer la copia de seguridad en "_s + destino + u":\r"_s + DescripcionDelFallo() +
             u".\rNo quedó ningún archivo a medio copiar."_s);
        return false;
    }
    QString texto = u"La copia de seguridad se grabó y se verificó en "_s + destino + u"."_s;
    if (borrarAnteriores) {
        const int n = BorrarCopiasAnteriores(QFileInfo(destino).absolutePath(), destino);
        texto += u"\rSe borraron "_s + QString::number(n) + u" copias anteriores de esa carpeta."_s;
    }
    MsgOK(texto);
    return true;
}

QString RutaCopiaPreviaRestauracion()
{
    const QString carpeta = QFileInfo(BaseAbierta().Name()).absolutePath();
    // The day comes from Hoy() and the time from the system clock, giving for example
    // "antes-de-restaurar-15-03-2027-101530.mdb"; the seconds keep successive restores apart.
    const QDateTime ahora(Hoy(), QTime::currentTime());
    return RutaEnCarpeta(carpeta, u"antes-de-restaurar-"_s + ahora.toString(u"dd-MM-yyyy-HHmmss"_s) + u".mdb"_s);
}

bool RestaurarBaseDatos(const QString& archivo, bool otrasPantallasAbiertas, const QString& clave,
                        const dao::CopyProgress& progreso)
{
    if (otrasPantallasAbiertas) {
        MsgE(u"Cierre las demás pantallas antes de restaurar una copia de seguridad."_s);
        return false;
    }
    if (archivo.trimmed().isEmpty() || !QFileInfo(archivo).isFile()) {
        MsgE(u"Seleccione el archivo de la copia de seguridad a restaurar."_s);
        return false;
    }
    if (!MsgP(u"¿Confirma que desea reemplazar la base de datos actual por la copia "_s + archivo +
              u"? Los datos grabados después de esa copia se perderán."_s))
        return false;
    try {
        dao::VerifyCopy(archivo, clave, BaseAbierta());
    } catch (...) {
        MsgE(u"El archivo elegido no es una copia de seguridad válida de esta instalación:\r"_s +
             DescripcionDelFallo() + u".\rLa base de datos actual no se modificó."_s);
        return false;
    }
    const QString previa = RutaCopiaPreviaRestauracion();
    try {
        dao::BackupTo(BaseAbierta(), previa, clave);
    } catch (...) {
        MsgE(u"No se pudo guardar una copia de la base de datos actual antes de restaurar:\r"_s +
             DescripcionDelFallo() + u".\rLa base de datos actual no se modificó."_s);
        return false;
    }
    const auto versionAntes = VersionDelEsquema();
    try {
        dao::RestoreFrom(BaseAbierta(), archivo, clave, progreso);
    } catch (...) {
        // The disk may fail after the engine's commit point: then the copy is in, and saying otherwise
        // would have the operator work on believing the later data are still there.
        const QString fallo = DescripcionDelFallo();
        const auto versionDespues = VersionDelEsquema();
        if (versionAntes && versionDespues && *versionDespues == *versionAntes + 1) {
            RefrescarOpcionesSistema();
            MsgE(u"La base de datos se restauró desde "_s + archivo + u", pero el disco informó un error al terminar:\r"_s +
                 fallo + u".\rNo la restaure de nuevo; haga una copia de seguridad cuanto antes. Los datos anteriores quedaron en "_s +
                 previa + u"."_s);
            return true;
        }
        if (versionAntes && versionDespues && *versionDespues == *versionAntes)
            MsgE(u"No se pudo restaurar la copia de seguridad:\r"_s + fallo +
                 u".\rLa base de datos actual no se modificó; sus datos también están en "_s + previa + u"."_s);
        else
            MsgE(u"No se pudo restaurar la copia de seguridad ni comprobar si la base de datos cambió:\r"_s + fallo +
                 u".\rLos datos anteriores están en "_s + previa + u"."_s);
        return false;
    }
    RefrescarOpcionesSistema();
    MsgOK(u"La base de datos se restauró desde "_s + archivo + u".\rLos datos anteriores quedaron en "_s + previa +
          u"."_s);
    return true;
}
