// A 10,000-question session, through the question build and answer rules
// and then through the drill window: resident memory before and after.
// Growth past 1 MB (1024 KiB) is reported and fails the run.
#include "reliability/SoakDrive.h"
#include "forms/FormKit.h"

#include <QApplication>
#include <cstdio>

using namespace zefro;
using namespace zefro::test;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::installFontSubstitutions();
    constexpr int kQuestions = 10000;
    bool grew = false;

    Session s;
    s.level = 1;
    s.questionTotal = 1e9;
    MtRandomSource random;
    driveCores(s, random, 100); // first allocations out of the way
    long before = residentKiB();
    driveCores(s, random, kQuestions);
    long after = residentKiB();
    std::printf("RESULT soak, rules:  %d questions, RSS %ld KiB before, %ld KiB after, growth %ld KiB\n", kQuestions, before,
                after, after - before);
    grew |= after - before > 1024;

    FakePlatform fx;
    Platform pf{fx.clock, random, fx.prompter, fx.data.folder, fx.tones, fx.media, fx.printer, fx.help};
    QuietProgram program(pf);
    driveProgram(program, 100);
    before = residentKiB();
    driveProgram(program, kQuestions);
    after = residentKiB();
    std::printf("RESULT soak, window: %d questions, RSS %ld KiB before, %ld KiB after, growth %ld KiB\n", kQuestions, before,
                after, after - before);
    grew |= after - before > 1024;
    return grew ? 1 : 0;
}
