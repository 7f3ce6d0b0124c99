/*
 * Builds the holiday screen, fills its list with one fixed row and copies the selected row into
 * the detail fields. The constructor creates, places and connects the widgets, and load() then
 * runs the list step before the detail step. The detail is read back from the text of the list's
 * cells, so the column order and the date format are shared between the two steps. A click on a
 * row repeats the detail step alone.
 */
#include "clients/FrmFeriadosAbm.h"

#include "core/servicios/Atrapar.h"
#include "core/pantallas/ImagenesPantallas.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/RutinasPantalla.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DatePicker.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <stdexcept>

using namespace widgets;

FrmFeriadosAbm::FrmFeriadosAbm()
{
    setObjectName(QStringLiteral("FrmFeriadosAbm"));
    setWindowTitle(QStringLiteral("Registrar Feriados"));
    setSizeTw(7425, 6645);
    setBackColor(this, colors::White);

    Image1 = make<QLabel>(QStringLiteral("Image1"), this);
    placeTw(Image1, 120, 120, 900, 900);
    // The picture is requested at the same 900 by 900 twips that the label was placed with, so
    // both sizes have to change together.
    Image1->setPixmap(ImagenFeriados(QSize(twips(900), twips(900))));
    Frame1 = make<QFrame>(QStringLiteral("Frame1"), this);
    placeTw(Frame1, 1140, 120, 6165, 900);
    Frame1->setFrameShape(QFrame::Box);
    setBackColor(Frame1, colors::White);
    Label3 = make<QLabel>(QStringLiteral("Label3"), Frame1,
                          QStringLiteral("Aqui se registran los dias no habiles para vencimiento de cuotas."));
    placeTw(Label3, 120, 60, 5925, 780);
    Label3->setWordWrap(true);
    QFont grande = Label3->font();
    grande.setPointSizeF(13.5);
    Label3->setFont(grande);
    setForeColor(Label3, colors::Blue);

    FrameFeriados = make<QGroupBox>(QStringLiteral("FrameFeriados"), this,
                                    QStringLiteral("Lista de feriados registrados:"));
    placeTw(FrameFeriados, 120, 1140, 5415, 2895);
    lv = make<ReportListView>(QStringLiteral("lv"), FrameFeriados);
    placeTw(lv, 120, 300, 5175, 2475);
    // The zero-width ID column still counts as a cell: the date is cell 1 and the description cell
    // 2, the numbers CargarDatosFeriado uses.
    lv->setColumns({{QStringLiteral("ID"), 0}, {QStringLiteral("Fecha"), 1200}, {QStringLiteral("Descripcion"), 4000}});
    lv->setToolTip(QStringLiteral("Muestra los dias feriados en los cuales no habra vencimiento de cuotas"));

    fmeDatos = make<QGroupBox>(QStringLiteral("fmeDatos"), this, QStringLiteral("Datos"));
    placeTw(fmeDatos, 120, 4140, 5415, 1575);
    // Disabling the group also disables the date and description inside it, so the operator cannot
    // edit them, while setValue and setText from code still work.
    fmeDatos->setEnabled(false);
    Label1 = make<QLabel>(QStringLiteral("Label1"), fmeDatos, QStringLiteral("Fecha:"));
    placeTw(Label1, 120, 405, 1215, 255);
    DTPicker1 = make<DatePicker>(QStringLiteral("DTPicker1"), fmeDatos);
    placeTw(DTPicker1, 1440, 360, 1695, 315);
    DTPicker1->setToolTip(QStringLiteral("Fecha del feriado"));
    Label2 = make<QLabel>(QStringLiteral("Label2"), fmeDatos, QStringLiteral("Descripcion:"));
    placeTw(Label2, 120, 825, 1215, 255);
    TxtDescripcion = make<TextBox>(QStringLiteral("TxtDescripcion"), fmeDatos);
    placeTw(TxtDescripcion, 1440, 780, 3735, 315);
    TxtDescripcion->setMaxLength(50);
    setBackColor(DTPicker1, colors::LightCyan);
    setBackColor(TxtDescripcion, colors::LightCyan);

    // The buttons share one column and size, and only the top varies, in steps of 480 twips for
    // the first four (1260, 1740, 2220, 2700). Their parent is the form, so the disabled group
    // does not affect them.
    auto boton = [this](const char* nombre, const char* texto, int top, GradientButton::Preset p) {
        GradientButton* b = make<GradientButton>(QString::fromLatin1(nombre), this, QString::fromUtf8(texto), p);
        placeTw(b, 5655, top, 1650, 375);
        b->setToolTip(QStringLiteral("Cierra la pantalla"));
        return b;
    };
    const auto teal = GradientButton::Preset::Teal;
    GGCommand2 = boton("GGCommand2", "Nuevo feriado", 1260, teal);
    GGCommand4 = boton("GGCommand4", "Modificar feriado", 1740, teal);
    GGCommand1 = boton("GGCommand1", "Borrar feriado", 2220, teal);
    GGCommand3 = boton("GGCommand3", "Grabar feriado", 2700, teal);
    GGCmdCerrar = boton("GGCmdCerrar", "Cerrar pantalla", 6150, GradientButton::Preset::Green);
    for (GradientButton* b : {GGCommand2, GGCommand4, GGCommand1, GGCommand3}) b->switchOn(false);

    connect(lv, &ReportListView::itemClick, this, &FrmFeriadosAbm::lv_ItemClick);
    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmFeriadosAbm::GGCmdCerrar_Click);
}

void FrmFeriadosAbm::load()
{
    AtraparProcedimiento(QStringLiteral("Error cargando la pantalla de Feriados"), [&] {
        RefrescarOpcionesSistema();
        // The list goes first because CargarDatosFeriado needs a selected row to read.
        CargarListaFeriados();
        CargarDatosFeriado();
    });
}

void FrmFeriadosAbm::CargarListaFeriados()
{
    AtraparProcedimiento(QStringLiteral("Error cargando la lista de feriados"), [&] {
        // Emptying the list first keeps a repeated call from showing the holiday twice.
        lv->removeAllRows();
        // The date must keep two digits for day and month and four for the year, since
        // CargarDatosFeriado parses this text.
        lv->addRow({QStringLiteral("1"), QStringLiteral("25/12/2013"), QStringLiteral("NAVIDAD")});
    });
}

void FrmFeriadosAbm::CargarDatosFeriado()
{
    AtraparProcedimiento(QStringLiteral("Error cargando datos de feriados"), [&] {
        // Without a usable selection the fields keep their contents and no cell is read.
        if (!VerificarSeleccionLista(lv)) return;
        const int fila = lv->selectedIndex();
        // Day, month, year whatever the system's date settings.
        const QDate fecha = QDate::fromString(lv->cell(fila, 1), QStringLiteral("dd/MM/yyyy"));
        // Text that does not fit the format, such as 2013-12-25, or an impossible day, such as
        // 31/02/2013, gives an invalid QDate. Throwing before either field is written keeps date
        // and description from belonging to different rows.
        if (!fecha.isValid()) throw std::invalid_argument("Fecha no valida");
        DTPicker1->setValue(fecha);
        TxtDescripcion->setText(lv->cell(fila, 2));
    });
}

void FrmFeriadosAbm::lv_ItemClick() { CargarDatosFeriado(); }

void FrmFeriadosAbm::GGCmdCerrar_Click() { closeScreen(); }
