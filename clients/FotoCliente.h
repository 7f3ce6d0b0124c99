#pragma once
// The client's photo: a file in the program's imagenes/ folder named only after the client's id
// ("000042.jpg", or .jpeg, .png, .bmp, in either letter case), never after anything typed for the
// client. A missing, oversized or unreadable file is no photo, without a message.

#include <QImage>
#include <QString>
#include <cstdint>

// The photo's file, or "" when there is none.
QString RutaFotoCliente(std::int32_t idcliente);
// The photo, or a null image.
QImage CargarFotoCliente(std::int32_t idcliente);
