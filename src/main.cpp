#include "forms/Accessibility.h"
#include "forms/FormKit.h"
#include "help/HelpFiles.h"
#include "platform/Language.h"
#include "platform/qt/RealPlatform.h"
#include "platform/qt/SessionBus.h"
#include "reportwindow/ReportMain.h"
#include "shell/Program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <thread>
#include <vector>

namespace {

// The N of a local display ":N", ":N.S", "unix:N" or "unix:N.S"; empty for
// any other. Read by hand: a regular expression costs its compilation at
// every start.
QString localDisplayNumber(QStringView display)
{
    if (display.startsWith(u"unix:"))
        display = display.mid(4);
    if (!display.startsWith(u':'))
        return {};
    display = display.mid(1);
    const auto digits = [](QStringView part) {
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
    };
    const qsizetype dot = display.indexOf(u'.');
    const QStringView number = dot < 0 ? display : display.left(dot);
    if (!digits(number) || (dot >= 0 && !digits(display.mid(dot + 1))))
        return {};
    return number.toString();
}

// Qt aborts with a core dump when it cannot reach a display; say it plainly.
QString displayProblem()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return {};
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("no display found (DISPLAY and WAYLAND_DISPLAY are not set); "
                              "start it from a desktop session.");
    // A local display has its socket here; a remote one is left to Qt.
    const QString number = localDisplayNumber(display);
    if (!number.isEmpty() && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + number))
        return QStringLiteral("cannot reach the display %1; start it from a desktop session.").arg(display);
    return {};
}

// Reading the font configuration takes several milliseconds that the start
// form would otherwise wait for at its first text; it runs beside the
// application's own set-up. Fontconfig comes with Qt's font database.
void loadFontConfiguration()
{
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        init();
}

//: The text of --help; the options and names stay as they are.
const char* const kUsage = QT_TRANSLATE_NOOP("main",
    "Usage: zefro1 [--help | --version | --report [--csv]]\n"
    "ZEFRO #1, a drill in sums for children. Without arguments it starts the drill.\n"
    "\n"
    "  --report        the class report: every pupil of the data folder, level by level,\n"
    "                  in a window of its own (sort, filter, print, export as CSV)\n"
    "  --report --csv  the same report as CSV on standard output, without a window\n"
    "\n"
    "Its files (the pupils, their histories, the top three of each level, the help file)\n"
    "live in the data folder: $ZEFRO_DATA_DIR when set, else ~/.local/share/zef1/.\n"
    "Point several pupils or machines at one shared folder with ZEFRO_DATA_DIR.\n"
    "The media file m1.mdi is looked for in $ZEFRO_MEDIA_DIR, else the data folder.\n");

// The language of the desktop's choice, where the program has a catalogue.
void installLanguage() { zefro::InstallLanguage(zefro::ChooseLanguage(QLocale().uiLanguages())); }

// What the command line asks for. The first of --help and --version acts; any
// other argument, wherever it stands, is named as given and nothing runs.
// --report asks for the class report, with --csv as CSV on standard output.
struct CommandLine {
    enum Action { Run, Help, Version, Report, ReportCsv, Unknown, CsvAlone } action = Run;
    const char* unknown = nullptr;
};

CommandLine parseCommandLine(int argc, char* argv[])
{
    CommandLine line;
    bool report = false;
    bool csv = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        CommandLine::Action asked = CommandLine::Run;
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)
            asked = CommandLine::Help;
        else if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0)
            asked = CommandLine::Version;
        else if (std::strcmp(arg, "--report") == 0)
            report = true;
        else if (std::strcmp(arg, "--csv") == 0)
            csv = true;
        else
            return {CommandLine::Unknown, arg};
        if ((asked == CommandLine::Help || asked == CommandLine::Version) && line.action == CommandLine::Run)
            line.action = asked;
    }
    if (line.action == CommandLine::Run && csv)
        line.action = report ? CommandLine::ReportCsv : CommandLine::CsvAlone;
    else if (line.action == CommandLine::Run && report)
        line.action = CommandLine::Report;
    return line;
}

// Runs its jobs once the start form has first been painted: the start-up
// work the start form does not need waits for them.
class AfterFirstPaint final : public QObject {
public:
    explicit AfterFirstPaint(QApplication& app) { app.installEventFilter(this); }
    void then(std::function<void()> job) { jobs_.push_back(std::move(job)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first paint of any part of the start form; the rest of that
        // window is painted in the same pass, before the timer comes round.
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == QLatin1String("Startfrm")) {
            seen_ = true;
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                for (const auto& job : jobs_)
                    job();
                jobs_.clear();
            });
        }
        return false;
    }

private:
    std::vector<std::function<void()>> jobs_;
    bool seen_ = false;
};

// ZEFRO_STARTUP_TRACE=1 prints, in ms from the start of main, when each
// step of the start-up was done and when the start form was first painted;
// ZEFRO_STARTUP_TRACE=exit then ends the program (bench/run.sh uses it).
class StartupTrace {
public:
    StartupTrace() { clock_.start(); }
    void mark(const char* step)
    {
        if (enabled_)
            line_ += QStringLiteral(" %1=%2").arg(QLatin1String(step)).arg(clock_.nsecsElapsed() / 1e6, 0, 'f', 1);
    }
    // The start form painted: the line is printed.
    void painted()
    {
        if (!enabled_)
            return;
        mark("painted");
        std::fprintf(stderr, "startup-trace:%s\n", qPrintable(line_));
        if (qEnvironmentVariable("ZEFRO_STARTUP_TRACE") == QLatin1String("exit"))
            QCoreApplication::exit(0);
    }

private:
    QElapsedTimer clock_;
    const bool enabled_ = !qEnvironmentVariableIsEmpty("ZEFRO_STARTUP_TRACE");
    QString line_;
};

} // namespace

int main(int argc, char* argv[])
{
    StartupTrace trace;
    const CommandLine line = parseCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Unknown:
        std::fprintf(stderr, "zefro1: unknown argument '%s' (try --help)\n", line.unknown);
        return 2;
    case CommandLine::CsvAlone:
        std::fprintf(stderr, "zefro1: --csv goes with --report (try --help)\n");
        return 2;
    case CommandLine::ReportCsv:
        return zefro::report::WriteReportCsv(stdout, stderr);
    case CommandLine::Version:
        std::printf("ZEFRO #1 Version 3.20\n");
        return 0;
    case CommandLine::Help: {
        QCoreApplication core(argc, argv);
        installLanguage();
        std::fputs(QCoreApplication::translate("main", kUsage).toLocal8Bit().constData(), stdout);
        return 0;
    }
    case CommandLine::Run:
    case CommandLine::Report:
        break;
    }
    if (const QString problem = displayProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "zefro1: %s\n", qPrintable(problem));
        return 2;
    }
    zefro::goWithoutStartedSessionBus();
    std::thread fontConfig(loadFontConfiguration);
    // The windows keep their menu bars in place (a global menu elsewhere on
    // the desktop would change their client areas); saying so before any is
    // built spares each the global-menu set-up it would drop at once.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    fontConfig.join();
    trace.mark("app");
    AfterFirstPaint afterPaint(app);
    afterPaint.then([&trace] { trace.painted(); });
    QApplication::setApplicationName(QStringLiteral("zefro1"));
    QApplication::setApplicationVersion(QStringLiteral("3.20"));
    installLanguage();
    trace.mark("language");
    // Only the drill window and the about box carry an icon of their own;
    // the desktop finds the program's icon through its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("zefro1"));
    if (line.action == CommandLine::Report)
        return zefro::report::RunReportWindow();
    QApplication::setQuitOnLastWindowClosed(false);
    zefro::forms::installFontSubstitutions();
    zefro::forms::installStyle();
    zefro::forms::installFocusRing();
    zefro::forms::installAccessibility();

    zefro::RealPlatform real;
    trace.mark("platform");
    zefro::Program program(real.platform());
    // F1 opens zef1.HLP in the data folder: put the shipped one there on a new
    // installation, never over a school's own. Only F1 needs it, and on a
    // new folder it is a write of some kilobytes: after the first paint, and
    // a refusal is told over the start form.
    afterPaint.then([&real, &program] {
        QString helpRefused;
        const bool refused =
            zefro::EnsureHelpFile(real.platform().data, &helpRefused) == zefro::HelpFileState::Refused;
        program.text().helpFilePath = zefro::HelpFilePath(real.platform().data);
        if (refused)
            zefro::TellHelpFileRefused(real.platform(), program.text().titleText, helpRefused);
    });
    QObject::connect(&program, &zefro::Program::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    program.start();
    trace.mark("started");
    // Well after the start form's first paint, and long before a session's
    // first tune, graph or print: the modules' loading then costs the pupil
    // nothing.
    QTimer::singleShot(1000, &app, [&real] {
        real.prepareSound();
        real.prepareView();
    });
    return app.exec();
}
