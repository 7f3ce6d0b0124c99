#pragma once
// The program's own pictures, drawn in code: window icon, toolbar images, backgrounds.

#include <QIcon>
#include <QPixmap>
#include <QSize>

enum class ImagenBarra { Opciones, Clientes, NuevoCredito, ConsultarCreditos, Cobrar, Deudores, Refinanciar,
                         Ingresos, Estadisticas, Ayuda };

QIcon IconoFiduna();
QPixmap DibujarImagenBarra(ImagenBarra cual, QSize tam);
// The emblem shown on the main window's background and in the about box.
QPixmap EmblemaFiduna(QSize tam);
// A sheet of payment coupons as the options screen shows its models: four to a sheet, or one with
// two stubs.
QPixmap ModeloCupon(int cuotasPorHoja, QSize tam);
// The magnifier of the search buttons.
QPixmap ImagenLupa(QSize tam);
