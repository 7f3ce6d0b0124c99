/*
 * Builds the backup and restore screen and passes the user's choices to CopiarBaseDatos and
 * RestaurarBaseDatos. Two frames share one area under a tab strip, and each has a chain in which
 * the drive sets the folder list and the folder fills a read-only path box. The two action buttons
 * take their path from those boxes, so a handler that changes a folder or file must also refresh
 * its box. The constructor only creates, places and connects the widgets; load() gives them their
 * starting folder.
 */
#include "settings/FrmBackup.h"

#include "core/pantallas/Imagenes.h"
#include "core/servicios/Atrapar.h"
#include "core/servicios/Mensajes.h"
#include "core/datos/Opciones.h"
#include "core/pantallas/ScreenRegistry.h"
#include "settings/ClaveRespaldo.h"
#include "settings/Respaldo.h"
#include "platform/widgets/BackColor.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DirList.h"
#include "platform/widgets/DriveList.h"
#include "platform/widgets/FileList.h"
#include "platform/widgets/GradientButton.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

using namespace widgets;
using namespace Qt::Literals::StringLiterals;

namespace {
// Styles a label and returns the same pointer, so that creation and styling fit in one assignment.
// With `negritaAzul` it becomes a boxed notice in bold blue on white; otherwise it stays an
// ordinary wrapped text.
QLabel* Nota(QLabel* l, bool negritaAzul)
{
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    if (negritaAzul) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        setForeColor(l, QColor(colors::Blue));
        // A label does not paint its own background by default, so the white would not show
        // without this.
        l->setAutoFillBackground(true);
        setBackColor(l, QColor(colors::White));
        l->setFrameShape(QFrame::Box);
        l->setMargin(4);
    }
    return l;
}

void Cian(QWidget* w) { setBackColor(w, QColor(colors::LightCyan)); }

// The folder shown with its separator, as the file system names it.
QString ConSeparador(const QString& carpeta)
{
    // cleanPath drops a trailing separator except at a root, so "/datos//copias/" becomes
    // "/datos/copias" and then "/datos/copias/", while "/" stays as it is instead of becoming
    // "//".
    const QString c = QDir::cleanPath(carpeta);
    return c.endsWith(u'/') ? c : c + u'/';
}
}

FrmBackup::FrmBackup()
{
    setObjectName(u"FrmBackup"_s);
    setWindowTitle(u"Copias de seguridad (Backup)"_s);
    setSizeTw(8565, 7440);

    TabStripOpciones = make<TabStrip>(u"TabStripOpciones"_s, this);
    placeTw(TabStripOpciones, 120, 120, 8325, 375);

    // The frame starts where the tab strip ends, 120 + 375 = 495. FrameReponer takes the same
    // rectangle, so only one of the two may be visible at a time.
    FrameCopiar = make<QFrame>(u"FrameCopiar"_s, this);
    placeTw(FrameCopiar, 120, 495, 8325, 6255);
    FrameCopiar->setFrameShape(QFrame::StyledPanel);
    Image1 = make<QLabel>(u"Image1"_s, FrameCopiar);
    placeTw(Image1, 120, 120, 960, 960);
    Image1->setPixmap(EmblemaFiduna(QSize(twips(960), twips(960))));
    Label2 = Nota(make<QLabel>(u"Label2"_s, FrameCopiar,
                               u"El Backup crea una copia de la base de datos en un lugar seguro como por ejemplo un pendrive."_s),
                  true);
    placeTw(Label2, 1200, 240, 6975, 720);
    Frame5 = make<QGroupBox>(u"Frame5"_s, FrameCopiar);
    Frame5->setTitle(u"Seleccionar la carpeta destino de la copia:"_s);
    placeTw(Frame5, 120, 1200, 3975, 3495);
    Drive1 = make<DriveList>(u"Drive1"_s, Frame5);
    placeTw(Drive1, 120, 300, 3735, 315);
    Dir1 = make<DirList>(u"Dir1"_s, Frame5);
    placeTw(Dir1, 120, 720, 3735, 2655);
    Frame1 = make<QGroupBox>(u"Frame1"_s, FrameCopiar);
    Frame1->setTitle(u"Opciones:"_s);
    placeTw(Frame1, 4215, 1200, 3990, 2175);
    CheckBorrarAnterior = make<QCheckBox>(u"CheckBorrarAnterior"_s, Frame1);
    CheckBorrarAnterior->setText(u"Borrar copias de seguridad anteriores"_s);
    CheckBorrarAnterior->setToolTip(u"Al hacer el backup borrara las copias hechas los dias anteriores"_s);
    placeTw(CheckBorrarAnterior, 120, 300, 3810, 315);
    Label5 = Nota(make<QLabel>(u"Label5"_s, Frame1,
                               u"Si marca esta casilla, al hacer el backup se borraran las copias anteriores que tenga en esa misma carpeta, dejando solo el backup mas reciente.."_s),
                  false);
    placeTw(Label5, 120, 720, 3750, 1335);
    Label1 = Nota(make<QLabel>(u"Label1"_s, FrameCopiar,
                               u"(*)Se recomienda hacer periodicamente un backup a un PenDrive directamente desde esta pantalla."_s),
                  false);
    placeTw(Label1, 4215, 3480, 3990, 1215);
    Frame2 = make<QGroupBox>(u"Frame2"_s, FrameCopiar);
    Frame2->setTitle(u"Carpeta donde se guardara la copia de seguridad:"_s);
    placeTw(Frame2, 120, 4800, 8085, 735);
    TxtArchivoDestino = make<TextBox>(u"TxtArchivoDestino"_s, Frame2);
    placeTw(TxtArchivoDestino, 120, 300, 7845, 315);
    TxtArchivoDestino->setToolTip(u"Destino y nombre de la copia de seguridad"_s);
    // Locked and disabled, so the text comes only from Dir1_Change and CambiarUnidad; the copy
    // button relies on that when it reads the destination from here.
    TxtArchivoDestino->setLocked(true);
    TxtArchivoDestino->setEnabled(false);
    PB1 = make<QProgressBar>(u"PB1"_s, FrameCopiar);
    placeTw(PB1, 120, 5700, 8085, 300);
    PB1->setTextVisible(false);

    FrameReponer = make<QFrame>(u"FrameReponer"_s, this);
    placeTw(FrameReponer, 120, 495, 8325, 6255);
    FrameReponer->setFrameShape(QFrame::StyledPanel);
    Image2 = make<QLabel>(u"Image2"_s, FrameReponer);
    placeTw(Image2, 120, 120, 960, 960);
    Image2->setPixmap(EmblemaFiduna(QSize(twips(960), twips(960))));
    Label3 = Nota(make<QLabel>(u"Label3"_s, FrameReponer,
                               u"Al Restaurar estara reemplazando la base de datos actual por otra mas vieja."_s),
                  true);
    placeTw(Label3, 1200, 240, 6975, 720);
    Frame6 = make<QGroupBox>(u"Frame6"_s, FrameReponer);
    Frame6->setTitle(u"Restaurar base desde:"_s);
    placeTw(Frame6, 120, 1200, 8085, 3495);
    Drive2 = make<DriveList>(u"Drive2"_s, Frame6);
    placeTw(Drive2, 120, 300, 3855, 315);
    Dir2 = make<DirList>(u"Dir2"_s, Frame6);
    placeTw(Dir2, 120, 720, 3855, 2655);
    File1 = make<FileList>(u"File1"_s, Frame6);
    placeTw(File1, 4095, 300, 3870, 3075);
    Frame8 = make<QGroupBox>(u"Frame8"_s, FrameReponer);
    Frame8->setTitle(u"Nombre y ubicacion de la copia de seguridad a restituir:"_s);
    placeTw(Frame8, 120, 4800, 8085, 735);
    txtnombreArchivo = make<TextBox>(u"txtnombreArchivo"_s, Frame8);
    placeTw(txtnombreArchivo, 120, 300, 7845, 315);
    txtnombreArchivo->setToolTip(u"Muestra el nombre de la copia elegida para restituir"_s);
    // Not editable either: the path follows Dir2 and File1. With no file chosen it shows just the
    // folder, so a filled box does not mean that a copy was picked.
    txtnombreArchivo->setLocked(true);
    txtnombreArchivo->setEnabled(false);
    PB2 = make<QProgressBar>(u"PB2"_s, FrameReponer);
    placeTw(PB2, 120, 5700, 8085, 300);
    PB2->setTextVisible(false);

    // The element type is spelled out because the pointers are of different classes and a plain
    // braced list would not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{Drive1, Dir1, TxtArchivoDestino, Drive2, Dir2, File1,
                                                      txtnombreArchivo})
        Cian(w);

    TabStripOpciones->addTab(u"Realizar copia de seguridad"_s, FrameCopiar);
    TabStripOpciones->addTab(u"Restaurar copia de seguridad"_s, FrameReponer);
    // The copy tab is shown first. Created later, FrameReponer lies above FrameCopiar and would
    // cover it if left visible.
    FrameReponer->hide();

    GGCmdCopiar = make<GradientButton>(u"GGCmdCopiar"_s, this, u"Copiar la base de datos"_s);
    placeTw(GGCmdCopiar, 120, 6900, 2475, 375);
    GGCmdCopiar->setToolTip(u"Copia la base de datos a un CD, PenDrive, etc"_s);
    GGCmdRestaurar = make<GradientButton>(u"GGCmdRestaurar"_s, this, u"Restaurar la base de datos"_s);
    placeTw(GGCmdRestaurar, 2700, 6900, 2820, 375);
    GGCmdRestaurar->setToolTip(u"Reemplaza la base actual por una anterior"_s);
    GGCmdCerrar = make<GradientButton>(u"GGCmdCerrar"_s, this, u"Cerrar pantalla"_s, GradientButton::Preset::Green);
    placeTw(GGCmdCerrar, 6600, 6900, 1815, 375);
    GGCmdCerrar->setToolTip(u"Cierra la pantalla"_s);

    // Connected once every widget exists, since the handlers use several of them: a change of
    // Drive2, for instance, reaches Dir2, File1 and txtnombreArchivo.
    connect(TabStripOpciones, &TabStrip::currentChanged, this, &FrmBackup::TabStripOpciones_Click);
    connect(Drive1, &DriveList::changed, this, &FrmBackup::Drive1_Change);
    connect(Dir1, &DirList::changed, this, &FrmBackup::Dir1_Change);
    connect(Drive2, &DriveList::changed, this, &FrmBackup::Drive2_Change);
    connect(Dir2, &DirList::changed, this, &FrmBackup::Dir2_Change);
    connect(File1, &FileList::click, this, &FrmBackup::File1_Click);
    connect(GGCmdCopiar, &GradientButton::clicked, this, &FrmBackup::GGCmdCopiar_Click);
    connect(GGCmdRestaurar, &GradientButton::clicked, this, &FrmBackup::GGCmdRestaurar_Click);
    connect(GGCmdCerrar, &GradientButton::clicked, this, &FrmBackup::GGCmdCerrar_Click);
}

void FrmBackup::load()
{
    AtraparProcedimiento(u"Error cargando la pantalla de Backup"_s, [&] {
        RefrescarOpcionesSistema();
        const QString actual = QDir::currentPath();
        // The pattern is set before File1 gets its folder, so that its first listing already shows
        // backups only.
        File1->setPattern(PatronBackup());
        Drive1->setDrive(actual);
        Dir1->setPath(actual);
        Drive2->setDrive(actual);
        Dir2->setPath(actual);
        // Taken from Dir2 rather than from `actual`, so that the file list and the folder list
        // start from the same path.
        File1->setPath(Dir2->path());
        // The boxes show their paths from the start, whether or not a folder changed.
        Dir1_Change();
        Dir2_Change();
    });
}

void FrmBackup::TabStripOpciones_Click() { TabStripOpciones->showSelectedFrame(); }

void FrmBackup::Dir1_Change()
{
    AtraparProcedimiento(u"Error cambiando de carpeta"_s, [&] {
        // The name is asked for again at each folder change and then stays in the box, so a copy
        // uses the name made at the last change, not one made when the button is pressed.
        const QString nombre = ObtenerNombreBackup();
        TxtArchivoDestino->setText(RutaEnCarpeta(Dir1->path(), nombre));
    });
}

// Moves a folder list to the drive just chosen, for both tabs. If the folder list throws, for
// example because the drive cannot be read, the error is shown, the path box is emptied and both
// lists go back to the root folder. The caller then refreshes the box from the folder list.
void FrmBackup::CambiarUnidad(DriveList* unidad, DirList* carpeta, TextBox* ruta)
{
    try {
        carpeta->setPath(unidad->drive());
    } catch (...) {
        MostrarError(u"Error cambiando de unidad"_s);
        ruta->setText(QString());
        // Keeps setDrive from emitting `changed`, which would enter the drive's handler again
        // while this one is still running. Signals resume when the block ends.
        const QSignalBlocker sinAviso(unidad);
        unidad->setDrive(QDir::rootPath());
        try {
            // The root may fail as well; the user has already seen the message, and an exception
            // must not escape from a slot into Qt's event loop.
            carpeta->setPath(QDir::rootPath());
        } catch (...) {
        }
    }
}

void FrmBackup::Drive1_Change()
{
    CambiarUnidad(Drive1, Dir1, TxtArchivoDestino);
    // Called directly, so the box is filled even if Dir1 announced no change, and also after a
    // failure, when CambiarUnidad has emptied it.
    Dir1_Change();
}

void FrmBackup::Drive2_Change()
{
    CambiarUnidad(Drive2, Dir2, txtnombreArchivo);
    Dir2_Change();
}

void FrmBackup::MostrarArchivoElegido()
{
    const QString archivo = File1->fileName();
    // With "a.bak" selected in /copias the box shows the file's path; with nothing selected it
    // shows "/copias/".
    txtnombreArchivo->setText(archivo.isEmpty() ? ConSeparador(Dir2->path()) : RutaEnCarpeta(Dir2->path(), archivo));
}

void FrmBackup::Dir2_Change()
{
    AtraparProcedimiento(u"Error cambiando de carpeta"_s, [&] {
        // The file list moves first, because MostrarArchivoElegido reads its selection; in the
        // other order a file chosen in the previous folder would appear under the new one.
        File1->setPath(Dir2->path());
        MostrarArchivoElegido();
    });
}

void FrmBackup::File1_Click()
{
    AtraparProcedimiento(u"Error seleccionando archivo"_s, [&] {
        MostrarArchivoElegido();
    });
}

void FrmBackup::GGCmdCopiar_Click()
{
    PB1->setValue(0);
    const bool ok = CopiarBaseDatos(TxtArchivoDestino->text(), CheckBorrarAnterior->isChecked(), ClaveRespaldo(),
                                    [this](int hechas, int total) {
                                        // The maximum goes first because QProgressBar ignores a
                                        // value outside its range: step 150 of 200 would be lost
                                        // under the default maximum of 100. qMax keeps it at 1 or
                                        // more, since a range of 0 to 0 turns the bar into a busy
                                        // indicator.
                                        PB1->setMaximum(qMax(total, 1));
                                        PB1->setValue(hechas);
                                    });
    // A failed copy may stop halfway; the bar goes back so that it does not look like partial
    // success.
    if (!ok) PB1->setValue(0);
    // The new copy (and what was deleted) shows in the restore list when it is the same folder.
    try {
        // By now the copy has ended with its own result, so a failure to list the folder again is
        // dropped and changes nothing about it.
        File1->refresh();
        MostrarArchivoElegido();
    } catch (...) {
    }
}

void FrmBackup::GGCmdRestaurar_Click()
{
    // True when a screen other than this one is open. The handler does not act on it but hands it
    // to RestaurarBaseDatos.
    bool otras = false;
    for (Screen* s : ScreenRegistry::instance().openScreens())
        if (s != this) otras = true;
    PB2->setValue(0);
    // The selection is tested in File1 and not in the box, which shows the folder when no file is
    // chosen. An empty path therefore stands for "nothing chosen", and a bare folder is never
    // passed as the copy to restore.
    const bool ok = RestaurarBaseDatos(File1->fileName().isEmpty() ? QString() : txtnombreArchivo->text(), otras,
                                       ClaveRespaldo(), [this](int hechas, int total) {
                                           PB2->setMaximum(qMax(total, 1));
                                           PB2->setValue(hechas);
                                       });
    if (!ok) PB2->setValue(0);
}

void FrmBackup::GGCmdCerrar_Click() { closeScreen(); }
