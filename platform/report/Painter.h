#pragma once
// Drawing a finished Document: on any painter, a printer, a PDF file or an image.

#include "platform/report/Document.h"

#include <QImage>
#include <QString>

class QPainter;
class QPrinter;

namespace report {

// Draws one page; the painter's coordinates must already be twips from the paper's top left corner.
void paintPage(QPainter& painter, const Page& page);

// Every page on the printer (A4 portrait, full page); false when the printer could not start.
bool printDocument(const Document& doc, QPrinter& printer);

// A PDF with the fonts embedded, so its text reads back. False when the file could not be written.
bool writePdf(const Document& doc, const QString& path);

// One page (from 0) as an image, for looking at it.
QImage renderPage(const Document& doc, int page, int dpi = 96);

}  // namespace report
