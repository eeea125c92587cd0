// Draws the drill form after a right choice and the about box into PNG
// files, for the documentation: form_snapshots <folder>.
#include "TestProgram.h"
#include "forms/AboutBox.h"
#include "forms/DrillForm.h"
#include "forms/StartForm.h"

#include <QApplication>
#include <QDir>

using namespace zefro;
using namespace zefro::test;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    forms::installFontSubstitutions();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    FakePlatform fx;
    // The about box names the data folder: show the usual one.
    DataFolder usual(QDir::homePath() + "/.local/share/zef1", QDir::homePath() + "/.local/share/zef1");
    RecordingProgram program(fx.over(fx.clock, fx.random, fx.prompter, usual));
    // The start form with pupils and a top three is drawn by records_snapshots.
    program.start();
    program.openAboutBox()->grab().save(out + "/about-box.png");

    fx.prompter.replies = {"20"};
    fx.random.push({0.1f, 0.8f, 0.3f, pick(6, 9), pick(7, 9), pick(1, 2), pick(1, 2), pick(0, 2), pick(1, 2),
                    pick(2, 4)});
    program.runSession();
    DrillForm* drill = program.drillForm();
    drill->Command3D4->click();       // a wrong choice first
    fx.random.push(0.6f);
    drill->Command3D3->click();       // then the right one
    fx.clock.advance(83);
    drill->onTimer1();
    drill->grab().save(out + "/drill-form.png");
    return 0;
}
