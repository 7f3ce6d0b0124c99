// Backups: today's name, a verified encrypted copy, the clean-up of earlier ones, and the restore.

#include "core/datos/Conexion.h"
#include "settings/Respaldo.h"
#include "tests/support/OpcionesDePrueba.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/DiscoConFallos.h"
#include "tests/support/EsquemasAjenos.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {
// Makes and restores real encrypted backups in a temporary folder and judges them by how many
// clients each database holds, so a test adds clients between steps to tell one state from
// another. CopiarBaseDatos and RestaurarBaseDatos report by return value and by message box, so
// both are checked, along with the files left in the backup folder and beside the database. A
// restore asks first, so a Yes is queued in g.s before it. The RespaldoConFallos tests build their
// own objects instead of using the fixture, because the failing disk has to be set up ahead of the
// database.
struct Respaldo : ::testing::Test {
    ConServiciosGrabadora g;
    OpcionesDePrueba opciones;
    BaseDatosDePrueba bd{BaseDatosDePrueba::ConDatos};
    QTemporaryDir destino;
    const QString clave = BaseDatosDePrueba::clave();

    // Callers pass a new id each time; the tests only count rows, so the surname does not matter.
    void agregarCliente(int id)
    {
        bd.insertar(u"clientes"_s, {{u"Idcliente"_s, id}, {u"apellido"_s, u"PEREZ"_s}});
    }
    // Reads the file through SQLite directly, apart from the program's own connection. Returns -1
    // when the file cannot be read with the key or has no clientes table, which keeps a failure
    // distinct from an empty table's 0.
    int clientesEn(const QString& archivo)
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(archivo).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        const QByteArray k = clave.toUtf8();
        // The key has to be set before the first statement. A wrong one is not reported here but
        // when the query first reads the file.
        sqlite3_key(db, k.constData(), int(k.size()));
        sqlite3_stmt* st = nullptr;
        int n = -1;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM clientes", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_close_v2(db);
        return n;
    }
};
}

TEST_F(Respaldo, ElNombreDelDiaLlevaDiaMesYAnioConCeros)
{
    // 5 March 2024 gives 05-03-2024: day first, both padded to two digits.
    EXPECT_EQ(NombreBackupDelDia(QDate(2024, 3, 5)), PrefijoBackup() + u"05-03-2024.mdb"_s);
    // Fixes today's date, so the name made from the clock can be compared with a known one.
    g.s.fijarHoy(QDate(2024, 3, 5));
    EXPECT_EQ(ObtenerNombreBackup(), PrefijoBackup() + u"05-03-2024.mdb"_s);
    // The clean-up finds earlier copies by this pattern, so a generated name that did not match it
    // would never be cleared.
    EXPECT_TRUE(QDir::match(PatronBackup(), ObtenerNombreBackup()));
    // A folder that already ends in a slash, the root included, must not get a second one.
    EXPECT_EQ(RutaEnCarpeta(u"/media/Pen Drive/"_s, u"x.mdb"_s), u"/media/Pen Drive/x.mdb"_s);
    EXPECT_EQ(RutaEnCarpeta(u"/"_s, u"x.mdb"_s), u"/x.mdb"_s);
}

TEST_F(Respaldo, LaCopiaAbreConLaClaveYNoSinElla)
{
    agregarCliente(1);
    const QString archivo = RutaEnCarpeta(destino.path(), ObtenerNombreBackup());
    ASSERT_TRUE(CopiarBaseDatos(archivo, false, clave));
    EXPECT_EQ(clientesEn(archivo), 1);
    EXPECT_NO_THROW(dao::VerifyCopy(archivo, clave, *BaseDatos));
    // The same file with another key throws, so a wrong key cannot pass as a good copy.
    EXPECT_THROW(dao::VerifyCopy(archivo, u"otra"_s, *BaseDatos), dao::Exception);
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An unencrypted SQLite file starts with this text, so finding it would mean the copy was
    // written in the clear.
    EXPECT_FALSE(f.read(16).startsWith("SQLite format 3"));
    EXPECT_EQ(g.s.textos(CajaGrabada::Exito).size(), 1);
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no partial file left
}

// A second copy on the same day replaces the first with the data as they are now.
TEST_F(Respaldo, LaSegundaCopiaDelDiaReemplazaALaPrimera)
{
    agregarCliente(1);
    const QString archivo = RutaEnCarpeta(destino.path(), ObtenerNombreBackup());
    ASSERT_TRUE(CopiarBaseDatos(archivo, false, clave));
    agregarCliente(2);
    ASSERT_TRUE(CopiarBaseDatos(archivo, false, clave));
    // The second copy carries both clients under the same name, so the folder still holds one
    // file.
    EXPECT_EQ(clientesEn(archivo), 2);
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(Respaldo, UnaCarpetaSinPermisoFallaConMensajeYNoDejaArchivo)
{
    // Root ignores the folder's permissions, so the copy would succeed and the test would prove
    // nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    QDir(destino.path()).mkdir(u"ro"_s);
    const QString ro = destino.filePath(u"ro"_s);
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(CopiarBaseDatos(RutaEnCarpeta(ro, ObtenerNombreBackup()), false, clave));
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta).size(), 1);
    EXPECT_TRUE(QDir(ro).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // Writable again, so that the temporary folder can be removed with whatever it holds.
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Respaldo, UnaCopiaEnUnaCarpetaInexistenteFallaSinDejarNada)
{
    EXPECT_FALSE(CopiarBaseDatos(destino.filePath(u"no/existe/x.mdb"_s), false, clave));
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta).size(), 1);
    // Directories are listed too: the missing parent folders must not have been created on the way
    // to the failure.
    EXPECT_TRUE(QDir(destino.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(Respaldo, BorrarLasAnterioresSoloTocaLosNombresDelPatron)
{
    const QDir d(destino.path());
    // The first two fit the pattern, the second in another letter case, and must go. The other
    // three differ in prefix, in extension or in the whole name, and must stay.
    for (const QString& n : {PrefijoBackup() + u"01-01-2020.mdb"_s, PrefijoBackup().toLower() + u"02-01-2020.MDB"_s,
                             u"otra-01-01-2020.mdb"_s, PrefijoBackup() + u"01-01-2020.txt"_s, u"fiduna.mdb"_s}) {
        QFile f(d.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString archivo = RutaEnCarpeta(destino.path(), ObtenerNombreBackup());
    // The true asks for the earlier copies to be deleted once the new one is made.
    ASSERT_TRUE(CopiarBaseDatos(archivo, true, clave));
    QStringList quedan = d.entryList(QDir::Files);
    quedan.sort();
    // Today's copy fits the pattern as well, yet it has to survive its own clean-up.
    QStringList esperadas{QFileInfo(archivo).fileName(), u"otra-01-01-2020.mdb"_s,
                          PrefijoBackup() + u"01-01-2020.txt"_s, u"fiduna.mdb"_s};
    esperadas.sort();
    EXPECT_EQ(quedan, esperadas);
}

TEST_F(Respaldo, RestaurarDevuelveLosDatosDeLaCopiaYGuardaLosActuales)
{
    agregarCliente(1);
    const QString copia = RutaEnCarpeta(destino.path(), ObtenerNombreBackup());
    ASSERT_TRUE(CopiarBaseDatos(copia, false, clave));
    agregarCliente(2);  // after the copy: gone after the restore, kept in the safety copy
    g.s.responder(true);
    ASSERT_TRUE(RestaurarBaseDatos(copia, false, clave));
    EXPECT_EQ(bd.contar(u"clientes"_s), 1);
    // The connection is the same, still locked and usable.
    agregarCliente(3);
    // The restored client 1 plus the new client 3; client 2 would make it three if the restore had
    // left it in.
    EXPECT_EQ(bd.contar(u"clientes"_s), 2);
    QDir carpeta(QFileInfo(RutaBaseDatos).absolutePath());
    const QStringList previas = carpeta.entryList({u"antes-de-restaurar-*.mdb"_s}, QDir::Files);
    ASSERT_EQ(previas.size(), 1);
    // The safety copy holds clients 1 and 2, the state just before the restore, and opens with the
    // same key.
    EXPECT_EQ(clientesEn(carpeta.filePath(previas.first())), 2);
}

TEST_F(Respaldo, RestaurarSeNiegaConOtrasPantallasOSinConfirmacion)
{
    const QString copia = RutaEnCarpeta(destino.path(), ObtenerNombreBackup());
    ASSERT_TRUE(CopiarBaseDatos(copia, false, clave));
    // Added after the copy, so a restore that went ahead would bring the count down to 0.
    agregarCliente(1);
    // The true says that other screens are open, which is enough to refuse.
    EXPECT_FALSE(RestaurarBaseDatos(copia, true, clave));
    EXPECT_FALSE(RestaurarBaseDatos(copia, false, clave));  // No to the question
    EXPECT_EQ(bd.contar(u"clientes"_s), 1);
}

TEST_F(Respaldo, UnArchivoQueNoEsUnaCopiaSeRechazaSinTocarLaBase)
{
    agregarCliente(1);
    const QString vacio = destino.filePath(u"vacio.mdb"_s);
    // SQLite takes a zero-length file for an empty database, so this one has to be refused for
    // what it lacks, not for a read error.
    QFile(vacio).open(QIODevice::WriteOnly);
    const QString basura = destino.filePath(u"basura.mdb"_s);
    {
        QFile f(basura);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(8192, 'x'));
    }
    const QString otraClave = destino.filePath(u"otra.mdb"_s);
    {
        const QString copia = RutaEnCarpeta(destino.path(), ObtenerNombreBackup());
        ASSERT_TRUE(CopiarBaseDatos(copia, false, clave));
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(otraClave).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // A sound database, but under another key.
        sqlite3_key(db, "otra", 4);
        sqlite3_exec(db, "CREATE TABLE clientes (x)", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
    const QString sinTablas = destino.filePath(u"sintablas.mdb"_s);
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(sinTablas).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        const QByteArray k = clave.toUtf8();
        sqlite3_key(db, k.constData(), int(k.size()));
        // Here the key is right and a clientes table exists, but not with the program's columns,
        // so only a look at the tables can refuse it.
        sqlite3_exec(db, "CREATE TABLE clientes (x)", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
    }
    for (const QString& archivo : {vacio, basura, otraClave, sinTablas}) {
        SCOPED_TRACE(archivo.toStdString());
        // Read before the attempt and compared afterwards: refusing a file must not change a byte
        // of it.
        const QByteArray bytes = [&] { QFile f(archivo); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        // With a Yes waiting, the refusal cannot be put down to an unanswered question.
        g.s.responder(true);
        EXPECT_FALSE(RestaurarBaseDatos(archivo, false, clave));
        EXPECT_EQ(bd.contar(u"clientes"_s), 1);
        QFile f(archivo);
        f.open(QIODevice::ReadOnly);
        EXPECT_EQ(f.readAll(), bytes);
    }
    // No safety copy was made, so each file was refused before the restore began to write.
    EXPECT_TRUE(QDir(QFileInfo(RutaBaseDatos).absolutePath()).entryList({u"antes-de-restaurar-*"_s}).isEmpty());
}

// A copy with the program's tables from another version of them is refused, named as not a backup of
// this version, before anything is written; the open database keeps its data.
TEST_F(Respaldo, UnaCopiaDeOtraVersionNoSeRestaura)
{
    agregarCliente(1);
    for (const EsquemaAjeno& c : EsquemasAjenos()) {
        SCOPED_TRACE(c.nombre);
        const QString copia = destino.filePath(QString::fromLatin1(c.nombre) + u".mdb"_s);
        ASSERT_TRUE(CopiarBaseDatos(copia, false, clave));
        // Starts from a good copy and changes only its tables, so the key and the rest of the file
        // cannot be the reason for the refusal.
        AlterarArchivo(copia, clave, c.sql);
        const QString motivo = u"no es una copia de seguridad de esta versión de Fiduna: "_s + QString::fromUtf8(c.motivo);
        try {
            dao::VerifyCopy(copia, clave, *BaseDatos);
            // Reached only if VerifyCopy lets the altered copy through.
            ADD_FAILURE() << "la copia pasó";
        } catch (const dao::Exception& e) {
            EXPECT_TRUE(e.description().contains(motivo)) << e.description().toStdString();
        }
        g.s.cajas.clear();
        g.s.responder(true);
        EXPECT_FALSE(RestaurarBaseDatos(copia, false, clave));
        const QStringList avisos = g.s.textos(CajaGrabada::Alerta);
        ASSERT_EQ(avisos.size(), 1);
        // The operator's message must carry the same reason that VerifyCopy gave.
        EXPECT_TRUE(avisos[0].contains(motivo)) << avisos[0].toStdString();
        EXPECT_EQ(bd.contar(u"clientes"_s), 1);
        EXPECT_EQ(bd.consultar(u"PRAGMA integrity_check"_s)->Fields(0).toText(), u"ok"_s);
    }
    EXPECT_TRUE(QDir(QFileInfo(RutaBaseDatos).absolutePath()).entryList({u"antes-de-restaurar-*"_s}).isEmpty());
}

// A copy cut short (the program killed while it wrote, in the backup's folder or in the restore's
// safety copy beside the database) leaves its hidden partial files; the next copy into that folder
// removes them, and nothing else.
TEST_F(Respaldo, LosArchivosDeUnaCopiaACortoSeBorranAntesDeLaSiguiente)
{
    const QString carpetaBase = QFileInfo(RutaBaseDatos).absolutePath();
    // A partial file is a dot, the final name, .parcial- and hexadecimal digits, with -journal
    // behind it for SQLite's own journal.
    const QStringList restos{u".antes-de-restaurar-01-03-2027-101500.mdb.parcial-1f2e3d"_s,
                             u".antes-de-restaurar-01-03-2027-101500.mdb.parcial-1f2e3d-journal"_s,
                             u".Backup-Fiduna-01-03-2027.mdb.parcial-a0"_s};
    // Each of these misses one part of that form: the leading dot, the .parcial- piece, or
    // hexadecimal digits at the end.
    const QStringList ajenos{u"notas.parcial-1"_s, u".oculto"_s, u".x.mdb.parcial-nohex"_s};
    for (const QString& carpeta : {destino.path(), carpetaBase})
        for (const QString& n : restos + ajenos) {
            QFile f(QDir(carpeta).filePath(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("a medio copiar");
        }
    auto quedan = [](const QString& carpeta, const QString& n) { return QFileInfo::exists(QDir(carpeta).filePath(n)); };

    const QString copia = RutaEnCarpeta(destino.path(), ObtenerNombreBackup());
    // Writes only into the backup folder, so only the leftovers there are cleared.
    ASSERT_TRUE(CopiarBaseDatos(copia, false, clave));
    for (const QString& n : restos) EXPECT_FALSE(quedan(destino.path(), n)) << n.toStdString();
    for (const QString& n : restos) EXPECT_TRUE(quedan(carpetaBase, n)) << n.toStdString();  // another folder

    g.s.responder(true);
    // The restore puts its safety copy beside the database, and that copy clears the leftovers in
    // this second folder.
    ASSERT_TRUE(RestaurarBaseDatos(copia, false, clave));
    for (const QString& n : restos) EXPECT_FALSE(quedan(carpetaBase, n)) << n.toStdString();
    for (const QString& carpeta : {destino.path(), carpetaBase})
        for (const QString& n : ajenos) EXPECT_TRUE(quedan(carpeta, n)) << n.toStdString();
}

// A copy taken during a save would hold rows that the save may still roll back.
TEST_F(Respaldo, NoSeCopiaConUnaGrabacionEnCurso)
{
    EspacioTrabajo->BeginTrans();
    agregarCliente(1);
    const QString copia = RutaEnCarpeta(destino.path(), ObtenerNombreBackup());
    // Refused while the transaction is open, though the new client is already visible to this
    // connection.
    EXPECT_FALSE(CopiarBaseDatos(copia, false, clave));
    // Undone before the checks, since a failed ASSERT leaves the test at once and would leave the
    // transaction open.
    EspacioTrabajo->Rollback();
    ASSERT_EQ(g.s.textos(CajaGrabada::Alerta).size(), 1);
    EXPECT_TRUE(g.s.textos(CajaGrabada::Alerta)[0].contains(u"Hay una grabación en curso"_s));
    EXPECT_TRUE(QDir(destino.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The copy and the restore go through the open connection: the file stays locked, and another program
// still cannot read it, nor write it.
TEST_F(Respaldo, OtroProcesoSigueSinPoderAbrirLaBaseDespuesDeCopiarYRestaurar)
{
    const QString shell = QStandardPaths::findExecutable(u"sqlcipher"_s);
    if (shell.isEmpty()) GTEST_SKIP() << "sqlcipher no está instalado";
    agregarCliente(1);
    const QString copia = RutaEnCarpeta(destino.path(), ObtenerNombreBackup());
    // Runs the sqlcipher shell as a separate process with the right key, so that only the lock can
    // keep it from reading.
    auto otroProceso = [&] {
        QProcess otro;
        otro.start(shell, {RutaBaseDatos});
        // The word leidos is printed only along with a row, so its absence from the output shows
        // that nothing was read.
        otro.write("PRAGMA key='" + clave.toUtf8() + "';\nSELECT 'leidos', count(*) FROM clientes;\n");
        // The end of its input is what makes the shell finish.
        otro.closeWriteChannel();
        otro.waitForFinished(15000);
        // The lock error may come on either stream, so both are joined.
        return QString::fromUtf8(otro.readAllStandardOutput() + otro.readAllStandardError());
    };
    ASSERT_TRUE(CopiarBaseDatos(copia, false, clave));
    QString salida = otroProceso();
    EXPECT_TRUE(salida.contains(u"locked"_s)) << salida.toStdString();
    EXPECT_FALSE(salida.contains(u"leidos"_s)) << salida.toStdString();
    g.s.responder(true);
    ASSERT_TRUE(RestaurarBaseDatos(copia, false, clave));
    // Asked again because the restore rewrites the database's contents and must not give up the
    // lock in doing so.
    salida = otroProceso();
    EXPECT_TRUE(salida.contains(u"locked"_s)) << salida.toStdString();
    EXPECT_FALSE(salida.contains(u"leidos"_s)) << salida.toStdString();
    agregarCliente(2);  // and the program goes on with it
    EXPECT_EQ(bd.contar(u"clientes"_s), 2);
}

// A disk that fails at any single write or sync of the restore (its safety copy, the check of the
// chosen file, the replacement itself) leaves the open database either restored or exactly as it was,
// sound and usable, and the operator is told which.
TEST(RespaldoConFallos, UnaRestauracionQueFallaEnCualquierEscrituraDejaLaBaseComoEstaba)
{
    ConServiciosGrabadora g;
    OpcionesDePrueba opciones;
    // Declared before the database, so it is in place when the database opens and is destroyed
    // after it.
    DiscoConFallos disco;
    BaseDatosDePrueba bd{BaseDatosDePrueba::ConDatos};
    QTemporaryDir destino;
    const QString clave = BaseDatosDePrueba::clave();
    bd.insertar(u"clientes"_s, {{u"Idcliente"_s, 1}, {u"apellido"_s, u"PEREZ"_s}});
    const QString copia = RutaEnCarpeta(destino.path(), ObtenerNombreBackup());
    ASSERT_TRUE(CopiarBaseDatos(copia, false, clave));
    auto integra = [] {
        auto rs = BaseDatos->OpenRecordset(u"PRAGMA integrity_check"_s);
        return rs->Fields(0).toText();
    };
    for (const DiscoConFallos::Operacion op : {DiscoConFallos::Escritura, DiscoConFallos::Sincronizacion}) {
        // Fails the first operation, then the second, and so on, until a restore finishes without
        // reaching the nth; by then each write or sync has had its turn.
        for (int n = 1;; ++n) {
            SCOPED_TRACE(testing::Message() << (op == DiscoConFallos::Escritura ? "escritura " : "sync ") << n);
            // A ceiling, so that a fault that kept firing could not loop for ever.
            ASSERT_LT(n, 5000);
            // A restore that went through leaves one client; adding the second again makes every
            // round start from two, so that 1 means restored and 2 means untouched.
            if (bd.contar(u"clientes"_s) == 1)
                bd.insertar(u"clientes"_s, {{u"Idcliente"_s, 2}, {u"apellido"_s, u"GOMEZ"_s}});
            g.s.cajas.clear();
            g.s.responder(true);
            disco.armar(op, n);
            const bool ok = RestaurarBaseDatos(copia, false, clave);
            // Noted before disarming, and disarmed before the checks, so that the reads and writes
            // below do not meet the fault.
            const bool disparo = disco.disparo();
            disco.desarmar();
            EXPECT_EQ(integra(), u"ok"_s);
            // A fault does not have to make the restore fail; what counts is that the data agree
            // with the result it returned.
            EXPECT_EQ(bd.contar(u"clientes"_s), ok ? 1 : 2);
            const QStringList avisos = g.s.textos(CajaGrabada::Exito) + g.s.textos(CajaGrabada::Alerta);
            // Exactly one message, a success or an alert; the next check ties its wording to the
            // returned value.
            ASSERT_EQ(avisos.size(), 1);
            EXPECT_EQ(avisos.first().startsWith(u"La base de datos se restauró"_s), ok) << avisos.first().toStdString();
            bd.insertar(u"clientes"_s, {{u"Idcliente"_s, 3}, {u"apellido"_s, u"LOPEZ"_s}});  // still usable
            bd.ejecutar(u"DELETE FROM clientes WHERE Idcliente = 3"_s);
            // The fault never fired, so the restore needs fewer than n of these operations and the
            // sweep is complete.
            if (!disparo) break;
        }
    }
}

// A disk that fails while the copy is written (early, halfway, at a sync) gives the failure's message
// and leaves nothing in the folder; the open database goes on as it was.
TEST(RespaldoConFallos, UnaCopiaQueFallaEnElDiscoNoDejaArchivo)
{
    ConServiciosGrabadora g;
    OpcionesDePrueba opciones;
    DiscoConFallos disco;
    BaseDatosDePrueba bd{BaseDatosDePrueba::ConDatos};
    QTemporaryDir destino;
    bd.insertar(u"clientes"_s, {{u"Idcliente"_s, 1}, {u"apellido"_s, u"PEREZ"_s}});
    // The first write, one further into the copy, the first sync and a later one.
    const struct {
        DiscoConFallos::Operacion op;
        int n;
    } casos[] = {{DiscoConFallos::Escritura, 1}, {DiscoConFallos::Escritura, 20}, {DiscoConFallos::Sincronizacion, 1},
                 {DiscoConFallos::Sincronizacion, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.op) << " " << c.n);
        g.s.cajas.clear();
        disco.armar(c.op, c.n);
        const bool ok = CopiarBaseDatos(RutaEnCarpeta(destino.path(), ObtenerNombreBackup()), false,
                                        BaseDatosDePrueba::clave());
        // Without this a copy with fewer operations than n would succeed, and the case would have
        // tested no failure at all.
        ASSERT_TRUE(disco.disparo());
        disco.desarmar();
        EXPECT_FALSE(ok);
        EXPECT_EQ(g.s.textos(CajaGrabada::Alerta).size(), 1);
        // Hidden entries count too, because the partial file's name starts with a dot.
        EXPECT_TRUE(QDir(destino.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        EXPECT_EQ(bd.contar(u"clientes"_s), 1);
    }
}
