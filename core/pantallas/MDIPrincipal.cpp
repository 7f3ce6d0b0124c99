/*
 * Runs the program's main window: menus, picture toolbar, status bar and the area that holds the
 * child screens. The builders record each control that opens a screen, with the screen's name, in
 * destinos_; the constructor then connects them all in one loop, and actualizarEntradas uses the
 * same list to enable or grey them. That refresh runs on loading, on each show and whenever
 * AvisoAperturas reports a change. Closing the window closes the open screens first and then runs
 * unload, whose work is done only once.
 */
#include "core/pantallas/MDIPrincipal.h"

#include "core/datos/Conexion.h"
#include "core/pantallas/AperturaPantallas.h"
#include "core/pantallas/FrmAcercaDe.h"
#include "core/pantallas/Imagenes.h"
#include "core/pantallas/ManualAyuda.h"
#include "core/pantallas/ScreenRegistry.h"
#include "core/pantallas/VersionInfo.h"
#include "core/servicios/Atrapar.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

using namespace widgets;

namespace {
// The about box is opened directly by class, not through AbrirPantalla, so its name is compared in
// both actualizarEntradas and abrir.
const QString AcercaDeFiduna = QStringLiteral("FrmAcercaDe");

// White, with the program's emblem in the middle.
class AreaPrincipal : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // An MDI area is a scroll area, so painting has to go to its viewport. The base class is
        // not called; everything behind the child windows is drawn here.
        QPainter p(viewport());
        p.fillRect(viewport()->rect(), QColor(colors::White));
        // Half the shorter side of the viewport, but at most 3600 twips, so the emblem shrinks
        // with a small window.
        const int lado = std::min(twips(3600), std::min(viewport()->width(), viewport()->height()) / 2);
        // A viewport less than two pixels wide or high leaves no emblem to draw.
        if (lado <= 0) return;
        QPixmap emblema = EmblemaFiduna(QSize(lado, lado));
        // Stays in force for the title too, so both look like a watermark.
        p.setOpacity(0.18);
        const QPoint centro = viewport()->rect().center();
        p.drawPixmap(centro - QPoint(lado / 2, lado / 2 + twips(300)), emblema);
        QFont f = font();
        f.setPixelSize(twips(420));
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 110, 120));
        // The emblem was moved up by 300 twips and this box starts 200 above its unshifted lower
        // edge, which leaves a gap of 100 twips between the two.
        p.drawText(QRect(0, centro.y() + lado / 2 - twips(200), viewport()->width(), twips(700)), Qt::AlignCenter,
                   VersionInfo::Titulo);
    }
};
}

MDIPrincipal::MDIPrincipal(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIPrincipal"));
    setWindowIcon(IconoFiduna());
    setWindowState(Qt::WindowMaximized);
    area_ = new AreaPrincipal(this);
    area_->setObjectName(QStringLiteral("AreaMdi"));
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    // Registered before any entry can open a screen, since screens are opened through the
    // registry; the destructor withdraws it.
    ScreenRegistry::instance().setArea(area_);

    // Both builders must run before the loop below, which connects what they put in destinos_, and
    // before the lines that use Salir, mayudax and Image5.
    construirMenus();
    construirBarra();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(twips(255));
    StatusBar1->setSizeGripEnabled(false);
    Panel1 = new QLabel(StatusBar1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    StatusBar1->addWidget(Panel1, 1);
    setStatusBar(StatusBar1);

    // Handlers: every entry with a screen as target opens it through the one opener.
    for (const Destino& d : destinos_) {
        // The lambdas keep their own copy of the name and so do not depend on the list entry.
        const QString pantalla = d.pantalla;
        // The control is stored under a common base type; the cast finds out which one it is,
        // because actions and buttons announce a click through different signals.
        if (auto* a = qobject_cast<QAction*>(d.control))
            connect(a, &QAction::triggered, this, [this, pantalla] { abrir(pantalla); });
        else if (auto* b = qobject_cast<QToolButton*>(d.control))
            connect(b, &QToolButton::clicked, this, [this, pantalla] { abrir(pantalla); });
    }
    connect(Salir, &QAction::triggered, this, &QWidget::close);
    connect(mayudax, &QAction::triggered, this, [] { AbrirManualAyuda(); });
    connect(Image5, &QToolButton::clicked, this, [] { AbrirManualAyuda(); });
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    // Works while this window is the active one, not when another top-level window has the focus.
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [] { AbrirManualAyuda(); });
    // An entry whose screen becomes available later is enabled without a restart.
    connect(&AvisoAperturas::instance(), &AvisoAperturas::cambiaron, this, &MDIPrincipal::actualizarEntradas);

    // Runs last, because it writes to Panel1 and enables entries that must already exist.
    load();
}

MDIPrincipal::~MDIPrincipal()
{
    // Only withdraws the area if it is still this window's own; one registered since by another
    // window is left alone. Without this the registry would keep a pointer to a destroyed area.
    if (ScreenRegistry::instance().area() == area_) ScreenRegistry::instance().setArea(nullptr);
}

void MDIPrincipal::construirMenus()
{
    auto menu = [this](const char* nombre, const QString& titulo) {
        QMenu* m = menuBar()->addMenu(titulo);
        m->setObjectName(QString::fromLatin1(nombre));
        return m;
    };
    // An entry given no screen name stays out of destinos_: the common loop does not connect it
    // and actualizarEntradas does not change its state. Salir and mayudax are therefore connected
    // by hand in the constructor.
    auto entrada = [this](QMenu* m, const char* nombre, const QString& titulo, const QString& pantalla = {}) {
        QAction* a = m->addAction(titulo);
        a->setObjectName(QString::fromLatin1(nombre));
        if (!pantalla.isEmpty()) destinos_.append({a, pantalla});
        return a;
    };
    files = menu("files", QStringLiteral("Archivo"));
    Opciones = entrada(files, "Opciones", QStringLiteral("Configurar opciones"), QStringLiteral("FrmOpciones"));
    Opciones->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Opciones->setShortcutContext(Qt::WindowShortcut);
    Backup = entrada(files, "Backup", QStringLiteral("Copia de seguridad de la base de datos (Backup)"),
                     QStringLiteral("FrmBackup"));
    mtiposusuarios = entrada(files, "mtiposusuarios", QStringLiteral("Usuarios"), QStringLiteral("FrmTiposUsuariosAbm"));
    Salir = entrada(files, "Salir", QStringLiteral("Salir de Fiduna"));

    actualiz = menu("actualiz", QStringLiteral("Actualizaciones"));
    AbmClientes = entrada(actualiz, "AbmClientes", QStringLiteral("Clientes"), QStringLiteral("FrmClientesAbm"));
    AbmLocalidades = entrada(actualiz, "AbmLocalidades", QStringLiteral("Ciudades"), QStringLiteral("FrmLocalidadesAbm"));
    mcobradores = entrada(actualiz, "mcobradores", QStringLiteral("Cobradores"), QStringLiteral("FrmCobradoresAbm"));
    AbmFeriados = entrada(actualiz, "AbmFeriados",
                          QStringLiteral("Dias no habiles para vencimiento de cuotas (feriados)"),
                          QStringLiteral("FrmFeriadosAbm"));

    moperaciones = menu("moperaciones", QStringLiteral("Operaciones"));
    RegistrarCreditos = entrada(moperaciones, "RegistrarCreditos", QStringLiteral("Agregar nuevos creditos"),
                                QStringLiteral("FrmRegistrarCreditos"));
    ConsultarCreditos = entrada(moperaciones, "ConsultarCreditos", QStringLiteral("Consultar creditos / Imprimir cuotas"),
                                QStringLiteral("FrmConsultarCreditos"));
    mcobrarcuotasind = entrada(moperaciones, "mcobrarcuotasind", QStringLiteral("Cobrar cuotas individualmente"));
    mcobrarcuotasind->setVisible(false);
    // Lasts, because without a screen name the entry is not in destinos_ and no refresh enables it
    // again.
    mcobrarcuotasind->setEnabled(false);
    mmasiva = entrada(moperaciones, "mmasiva", QStringLiteral("Cobrar cuotas"), QStringLiteral("FrmCobrosMasivos"));
    mingresos = entrada(moperaciones, "mingresos", QStringLiteral("Consultar cobros realizados entre dos fechas"),
                        QStringLiteral("FrmConsultarIngresos"));
    madmcobradores = entrada(moperaciones, "madmcobradores", QStringLiteral("Pagar comisiones a cobradores"),
                             QStringLiteral("FrmAdministrarCobradores"));
    RefinanciarCreditos = entrada(moperaciones, "RefinanciarCreditos", QStringLiteral("Refinanciar y renovar creditos"),
                                  QStringLiteral("FrmReFinanciarCreditos"));
    ConsultarDeudores = entrada(moperaciones, "ConsultarDeudores", QStringLiteral("Consultar deudores"),
                                QStringLiteral("FrmCreditosConsultarDeudores2"));

    menuestadisticas = menu("menuestadisticas", QStringLiteral("Estadisticas"));
    mestadisticas = entrada(menuestadisticas, "mestadisticas", QStringLiteral("Graficos estadisticos"),
                            QStringLiteral("FrmEstadisticas"));
    mmorosidad = entrada(menuestadisticas, "mmorosidad", QStringLiteral("Calcular indice de morosidad"));
    // Also outside destinos_, so it stays visible but grey.
    mmorosidad->setEnabled(false);

    mayuda = menu("mayuda", QStringLiteral("Ayuda (F1)"));
    AcercaDe = entrada(mayuda, "AcercaDe", QStringLiteral("Acerca de Fiduna"), AcercaDeFiduna);
    mayudax = entrada(mayuda, "mayudax", QStringLiteral("Manual de ayuda"));
}

void MDIPrincipal::construirBarra()
{
    PictureToolBar = new QToolBar(this);
    PictureToolBar->setObjectName(QStringLiteral("PictureToolBar"));
    PictureToolBar->setMovable(false);
    PictureToolBar->setFloatable(false);
    PictureToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    PictureToolBar->setFixedHeight(twips(945));
    PictureToolBar->setContentsMargins(0, 0, 0, 0);
    PictureToolBar->setStyleSheet(QStringLiteral("QToolBar { background: rgb(224,224,224); border: none; "
                                                 "padding: 0px; spacing: 0px; }"));
    // A toolbar arranges its own items, so the buttons sit on one plain strip where exact
    // coordinates hold. In twips, the last button ends at 6720 + 630 = 7350 of 7500, and the lower
    // edges at 855 or less of 945.
    auto* tira = new QWidget(PictureToolBar);
    tira->setObjectName(QStringLiteral("TiraImagenes"));
    tira->setFixedSize(twips(7500), twips(945));
    PictureToolBar->addWidget(tira);
    addToolBar(Qt::TopToolBarArea, PictureToolBar);

    struct Img {
        // Address of the class member that is to receive the button, so one loop can fill all of
        // them.
        QToolButton** miembro;
        const char* nombre;
        int left, top, ancho, alto;
        ImagenBarra dibujo;
        const char* ayuda;
        const char* pantalla;
    };
    // Rows follow the position from left to right, not the numbers in the names: Image8 stands
    // between Image4 and Image6. A null screen name marks the button that opens the manual.
    const Img imagenes[] = {
        {&Image1, "Image1", 120, 80, 630, 780, ImagenBarra::Opciones, "Configurar opciones de Fiduna", "FrmOpciones"},
        {&Image2, "Image2", 840, 75, 630, 780, ImagenBarra::Clientes, "Registrar datos de clientes", "FrmClientesAbm"},
        {&Image3, "Image3", 1560, 75, 705, 765, ImagenBarra::NuevoCredito, "Agregar nuevos creditos",
         "FrmRegistrarCreditos"},
        {&Image4, "Image4", 2370, 75, 630, 780, ImagenBarra::ConsultarCreditos,
         "Consultar e imprimir creditos y cuotas", "FrmConsultarCreditos"},
        {&Image8, "Image8", 3120, 75, 630, 780, ImagenBarra::Cobrar, "Cobrar cuotas", "FrmCobrosMasivos"},
        {&Image6, "Image6", 3840, 75, 630, 780, ImagenBarra::Deudores, "Consultar deudores de cuotas vencidas",
         "FrmCreditosConsultarDeudores2"},
        {&Image7, "Image7", 4560, 75, 630, 780, ImagenBarra::Refinanciar, "Refinanciar creditos",
         "FrmReFinanciarCreditos"},
        {&Image11, "Image11", 5280, 75, 630, 780, ImagenBarra::Ingresos,
         "Consultar cobros registrados entre dos fechas", "FrmConsultarIngresos"},
        {&Image9, "Image9", 6000, 75, 630, 780, ImagenBarra::Estadisticas, "Graficos estadisticos de creditos",
         "FrmEstadisticas"},
        {&Image5, "Image5", 6720, 75, 630, 780, ImagenBarra::Ayuda, "Manual de ayuda de Fiduna", nullptr},
    };
    for (const Img& i : imagenes) {
        auto* b = new QToolButton(tira);
        b->setObjectName(QString::fromLatin1(i.nombre));
        placeTw(b, i.left, i.top, i.ancho, i.alto);
        b->setToolTip(QString::fromLatin1(i.ayuda));
        // A click leaves the keyboard focus where it was, in the screen being worked on.
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        // Needs the size that placeTw has just set. Six pixels less leave three on each side for
        // the border and the hover colour.
        const QSize dibujo(b->width() - 6, b->height() - 6);
        b->setIcon(QIcon(DibujarImagenBarra(i.dibujo, dibujo)));
        b->setIconSize(dibujo);
        b->setStyleSheet(QStringLiteral(
            "QToolButton { border: 1px solid rgb(64,64,64); background: rgb(224,224,224); padding: 0px; }"
            "QToolButton:hover { background: rgb(240,240,240); }"
            "QToolButton:pressed { background: rgb(200,200,200); }"
            "QToolButton:disabled { border: 1px solid rgb(160,160,160); }"));
        *i.miembro = b;
        // The help button is left out here and is connected separately in the constructor.
        if (i.pantalla) destinos_.append({b, QString::fromLatin1(i.pantalla)});
    }
}

void MDIPrincipal::load()
{
    AtraparProcedimiento(QStringLiteral("Error cargando la pantalla principal de Fiduna"), [&] {
        setWindowTitle(VersionInfo::Producto);
        Panel1->setText(QStringLiteral("Fiduna 2015 - Gestion de Creditos Personales"));
        actualizarEntradas();
    });
}

// Greys the entries whose screen has no opening registered. A menu entry and a toolbar button with
// the same target change together: AbmClientes and Image2 both ask for FrmClientesAbm. The about
// box needs no opening, so its entry stays enabled.
void MDIPrincipal::actualizarEntradas()
{
    for (const Destino& d : destinos_) {
        const bool hay = d.pantalla == AcercaDeFiduna || HayApertura(d.pantalla);
        if (auto* a = qobject_cast<QAction*>(d.control)) a->setEnabled(hay);
        else if (auto* b = qobject_cast<QToolButton*>(d.control)) b->setEnabled(hay);
    }
}

// Single way in for menu and toolbar, so both open a given screen in the same manner.
void MDIPrincipal::abrir(const QString& pantalla)
{
    if (pantalla == AcercaDeFiduna) ScreenRegistry::instance().open<FrmAcercaDe>();
    else AbrirPantalla(pantalla);
}

void MDIPrincipal::showEvent(QShowEvent* e)
{
    // Catches openings registered between construction and this show, before the window appears.
    actualizarEntradas();
    QMainWindow::showEvent(e);
}

// Title bar and Salir both end up here, so the shutdown order is the same for either.
void MDIPrincipal::closeEvent(QCloseEvent* e)
{
    // Every open screen unloads first; the database closes after them.
    ScreenRegistry::instance().closeAll();
    unload();
    e->accept();
}

void MDIPrincipal::unload()
{
    if (descargada_) return;
    // Set before the call, so that a second close, or one arriving while CLOSE_MODULE is still
    // running, returns at once and the module is not closed twice.
    descargada_ = true;
    CLOSE_MODULE();
}
