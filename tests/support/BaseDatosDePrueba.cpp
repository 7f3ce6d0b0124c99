/*
 * Builds a throwaway program folder with a keyed database made from the SQL scripts, and points
 * the program at it while the object lives. The constructor creates the files, switches the
 * program folder and, if asked, opens the database into the globals BaseDatos, EspacioTrabajo and
 * RutaBaseDatos. The destructor closes it and puts the earlier folder back. Those globals are
 * shared, so two objects must not be open at once. The query helpers need an open database.
 */
#include "tests/support/BaseDatosDePrueba.h"

#include "core/datos/Conexion.h"
#include "database/CrearBaseDatos.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <stdexcept>

namespace {
QString fuente(const char* archivo) { return QStringLiteral(FIDUNA_SOURCE_DIR "/database/") + QLatin1String(archivo); }
}

QString BaseDatosDePrueba::clave() { return QString::fromLatin1(ClaveBaseDatosPredeterminada); }

BaseDatosDePrueba::BaseDatosDePrueba(Contenido contenido, Apertura apertura) : carpetaAnterior_(CarpetaPrograma())
{
    if (!dir_.isValid()) throw std::runtime_error("no se pudo crear la carpeta temporal");
    const QDir d(dir_.path());
    for (const char* sub : {"database", "imagenes", "AYUDA"}) d.mkpath(QLatin1String(sub));
    EscribirAjustesSiFaltan(rutaAjustes());
    QStringList scripts{fuente("schema.sql")};
    // The data script goes after the schema, whose tables it fills.
    if (contenido == ConDatos) scripts << fuente("datos.sql");
    CrearBaseDatos(rutaBase(), clave(), scripts);
    FijarCarpetaPrograma(dir_.path());
    if (apertura == Abierta) abrir();
}

BaseDatosDePrueba::~BaseDatosDePrueba()
{
    cerrar();
    FijarCarpetaPrograma(carpetaAnterior_);
}

QString BaseDatosDePrueba::rutaBase() const { return dir_.filePath(QStringLiteral("database/fiduna.mdb")); }
QString BaseDatosDePrueba::rutaAjustes() const { return dir_.filePath(QStringLiteral("fiduna.ini")); }

void BaseDatosDePrueba::abrir()
{
    // Closing first lets a test reopen the database without losing track of the previous
    // workspace.
    cerrar();
    dao::Workspace* ws = dao::DBEngine::CreateWorkspace(QStringLiteral("MiWorkspace"), QStringLiteral("Admin"), {}, 2);
    try {
        BaseDatos = ws->OpenDatabase(rutaBase(), true, false, clave());
    } catch (...) {
        // EspacioTrabajo is not set yet at this point, so cerrar would not find this workspace; it
        // has to be released here.
        dao::DBEngine::releaseWorkspace(ws);
        throw;
    }
    BaseDatos->SetQueryTimeout(360);
    EspacioTrabajo = ws;
    RutaBaseDatos = rutaBase();
}

void BaseDatosDePrueba::cerrar()
{
    // With nothing open this is skipped, so closing twice does no harm, and the destructor can
    // call it whatever the test did.
    if (EspacioTrabajo) {
        EspacioTrabajo->Close();
        dao::DBEngine::releaseWorkspace(EspacioTrabajo);
    }
    EspacioTrabajo = nullptr;
    BaseDatos = nullptr;
    RutaBaseDatos.clear();
}

void BaseDatosDePrueba::ejecutar(const QString& sql)
{
    if (!BaseDatos) throw std::runtime_error("la base de prueba no está abierta");
    char* error = nullptr;
    // Runs on the raw connection, so the text may hold several statements and SQLite's own message
    // reaches the test.
    if (sqlite3_exec(BaseDatos->handle(), sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied before the buffer is freed, since the exception needs the text afterwards.
        const std::string texto = error ? error : "error";
        sqlite3_free(error);
        throw std::runtime_error(texto);
    }
}

void BaseDatosDePrueba::insertar(const QString& tabla, const dao::Params& valores)
{
    QStringList columnas, marcas;
    dao::Params params;
    // Values are bound, while names go into the SQL as they are: Idcliente and apellido give
    // (Idcliente, apellido) VALUES (:Idcliente, :apellido).
    for (const auto& [columna, valor] : valores) {
        columnas << columna;
        marcas << u':' + columna;
        params.emplace_back(u':' + columna, valor);
    }
    BaseDatos->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(tabla, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                       params);
}

std::unique_ptr<dao::Recordset> BaseDatosDePrueba::consultar(const QString& sql, const dao::Params& params,
                                                             const dao::ColumnTypes& tipos)
{
    return BaseDatos->OpenRecordset(sql, params, tipos);
}

int BaseDatosDePrueba::contar(const QString& tabla)
{
    return consultar(QStringLiteral("SELECT count(*) AS n FROM %1").arg(tabla))->Fields(QStringLiteral("n")).toLong();
}
