#pragma once
// The installation's key for the copies, read from the settings file when a copy is made, kept nowhere.
#include <QString>
QString ClaveRespaldo();
