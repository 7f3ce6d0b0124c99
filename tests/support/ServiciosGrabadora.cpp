/*
 * Stands in for the screens' services by storing what they are asked to show. The box methods all
 * go through anotar, which appends to cajas and then runs alMostrar; textos filters that list
 * afterwards, in the order shown.
 */
#include "tests/support/ServiciosGrabadora.h"

#include "platform/report/Document.h"

ServiciosGrabadora::ServiciosGrabadora() = default;
ServiciosGrabadora::~ServiciosGrabadora() = default;

void ServiciosGrabadora::anotar(CajaGrabada::Tipo tipo, const QString& t)
{
    cajas.append({tipo, t});
    if (alMostrar) alMostrar(CajaGrabada{tipo, t});  // a copy: the callback may record boxes of its own
}

void ServiciosGrabadora::cajaError(const QString& t) { anotar(CajaGrabada::Error, t); }

bool ServiciosGrabadora::cajaPregunta(const QString& t)
{
    anotar(CajaGrabada::Pregunta, t);
    // Read only after anotar returns, so an answer queued by alMostrar still counts for this
    // question. After one responder(true), a first question gets true and a second false.
    if (respuestas_.empty()) return false;
    const bool r = respuestas_.front();
    respuestas_.pop_front();
    return r;
}

void ServiciosGrabadora::cajaInformacion(const QString& t) { anotar(CajaGrabada::Informacion, t); }
void ServiciosGrabadora::cajaAlerta(const QString& t) { anotar(CajaGrabada::Alerta, t); }
void ServiciosGrabadora::avisoExito(const QString& t) { anotar(CajaGrabada::Exito, t); }

void ServiciosGrabadora::vistaPrevia(const report::Document& documento, const QString& titulo)
{
    // Title and document are appended together, so the same index in both lists is one preview.
    titulosVistaPrevia.append(titulo);
    documentos.push_back(std::make_shared<report::Document>(documento));
}

bool ServiciosGrabadora::abrirAyuda(const QString& ruta)
{
    ayudasAbiertas.append(ruta);
    return true;
}

QStringList ServiciosGrabadora::textos(CajaGrabada::Tipo tipo) const
{
    QStringList r;
    for (const auto& c : cajas)
        if (c.tipo == tipo) r.append(c.texto);
    return r;
}
