#include "SoakDrive.h"
#include "forms/FormKit.h"

#include <QApplication>
#include <QTest>

using namespace zefro;
using namespace zefro::test;

// A long session through the cores and through the drill window. Memory is
// measured by bench_soak; here the point is that it runs clean, and in the
// sanitizer build that LeakSanitizer finds nothing left at exit.
class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { forms::installFontSubstitutions(); }

    void tenThousandQuestionsThroughTheRules()
    {
        Session s;
        s.level = 1;
        s.questionTotal = 1e9;
        MtRandomSource random;
        driveCores(s, random, 10000);
        QCOMPARE(s.questionCount, 10000.0);
        QCOMPARE(s.score, 0.0); // every first click was wrong
    }

    void aLongSessionThroughTheDrillWindow()
    {
        FakePlatform fx;
        MtRandomSource random;
        Platform pf{fx.clock, random, fx.prompter, fx.data.folder, fx.tones, fx.media, fx.printer, fx.help};
        QuietProgram program(pf);
        driveProgram(program, 2000);
        QCOMPARE(program.session().questionCount, 2000.0);
        QVERIFY(program.drillForm());
        QCOMPARE(fx.prompter.shown.size(), std::size_t(0));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
