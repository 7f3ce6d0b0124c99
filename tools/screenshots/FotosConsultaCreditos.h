#pragma once
// The credit query screen over the query test portfolio: each mode, a credit selected with its
// installments, and the filters at work. Included by main.cpp.

#include "core/pantallas/MDIPrincipal.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/servicios/SelectorCliente.h"
#include "credits/FrmConsultarCreditos.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/ReportListView.h"
#include "tests/credits/CarteraConsulta.h"
#include "tests/support/ServiciosGrabadora.h"

#include <QCheckBox>
#include <functional>

inline void FotosConsultaCreditos(MDIPrincipal& m, ServiciosGrabadora& servicios,
                                  const std::function<void(const QImage&, const QString&)>& guardar,
                                  const std::function<void()>& asentar)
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
    asentar();
    guardar(m.grab().toImage(), QStringLiteral("FrmConsultarCreditos"));
    foto(QStringLiteral("vigentes"));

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
    foto(QStringLiteral("todos"));

    f->ComboOpciones->setListIndex(2);
    foto(QStringLiteral("bloqueados"));
    f->ComboOpciones->setListIndex(3);
    foto(QStringLiteral("finalizados"));

    f->ComboOpciones->setListIndex(0);
    foto(QStringLiteral("por-cliente-sin-elegir"));
    EntregarCliente(QStringLiteral("CONSULTARCREDITOS"), 1, QStringLiteral("PEREZ JUAN"));
    foto(QStringLiteral("por-cliente"));

    f->ComboOpciones->setListIndex(1);
    f->CheckVencidas->setChecked(true);
    foto(QStringLiteral("filtro-vencidas"));
    f->CheckPeriodo->setChecked(true);
    f->DTPicker3->setValue(QDate(2027, 3, 1));
    f->DTPicker4->setValue(QDate(2027, 3, 31));
    foto(QStringLiteral("filtro-periodo"));
    f->closeScreen();
    asentar();
}
