#pragma once
// The whole program on a real display (a Wayland compositor, an X window
// manager): its own windows, prompts and help viewer, fakes only for what
// lies outside the screen (clock, sound, printer). Keys and clicks come from
// xdotool through the display's own input, and what the pupil sees is read
// back from the screen.
#include "fakes/Fakes.h"
#include "forms/FormKit.h"
#include "help/HelpFiles.h"
#include "platform/RandomSource.h"
#include "platform/qt/QtHelpViewer.h"
#include "platform/qt/QtPrompter.h"
#include "shell/Program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

namespace zefro::test {

struct LiveProgram {
    LiveProgram() : program(Platform{fx.clock, random, prompter, fx.data.folder, fx.tones, fx.media, fx.printer, help})
    {
        program.text().titleText = QStringLiteral("ZEFRO #1");
        EnsureHelpFile(fx.data.folder);
    }
    FakePlatform fx;
    MtRandomSource random;
    QtPrompter prompter;
    QtHelpViewer help{QStringLiteral("ZEFRO #1")};
    Program program;
};

// xdotool on the X display of the test (the one weston draws into, or the
// one the window manager runs on); not waited for, so that a modal prompt
// it opens does not hold it up.
inline void xdo(const QStringList& args) { QProcess::startDetached(QStringLiteral("xdotool"), args); }

// The whole X screen as the pupil sees it.
inline QImage screenshot()
{
    QProcess import;
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!import.waitForFinished(15000))
        return {};
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

inline int pixelsOf(const QImage& image, QColor colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb want = colour.rgb();
    int n = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            n += (line[x] | 0xFF000000u) == want;
    }
    return n;
}

// Steps taken in order, each once its condition holds, by a timer that
// keeps running inside the modal prompts the steps open. A step's action
// runs on its own turn of the event loop, so that a prompt it opens holds
// up nothing but itself.
class Script : public QObject {
public:
    // A step not reached within LIMIT ms ends the script: the prompts still
    // open are closed, so that the test gets back to say which.
    explicit Script(int limitMs = 20000) : limitMs_(limitMs)
    {
        connect(&timer_, &QTimer::timeout, this, &Script::tick);
        timer_.start(50);
        sinceStep_.start();
    }
    void when(QString what, std::function<bool()> ready, std::function<void()> act = {})
    {
        steps_.push_back({std::move(what), std::move(ready), std::move(act)});
    }
    bool done() const { return steps_.empty(); }
    QString failed() const { return failed_; }

private:
    struct Step {
        QString what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void tick()
    {
        if (steps_.empty())
            return;
        if (!steps_.front().ready()) {
            if (sinceStep_.elapsed() > limitMs_) {
                failed_ = steps_.front().what;
                // What the screen showed, for the one who reads the failure.
                if (const QString shot = qEnvironmentVariable("ZEFRO_FAILURE_SHOT"); !shot.isEmpty())
                    screenshot().save(shot);
                steps_.clear();
                while (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
            }
            return;
        }
        sinceStep_.restart();
        if (steps_.front().act)
            QTimer::singleShot(0, this, std::move(steps_.front().act));
        steps_.pop_front();
    }
    QTimer timer_;
    QElapsedTimer sinceStep_;
    int limitMs_;
    QString failed_;
    std::deque<Step> steps_;
};

// Runs SCRIPT to its end, or fails naming the step it waited for.
#define ZEFRO_RUN_SCRIPT(script)                                                            \
    do {                                                                                    \
        QTRY_VERIFY_WITH_TIMEOUT((script).done(), 120000);                                  \
        QVERIFY2((script).failed().isEmpty(), qPrintable("waited for " + (script).failed())); \
    } while (0)

template <class Dialog> Dialog* modalPrompt(const QString& containing)
{
    auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible())
        return nullptr;
    for (auto* label : d->template findChildren<QLabel*>())
        if (label->text().contains(containing))
            return d;
    return nullptr;
}

} // namespace zefro::test
