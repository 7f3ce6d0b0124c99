#pragma once
// Backups of the operator's database: today's name, a verified copy into a folder, and the restore of
// the open database from such a copy. Every copy is encrypted with the installation's key.

#include "platform/dao/Copy.h"

#include <QDate>
#include <QString>

// The backup files' fixed prefix and the restore list's pattern.
QString PrefijoBackup();
QString PatronBackup();  // prefix + "*.mdb"
// Today's backup name: prefix, dd-MM-yyyy, ".mdb"; empty text after a failure.
QString ObtenerNombreBackup();
QString NombreBackupDelDia(const QDate& dia);
// `carpeta` joined with `nombre` as the file system names them.
QString RutaEnCarpeta(const QString& carpeta, const QString& nombre);

// Copies the open database to `destino`, verified; with `borrarAnteriores`, then deletes the other
// backups of that folder (only files of the backup pattern). Answers true on success; the operator is
// told either way.
bool CopiarBaseDatos(const QString& destino, bool borrarAnteriores, const QString& clave,
                     const dao::CopyProgress& progreso = {});
// Deletes the backups of `carpeta` other than `conservar` (names matched without regard to case);
// answers how many went.
int BorrarCopiasAnteriores(const QString& carpeta, const QString& conservar);

// Restores the open database from `archivo` after the operator's confirmation: refused while
// `otrasPantallasAbiertas`; the file is checked first, a verified safety copy of the current data is
// written to the database folder, then the content is replaced and the options reloaded.
bool RestaurarBaseDatos(const QString& archivo, bool otrasPantallasAbiertas, const QString& clave,
                        const dao::CopyProgress& progreso = {});
// The safety copy written before a restore: database folder, "antes-de-restaurar-", date and time.
QString RutaCopiaPreviaRestauracion();
