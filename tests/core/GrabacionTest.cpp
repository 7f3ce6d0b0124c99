// The one save: all of it or nothing, one box, and the truth about a commit the disk answered badly.

#include "core/datos/Conexion.h"
#include "core/servicios/Grabacion.h"
#include "core/servicios/Mensajes.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
void InsertarCliente(int id)
{
    BaseDatos->Execute(u"INSERT INTO clientes (Idcliente) VALUES (:id)"_s, {{u":id"_s, id}});
}
}

// A fault at the n-th of four statements leaves the table as it was and shows one box naming the save.
TEST(Grabacion, UnFalloEnCualquierSentenciaNoDejaNadaYMuestraUnaCaja)
{
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        ConServiciosGrabadora g;
        BaseDatosDePrueba bd;
        const bool ok = Grabar(u"Error grabando la prueba"_s, [&] {
            for (int i = 1; i <= 4; ++i) {
                if (i == n) InsertarCliente(1);  // a duplicate key when n > 1; on 1 the next one is
                InsertarCliente(i);
            }
        });
        EXPECT_FALSE(ok);
        EXPECT_FALSE(EspacioTrabajo->InTransaction());
        EXPECT_EQ(bd.contar(u"clientes"_s), 0);
        ASSERT_EQ(g.s.errores().size(), 1);
        EXPECT_TRUE(g.s.errores().first().startsWith(u"ORIGEN: Error grabando la prueba.\r"_s));
    }
}

TEST(Grabacion, SinFallosQuedaTodoGrabado)
{
    ConServiciosGrabadora g;
    BaseDatosDePrueba bd;
    EXPECT_TRUE(Grabar(u"x"_s, [&] { InsertarCliente(1); InsertarCliente(2); }));
    EXPECT_EQ(bd.contar(u"clientes"_s), 2);
    EXPECT_TRUE(g.s.cajas.isEmpty());
}

// A routine inside the save that reports its own fault and answers a neutral value: no commit on it,
// and no second box.
TEST(Grabacion, UnFalloYaInformadoNoConfirmaNiMuestraOtraCaja)
{
    ConServiciosGrabadora g;
    BaseDatosDePrueba bd;
    const bool ok = Grabar(u"Error grabando la prueba"_s, [&] {
        InsertarCliente(1);
        MostrarError(u"Error en funcion Interna"_s);
        InsertarCliente(2);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(bd.contar(u"clientes"_s), 0);
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores().first().contains(u"Interna"_s));
}

TEST(Grabacion, SinConexionEsUnFalloInformado)
{
    ConServiciosGrabadora g;
    bool corrio = false;
    EXPECT_FALSE(Grabar(u"Error grabando la prueba"_s, [&] { corrio = true; }));
    EXPECT_FALSE(corrio);
    EXPECT_EQ(g.s.errores().size(), 1);
}

// The file renamed under the running program: the save is refused with one box naming the file.
TEST(Grabacion, ConElArchivoMovidoNoSeGrabaNadaYLaCajaLoDice)
{
    ConServiciosGrabadora g;
    BaseDatosDePrueba bd;
    const QString movida = bd.carpeta() + u"/database/copia.mdb"_s;
    ASSERT_TRUE(QFile::rename(bd.rutaBase(), movida));
    EXPECT_FALSE(Grabar(u"Error grabando la prueba"_s, [&] { InsertarCliente(1); }));
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores().first().startsWith(u"ORIGEN: Error grabando la prueba.\rERROR:  1032 = El archivo de base de datos "_s +
                                                 QDir::toNativeSeparators(bd.rutaBase()) + u" fue movido"_s))
        << g.s.errores().first().toStdString();
    EXPECT_EQ(bd.contar(u"clientes"_s), 0);
}
