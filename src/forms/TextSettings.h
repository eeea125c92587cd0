#pragma once
#include <QString>

namespace zefro {

// Fixed texts of the program; nothing changes them while it runs.
struct TextSettings {
    QString titleText = QStringLiteral("ZEFRO #1");
    QString versionText = QStringLiteral("Version 3.20");
    QString helpFilePath;
};

} // namespace zefro
