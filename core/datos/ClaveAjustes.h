#pragma once
// The installation's settings file (fiduna.ini beside the program) and the database key it holds.
// One reader for the build tool that keys the database and for the program that opens it, so both
// always agree on the key byte for byte.

#include <QString>
#include <stdexcept>

// A settings file that cannot give a usable key. The text names the file and says what to do.
class ErrorAjustes : public std::runtime_error {
public:
    enum Causa { Ilegible, SinClave, LegiblePorOtros };
    ErrorAjustes(Causa causa, const QString& texto);
    Causa causa() const { return causa_; }
    QString texto() const { return QString::fromUtf8(what()); }

private:
    Causa causa_;
};

// The key of section [basedatos]: the exact text after "clave=" up to the end of that line, less one
// trailing carriage return. Nothing is trimmed or unquoted (blanks, quotes, backslashes, ';' and ','
// are part of the key). A leading UTF-8 byte-order mark is skipped. Throws ErrorAjustes when the file
// cannot be read, has no such line, or the key is empty or not valid UTF-8: no key never means
// "no encryption".
QString LeerClaveAjustes(const QString& rutaIni);

// Throws ErrorAjustes (LegiblePorOtros) when others may read the file on a file system that keeps
// owner-only permissions; a file system without them (FAT, NTFS, network shares) is accepted.
void ExigirAjustesPrivados(const QString& rutaIni);
