/*
 * Searches debtors with overdue installments by client, number of installments, days or amount,
 * lists them by credit and shows the overdue installments of the current credit below. A search
 * goes from entradas() through DatosOk and LeerBusqueda to CargarTablaDeudores, which rebuilds a
 * table that printing also reads; CargarLista then fills the list from that table. mostrada_ keeps
 * the search whose rows are on the screen, so it has to be set before the installments are loaded,
 * and printing uses it again. A change of criterion or of client text empties both lists.
 */
#include "collections/FrmCreditosConsultarDeudores2.h"

#include "core/datos/Consultas.h"
#include "core/datos/Opciones.h"
#include "core/impresion/ProtocoloImpresion.h"
#include "core/impresion/RegistroReportes.h"
#include "core/pantallas/RutinasPantalla.h"
#include "core/reglas/Ceros.h"
#include "core/reglas/FechaCorta.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Mensajes.h"
#include "core/servicios/SelectorCliente.h"
#include "core/pantallas/AperturaPantallas.h"
#include "core/servicios/Servicios.h"
#include "platform/report/Report.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/Tag.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/UpDown.h"

#include <QGroupBox>
#include <QLabel>

using namespace widgets;
using namespace Qt::StringLiterals;

namespace {
const QColor kFondo(174, 198, 208);
// Marks the boxes that are locked: the client, the number of installments and the two totals. The
// days and the amount, which the operator types, do not get it.
const QColor kSoloLectura(colors::LightCyan);

// A client number as the list shows it: padded when it is a number, as stored otherwise.
QString Legajo(const QString& numlegajo)
{
    // Text such as " 42 " is trimmed, read as 42 and padded to six places. Letters, an empty text
    // or a number too large for an int fail the conversion and come back exactly as stored, spaces
    // included.
    bool numero = false;
    const int n = numlegajo.trimmed().toInt(&numero);
    return numero ? Ceros(n, 6) : numlegajo;
}
}

// Builds the controls and connects the signals last, so the texts and items set along the way do
// not reach the handlers. The object names given here are also used at run time: DatosOk looks up
// the box to focus by its name.
FrmCreditosConsultarDeudores2::FrmCreditosConsultarDeudores2()
{
    setObjectName(u"FrmCreditosConsultarDeudores2"_s);
    setWindowTitle(u"Consultar Deudores de Cuotas en Mora"_s);
    setSizeTw(8445, 8475);
    setBackColor(this, kFondo);

    auto marco = [this](const char* nombre, const QString& caption, int x, int y, int w, int h) {
        auto* f = make<QGroupBox>(QString::fromLatin1(nombre), this, caption);
        placeTw(f, x, y, w, h);
        setBackColor(f, kFondo);
        return f;
    };
    auto etiqueta = [this](const char* nombre, QWidget* padre, const QString& texto, int x, int y, int w, int h) {
        auto* l = make<QLabel>(QString::fromLatin1(nombre), padre, texto);
        placeTw(l, x, y, w, h);
        return l;
    };
    auto caja = [this](const char* nombre, QWidget* padre, int x, int y, int w, int h) {
        auto* t = make<TextBox>(QString::fromLatin1(nombre), padre);
        placeTw(t, x, y, w, h);
        return t;
    };

    Frame4 = marco("Frame4", u"Opciones de busqueda:"_s, 120, 60, 3135, 1170);
    ComboOpciones = make<DropDownList>(u"ComboOpciones"_s, Frame4);
    placeTw(ComboOpciones, 120, 330, 2895, 315);
    // The items are the texts of TextoCriterio, and criterio() turns the chosen text back with
    // CriterioDeTexto. The criterion is therefore found by its text and not by its position, so
    // the items can be reordered freely.
    for (CriterioDeudores c : {CriterioDeudores::PorCliente, CriterioDeudores::PorCuotasAdeudadas,
                               CriterioDeudores::PorDiasDeMora, CriterioDeudores::PorImporteAdeudado})
        ComboOpciones->addItem(TextoCriterio(c));
    ComboOpciones->setToolTip(u"Seleccione el tipo de consulta"_s);

    // The four criterion frames share one place; the criterion shows one of them. The client's request
    // to choose takes the frame's whole width, its button the line below.
    FrameCliente = marco("FrameCliente", u"Cliente:"_s, 3360, 60, 4965, 1170);
    TxtCliente = caja("TxtCliente", FrameCliente, 120, 330, 4725, 315);
    TxtCliente->setText(kPromptClienteDeudores);
    setTag(TxtCliente, u"NO"_s);
    TxtCliente->setLocked(true);
    setBackColor(TxtCliente, kSoloLectura);
    TxtCliente->setToolTip(u"Nombre del cliente a consultar"_s);
    GGCmdSeleccionarCliente = make<GradientButton>(u"GGCmdSeleccionarCliente"_s, FrameCliente,
                                                   u"Seleccione un cliente..."_s, GradientButton::Preset::Blue);
    placeTw(GGCmdSeleccionarCliente, 2400, 705, 2445, 375);
    GGCmdSeleccionarCliente->setToolTip(u"Permite seleccionar un cliente desde una lista"_s);

    FrameMasiva = marco("FrameMasiva", u"Que adeudan mas de:"_s, 3360, 60, 4965, 1170);
    TxtCuotas = caja("TxtCuotas", FrameMasiva, 120, 330, 495, 315);
    TxtCuotas->setText(u"1"_s);
    setTag(TxtCuotas, u"no"_s);
    // The number can only be changed through UpDown1, whose range of 1 to 99 fits the two
    // characters allowed.
    TxtCuotas->setLocked(true);
    TxtCuotas->setMaxLength(2);
    setBackColor(TxtCuotas, kSoloLectura);
    TxtCuotas->setToolTip(u"Debe ingresar la cantidad de cuotas adeudadas"_s);
    UpDown1 = make<UpDown>(u"UpDown1"_s, FrameMasiva, TxtCuotas, 1, 99);
    placeTw(UpDown1, 615, 330, 255, 315);
    Label2 = etiqueta("Label2", FrameMasiva, u"cuotas por credito"_s, 960, 360, 2400, 255);

    FrameDiasMora = marco("FrameDiasMora", u"Que tienen Dias de mora mayores a:"_s, 3360, 60, 4965, 1170);
    TxtDiasMora = caja("TxtDiasMora", FrameDiasMora, 120, 330, 735, 315);
    TxtDiasMora->setText(u"1"_s);
    setTag(TxtDiasMora, u"no"_s);
    // This box is not locked: the operator can type up to five characters, while the arrows of
    // UpDown2 work from 1 to 999.
    TxtDiasMora->setMaxLength(5);
    TxtDiasMora->setToolTip(u"Dias de mora de las cuotas"_s);
    UpDown2 = make<UpDown>(u"UpDown2"_s, FrameDiasMora, TxtDiasMora, 1, 999);
    placeTw(UpDown2, 855, 330, 255, 315);
    Label1 = etiqueta("Label1", FrameDiasMora, u"Por credito"_s, 1200, 360, 2400, 255);

    FrameImporte = marco("FrameImporte", u"Que adeudan mas de:"_s, 3360, 60, 4965, 1170);
    TxtImporteMora = caja("TxtImporteMora", FrameImporte, 120, 330, 1335, 315);
    TxtImporteMora->setMaxLength(7);
    TxtImporteMora->setAlignment(Qt::AlignRight);
    TxtImporteMora->setToolTip(u"Importe en mora"_s);
    Label4 = etiqueta("Label4", FrameImporte, u"$ por credito"_s, 1560, 360, 2400, 255);
    for (QGroupBox* f : {FrameMasiva, FrameDiasMora, FrameImporte}) setForeColor(f, QColor(colors::DarkBlue));

    Frame3 = marco("Frame3", QString(), 120, 1275, 5055, 555);
    Label3 = etiqueta("Label3", Frame3, u"Deudas actualizadas a la fecha:"_s, 120, 180, 3210, 255);
    QFont negrita = Label3->font();
    negrita.setBold(true);
    Label3->setFont(negrita);
    // No handler is connected to this date. Changing it leaves the lists as they are until the
    // next search, which is why the date of the rows shown is kept in mostrada_.
    DTPicker1 = make<DatePicker>(u"DTPicker1"_s, Frame3);
    placeTw(DTPicker1, 3375, 150, 1575, 315);
    DTPicker1->setToolTip(u"Fecha de consulta de deudas"_s);

    Frame1 = marco("Frame1", QString(), 5280, 1275, 3045, 555);
    GGCmdBuscarDeudas = make<GradientButton>(u"GGCmdBuscarDeudas"_s, Frame1, u"Consultar deudores"_s,
                                             GradientButton::Preset::Green);
    placeTw(GGCmdBuscarDeudas, 120, 120, 2805, 375);
    GGCmdBuscarDeudas->setToolTip(u"Ejecuta la consulta buscando deudores"_s);

    Frame2 = marco("Frame2", u"Lista de deudores agrupados por credito:"_s, 120, 1875, 8205, 3060);
    lvdeudores = make<ReportListView>(u"lvdeudores"_s, Frame2);
    placeTw(lvdeudores, 120, 270, 7965, 2295);
    lvdeudores->setSortable(true);  // the one list the operator sorts
    // CargarLista adds its cells in this order and sets its sort keys by these positions, and
    // CargarListaCuotasMora reads the credit number from column 3. Moving a column means changing
    // all of them.
    lvdeudores->setColumns({{u"Nº.Cliente"_s, 1764},
                            {u"Cliente"_s, 3528},
                            {u"Telefono"_s, 2117},
                            {u"Nº Credito"_s, 1764},
                            {u"Cuotas.Mora"_s, 1941},
                            {u"Dias.Mora"_s, 1765},
                            {u"Saldo"_s, 2293, Qt::AlignRight}});
    lvdeudores->setToolTip(u"Muestra la lista de deudas agrupadas por credito"_s);
    Label6 = etiqueta("Label6", Frame2, u"Total deudores:"_s, 120, 2670, 1380, 255);
    TxtContador1 = caja("TxtContador1", Frame2, 1515, 2640, 975, 315);
    Label5 = etiqueta("Label5", Frame2, u"Importe total $:"_s, 4605, 2670, 1410, 255);
    TxtImporteTotal = caja("TxtImporteTotal", Frame2, 6030, 2640, 2055, 315);
    TxtImporteTotal->setAlignment(Qt::AlignRight);
    for (TextBox* t : {TxtContador1, TxtImporteTotal}) {
        setTag(t, u"N"_s);
        t->setLocked(true);
        t->setText(u"0"_s);
        setBackColor(t, kSoloLectura);
    }
    TxtContador1->setToolTip(u"Cantidad total de deudores"_s);
    TxtImporteTotal->setToolTip(u"Importe total de las deudas"_s);

    Frame5 = marco("Frame5", u"Lista de cuotas en mora:"_s, 120, 4995, 8205, 2415);
    Lvcuotas = make<ReportListView>(u"Lvcuotas"_s, Frame5);
    placeTw(Lvcuotas, 120, 270, 7965, 2025);
    Lvcuotas->setColumns({{QString(), 0},
                          {u"Credito"_s, 1764},
                          {u"Nº Cuota"_s, 1764},
                          {u"Vencimiento"_s, 1940},
                          {u"Importe"_s, 2117, Qt::AlignRight},
                          {u"Mora"_s, 1940, Qt::AlignRight},
                          {u"Saldo"_s, 2117, Qt::AlignRight}});
    Lvcuotas->setToolTip(u"Muestra la lista de deudas agrupadas por credito"_s);

    // The buttons form two rows of three, 2775 apart across (2655 of width plus 120) and 480 apart
    // down (375 of height plus 105).
    auto boton = [this](const char* nombre, const QString& caption, const QString& ayuda, int x, int y,
                        GradientButton::Preset preset) {
        auto* b = make<GradientButton>(QString::fromLatin1(nombre), this, caption, preset);
        placeTw(b, x, y, 2655, 375);
        b->setToolTip(ayuda);
        return b;
    };
    const auto teal = GradientButton::Preset::Teal;
    GGCmdImprimirCarta = boton("GGCmdImprimirCarta", u"Imprimir carta reclamo"_s, u"Imprime la carta reclamo"_s,
                               120, 7515, teal);
    GGCmdImprimirDeudores = boton("GGCmdImprimirDeudores", u"Listado de deudores"_s, u"Imprime los deudores"_s,
                                  2895, 7515, teal);
    GGCmdExportarDeudores = boton("GGCmdExportarDeudores", u"Exportar deudores a excel"_s,
                                  u"Exporta los deudores a una planilla excel"_s, 5670, 7515, teal);
    GGCmdLibreDeuda = boton("GGCmdLibreDeuda", u"Imprimir libre deuda"_s, u"Imprime el libre deuda"_s, 120, 7995,
                            teal);
    GGCmdImprimirCuotas = boton("GGCmdImprimirCuotas", u"Imprimir cuotas adeudadas"_s,
                                u"Imprime las cuotas adeudadas"_s, 2895, 7995, teal);
    GGCmdCerrar = boton("GGCmdCerrar", u"Cerrar pantalla"_s, u"Cierra la pantalla"_s, 5670, 7995,
                        GradientButton::Preset::Green);
    // Actions not offered on this screen stay off.
    for (GradientButton* b :
         {GGCmdImprimirCarta, GGCmdImprimirDeudores, GGCmdExportarDeudores, GGCmdLibreDeuda, GGCmdImprimirCuotas})
        b->switchOn(false);

    connect(ComboOpciones, &DropDownList::click, this, &FrmCreditosConsultarDeudores2::ComboOpciones_Click);
    connect(GGCmdSeleccionarCliente, &GradientButton::clicked, this,
            &FrmCreditosConsultarDeudores2::GGCmdSeleccionarCliente_Click);
    connect(TxtCliente, &TextBox::textChanged, this, &FrmCreditosConsultarDeudores2::TxtCliente_Change);
    connect(GGCmdBuscarDeudas, &GradientButton::clicked, this, &FrmCreditosConsultarDeudores2::GGCmdBuscarDeudas_Click);
    // Enter in the amount box starts the same search as the button.
    connect(TxtImporteMora, &TextBox::returnPressed, this, &FrmCreditosConsultarDeudores2::GGCmdBuscarDeudas_Click);
    connect(lvdeudores, &ReportListView::itemClick, this, &FrmCreditosConsultarDeudores2::lvdeudores_ItemClick);
    connect(GGCmdImprimirDeudores, &GradientButton::clicked, this,
            &FrmCreditosConsultarDeudores2::GGCmdImprimirDeudores_Click);
    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmCreditosConsultarDeudores2::GGCmdCerrar_Click);
}

// The criterion and the date are set after LimpiarCampos, so whatever it does to those two
// controls is replaced by the first criterion and today's date.
void FrmCreditosConsultarDeudores2::load()
{
    AtraparProcedimiento(u"Error cargando la pantalla de consulta de deudores"_s, [&] {
        RefrescarOpcionesSistema();
        LimpiarCampos(this);
        ComboOpciones->setListIndex(0);
        DTPicker1->setValue(Hoy());
    });
}

CriterioDeudores FrmCreditosConsultarDeudores2::criterio() const
{
    // A text that matches no criterion, such as the empty one of a list with nothing selected,
    // counts as a search by client.
    return CriterioDeTexto(ComboOpciones->currentText()).value_or(CriterioDeudores::PorCliente);
}

EntradasDeudores FrmCreditosConsultarDeudores2::entradas() const
{
    // All four values go out as typed, those of the hidden frames too, with the criterion in front
    // to tell which one counts. The last four are all texts, so swapping two of them would still
    // compile and search by the wrong value.
    return {criterio(), TxtCliente->text(), TxtCuotas->text(), TxtDiasMora->text(), TxtImporteMora->text()};
}

// Empties both lists and sets both totals to zero, but leaves the buttons and mostrada_ alone. A
// caller that ends with empty lists has to see to the print button itself.
void FrmCreditosConsultarDeudores2::vaciarListas()
{
    lvdeudores->removeAllRows();
    Lvcuotas->removeAllRows();
    TxtContador1->setText(u"0"_s);
    TxtImporteTotal->setText(u"0"_s);
}

void FrmCreditosConsultarDeudores2::ComboOpciones_Click()
{
    if (ComboOpciones->listIndex() < 0) return;
    vaciarListas();
    GGCmdImprimirCarta->switchOn(false);
    GGCmdImprimirDeudores->switchOn(false);
    // All four are hidden first, so the switch only has to show one and need not know which was
    // showing before.
    for (QGroupBox* f : {FrameCliente, FrameMasiva, FrameDiasMora, FrameImporte}) f->hide();
    switch (criterio()) {
    // Returning here keeps the client already chosen. The other criteria break out of the switch
    // and go on to drop the client's text and number together, so that a number never stays behind
    // without its name.
    case CriterioDeudores::PorCliente: FrameCliente->show(); return;
    case CriterioDeudores::PorCuotasAdeudadas: FrameMasiva->show(); break;
    case CriterioDeudores::PorDiasDeMora: FrameDiasMora->show(); break;
    case CriterioDeudores::PorImporteAdeudado: FrameImporte->show(); break;
    }
    // Clearing a text that was not empty also fires TxtCliente_Change, which empties the lists
    // once more; on lists already empty that changes nothing.
    TxtCliente->setText(QString());
    IdCliente2 = 0;
}

void FrmCreditosConsultarDeudores2::GGCmdSeleccionarCliente_Click()
{
    // The name of the calling screen is set before FrmClientesAbm opens, so that it is already in
    // place when that screen starts.
    FijarFormularioPadre(u"CONSULTARDEUDORES"_s);
    AbrirPantalla(u"FrmClientesAbm"_s);
}

// Runs on changes made by code as well as by the operator. The rows belong to the client that was
// in the box, so they cannot stay under another name.
void FrmCreditosConsultarDeudores2::TxtCliente_Change()
{
    vaciarListas();
    // The lists are gone: nothing is left to print until a new search.
    GGCmdImprimirDeudores->switchOn(false);
}

// Has the entries validated and, on a failure, shows the message and then moves the focus to the
// box at fault. It is called before a search, before the list is filled and before printing.
bool FrmCreditosConsultarDeudores2::DatosOk()
{
    return Atrapar(u"Error en funcion DatosOk-ConsultarDeudores"_s, true, [&] {
        const auto fallo = ValidarEntradasDeudores(entradas());
        if (!fallo) return true;
        MsgE(fallo->mensaje);
        // The box is found by object name. If a control is renamed in the constructor and not in
        // the validation, findChild returns null: the message still appears, but the focus stays
        // where it was.
        if (auto* w = findChild<QWidget*>(fallo->foco)) w->setFocus();
        return false;
    });
}

void FrmCreditosConsultarDeudores2::GGCmdBuscarDeudas_Click()
{
    AtraparProcedimiento(u"Error en boton BuscarDeudas"_s, [&] {
        const DisabledWhileRunning enCurso(GGCmdBuscarDeudas);
        // The totals go with the rows: an earlier search's count never stands beside another's list.
        vaciarListas();
        // Entries that fail the check end the search here, with the lists already emptied and the
        // shared table not touched.
        if (!DatosOk()) return;
        // The search is fixed in one value with its criterion, client and date, so later changes
        // to the controls do not reach it.
        const BusquedaDeudores b = LeerBusqueda(entradas(), IdCliente2, DTPicker1->value());
        // A rebuild that faulted has its box; the table may still hold an earlier search, never shown here.
        if (CargarTablaDeudores(b)) {
            // Zero and negative results are both treated as nothing found.
            if (CheckRegistros(Tabla::templistadeudores) <= 0) {
                MsgE(b.criterio == CriterioDeudores::PorCliente ? u"El cliente seleccionado no tiene deudas"_s
                                                                : u"No hay deudores segun el criterio indicado"_s);
            } else {
                // Must come before the two loads: CargarListaCuotasMora asks for the installments
                // at mostrada_.fecha and would otherwise use the date of the previous search. A
                // search that finds nothing does not get here and leaves mostrada_ as it was, with
                // an empty list that ImprimirDeudores refuses to print.
                mostrada_ = b;
                CargarLista();
                CargarListaCuotasMora();
            }
        }
        // Runs after a failed rebuild or an empty result as well, and then turns the print button
        // off.
        SetearEntorno();
    });
}

// Fills the list from the shared table, so CargarTablaDeudores must have succeeded first. It adds
// rows without removing any; the caller has to empty the list before, or the rows would appear
// twice.
void FrmCreditosConsultarDeudores2::CargarLista()
{
    if (!DatosOk()) return;
    AtraparProcedimiento(u"Error en funcion CargarLista"_s, [&] {
        const QList<FilaDeudor> filas = LeerTablaDeudores();
        if (filas.isEmpty()) {
            MsgE(u"No hay deudores segun el criterio indicado"_s);
            TxtContador1->setText(u"0"_s);
            return;
        }
        Importe total;
        for (const FilaDeudor& f : filas) {
            QTreeWidgetItem* fila =
                lvdeudores->addRow({Legajo(f.numlegajo), f.cliente, f.telefono, Ceros(f.idcredito, 6),
                                    Ceros(f.cuotasenmora, 3), Ceros(f.diasmora, 4), f.saldoenmora.texto()});
            // Counts, days and amounts sort as numbers.
            bool numero = false;
            // The key comes from the stored number and not from the padded cell. A client number
            // that is not numeric gets no key in this column.
            const int legajo = f.numlegajo.trimmed().toInt(&numero);
            if (numero) ReportListView::setSortKey(fila, 0, legajo);
            ReportListView::setSortKey(fila, 3, f.idcredito);
            ReportListView::setSortKey(fila, 4, f.cuotasenmora);
            ReportListView::setSortKey(fila, 5, f.diasmora);
            // Amounts are not padded, so as text 1000 would come before 900. The numeric key puts
            // them in their real order.
            ReportListView::setSortKey(fila, 6, double(f.saldoenmora.diezmilesimos()));
            total += f.saldoenmora;
        }
        // Counts the rows of the list, so a client with two credits in it adds two.
        TxtContador1->setText(QString::number(filas.size()));
        TxtImporteTotal->setText(total.texto());
    });
}

void FrmCreditosConsultarDeudores2::lvdeudores_ItemClick()
{
    if (lvdeudores->rowCount() > 0) CargarListaCuotasMora();
}

void FrmCreditosConsultarDeudores2::CargarListaCuotasMora()
{
    AtraparProcedimiento(u"Error cargando cuotas de creditos"_s, [&] {
        // Emptied before any check, so each early return below leaves an empty list and not the
        // installments of the credit chosen before.
        Lvcuotas->removeAllRows();
        if (lvdeudores->rowCount() == 0) return;
        // The row the operator is on: a click makes it current before the selection follows.
        const int sel = lvdeudores->currentItem() ? lvdeudores->rowIndex(lvdeudores->currentItem())
                                                  : lvdeudores->selectedIndex();
        if (sel < 0) return;
        // The credit number is read back from the cell that CargarLista wrote with leading zeros,
        // so that text must remain a plain number. Anything else leaves through the exception
        // below before a query is made.
        const auto credito = toLong(lvdeudores->cell(sel, 3));
        if (!credito) throw std::invalid_argument("Nº de credito ilegible");
        // At the date of the search shown, which the debtor's row was computed at.
        const auto cuotas = CargarRecCuotasMora(*credito, mostrada_.fecha);
        if (!cuotas) return;
        for (const CuotaEnMora& q : *cuotas) {
            Lvcuotas->addRow({q.parcial ? u"(*)"_s : QString(), Ceros(q.idcredito, 6), Ceros(q.numcuota, 2),
                              FechaCorta(q.vencimiento2), q.importe2.texto(), q.mora.texto(), q.saldo.texto()});
        }
    });
}

// Sets the print button from the rows really in the list, whichever way the search ended, and
// moves the focus there only when there is something to choose.
void FrmCreditosConsultarDeudores2::SetearEntorno()
{
    AtraparProcedimiento(u"Error seteando el entorno-ConsultarDeudores"_s, [&] {
        const bool hay = lvdeudores->rowCount() > 0;
        GGCmdImprimirDeudores->switchOn(hay);
        if (hay) lvdeudores->setFocus();
    });
}

void FrmCreditosConsultarDeudores2::GGCmdImprimirDeudores_Click()
{
    const DisabledWhileRunning enCurso(GGCmdImprimirDeudores);
    // The check looks at the boxes as they are now, while the printed data comes from mostrada_.
    // Entries made invalid after the search therefore stop the print.
    if (DatosOk()) ImprimirDeudores();
}

void FrmCreditosConsultarDeudores2::ImprimirDeudores()
{
    AtraparProcedimiento(u"Error en funcion ImprimirDeudores"_s, [&] {
        // Checked before the rebuild, since mostrada_ may still hold an earlier search when the
        // list is empty.
        if (lvdeudores->rowCount() == 0) return;
        // The list on the screen, as of its own search: its criterion, value and date.
        if (!CargarTablaDeudores(mostrada_)) return;
        PedidoImpresion p;
        p.sql = kSqlTablaDeudores;
        p.siVacio = [] { MsgE(u"No hay deudores segun el criterio indicado"_s); };
        p.crear = [] { return CrearReporte(u"ARDeudoresLista"_s); };
        p.caption = u"Listado de deudores de cuotas en mora"_s;
        p.empresa = OpcionesSistema.empresa;
        // The date is that of the search shown and not the one in DTPicker1, which may have been
        // changed since.
        p.titulo = u"Lista de deudores en mora a la fecha: "_s + FechaCorta(mostrada_.fecha);
        ImprimirConProtocolo(p);
    });
}

void FrmCreditosConsultarDeudores2::GGCmdCerrar_Click()
{
    // The client number is dropped on closing, so this object does not carry it into a later
    // search.
    IdCliente2 = 0;
    closeScreen();
}
