#pragma once
// The documents one print put into the recorder's previews, each written under its own name: its
// first page as PNG and, where asked, the whole document as PDF.

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>

class ServiciosGrabadora;

// `desde` is the number of documents before the print; a print that made another number than
// `nombres` has is reported on a line of its own and writes nothing.
void GuardarImpresos(const ServiciosGrabadora& s, std::size_t desde, const QStringList& nombres,
                     const QString& carpeta, const std::function<void(const QImage&, const QString&)>& guardar,
                     bool pdf = true);
