#pragma once
// What the crash and two-copies tests read back from a data folder the
// session recorder wrote.
#include "platform/TextFile.h"
#include "results/TopThree.h"
#include "users/History.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace zefro::test {

inline std::optional<QByteArray> fileBytes(const QString& path) { return textfile::readBytes(path); }

// Names in the folder that none of the program's files has: what an
// interrupted atomic write leaves behind.
inline QStringList strayFiles(const QString& dir, const QStringList& known)
{
    QStringList out;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        if (!known.contains(name) && name != QStringLiteral(".zef1.lock"))
            out << name;
    return out;
}

} // namespace zefro::test
