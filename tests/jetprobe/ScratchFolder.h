#pragma once
// A temporary program folder for the check, and the means to spoil it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <ostream>
#include <sqlcipher/sqlite3.h>

namespace jetprobe::testing {

class ScratchFolder {
public:
    ScratchFolder() { dir_.setAutoRemove(true); }
    ~ScratchFolder() { MakeWritable(); }

    QString Path() const { return dir_.path(); }
    QString File(const QString& name = QStringLiteral("test.mdb")) const { return QDir(dir_.path()).filePath(name); }

    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(File(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    QByteArray Read(const QString& name = QStringLiteral("test.mdb")) const
    {
        QFile f(File(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // False when the folder can still be written (as root), so a test can skip instead of lying.
    bool MakeReadOnly() const
    {
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        QFile probe(File(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            probe.close();
            probe.remove();
            return false;
        }
        return true;
    }
    void MakeWritable() const
    {
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QTemporaryDir dir_;
};

// A second connection to a file, as another program would hold it.
class OtherConnection {
public:
    explicit OtherConnection(const QString& file) { sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr); }
    ~OtherConnection() { sqlite3_close_v2(db_); }
    int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

inline const char* kRootSkip = "running as root: a read-only folder is still writable, so this case cannot arise";

} // namespace jetprobe::testing

// Readable failures: QString printed as text, line breaks shown.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << QString(text).replace(QLatin1String("\r"), QLatin1String("\\r"))
                        .replace(QLatin1String("\n"), QLatin1String("\\n")).toStdString() << '"';
}
