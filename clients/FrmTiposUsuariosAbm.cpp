/*
 * Shows three fixed user types and the permissions that go with the selected one. The Permisos
 * table drives both halves: the constructor walks it to create each check box and store it in its
 * field, and CargarDatosUsuario walks it again to tick the boxes from the mark of the selected
 * type. The order of Tipos ties the two tables together, since a type's position there is also the
 * position of its mark in each profile. load() fills the list before the detail, and a click on a
 * row repeats the detail step. Ticks are set from the table and not saved.
 */
#include "clients/FrmTiposUsuariosAbm.h"

#include "core/servicios/Atrapar.h"
#include "core/pantallas/ImagenesPantallas.h"
#include "core/pantallas/RutinasPantalla.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DropDownList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/ReportListView.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

using namespace widgets;

namespace {
// Filler for both password boxes, the same whichever type is selected; no password is read to
// produce it.
const QString Marcador = QStringLiteral("********");
// The order matters: position 0, 1 or 2 here selects the same position in Permiso::perfil. A
// fourth type would need a longer perfil and one more mark in each entry of Permisos. The names
// are also compared with the list's text, so they serve as keys as well as captions.
const char* const Tipos[] = {"ADMINISTRADOR", "CAJEROS", "SECRETARIAS"};

// One permission box and what each fixed user type does with it: '1' ticks it, '0' unticks it,
// '=' leaves it as it was, 'd' never touches it (it keeps its design tick).
struct Permiso {
    // A pointer to member names a field of the form without needing a form, so one constant table
    // serves whichever instance applies it with this->*.
    QCheckBox* FrmTiposUsuariosAbm::*caja;
    const char* nombre;
    const char* texto;
    // Null when the box has no tooltip, which the constructor tests before converting the text.
    const char* ayuda;
    // Three marks and the terminating null of the literal fill the four characters. In "110", the
    // first two types tick the box and SECRETARIAS unticks it.
    const char perfil[4];  // ADMINISTRADOR, CAJEROS, SECRETARIAS
};

// In their three columns, top to bottom; the last one is never visible.
const Permiso Permisos[] = {
    {&FrmTiposUsuariosAbm::CheckActualizaOpciones, "CheckActualizaOpciones", "Actualiza Opciones",
     "Establece si podra modificar opciones del sistema", "101"},
    {&FrmTiposUsuariosAbm::CheckEfectuaBackup, "CheckEfectuaBackup", "Efectua backups",
     "Establece si podra efectuar copias de seguridad de la base de datos", "101"},
    {&FrmTiposUsuariosAbm::Check1, "Check1", "Registra Cobradores", nullptr, "10="},
    {&FrmTiposUsuariosAbm::Check2, "Check2", "Registra Ciudades", nullptr, "10="},
    {&FrmTiposUsuariosAbm::Check4, "Check4", "Registra Feriados", nullptr, "10="},
    {&FrmTiposUsuariosAbm::CheckAdmClientes, "CheckAdmClientes", "Registra clientes",
     "Establece si podra registrar clientes", "101"},
    {&FrmTiposUsuariosAbm::Check8, "Check8", "Finaliza Creditos", nullptr, "100"},
    {&FrmTiposUsuariosAbm::CheckAdmCreditos, "CheckAdmCreditos", "Bloquea Creditos",
     "Establece si podra borrar/bloquear creditos", "100"},
    {&FrmTiposUsuariosAbm::CheckRegistra, "CheckRegistra", "Registra creditos",
     "Establece si podra registrar nuevos creditos", "100"},
    {&FrmTiposUsuariosAbm::Check7, "Check7", "Borra Creditos", nullptr, "100"},
    {&FrmTiposUsuariosAbm::Check9, "Check9", "Modifica Creditos", nullptr, "100"},
    {&FrmTiposUsuariosAbm::CheckRefinancia, "CheckRefinancia", "Refinancia creditos",
     "Establece si podra refinanciar creditos", "100"},
    {&FrmTiposUsuariosAbm::CheckCobra, "CheckCobra", "Cobra Cuotas", "Establece si podra cobrar cuotas", "110"},
    {&FrmTiposUsuariosAbm::CheckAnula, "CheckAnula", "Anula cobros", "Establece si podra anular cobro de cuotas",
     "110"},
    {&FrmTiposUsuariosAbm::CheckAdmCobradores, "CheckAdmCobradores", "Administra cobradores",
     "Establece si podra liquidar comisiones a cobradores", "100"},
    {&FrmTiposUsuariosAbm::CheckConsulta, "CheckConsulta", "Consulta creditos",
     "Establece si podra consultar creditos", "111"},
    {&FrmTiposUsuariosAbm::Check6, "Check6", "Consulta cobros", nullptr, "ddd"},
    {&FrmTiposUsuariosAbm::CheckConsultaDeudores, "CheckConsultaDeudores", "Consulta deudores",
     "Establece si podra consultar deudores", "101"},
    {&FrmTiposUsuariosAbm::Check11, "Check11", "Consulta estadisticas", nullptr, "101"},
    {&FrmTiposUsuariosAbm::CheckEmiteCartaReclamo, "CheckEmiteCartaReclamo", "Imprime carta reclamo",
     "Establece si podra imprimir la cartar reclamo", "101"},
    {&FrmTiposUsuariosAbm::Check5, "Check5", "Imprime Pagare", nullptr, "101"},
    {&FrmTiposUsuariosAbm::CheckEmiteLibreDeuda, "CheckEmiteLibreDeuda", "Imprime libre deuda",
     "Establece si podra emitir el libre deuda", "100"},
    {&FrmTiposUsuariosAbm::Check10, "Check10", "Imprime creditos", nullptr, "ddd"},
    {&FrmTiposUsuariosAbm::CheckImprimeCuotas, "CheckImprimeCuotas", "Imprime cuotas",
     "Establece si podra imprimir cuotas", "111"},
    {&FrmTiposUsuariosAbm::Check12, "Check12", "Registra comodines", nullptr, "ddd"},
    {&FrmTiposUsuariosAbm::CheckExporta, "CheckExporta", "Exporta datos Excel/PDF", nullptr, "101"},
    {&FrmTiposUsuariosAbm::Check3, "Check3", "Administra promotores", nullptr, "10="},
};
// The 27 entries of Permisos fill exactly three columns of nine. A 28th would open a fourth column
// at 180 + 3 * 2700 = 8280 twips, outside the 8220 width of fmeDatos, so adding a permission means
// revising this layout.
constexpr int FilasPorColumna = 9;

// Starts from the label's own font and changes the size alone, so the family and other attributes
// stay. Both notices at the top of the screen use it and therefore look alike.
void estiloAviso(QLabel* l)
{
    QFont grande = l->font();
    grande.setPointSizeF(13.5);
    l->setFont(grande);
    setForeColor(l, colors::Blue);
}
}

FrmTiposUsuariosAbm::FrmTiposUsuariosAbm()
{
    setObjectName(QStringLiteral("FrmTiposUsuariosAbm"));
    setWindowTitle(QStringLiteral("Registrar Usuarios"));
    setSizeTw(8460, 8100);
    setBackColor(this, colors::White);

    Image1 = make<QLabel>(QStringLiteral("Image1"), this);
    placeTw(Image1, 120, 180, 900, 900);
    Image1->setPixmap(ImagenUsuarios(QSize(twips(900), twips(900))));
    Frame1 = make<QFrame>(QStringLiteral("Frame1"), this);
    placeTw(Frame1, 1140, 60, 7200, 1140);
    Frame1->setFrameShape(QFrame::Box);
    setBackColor(Frame1, colors::White);
    Label1 = make<QLabel>(QStringLiteral("Label1"), Frame1,
                          QStringLiteral("Aqui se agregan los usuarios que usaran Fiduna ingresando su contraseña. "
                                         "(Tambien se establecen los permisos de cada usuario)"));
    placeTw(Label1, 120, 45, 6960, 1050);
    Label1->setWordWrap(true);
    estiloAviso(Label1);
    // Nothing asks for these users or checks these permissions: no operator should take them for a
    // protection of the data.
    FrameAviso = make<QFrame>(QStringLiteral("FrameAviso"), this);
    placeTw(FrameAviso, 120, 1260, 8220, 420);
    FrameAviso->setFrameShape(QFrame::Box);
    setBackColor(FrameAviso, colors::White);
    LabelAviso = make<QLabel>(QStringLiteral("LabelAviso"), FrameAviso,
                              QStringLiteral("Fiduna no pide contraseña: estos permisos no se aplican."));
    placeTw(LabelAviso, 60, 45, 8100, 330);
    estiloAviso(LabelAviso);

    FrameUsuarios = make<QGroupBox>(QStringLiteral("FrameUsuarios"), this, QStringLiteral("Lista de usuarios:"));
    placeTw(FrameUsuarios, 120, 1740, 6300, 1500);
    lvUsuarios = make<ReportListView>(QStringLiteral("lvUsuarios"), FrameUsuarios);
    placeTw(lvUsuarios, 120, 300, 6060, 1080);
    lvUsuarios->setColumns({{QStringLiteral("ID"), 0}, {QStringLiteral("Nombre de usuario"), 6000}});
    lvUsuarios->setToolTip(QStringLiteral("Lista de usuarios"));

    Frame2 = make<QGroupBox>(QStringLiteral("Frame2"), this, QString());
    placeTw(Frame2, 120, 3300, 6300, 1680);
    // Disabling the group blocks the name, password and type controls inside it together; code can
    // still fill them.
    Frame2->setEnabled(false);
    // The labels are not kept in fields, because nothing changes them after they are placed. The
    // number n only builds the object name, from Label2 to Label5.
    auto fila = [this](int n, const char* etiqueta, int top) {
        QLabel* l = make<QLabel>(QStringLiteral("Label%1").arg(n), Frame2, QString::fromUtf8(etiqueta));
        placeTw(l, 120, top + 45, 2040, 255);
    };
    auto caja = [this](const char* nombre, int top) {
        TextBox* t = make<TextBox>(QString::fromLatin1(nombre), Frame2);
        placeTw(t, 2160, top, 3960, 315);
        t->setMaxLength(50);
        t->setLocked(true);
        t->setToolTip(QStringLiteral("Descripcion del tipo de usuario"));
        setBackColor(t, colors::LightCyan);
        return t;
    };
    fila(2, "Nombre de usuario:", 150);
    TxtNombre = caja("TxtNombre", 150);
    fila(3, "Contraseña:", 525);
    TxtClave = caja("TxtClave", 525);
    fila(4, "Reingrese contraseña:", 900);
    TxtClave2 = caja("TxtClave2", 900);
    fila(5, "Tipo de usuario:", 1275);
    ComboTipoUsuario = make<DropDownList>(QStringLiteral("ComboTipoUsuario"), Frame2);
    placeTw(ComboTipoUsuario, 2160, 1275, 3960, 315);
    // CargarDatosUsuario selects these items by their text, so a change of wording has to be made
    // there too.
    ComboTipoUsuario->addItems({QStringLiteral("USUARIO ADMINISTRADOR"), QStringLiteral("USUARIO COMUN")});
    ComboTipoUsuario->setEnabled(false);
    setBackColor(ComboTipoUsuario, colors::LightCyan);

    fmeDatos = make<QGroupBox>(QStringLiteral("fmeDatos"), this, QStringLiteral("Permisos del usuario:"));
    placeTw(fmeDatos, 120, 5040, 8220, 2940);
    // The permissions are for display: the operator cannot tick a box in a disabled group, but
    // setChecked still works when a type is loaded.
    fmeDatos->setEnabled(false);
    for (int i = 0; i < int(std::size(Permisos)); ++i) {
        const Permiso& p = Permisos[i];
        QCheckBox* c = make<QCheckBox>(QString::fromLatin1(p.nombre), fmeDatos, QString::fromUtf8(p.texto));
        // The quotient picks the column and the remainder the row, so the table's order is the
        // order on screen. Entry 13, CheckAnula, gives column 1 and row 4: left 180 + 2700 = 2880
        // and top 300 + 4 * 285 = 1440.
        placeTw(c, 180 + (i / FilasPorColumna) * 2700, 300 + (i % FilasPorColumna) * 285, 2580, 255);
        if (p.ayuda) c->setToolTip(QString::fromUtf8(p.ayuda));
        // This starting tick is the one that boxes marked 'd' keep, as CargarDatosUsuario skips
        // them.
        c->setChecked(true);
        // Stores the new box in the field the entry names. A check box field missing from Permisos
        // would not be set by this loop.
        this->*p.caja = c;
    }
    // Must follow the loop, which is what gives Check3 its value. As the last entry it leaves no
    // gap in the columns when hidden, and loading a type still updates its tick.
    Check3->setVisible(false);

    auto boton = [this](const char* nombre, const char* texto, int top, GradientButton::Preset p) {
        GradientButton* b = make<GradientButton>(QString::fromLatin1(nombre), this, QString::fromUtf8(texto), p);
        placeTw(b, 6540, top, 1800, 375);
        b->setToolTip(QStringLiteral("Cierra la pantalla"));
        return b;
    };
    const auto teal = GradientButton::Preset::Teal;
    GGCommand1 = boton("GGCommand1", "Nuevo usuario", 1800, teal);
    GGCommand2 = boton("GGCommand2", "Modificar usuario", 2250, teal);
    GGCommand3 = boton("GGCommand3", "Borrar usuario", 2700, teal);
    GGCommand4 = boton("GGCommand4", "Grabar usuario", 3150, teal);
    GGCmdCerrar = boton("GGCmdCerrar", "Cerrar pantalla", 4605, GradientButton::Preset::Green);
    // These four have no slot connected below, so they are switched off; the close button stays
    // out of the loop.
    for (GradientButton* b : {GGCommand1, GGCommand2, GGCommand3, GGCommand4}) b->switchOn(false);

    connect(lvUsuarios, &ReportListView::itemClick, this, &FrmTiposUsuariosAbm::lvUsuarios_ItemClick);
    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmTiposUsuariosAbm::GGCmdCerrar_Click);
}

void FrmTiposUsuariosAbm::load()
{
    // Each step reports its own faults.
    CargarListaUsuarios();
    // Depends on the rows just added, since it starts from the list's selection.
    CargarDatosUsuario();
}

void FrmTiposUsuariosAbm::CargarListaUsuarios()
{
    AtraparProcedimiento(QStringLiteral("Error cargando la lista de usuarios"), [&] {
        lvUsuarios->removeAllRows();
        // The three rows carry the same ID, so it cannot tell them apart; CargarDatosUsuario
        // identifies the type by the name in cell 1.
        for (const char* t : Tipos) lvUsuarios->addRow({QStringLiteral("1"), QString::fromLatin1(t)});
        // A starting choice only: loading a type sets the list again to match it.
        ComboTipoUsuario->setListIndex(0);
        TxtClave->setText(Marcador);
        TxtClave2->setText(Marcador);
    });
}

void FrmTiposUsuariosAbm::CargarDatosUsuario()
{
    AtraparProcedimiento(QStringLiteral("Error cargando datos de usuarios"), [&] {
        // With no usable selection the name, the ticks and the type all stay as they were.
        if (!VerificarSeleccionLista(lvUsuarios)) return;
        const QString nombre = lvUsuarios->cell(lvUsuarios->selectedIndex(), 1);
        TxtNombre->setText(nombre);
        // Turns the name into its position in Tipos, with -1 standing for no match. For CAJEROS
        // the result is 1, which then reads the second mark of each profile.
        int tipo = -1;
        for (int i = 0; i < int(std::size(Tipos)); ++i)
            if (nombre == QLatin1String(Tipos[i])) tipo = i;
        // An unknown name stops here, before -1 could be used as an index into perfil. The name
        // box has already been updated by then, but the ticks and the type have not.
        if (tipo < 0) return;
        for (const Permiso& p : Permisos) {
            const char marca = p.perfil[tipo];
            // Marks other than '1' and '0' leave the box alone, so the result can depend on the
            // type shown before. Check1 has "10=": choosing SECRETARIAS after ADMINISTRADOR leaves
            // it ticked, and after CAJEROS leaves it unticked.
            if (marca == '1' || marca == '0') (this->*p.caja)->setChecked(marca == '1');
        }
        // Only position 0 counts as an administrator; CAJEROS and SECRETARIAS both show as common
        // users. The texts must equal the items added in the constructor.
        ComboTipoUsuario->selectText(tipo == 0 ? QStringLiteral("USUARIO ADMINISTRADOR") : QStringLiteral("USUARIO COMUN"));
    });
}

void FrmTiposUsuariosAbm::lvUsuarios_ItemClick() { CargarDatosUsuario(); }

void FrmTiposUsuariosAbm::GGCmdCerrar_Click() { closeScreen(); }
