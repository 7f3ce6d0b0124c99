// The new credit's amount, installment and number boxes as an Argentine operator types them: "30.000"
// would lend 30 pesos, so it is refused before any question, schedule change or save, with the focus
// on the box; what the screen's own checks refuse keeps their message.

#include "core/pantallas/AperturaPantallas.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "credits/FrmRegistrarCreditos.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/UpDown.h"
#include "reports/RegistroLayouts.h"
#include "tests/credits/CreditoNuevoDePrueba.h"
#include "tests/support/Teclear.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace widgets;

namespace {
// The shared tail of the amount messages; the tests put the name of the refused box in front of
// it.
const QString FormaImporte = u" debe escribirse con punto decimal y sin separador de miles (ejemplo: 1500.50)"_s;

// Opens the real screen over the fresh database for each test, with client 7 already chosen, so
// that a refusal can come from the figures and not from a missing client.
struct CifrasCredito : PruebaCreditoNuevo {
    FrmRegistrarCreditos* f = nullptr;
    void SetUp() override
    {
        // Reports and screen are registered before the open call, which finds the screen through
        // the registry.
        RegistrarReportes();
        RegistrarFrmRegistrarCreditos();
        f = ScreenRegistry::instance().open<FrmRegistrarCreditos>();
        ASSERT_TRUE(f);
        f->activateWindow();
        // QApplication::focusWidget() answers for the active window, so the focus checks need this
        // one to be active.
        QApplication::setActiveWindow(f);
        EntregarCliente(u"REGISTRARCREDITOS1"_s, 7, u"PEREZ JUAN"_s);
    }
    void TearDown() override
    {
        // The registry, the client receivers and the parent form name outlive a test, so they are
        // emptied here. The pointer f must not be used after closeAll.
        ScreenRegistry::instance().closeAll();
        QuitarReceptoresCliente();
        QuitarAperturas();
        FijarFormularioPadre(QString());
    }
    QStringList lista() const
    {
        QStringList t;
        for (int i = 0; i < f->lvcuotas->rowCount(); ++i) t << f->lvcuotas->cell(i, ColImporte1Vto);
        return t;
    }
};
}

// The refused cases come first and the saved one last, because each refusal also checks that
// creditos still has no rows.
TEST_F(CifrasCredito, ElImporteYElNumeroAlGrabar)
{
    struct Caso {
        const char* control;
        const char* texto;
        QString mensaje;  // empty: saved
    };
    const Caso casos[] = {
        {"TxtImporteAFinanciar", "30.000", u"El importe del prestamo"_s + FormaImporte},
        {"TxtImporteAFinanciar", "30000,50", u"El importe del prestamo debe ser numerico"_s},
        {"TxtNumCredito", "1.5", u"El numero de credito debe escribirse sin puntos ni comas (ejemplo: 12)"_s},
        {"TxtNumCredito", "1,5", u"El numero de credito debe ser numerico"_s},
        {"TxtImporteAFinanciar", "30000.50", QString()},
    };
    f->ComboFormulas->setListIndex(0);
    TeclearEn(f->TxtImporteAFinanciar, u"12000"_s);
    // The count starts at 0, so twelve steps give twelve installments.
    for (int i = 0; i < 12; ++i) f->UpDown1->stepUp();
    f->TxtTasaFinanciacion->setText(u"60"_s);
    f->DTPicker2->setValue(QDate(2027, 4, 15));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.control) + " = " + c.texto);
        g.s.cajas.clear();
        auto* caja = f->findChild<TextBox*>(QString::fromLatin1(c.control));
        // Kept so that a refused box can be put back to its valid text; otherwise the next case
        // would meet two wrong boxes at once.
        const QString antes = caja->text();
        TeclearEn(caja, QString::fromLatin1(c.texto));
        // The yes is ready even for the refused cases: if a check let one through, the credit
        // would be stored and the row count would show it.
        g.s.responder(true);
        f->GGCmdGenerar->click();
        if (!c.mensaje.isEmpty()) {
            EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{c.mensaje});
            EXPECT_TRUE(g.s.textos(CajaGrabada::Pregunta).isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), caja);
            EXPECT_EQ(bd.contar(u"creditos"_s), 0);
            TeclearEn(caja, antes);
            continue;
        }
        ASSERT_EQ(g.s.textos(CajaGrabada::Exito), QStringList{u"El nuevo credito fue registrado exitosamente !!!"_s})
            << g.s.textos(CajaGrabada::Alerta).join(u' ').toStdString();
        // The database is fresh, so the first credit saved has id 1. The decimals must reach the
        // table as 30000.50, and the amount in words must start from the same figure.
        auto r = bd.consultar(u"SELECT importeafinanciar, sonpesos FROM creditos WHERE idcredito = 1"_s);
        ASSERT_FALSE(r->AtEOF());
        EXPECT_EQ(r->Fields(u"importeafinanciar"_s).toCurrency(), Pesos("30000.50"));
        EXPECT_TRUE(r->Fields(u"sonpesos"_s).toText().startsWith(u"TREINTA MIL"_s));
    }
}

// Under the manual formula the installment typed "1.500" would be 1.50: neither change button nor
// the save takes it, and the list stays as it was.
TEST_F(CifrasCredito, LaCuotaManualAntesDeCambiarLaListaYDeGrabar)
{
    f->ComboFormulas->setListIndex(6);
    f->TxtImporteCuota->setText(u"200"_s);
    TeclearEn(f->TxtImporteAFinanciar, u"500"_s);
    for (int i = 0; i < 3; ++i) f->UpDown1->stepUp();
    f->DTPicker2->setValue(QDate(2027, 4, 15));
    // The starting list: 500 in three rows of 200.00. It is asserted because the later "unchanged"
    // check means nothing without it.
    ASSERT_EQ(lista(), QStringList(3, u"200.00"_s));

    // Read as 1.50 this would also fall below the capital part of 166.67, yet the message expected
    // is the one about the format, so that check has to come first.
    TeclearEn(f->TxtImporteCuota, u"1.500"_s);
    f->CmdAll->click();
    // The single-row button needs a chosen row; without one the change is skipped in silence and
    // one of the three alerts would be missing.
    f->lvcuotas->selectRow(1);
    f->CmdOne->click();
    g.s.responder(true);
    f->GGCmdGenerar->click();
    // One alert per click: change all, change one and save.
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList(3, u"El importe de la cuota"_s + FormaImporte));
    EXPECT_TRUE(g.s.textos(CajaGrabada::Pregunta).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->TxtImporteCuota);
    EXPECT_EQ(lista(), QStringList(3, u"200.00"_s));
    EXPECT_EQ(bd.contar(u"creditos"_s), 0);

    // The loan amount, as the change buttons read it too.
    g.s.cajas.clear();
    // A valid installment goes in first, which leaves the loan amount as the one wrong figure.
    TeclearEn(f->TxtImporteCuota, u"250"_s);
    TeclearEn(f->TxtImporteAFinanciar, u"1.500"_s);
    f->CmdAll->click();
    EXPECT_EQ(g.s.textos(CajaGrabada::Alerta), QStringList{u"El importe del prestamo"_s + FormaImporte});
    EXPECT_EQ(QApplication::focusWidget(), f->TxtImporteAFinanciar);
}
