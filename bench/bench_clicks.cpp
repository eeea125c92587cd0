// The drill form's answers to a click, offscreen, through the real DrillForm
// over fakes: NEXT QUESTION until the new sum is painted, and a choice
// until its feedback box is painted (sound off, so no tune starts). Each
// figure is the time from the click to the end of the event-loop pass that
// painted the control, over many clicks: median and worst.
#include "fakes/Fakes.h"
#include "forms/DrillForm.h"
#include "forms/FormKit.h"
#include "platform/RandomSource.h"
#include "shell/Program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zefro;
using namespace zefro::test;

namespace {

// Notes the paint events of one widget, or of any part of a window.
class PaintSpy final : public QObject {
public:
    QWidget* target = nullptr;
    bool anyPartOfWindow = false;
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (w == target || (anyPartOfWindow && w->window() == target))
            painted = true;
        return false;
    }
};

// From CLICK until TARGET has been painted, in ms; the paint is done once
// the event-loop pass that delivered its paint event has returned. Every
// control a handler changed is painted in one pass, so for a whole window
// (WINDOW true) the first pass that paints any of it is the one.
double clickToPaint(PaintSpy& spy, QWidget* target, QAbstractButton* button, bool window = false)
{
    spy.target = target;
    spy.anyPartOfWindow = window;
    spy.painted = false;
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(button, Qt::LeftButton);
    while (!spy.painted && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return t.nsecsElapsed() / 1e6;
}

void report(const char* name, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-28s median %7.3f ms   p95 %7.3f ms   worst %7.3f ms   (%zu clicks)\n", name, ms[ms.size() / 2],
                ms[ms.size() * 95 / 100], ms.back(), ms.size());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    forms::installFontSubstitutions();
    const int clicks = argc > 1 ? std::max(10, atoi(argv[1])) : 300;

    FakePlatform fx;
    MtRandomSource random;
    Platform platform = fx.platform();
    Platform real{platform.clock, random, platform.prompter, platform.data, platform.tones,
                  platform.media, platform.printer, platform.help};
    Program program(real);
    program.session().level = 1;
    program.session().questionTotal = 1e9;
    program.session().soundOn = 0;
    DrillForm* form = program.openDrillForm();
    if (!form || !QTest::qWaitForWindowExposed(form)) {
        std::fprintf(stderr, "bench_clicks: the drill form did not show\n");
        return 1;
    }
    QTest::qWait(50);
    PaintSpy spy;
    app.installEventFilter(&spy);

    std::vector<double> next, choice;
    for (int i = 0; i < clicks; ++i) {
        // The sum may come out as before and leave its labels alone: the
        // new question is painted with the first pass over the window.
        next.push_back(clickToPaint(spy, form, form->Command3D5, true));
        const int k = 1 + i % 4;
        choice.push_back(clickToPaint(spy, form->feedbackBox(k), form->choiceButton(k)));
    }
    report("NEXT QUESTION -> painted", next);
    report("choice -> feedback painted", choice);
    return 0;
}
