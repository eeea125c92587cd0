#include "forms/Accessibility.h"
#include "forms/FormKit.h"
#include "forms/Scanner.h"
#include "help/HelpFiles.h"
#include "platform/Language.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"
#include "school/SchoolCommands.h"
#include "platform/qt/RealPlatform.h"
#include "platform/qt/SessionBus.h"
#include "reportwindow/ReportMain.h"
#include "shell/Program.h"
#include "users/PupilSettings.h"

#include <QApplication>
#include <QDir>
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

//: The text of --help; the options and names stay as they are. At most 80 columns.
const char* const kUsage = QT_TRANSLATE_NOOP("main",
    "Usage: zefro1 [--help | --version | --settings | --report [--csv] [DIR...]\n"
    "              | --add-pupils FILE | --forget NAME | --export-pupil NAME FILE\n"
    "              | --import-pupil FILE [--as NAME]]\n"
    "ZEFRO #1, a drill in sums for children. Without arguments it starts the drill.\n"
    "\n"
    "  --report        the class report: every pupil of the data folder, level by\n"
    "                  level, in a window of its own (sort, filter, print, export)\n"
    "  --report --csv  the same report as CSV on standard output, without a window;\n"
    "                  with several folders DIR (one per class), a class column first\n"
    "  --report --csv --sums  the class's table of sums as CSV: a row per pupil,\n"
    "                  level and sum (or kind of sum), of one folder\n"
    "  --settings      every setting, its value and where it came from\n"
    "  --add-pupils FILE  adds every name of FILE (one a line, or a name column)\n"
    "  --forget NAME   removes the pupil NAME and every file and top-three row of\n"
    "                  the pupil's from the data folder\n"
    "  --export-pupil NAME FILE  writes the record of the pupil NAME to FILE\n"
    "  --import-pupil FILE [--as NAME]  adds the pupil of FILE to the data folder\n"
    "\n"
    "Its files (the pupils, their histories, the top three of each level, the help\n"
    "file) live in the data folder: $ZEFRO_DATA_DIR when set, else DataFolder of\n"
    "the settings, else ~/.local/share/zef1/. The media file m1.mdi is looked for\n"
    "in $ZEFRO_MEDIA_DIR, else MediaFolder, else the data folder. Settings are read\n"
    "from /etc/xdg/zefro1/zefro1.conf ($XDG_CONFIG_DIRS), then\n"
    "~/.config/zefro1/zefro1.conf ($XDG_CONFIG_HOME); the system's file may lock\n"
    "keys. Point several pupils or machines at one shared folder with DataFolder\n"
    "or ZEFRO_DATA_DIR.\n");

// The language of the settings, else of the desktop's choice, where the
// program has a catalogue.
void installLanguage(const zefro::Settings& settings)
{
    const std::optional<QString> chosen = settings.language();
    zefro::num::setArabicDigits(zefro::num::arabicDigitsNamed(settings.value(u"Digits")));
    zefro::InstallLanguage(chosen ? *chosen : zefro::ChooseLanguage(QLocale().uiLanguages()));
}

// A settings problem is told once, on standard error, in the language chosen.
void tellSettingsProblems(const zefro::Settings& settings)
{
    for (const zefro::Settings::Problem& p : settings.problems())
        std::fprintf(stderr, "zefro1: %s\n", p.text().toLocal8Bit().constData());
}

// What the command line asks for. The first of --help and --version acts; any
// other argument, wherever it stands, is named as given and nothing runs.
// --report asks for the class report, with --csv as CSV on standard output,
// of the folders named after it (else the data folder). The teacher's
// commands take their operands right after them; one command per run.
struct CommandLine {
    enum Action {
        Run, Help, Version, Report, ReportCsv, SumsCsv, Settings, AddPupils, Forget, ExportPupil, ImportPupil, Wrong
    } action = Run;
    QString problem; // for Wrong, the line to print
    QStringList operands;
    QStringList folders;
    QString as;
};

CommandLine parseCommandLine(int argc, char* argv[])
{
    CommandLine line;
    const auto wrong = [](const QString& problem) {
        CommandLine w;
        w.action = CommandLine::Wrong;
        w.problem = problem;
        return w;
    };
    bool report = false;
    bool csv = false;
    bool sums = false;
    bool hasAs = false;
    const char* command = nullptr;
    CommandLine::Action commandAction = CommandLine::Run;
    CommandLine::Action first = CommandLine::Run;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const auto is = [arg](const char* name) { return std::strcmp(arg, name) == 0; };
        // An option with operands takes the next arguments as they are.
        const auto take = [&](int count) -> bool {
            if (i + count >= argc)
                return false;
            for (int k = 1; k <= count; ++k)
                line.operands << QString::fromLocal8Bit(argv[i + k]);
            i += count;
            return true;
        };
        const struct { const char* name; CommandLine::Action action; int operands; const char* needs; } commands[] = {
            {"--settings", CommandLine::Settings, 0, ""},
            {"--add-pupils", CommandLine::AddPupils, 1, "a FILE"},
            {"--forget", CommandLine::Forget, 1, "a NAME"},
            {"--export-pupil", CommandLine::ExportPupil, 2, "a NAME and a FILE"},
            {"--import-pupil", CommandLine::ImportPupil, 1, "a FILE"},
        };
        bool known = false;
        for (const auto& c : commands) {
            if (!is(c.name))
                continue;
            known = true;
            if (command || report)
                return wrong(QStringLiteral("%1 and %2 cannot go together (try --help)")
                                 .arg(QLatin1String(command ? command : "--report"), QLatin1String(c.name)));
            if (!take(c.operands))
                return wrong(QStringLiteral("%1 needs %2 (try --help)").arg(QLatin1String(c.name), QLatin1String(c.needs)));
            command = c.name;
            commandAction = c.action;
        }
        if (known)
            continue;
        if (is("--help") || is("-h")) {
            if (first == CommandLine::Run)
                first = CommandLine::Help;
        } else if (is("--version") || is("-v")) {
            if (first == CommandLine::Run)
                first = CommandLine::Version;
        } else if (is("--report")) {
            if (command)
                return wrong(QStringLiteral("%1 and --report cannot go together (try --help)").arg(QLatin1String(command)));
            report = true;
        } else if (is("--csv")) {
            csv = true;
        } else if (is("--sums")) {
            sums = true;
        } else if (is("--as")) {
            if (i + 1 >= argc)
                return wrong(QStringLiteral("--as needs a NAME (try --help)"));
            line.as = QString::fromLocal8Bit(argv[++i]);
            hasAs = true;
        } else if (report && arg[0] != '-') {
            line.folders << QString::fromLocal8Bit(arg);
        } else {
            return wrong(QStringLiteral("unknown argument '%1' (try --help)").arg(QString::fromLocal8Bit(arg)));
        }
    }
    if (first != CommandLine::Run) {
        line.action = first;
        return line;
    }
    if (csv && !report)
        return wrong(QStringLiteral("--csv goes with --report (try --help)"));
    if (sums && !(report && csv))
        return wrong(QStringLiteral("--sums goes with --report --csv (try --help)"));
    if (sums && line.folders.size() > 1)
        return wrong(QStringLiteral("the table of sums is of one folder (try --help)"));
    if (hasAs && commandAction != CommandLine::ImportPupil)
        return wrong(QStringLiteral("--as goes with --import-pupil (try --help)"));
    if (commandAction != CommandLine::Run)
        line.action = commandAction;
    else if (report)
        line.action = sums ? CommandLine::SumsCsv : csv ? CommandLine::ReportCsv : CommandLine::Report;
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

// The help file's refusal, once no other box is open.
void tellHelpRefusedWhenNoBoxIsOpen(zefro::RealPlatform& real, zefro::Program& program, const QString& why)
{
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(100, &program, [&real, &program, why] { tellHelpRefusedWhenNoBoxIsOpen(real, program, why); });
        return;
    }
    zefro::TellHelpFileRefused(real.platform(), program.text().titleText, why);
}

} // namespace

int main(int argc, char* argv[])
{
    StartupTrace trace;
    const CommandLine line = parseCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Wrong:
        std::fprintf(stderr, "zefro1: %s\n", line.problem.toLocal8Bit().constData());
        return 2;
    case CommandLine::Version:
        std::printf("ZEFRO #1 Version 3.20\n");
        return 0;
    case CommandLine::Run:
    case CommandLine::Report:
        break;
    default: {
        // The commands without a window: the settings speak their language.
        QCoreApplication core(argc, argv);
        const zefro::Settings settings = zefro::Settings::read();
        installLanguage(settings);
        if (line.action == CommandLine::Help) {
            std::fputs(QCoreApplication::translate("main", kUsage).toLocal8Bit().constData(), stdout);
            return 0;
        }
        tellSettingsProblems(settings);
        const zefro::DataFolder data = settings.dataFolder();
        namespace school = zefro::school;
        const QStringList& o = line.operands;
        switch (line.action) {
        case CommandLine::Settings: return school::PrintSettings(settings, stdout);
        case CommandLine::ReportCsv: return zefro::report::WriteReportCsv(stdout, stderr, data, line.folders);
        case CommandLine::SumsCsv: return zefro::report::WriteSumsCsv(stdout, stderr, data, line.folders);
        case CommandLine::AddPupils: return school::AddPupils(data, o[0], stdout, stderr);
        case CommandLine::Forget: return school::Forget(data, o[0], stdout, stderr);
        case CommandLine::ExportPupil: return school::ExportPupil(data, o[0], o[1], stdout, stderr);
        case CommandLine::ImportPupil: return school::ImportPupil(data, o[0], line.as, stdout, stderr);
        default: return 2;
        }
    }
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
    // A bigger program is Qt's own scaling, asked for before the application
    // exists (it cannot change afterwards): fonts, pictures and the designed
    // layout grow together. A scale of the environment's stays in force. The
    // settings are read again once the application can find the catalogues
    // that a language needs, and their problems told then.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        if (const QString scale = zefro::Settings::read().value(u"Scale"); scale != QLatin1String("1"))
            qputenv("QT_SCALE_FACTOR", scale.toLatin1());
    }
    QApplication app(argc, argv);
    fontConfig.join();
    trace.mark("app");
    AfterFirstPaint afterPaint(app);
    afterPaint.then([&trace] { trace.painted(); });
    QApplication::setApplicationName(QStringLiteral("zefro1"));
    QApplication::setApplicationVersion(QStringLiteral("3.20"));
    const zefro::Settings settings = zefro::Settings::read();
    installLanguage(settings);
    tellSettingsProblems(settings);
    trace.mark("language");
    // Only the drill window and the about box carry an icon of their own;
    // the desktop finds the program's icon through its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("zefro1"));
    if (line.action == CommandLine::Report) {
        return zefro::report::RunReportWindow(settings.dataFolder(), line.folders);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    zefro::forms::installFontSubstitutions();
    zefro::forms::installStyle();
    zefro::forms::installFocusRing();
    zefro::forms::installAccessibility();
    // The settings a pupil's own file may change once the pupil is chosen.
    QMap<QString, QString> access;
    for (const QString& key : zefro::PupilSettingKeys())
        access.insert(key, settings.value(key));
    const auto applyAccess = [](const QMap<QString, QString>& a) {
        using zefro::forms::ScanSettings;
        const ScanSettings scan = ScanSettings::fromTexts(a.value(QStringLiteral("Scan")), a.value(QStringLiteral("ScanSeconds")),
                                                          a.value(QStringLiteral("ScanPickKey")), a.value(QStringLiteral("ScanStepKey")));
        zefro::forms::setScanning(scan, qEnvironmentVariable("ZEFRO_SCAN_TRACE"));
        // The windows opened from now on take the colours.
        zefro::forms::setHighContrast(a.value(QStringLiteral("HighContrast")) == QLatin1String("on"));
        return scan.mode != ScanSettings::Mode::Off;
    };
    const bool scanning = applyAccess(access);

    zefro::RealPlatform real(settings.dataFolder());
    real.offerValuesInPrompts(scanning);
    trace.mark("platform");
    zefro::Program program(real.platform());
    program.setSoundAtStart(settings.soundAtStart());
    program.setAccessSettings(access);
    QObject::connect(&program, &zefro::Program::accessSettingsChanged, &app,
                     [&real, applyAccess](const QMap<QString, QString>& a) { real.offerValuesInPrompts(applyAccess(a)); });
    // F1 opens zef1.HLP in the data folder: put the shipped one there on a new
    // installation, never over a school's own. Only F1 needs it, and on a
    // new folder it is a write of some kilobytes: after the first paint, and
    // a refusal is told over the start form.
    // A box of the start form's own (the user list, the top three) may be
    // open by then: the help file's waits until it is answered, so that one
    // box at a time asks, in the start form's order.
    afterPaint.then([&real, &program] {
        QString helpRefused;
        const bool refused =
            zefro::EnsureHelpFile(real.platform().data, &helpRefused) == zefro::HelpFileState::Refused;
        program.text().helpFilePath = zefro::HelpFilePath(real.platform().data);
        if (refused)
            tellHelpRefusedWhenNoBoxIsOpen(real, program, helpRefused);
    });
    QObject::connect(&program, &zefro::Program::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    program.start();
    trace.mark("started");
    // The sound and view modules load at their first use (a tune, a graph,
    // a print): loaded a second after the start they held 4.4 MB of a
    // program that may never play or print, and their loading at first use
    // stays well inside a blink. ZEFRO_PRELOAD_MODULES=1 loads them a second
    // after the start, for a check that an installation finds them.
    if (!qEnvironmentVariableIsEmpty("ZEFRO_PRELOAD_MODULES")) {
        QTimer::singleShot(1000, &app, [&real] {
            real.prepareSound();
            real.prepareView();
        });
    }
    return app.exec();
}
