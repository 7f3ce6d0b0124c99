#include "core/impresion/ImprimirDatosCredito.h"
#include "core/impresion/ImprimirPagare.h"
#include "core/impresion/ImprimirRecibo.h"
#include "platform/report/Fonts.h"
#include "tests/reports/CreditoDePrueba.h"

#include <QFontMetricsF>

namespace {

// Where a text line's ink is: from its start to the end of its advance, one line high.
QRect Tinta(const report::Item& it)
{
    const QFontMetricsF fm(report::reportFont(it.sizeTenths, it.bold));
    return QRect(it.origin.x(), it.rect.top(), int(fm.horizontalAdvance(it.text)), it.rect.height());
}

// Every text prints whole (nothing cut at its control's edge) and no two controls print over each other.
void TodoSeLee(const report::Document& d)
{
    for (int p = 0; p < d.pageCount(); ++p) {
        std::vector<const report::Item*> textos;
        for (const report::Item& it : d.pages[size_t(p)].items)
            if (it.kind == report::Item::Kind::Text && !it.text.trimmed().isEmpty()) textos.push_back(&it);
        for (const report::Item* t : textos) {
            const QRect tinta = Tinta(*t);
            EXPECT_TRUE(t->clip.contains(tinta)) << "cut: " << t->control.toStdString() << " \"" << t->text.toStdString()
                                                 << "\" page " << p + 1;
            for (const report::Item* otro : textos)
                if (otro->instance != t->instance && otro < t && tinta.intersects(Tinta(*otro)))
                    ADD_FAILURE() << "over each other: " << t->control.toStdString() << " \"" << t->text.toStdString()
                                  << "\" and " << otro->control.toStdString() << " \"" << otro->text.toStdString()
                                  << "\" page " << p + 1;
        }
    }
}

// The control's printed lines, joined again, are the whole value: no line was left out of its box.
void Entero(const report::Document& d, const QString& control, const QString& valor)
{
    const QStringList t = d.texts(control);
    ASSERT_EQ(t.size(), 1) << control.toStdString();
    EXPECT_EQ(QString(t.first()).replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString(), valor.toStdString())
        << control.toStdString();
}

}  // namespace

// A client with the longest names and addresses the register takes in practice, a lender with a long
// name and a note text of many lines: the documents handed to the borrower still read whole.
class DocumentosLegiblesTest : public PruebaImpresion {
protected:
    void SetUp() override
    {
        PruebaImpresion::SetUp();
        OpcionesSistema.empresa = QStringLiteral("CREDITOS Y PRESTAMOS PERSONALES DEL SUR ARGENTINO");
        OpcionesSistema.ciudad = QStringLiteral("SAN FERNANDO DEL VALLE DE CATAMARCA");
        base.ejecutar(QStringLiteral(
            "UPDATE clientes SET apellido = 'FERNANDEZ DE LA SERNA GUTIERREZ', nombre = 'MARIA DE LOS ANGELES',"
            " domicilio = 'AVENIDA PRESIDENTE FIGUEROA ALCORTA 12345 PISO 3',"
            " cadciudad = 'SAN FERNANDO DEL VALLE DE CATAMARCA', telefono = '0383-154123456 / 0383-4421234',"
            " apellidogarante = 'RODRIGUEZ PEÑA BUSTAMANTE', nombregarante = 'JUAN CARLOS ALBERTO',"
            " domiciliogarante = 'CALLE GENERAL JUAN GREGORIO DE LAS HERAS 2345'"));
    }
};

TEST_F(DocumentosLegiblesTest, PagareConTextoLargoYDatosLargos)
{
    QString clausulas;
    for (int i = 1; i <= 12; ++i)
        clausulas += QStringLiteral("\nClausula %1: el deudor [NOMBRECLIENTE] y su garante se obligan solidariamente al "
                                    "pago de lo adeudado en el domicilio del acreedor.")
                         .arg(i);
    OpcionesSistema.parrafomutuo =
        QStringLiteral("En [CIUDADEMPRESA], el [FECHA], yo, [NOMBRECLIENTE], DNI [DOCUMENTOCLIENTE], con domicilio en "
                       "[DOMICILIOCLIENTE], [CIUDADCLIENTE], pagare sin protesto $ [TOTALCREDITO].") +
        clausulas;
    ImprimirPagare(1, 7, {}, 0, {}, {});
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    const report::Document& d = documento();
    TodoSeLee(d);
    Entero(d, QStringLiteral("FieldCliente"), QStringLiteral("FERNANDEZ DE LA SERNA GUTIERREZ MARIA DE LOS ANGELES"));
    Entero(d, QStringLiteral("FieldDomicilio"), QStringLiteral("AVENIDA PRESIDENTE FIGUEROA ALCORTA 12345 PISO 3"));
    Entero(d, QStringLiteral("FieldGarante"), QStringLiteral("RODRIGUEZ PEÑA BUSTAMANTE JUAN CARLOS ALBERTO"));
    Entero(d, QStringLiteral("FieldDomicilioGarante"), QStringLiteral("CALLE GENERAL JUAN GREGORIO DE LAS HERAS 2345"));
    const QString parrafo = d.texts(QStringLiteral("rtf")).value(0);
    EXPECT_EQ(parrafo.count(QStringLiteral("Clausula ")), 12);
    EXPECT_TRUE(parrafo.endsWith(QStringLiteral("del acreedor."))) << parrafo.toStdString();
    EXPECT_EQ(d.texts(QStringLiteral("TxtNumCuota")).size(), 12);
}

TEST_F(DocumentosLegiblesTest, ReciboConDatosLargos)
{
    base.ejecutar(QStringLiteral("UPDATE ingresos SET observaciones = 'PAGO EN EFECTIVO EN CAJA CENTRAL, ENTREGA DEL "
                                 "SALDO CON RECARGO POR MORA DE DIEZ DIAS'"));
    for (const char* domicilio :
         {"AVENIDA PRESIDENTE FIGUEROA ALCORTA 12345 PISO 3", "BARRIO 25 DE MAYO MANZANA 14 CASA 7 PISO 2 DPTO B"}) {
        SCOPED_TRACE(domicilio);
        base.ejecutar(QStringLiteral("UPDATE clientes SET domicilio = '%1'").arg(QString::fromLatin1(domicilio)));
        g.s.documentos.clear();
        ImprimirRecibo(15);
        ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
        const report::Document& d = documento();
        TodoSeLee(d);
        for (const char* copia : {"SubReport1/", "SubReport2/"}) {
            const QString c = QString::fromLatin1(copia);
            Entero(d, c + QStringLiteral("FieldCliente"),
                   QStringLiteral("FERNANDEZ DE LA SERNA GUTIERREZ MARIA DE LOS ANGELES"));
            Entero(d, c + QStringLiteral("FieldDomicilio"), QString::fromLatin1(domicilio));
            Entero(d, c + QStringLiteral("FieldLocalidad"), QStringLiteral("SAN FERNANDO DEL VALLE DE CATAMARCA"));
            Entero(d, c + QStringLiteral("FieldObservaciones"),
                   QStringLiteral("PAGO EN EFECTIVO EN CAJA CENTRAL, ENTREGA DEL SALDO CON RECARGO POR MORA DE DIEZ DIAS"));
        }
    }
}

TEST_F(DocumentosLegiblesTest, HojaDelCreditoConDatosLargos)
{
    base.ejecutar(QStringLiteral("UPDATE creditos SET observaciones = 'CREDITO CON GARANTE, RECIBO DE SUELDO PRESENTADO,"
                                 " REFINANCIACION POSIBLE DESDE LA CUOTA SEIS'"));
    ImprimirDatosCredito(7);
    ASSERT_TRUE(g.s.errores().isEmpty()) << g.s.errores().join(QLatin1Char('\n')).toStdString();
    const report::Document& d = documento();
    TodoSeLee(d);
    Entero(d, QStringLiteral("FieldCli"), QStringLiteral("FERNANDEZ DE LA SERNA GUTIERREZ MARIA DE LOS ANGELES"));
    Entero(d, QStringLiteral("FieldDom"), QStringLiteral("AVENIDA PRESIDENTE FIGUEROA ALCORTA 12345 PISO 3"));
    Entero(d, QStringLiteral("FieldCiu"), QStringLiteral("SAN FERNANDO DEL VALLE DE CATAMARCA"));
    Entero(d, QStringLiteral("FieldGarante"), QStringLiteral("RODRIGUEZ PEÑA BUSTAMANTE JUAN CARLOS ALBERTO"));
    Entero(d, QStringLiteral("FieldObservaciones"),
           QStringLiteral("CREDITO CON GARANTE, RECIBO DE SUELDO PRESENTADO, REFINANCIACION POSIBLE DESDE LA CUOTA SEIS"));
}
