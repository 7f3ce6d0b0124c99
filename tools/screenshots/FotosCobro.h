#pragma once
// The collection screen before and after recording a collection, and that collection's receipt.

#include <QImage>
#include <QString>
#include <functional>

class BaseDatosDePrueba;
class ServiciosGrabadora;

void FotosCobro(BaseDatosDePrueba& bd, ServiciosGrabadora& servicios, const QString& carpeta,
                const std::function<void(const QImage&, const QString&)>& guardar);
