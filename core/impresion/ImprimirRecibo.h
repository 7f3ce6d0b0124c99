#pragma once
// The receipt of a collection: two identical copies of the lines recorded under one receipt number.

#include "platform/dao/Dao.h"

#include <cstdint>
#include <memory>

// The receipt's lines in the order they were recorded (a number shared by two collections gives the
// lines of both). Throws on a failure; the caller reports it.
std::unique_ptr<dao::Recordset> AbrirRecibo(std::int32_t numrecibo);

void ImprimirRecibo(std::int32_t numrecibo);
