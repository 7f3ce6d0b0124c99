/*
 * Replaces the rows of five tables with a generated portfolio, then searches for debtors by each
 * criterion and lists the collections of one month. The screen callback closes what it
 * photographs, so a screen is opened afresh for each picture, and a print has to be made before
 * its screen is handed over. The generated portfolio also supplies the day used as today.
 */
#pragma once
// The debtors query and the collections between two dates over a small synthetic portfolio: a search
// in each criterion, the collections of a month, and both printed lists (PNG and PDF).
// Included once by main.cpp; `foto(pantalla, nombre)` saves a screen and closes it.

#include "CarteraSintetica.h"
#include "collections/FrmConsultarIngresos.h"
#include "collections/FrmCreditosConsultarDeudores2.h"
#include "collections/RegistroConsultas.h"
#include "core/datos/Conexion.h"
#include "core/datos/Opciones.h"
#include "core/servicios/SelectorCliente.h"
#include "reports/RegistroLayouts.h"
#include "tools/screenshots/Impresos.h"

#include <QSignalBlocker>
#include <functional>

template <class Foto, class Guardar>
void FotosCobranza(ServiciosGrabadora& s, Foto&& foto, Guardar&& guardar, const QString& carpeta)
{
    using namespace Qt::StringLiterals;
    // Rows that refer to others go first: collections, installments, credits, then clients.
    for (const char* tabla : {"ingresos", "cuotas", "creditos", "clientes", "templistadeudores"})
        BaseDatos->Execute(u"DELETE FROM "_s + QString::fromLatin1(tabla));
    OpcionesSistema.empresa = u"CREDITOS DEL SUR"_s;
    ParametrosCartera p;
    p.clientes = 40, p.creditos = 80, p.cuotas = 1100, p.cobros = 700;
    GenerarCartera(*EspacioTrabajo, *BaseDatos, p);
    s.fijarHoy(p.hoy);
    BaseDatos->Execute(u"UPDATE configuracion SET aplicarmora = 1, tasamora = 40, empresa = 'CREDITOS DEL SUR'"_s);
    auto imprimir = [&](const std::function<void()>& imprimir, const QString& nombre) {
        const std::size_t antes = s.documentos.size();
        imprimir();
        GuardarImpresos(s, antes, {nombre}, carpeta, guardar);
    };

    auto abrir = [] { return ScreenRegistry::instance().open<FrmCreditosConsultarDeudores2>(); };
    foto(abrir(), u"FrmCreditosConsultarDeudores2"_s);
    // By client: the picker hands over the client with the most debts.
    auto rs = BaseDatos->OpenRecordset(
        u"SELECT clientes.idcliente, clientes.apellido || ' ' || clientes.nombre FROM clientes"
         " ORDER BY (SELECT count(*) FROM creditos WHERE creditos.idcliente = clientes.idcliente) DESC LIMIT 1"_s);
    auto* f = abrir();
    EntregarCliente(u"CONSULTARDEUDORES"_s, rs->Fields(0).toLong(), rs->Fields(1).toText());
    f->GGCmdBuscarDeudas_Click();
    foto(f, u"FrmCreditosConsultarDeudores2-PorCliente"_s);
    struct Criterio {
        int indice;
        const char *valor, *nombre;
    };
    for (const Criterio& c : {Criterio{1, "3", "PorCuotas"}, Criterio{2, "90", "PorDias"},
                              Criterio{3, "5000", "PorImporte"}}) {
        f = abrir();
        f->ComboOpciones->setListIndex(c.indice);
        // Each criterion reads its own box, so the value has to go into the one that matches the
        // chosen index.
        widgets::TextBox* caja = c.indice == 1 ? f->TxtCuotas : c.indice == 2 ? f->TxtDiasMora : f->TxtImporteMora;
        caja->setText(QString::fromLatin1(c.valor));
        f->GGCmdBuscarDeudas_Click();
        // The list is printed once, from the search by days, while its results are on the screen.
        if (c.indice == 2) {
            imprimir([f] { f->GGCmdImprimirDeudores_Click(); }, u"ARDeudoresLista"_s);
        }
        foto(f, u"FrmCreditosConsultarDeudores2-"_s + QLatin1String(c.nombre));
    }

    auto* i = ScreenRegistry::instance().open<FrmConsultarIngresos>();
    foto(i, u"FrmConsultarIngresos"_s);
    i = ScreenRegistry::instance().open<FrmConsultarIngresos>();
    {
        // The end date is set silently, so that the screen hears of a change once, from the start
        // date, when both are in place. With today at 15/03/2027 the end is 28/02/2027; a day
        // later less one month gives the start, 01/02/2027.
        const QSignalBlocker b(i->DTPicker2);
        i->DTPicker2->setValue(p.hoy.addDays(-p.hoy.day()));
    }
    i->DTPicker1->setValue(p.hoy.addDays(-p.hoy.day()).addDays(1).addMonths(-1));
    imprimir([i] { i->GGCmdImprimir_Click(); }, u"ARIngresosLista"_s);
    foto(i, u"FrmConsultarIngresos-UnMes"_s);
}
