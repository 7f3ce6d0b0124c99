/*
 * Prints the debtors report straight from templistadeudores, without the screen that normally
 * fills it. Two small lambdas insert a row and run the print protocol, and the recorded document
 * and errors show the outcome.
 */
#include "collections/DeudoresEnMora.h"
#include "core/impresion/ProtocoloImpresion.h"
#include "core/impresion/RegistroReportes.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "tests/collections/CarteraDeudores.h"
#include "tests/support/Pesos.h"

using namespace Qt::StringLiterals;

using ListaDeudores = PruebaDeudores;

TEST_F(ListaDeudores, ElTotalEsLaSumaDeLoImpresoYUnSaldoFaltanteDetieneLaImpresion)
{
    // Only the credit and the balance vary between rows; an empty dao::Value stands for a missing
    // balance.
    auto fila = [&](int credito, const dao::Value& saldo) {
        base.insertar(u"templistadeudores"_s, {{u"idcliente"_s, 1},
                                               {u"numlegajo"_s, u"A-7"_s},
                                               {u"idcredito"_s, credito},
                                               {u"cliente"_s, u"PEREZ JUAN"_s},
                                               {u"cuotasenmora"_s, 1},
                                               {u"saldoenmora"_s, saldo}});
    };
    auto imprimir = [&] {
        PedidoImpresion p;
        p.sql = kSqlTablaDeudores;
        // The request carries a factory, so each print builds its own report and no running total
        // passes from one to the next.
        p.crear = [] { return CrearReporte(u"ARDeudoresLista"_s); };
        return ImprimirConProtocolo(p);
    };
    fila(1, Pesos("1234.5"));
    fila(2, Pesos("0.01"));
    fila(3, Pesos("-10"));
    ASSERT_TRUE(imprimir());
    const report::Document& d = *g.s.documentos.at(0);
    EXPECT_EQ(d.texts(u"FieldSaldoMora"_s), (QStringList{u"1,234.50"_s, u"0.01"_s, u"-10.00"_s}));
    // 1234.50 + 0.01 - 10.00 = 1224.51: cents are kept and a negative balance lowers the total.
    EXPECT_EQ(d.texts(u"FieldTotal"_s), QStringList{u"1224.51"_s});
    EXPECT_EQ(d.texts(u"FieldLegajo"_s), QStringList(3, u"A-7"_s));  // a client number that is not a number
    EXPECT_EQ(d.texts(u"FieldPagina"_s), QStringList{u"1"_s});

    fila(4, dao::Value());
    // The three good rows are still in the table, yet the one missing balance stops the whole
    // print: the document count stays at 1.
    EXPECT_FALSE(imprimir());
    EXPECT_EQ(g.s.documentos.size(), 1u);
    ASSERT_EQ(g.s.errores().size(), 1);
    EXPECT_TRUE(g.s.errores()[0].contains(u"Error en reporte ARListadoDeudores-1"_s));
}
