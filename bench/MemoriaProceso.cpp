/*
 * Finds the key's line in the kernel's status text and converts kB to MB, giving 0 if absent.
 */
#include "MemoriaProceso.h"

#include <QFile>

double MemoriaMb(const char* clave)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (linea.startsWith(clave)) return linea.mid(int(qstrlen(clave))).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}
