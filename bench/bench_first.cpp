// The program's answers to a click that needs something it has not loaded
// yet, and to the user operations on a whole school's folder: the real
// program over the real adapters and the data folder ZEFRO_DATA_DIR, with
// a scripted prompter so that no dialog waits for a person.
//
//   bench_first school DIR  writes a school's folder: users.dat with 1,000
//                           pupils, each with a history of 200 sessions at
//                           each of the four levels (4,000 files)
//   bench_first users       select, new and delete user, each from the
//                           click to the start form painted again (medians
//                           and worst of 15 rounds; the pupils it adds go
//                           again, the ones it selects move up the list)
//   bench_first graph       the first graph: GRAPH on the start form to the
//                           graph form painted
//   bench_first print PDF   the first print: F12 on the start form to the
//                           page written, through the printer adapter's
//                           drawing, into PDF (there is no printer here)
//   bench_first tune        the first tune: a choice on the drill form to
//                           the tone device started
//   bench_first sums        the table of sums: its menu item to its window
//                           painted
//   bench_first practice    Practise my sums to the drill form's first
//                           question painted
//   bench_first idle [S]    the drill form waiting for a click: the CPU the
//                           process uses over S seconds (60), from
//                           /proc/self/stat
// Each "first" runs in a fresh process, before the program would load its
// modules by itself, and pays for their loading as the program would: this
// benchmark links neither them nor what they bring (so not the test fakes);
// it prints one line "NAME: X ms".
#include "forms/DrillForm.h"
#include "forms/FormKit.h"
#include "forms/StartForm.h"
#include "platform/qt/LazyView.h"
#include "platform/qt/RealPlatform.h"
#include "report/ClassFixture.h"
#include "shell/Program.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPagedPaintDevice>
#include <QShortcut>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <dlfcn.h>
#include <unistd.h>
#include <vector>

using namespace zefro;

namespace {

QElapsedTimer clock_;

// Notes the first paint of any part of a window after it is armed.
class PaintSpy final : public QObject {
public:
    QString windowName;
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == windowName)
            painted = true;
        return false;
    }
};

// Runs CLICK and turns the event loop until a window named WINDOW has been
// painted (the pass that delivered the paint has returned): the ms between.
template <class F> double clickToPaint(PaintSpy& spy, const char* window, F&& click)
{
    spy.windowName = QString::fromLatin1(window);
    spy.painted = false;
    QElapsedTimer t;
    t.start();
    click();
    while (!spy.painted && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return spy.painted ? t.nsecsElapsed() / 1e6 : -1;
}

// The tone device as the program has it, noting when its first tune started.
class TimedTones final : public ToneDevice {
public:
    explicit TimedTones(ToneDevice& real) : real_(real) {}
    bool open() override { return real_.open(); }
    void queueNote(int f, int d) override { real_.queueNote(f, d); }
    void start() override
    {
        real_.start();
        if (startedAt < 0)
            startedAt = clock_.nsecsElapsed() / 1e6;
    }
    void wait() override { real_.wait(); }
    void close() override { real_.close(); }
    double startedAt = -1;

private:
    ToneDevice& real_;
};

// Answers the prompts as told, so that no dialog waits for a person.
class ScriptedPrompter final : public Prompter {
public:
    Answer message(const QString&, const QString&, Buttons buttons, Icon) override
    {
        if (buttons == Buttons::Ok || answers.empty())
            return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    QString input(const QString&, const QString&, const QString& defaultText) override
    {
        if (replies.empty())
            return defaultText;
        const QString r = replies.front();
        replies.pop_front();
        return r;
    }
    std::deque<Answer> answers;
    std::deque<QString> replies;
};

// The form printer's drawing into a PDF file, through the view module loaded
// at the first print as the program loads it. The printer's calls are found
// in the module's own libraries, which this benchmark does not link.
class PdfThroughModule final : public FormPrinter {
public:
    explicit PdfThroughModule(QString path) : path_(std::move(path)) {}
    bool print(QWidget& form) override
    {
        const ViewEntries* view = View();
        void* support = dlopen("libQt6PrintSupport.so.6", RTLD_NOW | RTLD_NOLOAD);
        void* module = dlopen("libzefro_view.so", RTLD_NOW | RTLD_NOLOAD);
        if (!view || !support || !module)
            return false;
        using SetFormat = void (*)(QPrinter*, int);
        using SetFile = void (*)(QPrinter*, const QString&);
        using PrintForm = bool (*)(QPrinter&, QWidget&);
        const auto setFormat = reinterpret_cast<SetFormat>(dlsym(support, "_ZN8QPrinter15setOutputFormatENS_12OutputFormatE"));
        const auto setFile = reinterpret_cast<SetFile>(dlsym(support, "_ZN8QPrinter17setOutputFileNameERK7QString"));
        const auto printForm = reinterpret_cast<PrintForm>(dlsym(module, "_ZN5zefro11PrintFormOnER8QPrinterR7QWidget"));
        if (!setFormat || !setFile || !printForm)
            return false;
        const int pages = view->printPages(
            &form, QStringLiteral("bench"),
            [&](QPrinter& printer, QWidget*) {
                setFormat(&printer, 1); // QPrinter::PdfFormat
                setFile(&printer, path_);
                return true;
            },
            // A QPrinter, its only base at its own address.
            [&](QPagedPaintDevice& printer) { return printForm(reinterpret_cast<QPrinter&>(printer), form) ? 1 : 0; });
        prints += pages == 1;
        return pages == 1;
    }
    int prints = 0;

private:
    QString path_;
};

int makeSchool(const QString& dir)
{
    test::ClassFolder c(dir);
    QList<QPair<int, double>> sessions;
    for (int n = 0; n < 200; ++n)
        sessions.append({(n * 37) % 101, 1.5 + (n % 13) / 4.0});
    for (int i = 0; i < 1000; ++i) {
        const QByteArray key = QByteArray::number(1000000 + i);
        c.users += "Pupil " + QByteArray::number(i) + ",M" + key + ",H" + key + ",B" + key + ",T" + key + "\r\n";
        for (int level = 1; level <= 4; ++level)
            c.addHistory(level, key, sessions);
    }
    c.put(QStringLiteral("users.dat"), c.users);
    return 0;
}

void report(const char* name, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%s: median %.2f ms, worst %.2f ms (%zu)\n", name, ms[ms.size() / 2], ms.back(), ms.size());
}

int row(const StartForm& form, const QString& name)
{
    for (int i = 0; i < form.List1->count(); ++i)
        if (form.List1->item(i)->text() == name)
            return i;
    return -1;
}

void doubleClickRow(StartForm& form, int i)
{
    form.List1->setCurrentRow(i);
    QTest::mouseDClick(form.List1->viewport(), Qt::LeftButton, {}, form.List1->visualItemRect(form.List1->item(i)).center());
}

} // namespace

int main(int argc, char** argv)
{
    clock_.start();
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "school") == 0 && argc > 2)
        return makeSchool(QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    forms::installFontSubstitutions();
    forms::installStyle();

    RealPlatform real;
    const Platform r = real.platform();
    ScriptedPrompter prompter;
    TimedTones tones(r.tones);
    PdfThroughModule pdf(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    FormPrinter& printer = std::strcmp(mode, "print") == 0 ? static_cast<FormPrinter&>(pdf) : r.printer;
    Program program(Platform{r.clock, r.random, prompter, r.data, tones, r.media, printer, r.help});
    program.start();
    StartForm* start = program.startForm();
    if (!start || !QTest::qWaitForWindowExposed(start)) {
        std::fprintf(stderr, "bench_first: the start form did not show\n");
        return 1;
    }
    QTest::qWait(100);
    PaintSpy spy;
    app.installEventFilter(&spy);

    if (std::strcmp(mode, "users") == 0) {
        std::vector<double> select, add, remove;
        for (int i = 0; i < 15; ++i) {
            const int pick = (i * 67) % std::max(1, start->List1->count() - 1);
            select.push_back(clickToPaint(spy, "Startfrm", [&] { doubleClickRow(*start, pick); }));
            const QString name = QStringLiteral("Bench New %1").arg(i);
            prompter.replies = {name};
            add.push_back(clickToPaint(spy, "Startfrm", [&] { start->User->trigger(); }));
            // Delete takes the current user, highlighted: the new one.
            doubleClickRow(*start, row(*start, name));
            start->List1->setCurrentRow(row(*start, name));
            prompter.answers = {Answer::Yes};
            remove.push_back(clickToPaint(spy, "Startfrm", [&] { QTest::keyClick(start->List1, Qt::Key_Delete); }));
            if (row(*start, name) >= 0) {
                std::fprintf(stderr, "bench_first: %s was not deleted\n", qPrintable(name));
                return 1;
            }
        }
        report("select user", select);
        report("new user", add);
        report("delete user", remove);
        return 0;
    }
    // A pupil chosen, then a menu item to the window it opens painted.
    const auto firstOpening = [&](const char* label, const char* window, QAction* item) {
        doubleClickRow(*start, 0);
        QTest::qWait(50);
        std::printf("%s: %.2f ms\n", label, clickToPaint(spy, window, [&] { item->trigger(); }));
        return 0;
    };
    if (std::strcmp(mode, "graph") == 0)
        return firstOpening("first graph", "Form4", start->Graph);
    if (std::strcmp(mode, "print") == 0) {
        // The key's shortcut, as the active window's F12 runs it.
        auto* f12 = start->findChild<QShortcut*>(QStringLiteral("F12"));
        if (!f12)
            return 1;
        QElapsedTimer t;
        t.start();
        Q_EMIT f12->activated();
        const double ms = t.nsecsElapsed() / 1e6;
        if (pdf.prints != 1) {
            std::fprintf(stderr, "bench_first: nothing was printed\n");
            return 1;
        }
        std::printf("first print: %.2f ms\n", ms);
        return 0;
    }
    if (std::strcmp(mode, "tune") == 0) {
        doubleClickRow(*start, 0);
        program.session().level = 1;
        program.session().questionTotal = 20;
        program.session().soundOn = 1;
        DrillForm* drill = program.openDrillForm();
        if (!drill || !QTest::qWaitForWindowExposed(drill))
            return 1;
        QTest::qWait(50);
        const double t0 = clock_.nsecsElapsed() / 1e6;
        QTest::mouseClick(drill->choiceButton(1), Qt::LeftButton);
        if (tones.startedAt < 0) {
            std::fprintf(stderr, "bench_first: no tune started\n");
            return 1;
        }
        std::printf("first tune: %.2f ms\n", tones.startedAt - t0);
        return 0;
    }
    if (std::strcmp(mode, "sums") == 0)
        return firstOpening("sums table", "SumsTable", start->sums);
    // The set-up's prompts answered at once with their defaults.
    if (std::strcmp(mode, "practice") == 0)
        return firstOpening("practice question", "Form1", start->practise);
    if (std::strcmp(mode, "idle") == 0) {
        doubleClickRow(*start, 0);
        program.session().level = 1;
        program.session().questionTotal = 20;
        DrillForm* drill = program.openDrillForm();
        if (!drill || !QTest::qWaitForWindowExposed(drill))
            return 1;
        QTest::qWait(1000);
        const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;
        const auto cpuTicks = [] {
            // utime and stime, the 14th and 15th fields, after the command's ")".
            QFile stat(QStringLiteral("/proc/self/stat"));
            if (!stat.open(QIODevice::ReadOnly))
                return -1.0;
            const QByteArray line = stat.readAll();
            const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
            return f.size() > 12 ? f[11].toDouble() + f[12].toDouble() : -1.0;
        };
        const double before = cpuTicks();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(seconds * 1000);
        const double used = (cpuTicks() - before) / double(sysconf(_SC_CLK_TCK));
        std::printf("idle drill form: %.3f %% of one CPU over %.1f s\n", 100.0 * used / (wall.nsecsElapsed() / 1e9),
                    wall.nsecsElapsed() / 1e9);
        return 0;
    }
    std::fprintf(stderr, "usage: bench_first school DIR | users | graph | print PDF | tune | sums | practice | idle [S]\n");
    return 2;
}
