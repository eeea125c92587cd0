#pragma once
// The platform of the file-pass benchmarks: a data folder of its own, a fixed
// day, no message box ever expected, and no sound, printer or help.
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/FormPrinter.h"
#include "platform/HelpViewer.h"
#include "platform/MediaPlayer.h"
#include "platform/Platform.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "platform/ToneDevice.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

namespace zefro::bench {

class FixedClock final : public Clock {
public:
    double timeOfDay() const override { return 0.5; }
    QDate today() const override { return {2026, 12, 22}; }
    QString shortDate() const override { return QStringLiteral("22/12/2026"); }
};

class SilentPrompter final : public Prompter {
public:
    Answer message(const QString& text, const QString&, Buttons, Icon) override
    {
        qFatal("unexpected message: %s", qPrintable(text));
        return Answer::Ok;
    }
    QString input(const QString&, const QString&, const QString&) override { return {}; }
};

struct BenchPlatform {
    // On the disk the benchmark runs from: a tmpfs would sync a save for nothing.
    QTemporaryDir dir{QDir::currentPath() + QStringLiteral("/bench-data-XXXXXX")};
    DataFolder data{dir.path(), dir.path()};
    FixedClock clock;
    SilentPrompter prompter;
    MtRandomSource random;
    NullToneDevice tones;
    NullMediaPlayer media;
    NullFormPrinter printer;
    NullHelpViewer help;
    Platform pf{clock, random, prompter, data, tones, media, printer, help};
};

} // namespace zefro::bench
