// The drill's clicks reach the real sound operations: the buzz, the media
// request and the reward tune, through the recording fakes.
#include "TestProgram.h"
#include "forms/DrillForm.h"

#include <QTest>

using namespace zefro;
using namespace zefro::test;
using forms::Button3D;

class TestProgramSound : public QObject, ProgramFixture<Program> {
    Q_OBJECT


    // Level 1 posing 4 + 3 with the sum on A.
    DrillForm* openDrill(int soundOn)
    {
        program->session().level = 1;
        program->session().questionTotal = 20;
        program->session().soundOn = static_cast<qint16>(soundOn);
        pushQuestion(fx->random, 1, 4, 3, 0);
        return program->openDrillForm();
    }
    void click(DrillForm* form, const char* name) { QTest::mouseClick(child<Button3D>(form, name), Qt::LeftButton); }
    static QStringList buzzPass()
    {
        return {"open", "note 200 150", "note 100 100", "note 80 90", "start", "wait", "close"};
    }

private slots:
    void initTestCase() { forms::installFontSubstitutions(); }
    void init() { makeProgram(); }
    void cleanup() { dropProgram(); }

    void wrongClickOnDAsksForTheMediaFileThenBuzzesTwice()
    {
        DrillForm* f = openDrill(1);
        click(f, "Command3D4");
        QCOMPARE(fx->media.requests, QStringList{"open " + fx->data.folder.mediaRoot() + "/m1.mdi"});
        QStringList four;
        for (int i = 0; i < 4; ++i)
            four += buzzPass();
        QCOMPARE(fx->tones.ops, four);

        // a wrong click elsewhere asks for no media file
        fx->tones.ops.clear();
        fx->media.requests.clear();
        click(f, "Command3D2");
        QVERIFY(fx->media.requests.isEmpty());
        QCOMPARE(fx->tones.ops.size(), four.size());
    }

    void mediaFileThatOpensIsPlayedToItsEndAndClosed()
    {
        fx->media.opens = true;
        DrillForm* f = openDrill(1);
        click(f, "Command3D4");
        const QString path = fx->data.folder.mediaRoot() + "/m1.mdi";
        QCOMPARE(fx->media.requests, (QStringList{"open " + path, "play " + path, "close " + path}));
    }

    void rightClickPlaysARewardTune()
    {
        DrillForm* f = openDrill(1);
        fx->random.push({0.5f, 0.0f}); // box colour, then the tune draw: x = 0, the chime
        click(f, "Command3D1");
        QCOMPARE(fx->tones.notes.size(), std::size_t(12));
        QCOMPARE(fx->tones.notes.front(), (std::pair<int, int>{1500, 50}));
        QVERIFY(fx->media.requests.isEmpty());
    }

    void soundOffIsSilent()
    {
        DrillForm* f = openDrill(0);
        click(f, "Command3D4");
        click(f, "Command3D1");
        QVERIFY(fx->tones.ops.isEmpty());
        QVERIFY(fx->media.requests.isEmpty());
    }

    void noToneDeviceSkipsTheTune()
    {
        fx->tones.available = false;
        DrillForm* f = openDrill(1);
        click(f, "Command3D3");
        // each of the two buzzes is skipped at its failed open
        QCOMPARE(fx->tones.ops, (QStringList{"open", "open"}));
    }
};

QTEST_MAIN(TestProgramSound)
#include "tst_program_sound.moc"
