#pragma once
// The open connection for the shared queries; without one, a query is a fault the caller reports.

#include "platform/dao/Dao.h"

dao::Database& BaseAbierta();
