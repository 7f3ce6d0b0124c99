/*
 * Drives one open query screen through its modes and filters, saving a picture at each stop, and
 * then clicks its seven print buttons and saves what each one produced. The screen stays open
 * throughout, so every step starts from the combos, dates and ticks that the one before left;
 * moving a step changes the pictures after it. It fixes today's date and loads its own portfolio,
 * and expects the tables to have been emptied by the caller.
 */
#pragma once
// The credit query screen over the query test portfolio: each mode, a credit selected with its
// installments, the filters at work, and the first page of each of its seven prints (the three
// installment prints also as PDF). Included by main.cpp.

#include "core/datos/Opciones.h"
#include "core/pantallas/MDIPrincipal.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "credits/FrmConsultarCreditos.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/ReportListView.h"
#include "tests/credits/CarteraConsulta.h"
#include "tests/support/ServiciosGrabadora.h"
#include "tools/screenshots/Impresos.h"

#include <QCheckBox>
#include <functional>

inline void FotosConsultaCreditos(MDIPrincipal& m, ServiciosGrabadora& servicios,
                                  const std::function<void(const QImage&, const QString&)>& guardar,
                                  const std::function<void()>& asentar, const QString& carpeta)
{
    servicios.fijarHoy(kHoyConsulta);
    CargarCarteraConsulta();
    FijarMoraEnConfiguracion(true, 36.5);
    auto* f = ScreenRegistry::instance().open<FrmConsultarCreditos>();
    if (!f) return;
    auto foto = [&](const QString& nombre) {
        asentar();
        guardar(f->grab().toImage(), QStringLiteral("FrmConsultarCreditos-") + nombre);
    };
    // The mode as it opens, then with its first credit chosen and that credit's installments only.
    auto modo = [&](const QString& nombre) {
        foto(nombre);
        // A mode without credits has no row to select, so it gets just the first picture.
        if (f->lvCreditos->rowCount() == 0) return;
        // The installment range is remembered and put back, because `modo` narrows it to the
        // chosen credit and the next mode has to open with the range this one had.
        const int rango = f->ComboFiltroCreditos->listIndex();
        f->ComboFiltroCreditos->setListIndex(1);
        f->lvCreditos->selectRow(0);
        f->CargarListaCuotas();
        foto(nombre + QStringLiteral("-con-credito"));
        f->ComboFiltroCreditos->setListIndex(rango);
    };
    asentar();
    guardar(m.grab().toImage(), QStringLiteral("FrmConsultarCreditos"));
    modo(QStringLiteral("vigentes"));

    // A credit chosen, its installments only.
    f->ComboFiltroCreditos->setListIndex(1);
    f->lvCreditos->selectRow(1);
    f->CargarListaCuotas();
    foto(QStringLiteral("credito-seleccionado"));
    f->ComboFiltroCreditos->setListIndex(0);

    f->ComboOpciones->setListIndex(4);
    f->DTPicker1->setValue(QDate(2026, 1, 1));
    f->DTPicker2->setValue(QDate(2027, 12, 31));
    f->CheckBloqueados->setChecked(true);
    modo(QStringLiteral("todos"));

    f->ComboOpciones->setListIndex(2);
    modo(QStringLiteral("bloqueados"));
    f->ComboOpciones->setListIndex(3);
    modo(QStringLiteral("finalizados"));

    f->ComboOpciones->setListIndex(0);
    // Taken before any client is handed over, to show the mode while it still waits for one.
    foto(QStringLiteral("por-cliente-sin-elegir"));
    EntregarCliente(QStringLiteral("CONSULTARCREDITOS"), 1, QStringLiteral("PEREZ JUAN"));
    modo(QStringLiteral("por-cliente"));

    f->ComboOpciones->setListIndex(1);
    f->CheckVencidas->setChecked(true);
    foto(QStringLiteral("filtro-vencidas"));
    f->CheckPeriodo->setChecked(true);
    f->DTPicker3->setValue(QDate(2027, 3, 1));
    f->DTPicker4->setValue(QDate(2027, 3, 31));
    foto(QStringLiteral("filtro-periodo"));

    // The prints, from the current credits with the last one selected and all their installments.
    BaseDatos->Execute(QStringLiteral("UPDATE creditos SET tasa = 60"));
    OpcionesSistema.modelofactura1 = true;
    // Both filters are taken off and the range is widened again, or the prints would still carry
    // the restrictions of the last pictures.
    f->CheckPeriodo->setChecked(false);
    f->CheckVencidas->setChecked(false);
    f->ComboFiltroCreditos->setListIndex(0);
    f->lvCreditos->selectRow(f->lvCreditos->rowCount() - 1);
    f->CargarListaCuotas();
    const struct {
        widgets::GradientButton* boton;
        const char* nombre;
        bool pdf;
    } impresiones[] = {
        {f->GGCmdHistorial, "ARHistorialCredito", false}, {f->GGCmdImprimirPagare, "ARPagare", false},
        {f->GGCmdImprimirCredito, "ARCreditosDatos", false}, {f->GGCmdListadoCreditos, "ARCreditosLista", false},
        {f->GGCmdListadoCuotas, "ARCuotasLista", true}, {f->GGCmdListadoMes, "ARCuotasListaMes", true},
        {f->GGCmdImprimirCupones, "ARCuotasCupones", true},
    };
    for (const auto& i : impresiones) {
        // Counted anew before each click, so that a document belongs to the button that made it.
        // One click must yield exactly one document, as one name is passed.
        const std::size_t antes = servicios.documentos.size();
        i.boton->click();
        GuardarImpresos(servicios, antes, {QStringLiteral("FrmConsultarCreditos-") + QString::fromLatin1(i.nombre)},
                        carpeta, guardar, i.pdf);
    }
    f->closeScreen();
    asentar();
}
