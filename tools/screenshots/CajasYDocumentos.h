#pragma once
// The message boxes, the success notice and one page of each document in its preview, as the program
// shows them (the production boxes and preview window), each photographed and closed again.

#include <QImage>
#include <QString>
#include <functional>

class BaseDatosDePrueba;

using Guardar = std::function<void(const QImage&, const QString&)>;

// Adds a client with a guarantor, two credits (one of the largest amounts) and a collection under
// receipt 15 to the fixture database, so every document has something to show.
void CargarDatosDeMuestra(BaseDatosDePrueba& bd);
void FotografiarCajas(const Guardar& guardar);
// Runs `abrir`, which shows a modal window; photographs that window once it has painted and closes it.
void Fotografiar(const Guardar& guardar, const QString& nombre, const std::function<void()>& abrir, int pausa = 150);
void FotografiarDocumentos(const Guardar& guardar);
