/*
 * Builds the paths where a module may lie, opens the first usable one and reports a failure once
 * per topic. The text OpenModule returns is what WarnModuleMissing prints; an empty one means
 * success and prints nothing.
 */
#include "platform/qt/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstdio>
#include <dlfcn.h>

namespace zefro {

QStringList ModuleCandidates(const char* name)
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString file = QString::fromLatin1(name);
    return {dir + QLatin1Char('/') + file,
            QDir::cleanPath(dir + QLatin1Char('/') + QString::fromUtf8(ZEFRO_MODULE_DIR_FROM_BIN) + QLatin1Char('/') +
                            file)};
}

QString OpenModule(const QStringList& candidates, const char* name, const char* entry, const char* kind,
                   void** handle)
{
    // Each failure below replaces this text, so the caller gets the reason of the last candidate
    // that existed, or this one when none did.
    QString problem = QStringLiteral("%1 is not installed").arg(QLatin1String(name));
    for (const QString& candidate : candidates) {
        if (!QFileInfo::exists(candidate))
            continue;
        // RTLD_NOW makes an unresolved function fail here, where the next candidate can still be
        // tried, and not at some later call.
        void* module = dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            problem = QString::fromLocal8Bit(dlerror());
            continue;
        }
        if (dlsym(module, entry)) {
            *handle = module;
            return {};
        }
        problem = QStringLiteral("%1 is not a %2 module").arg(candidate, QLatin1String(kind));
    }
    return problem;
}

void WarnModuleMissing(const char* topic, const QString& problem)
{
    static QSet<QByteArray> told;
    if (problem.isEmpty() || told.contains(topic))
        return;
    told.insert(topic);
    std::fprintf(stderr, "zefro1: %s: %s\n", topic, qPrintable(problem));
}

} // namespace zefro
