// A save that the disk fails at any of its writes or syncs leaves in the file exactly what the operator
// is told: all of it when Grabar answers true, none of it when false.

#include "core/datos/Conexion.h"
#include "core/servicios/Grabacion.h"
#include "tests/core/CarteraDePrueba.h"
#include "tests/support/BaseDatosDePrueba.h"
#include "tests/support/DiscoConFallos.h"
#include "tests/support/ServiciosGrabadora.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {
// What the recording of one collection leaves, in the tables it touches.
struct Contenido {
    int clientes = 0, creditos = 0, cuotas = 0, ingresos = 0, recibo = 0;
    friend bool operator==(const Contenido&, const Contenido&) = default;
};

void PrintTo(const Contenido& c, std::ostream* os)
{
    *os << "{clientes " << c.clientes << ", creditos " << c.creditos << ", cuotas " << c.cuotas << ", ingresos "
        << c.ingresos << ", recibo " << c.recibo << "}";
}

int Contar(const QString& sql)
{
    return BaseDatos->OpenRecordset(sql)->Fields(0).toLong();
}

Contenido Leer()
{
    return {Contar(u"SELECT count(*) FROM clientes WHERE idcliente = 1"_s),
            Contar(u"SELECT count(*) FROM creditos WHERE idcredito = 7"_s),
            Contar(u"SELECT count(*) FROM cuotas WHERE idcredito = 7"_s),
            Contar(u"SELECT count(*) FROM ingresos WHERE idcredito = 7"_s),
            Contar(u"SELECT ultimonumrecibo FROM configuracion"_s)};
}

// Several statements over several tables, so the save spans many pages of the file and of the journal.
void Cuerpo()
{
    InsertarCliente(1, u"000000001"_s, Pesos("50000"));
    InsertarCredito(7, 1);
    for (int n = 1; n <= 3; ++n) {
        CuotaDePrueba q;
        q.credito = 7, q.numcuota = n, q.numfactura = 700 + n, q.vencimiento1 = QDate(2027, 3, 10).addMonths(n);
        InsertarCuota(q);
    }
    InsertarIngreso(7, 1, QDate(2027, 3, 15), Pesos("1000"), false, 1);
    BaseDatos->Execute(u"UPDATE configuracion SET ultimonumrecibo = ultimonumrecibo + 1"_s);
}

Contenido Todo(const Contenido& antes)
{
    return {1, 1, 3, 1, antes.recibo + 1};
}

// The row only this save writes.
bool Persistio() { return Contar(u"SELECT count(*) FROM ingresos WHERE idcredito = 7"_s) == 1; }
}  // namespace

TEST(GrabacionConFallosDeDisco, LaBaseTieneExactamenteLoQueLaGrabacionInforma)
{
    DiscoConFallos disco;
    for (const DiscoConFallos::Operacion op : {DiscoConFallos::Escritura, DiscoConFallos::Sincronizacion}) {
        const char* que = op == DiscoConFallos::Escritura ? "escritura" : "sincronización";
        int grabadasConError = 0, noGrabadas = 0;
        bool completa = false;
        for (int n = 1; n <= 300 && !completa; ++n) {
            SCOPED_TRACE(testing::Message() << "falla la " << que << " " << n);
            ConServiciosGrabadora g;
            BaseDatosDePrueba bd(BaseDatosDePrueba::ConDatos);
            const Contenido antes = Leer();
            const Contenido todo = Todo(antes);

            disco.armar(op, n);
            const bool grabada = Grabar(u"Error grabando la prueba"_s, Cuerpo, Persistio);
            disco.desarmar();

            const Contenido esperado = grabada ? todo : antes;
            EXPECT_EQ(Leer(), esperado) << "en el programa";
            if (!disco.disparo()) {
                // The save needed fewer operations than n: every fault position has been tried.
                completa = true;
                EXPECT_TRUE(grabada);
                EXPECT_TRUE(g.s.cajas.isEmpty());
            } else {
                ASSERT_EQ(g.s.cajas.size(), 1);
                const CajaGrabada& caja = g.s.cajas.first();
                if (grabada) {
                    ++grabadasConError;
                    EXPECT_EQ(caja.tipo, CajaGrabada::Alerta);
                    EXPECT_TRUE(caja.texto.startsWith(u"Los datos se grabaron, pero el disco informó un error al "
                                                      "confirmarlos: No se pudo escribir en el disco"_s))
                        << caja.texto.toStdString();
                } else {
                    ++noGrabadas;
                    EXPECT_EQ(caja.tipo, CajaGrabada::Error);
                    EXPECT_TRUE(caja.texto.startsWith(u"ORIGEN: Error grabando la prueba.\rERROR:  "_s))
                        << caja.texto.toStdString();
                }
            }
            // The program goes on: its next save works, on the same connection.
            EXPECT_TRUE(Grabar(u"Error grabando la prueba"_s, [] { InsertarCliente(2, u"000000002"_s, Pesos("1")); }));

            // And the file, read afresh as the next start-up reads it, holds the same.
            bd.abrir();
            EXPECT_EQ(Leer(), esperado) << "en el archivo";
            EXPECT_EQ(Contar(u"SELECT count(*) FROM clientes WHERE idcliente = 2"_s), 1);
        }
        EXPECT_TRUE(completa) << que;
        EXPECT_GT(noGrabadas, 0) << que;
        // A sync after the engine's commit point: the save is in the file although COMMIT failed.
        if (op == DiscoConFallos::Sincronizacion) {
            EXPECT_GT(grabadasConError, 0);
        }
    }
}

// When the check itself cannot answer, the operator is told neither "saved" nor "not saved".
TEST(GrabacionConFallosDeDisco, SiLaComprobacionFallaSeDiceQueNoSeSabe)
{
    DiscoConFallos disco;
    int sincronizaciones = 0;
    {
        ConServiciosGrabadora g;
        BaseDatosDePrueba bd(BaseDatosDePrueba::ConDatos);
        disco.armar(DiscoConFallos::Sincronizacion, 1000000);
        ASSERT_TRUE(Grabar(u"x"_s, Cuerpo));
        sincronizaciones = disco.cuenta();
        disco.desarmar();
    }
    ConServiciosGrabadora g;
    BaseDatosDePrueba bd(BaseDatosDePrueba::ConDatos);
    const Contenido todo = Todo(Leer());
    // The last sync of a save comes after the engine's commit point.
    disco.armar(DiscoConFallos::Sincronizacion, sincronizaciones);
    const bool grabada = Grabar(u"Error grabando la prueba"_s, Cuerpo, []() -> bool { throw std::runtime_error("sin lectura"); });
    disco.desarmar();
    ASSERT_TRUE(disco.disparo());
    EXPECT_FALSE(grabada);
    ASSERT_EQ(g.s.cajas.size(), 1);
    EXPECT_EQ(g.s.cajas[0].tipo, CajaGrabada::Alerta);
    EXPECT_TRUE(g.s.cajas[0].texto.startsWith(u"No se pudo comprobar si los datos se grabaron"_s))
        << g.s.cajas[0].texto.toStdString();
    // Saying "not saved" would have been false: the save is there.
    EXPECT_EQ(Leer(), todo);
}
