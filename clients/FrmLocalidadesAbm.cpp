/*
 * Lists the cities and shows the full record of the selected one. ListarLocalidades supplies an id
 * and a name for each row, and the id, kept as text in a zero-width column, is later turned back
 * into a number to ask LeerLocalidad for the detail. load() fills the list, then the detail, and
 * finally sets the browse mode that SetearEntorno checks before it adjusts the controls. A click
 * on a row repeats just the detail step.
 */
#include "clients/FrmLocalidadesAbm.h"

#include "clients/Localidades.h"
#include "core/servicios/Atrapar.h"
#include "core/reglas/Ceros.h"
#include "core/pantallas/RutinasPantalla.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <stdexcept>

using namespace widgets;

FrmLocalidadesAbm::FrmLocalidadesAbm()
{
    setObjectName(QStringLiteral("FrmLocalidadesAbm"));
    setWindowTitle(QStringLiteral("Registrar Ciudades"));
    setSizeTw(7425, 6045);
    setBackColor(this, colors::White);

    Frame1 = make<QGroupBox>(QStringLiteral("Frame1"), this, QStringLiteral("Lista de ciudades"));
    placeTw(Frame1, 120, 120, 5415, 3255);
    lvlocalidad = make<ReportListView>(QStringLiteral("lvlocalidad"), Frame1);
    placeTw(lvlocalidad, 120, 300, 5175, 2835);
    // The ID column has no width but is needed: CargarDatosLocalidad takes the key of the selected
    // city from it, as cell 0.
    lvlocalidad->setColumns({{QStringLiteral("ID"), 0}, {QStringLiteral("Nombre"), 5000}});
    lvlocalidad->setToolTip(QStringLiteral("Lista de ciudades"));

    fmeDatos = make<QGroupBox>(QStringLiteral("fmeDatos"), this, QStringLiteral("Datos"));
    placeTw(fmeDatos, 120, 3480, 5415, 2445);
    // The same top goes to fila and caja for one line of the form. The label is set 45 twips lower
    // to sit beside the text of the taller box: with 360, the label starts at 405 and the box at
    // 360.
    auto fila = [this](const char* etiqueta, const char* texto, int top) {
        QLabel* l = make<QLabel>(QString::fromLatin1(etiqueta), fmeDatos, QString::fromUtf8(texto));
        placeTw(l, 120, top + 45, 1215, 255);
        return l;
    };
    auto caja = [this](const char* nombre, int top, const char* ayuda) {
        TextBox* t = make<TextBox>(QString::fromLatin1(nombre), fmeDatos);
        placeTw(t, 1440, top, 3735, 315);
        t->setMaxLength(50);
        t->setToolTip(QString::fromUtf8(ayuda));
        return t;
    };
    Label1 = fila("Label1", "Nombre:", 360);
    TxtCiudad = caja("TxtCiudad", 360, "Nombre de la ciudad");
    Label2 = fila("Label2", "Cod.Postal:", 780);
    TxtCp = caja("TxtCp", 780, "Codigo postal de la ciudad");
    Label3 = fila("Label3", "Provincia:", 1200);
    TxtProvincia = caja("TxtProvincia", 1200, "Nombre de la provincia");
    CheckPredeterminada = make<QCheckBox>(QStringLiteral("CheckPredeterminada"), fmeDatos,
                                          QStringLiteral("Ciudad Predeterminada:"));
    placeTw(CheckPredeterminada, 120, 1680, 2655, 315);
    // The caption first and the box at its right, as the colon asks.
    CheckPredeterminada->setLayoutDirection(Qt::RightToLeft);
    CheckPredeterminada->setToolTip(
        QStringLiteral("Si marca la casilla, la ciudad sera la predeterminada en las demas pantallas del sistema"));
    // Disabled on its own as well as through the group, so enabling fmeDatos alone would not let
    // the operator change the tick.
    CheckPredeterminada->setEnabled(false);

    auto boton = [this](const char* nombre, const char* texto, int top, const char* ayuda, GradientButton::Preset p) {
        GradientButton* b = make<GradientButton>(QString::fromLatin1(nombre), this, QString::fromUtf8(texto), p);
        placeTw(b, 5655, top, 1650, 375);
        b->setToolTip(QString::fromUtf8(ayuda));
        return b;
    };
    const auto teal = GradientButton::Preset::Teal;
    GGCmdNuevo = boton("GGCmdNuevo", "Nueva ciudad", 240, "Permite agregar una nueva ciudad", teal);
    GGCmdModificar = boton("GGCmdModificar", "Modificar ciudad", 720,
                           "Permite modificar la ciudad seleccionada en la lista", teal);
    GGCmdBorrar = boton("GGCmdBorrar", "Borrar ciudad", 1200, "Borra la ciudad seleccionada en la lista", teal);
    GGCmdGrabar = boton("GGCmdGrabar", "Grabar ciudad", 1680, "Graba los datos de la ciudad seleccionada", teal);
    GGCmdCerrar = boton("GGCmdCerrar", "Cerrar pantalla", 5550, "Cierra la pantalla", GradientButton::Preset::Green);
    // The close button is left out of this loop because it is the one button connected to a slot
    // below.
    for (GradientButton* b : {GGCmdNuevo, GGCmdModificar, GGCmdBorrar, GGCmdGrabar}) b->switchOn(false);

    connect(lvlocalidad, &ReportListView::itemClick, this, &FrmLocalidadesAbm::lvlocalidad_ItemClick);
    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmLocalidadesAbm::GGCmdCerrar_Click);
}

void FrmLocalidadesAbm::load()
{
    AtraparProcedimiento(QStringLiteral("Error cargando la pantalla de ciudades"), [&] {
        CargarListaLocalidades();
        // The list selected its first row as it was filled.
        CargarDatosLocalidad();
        // This has to come before SetearEntorno, which returns without doing anything unless the
        // mode is "C".
        ModoAbm = QStringLiteral("C");
        SetearEntorno();
    });
}

void FrmLocalidadesAbm::CargarListaLocalidades()
{
    AtraparProcedimiento(QStringLiteral("Error cargando la lista de localidades"), [&] {
        const auto filas = ListarLocalidades();
        // A missing result leaves before the list is emptied, so the rows already shown stay. A
        // result that is present but has no rows goes on and leaves the list empty.
        if (!filas) return;
        lvlocalidad->removeAllRows();
        // The id is stored as the text Ceros returns, and CargarDatosLocalidad reads it back with
        // toLong, so a change of format here must still give a readable number.
        for (const FilaLocalidad& f : *filas) lvlocalidad->addRow({Ceros(f.id, 4), f.nombre});
    });
}

void FrmLocalidadesAbm::CargarDatosLocalidad()
{
    AtraparProcedimiento(QStringLiteral("Error cargando datos de localidades"), [&] {
        if (!VerificarSeleccionLista(lvlocalidad)) return;
        const auto id = toLong(lvlocalidad->cell(lvlocalidad->selectedIndex(), 0));
        // Text that gives no number stops here, so LeerLocalidad is not asked for a made-up id.
        if (!id) throw std::invalid_argument("El numero de la ciudad no es valido");
        const auto ciudad = LeerLocalidad(*id);
        // The record is checked before the first field is written, so a city that cannot be read
        // leaves the four fields as they were, not a mixture of two cities.
        if (!ciudad) return;
        TxtCiudad->setText(ciudad->nombre);
        TxtCp->setText(ciudad->codigoPostal);
        TxtProvincia->setText(ciudad->provincia);
        CheckPredeterminada->setChecked(ciudad->predeterminada);
    });
}

void FrmLocalidadesAbm::SetearEntorno()
{
    AtraparProcedimiento(QStringLiteral("Error seteando el entorno-LocalidadesAbm"), [&] {
        // A mode other than "C" leaves the controls untouched.
        if (ModoAbm != QLatin1String("C")) return;
        fmeDatos->setEnabled(false);
        // With an empty list CargarDatosLocalidad has no row to load, so the fields are cleared
        // here. With rows present the clearing is skipped, because load() has just filled the
        // fields and would lose them.
        if (lvlocalidad->rowCount() == 0) LimpiarCampos(this);
        GGCmdCerrar->setText(QStringLiteral("Cerrar pantalla"));
        lvlocalidad->setEnabled(true);
        ColorCyan(this);
    });
}

void FrmLocalidadesAbm::lvlocalidad_ItemClick() { CargarDatosLocalidad(); }

void FrmLocalidadesAbm::GGCmdCerrar_Click() { closeScreen(); }
