#include "drill/Session.h"
#include "fakes/Fakes.h"
#include "platform/RandomSource.h"
#include "tunes/Sound.h"
#include "tunes/Tunes.h"

#include <QTest>
#include <algorithm>
#include <map>

using namespace zefro;
using zefro::test::FakePrompter;
using zefro::test::RecordingMediaPlayer;
using zefro::test::RecordingToneDevice;
using zefro::test::ScriptedRandom;

namespace {

// The largest float below 1: the top of every draw.
constexpr float kTop = 0.99999994f;

std::vector<Note> played(const RecordingToneDevice& d)
{
    std::vector<Note> out;
    for (const auto& [f, t] : d.notes)
        out.push_back({f, t});
    return out;
}

int totalOf(const RecordingToneDevice& d)
{
    int total = 0;
    for (const auto& n : d.notes)
        total += n.second;
    return total;
}

// The ops of one pass that plays each note on its own, as sweeps do.
QStringList noteByNote(const std::vector<Note>& notes)
{
    QStringList ops{"open"};
    for (const Note& n : notes)
        ops << QStringLiteral("note %1 %2").arg(n.frequency).arg(n.duration) << "start" << "wait";
    ops << "close";
    return ops;
}

} // namespace

class TestTunes : public QObject {
    Q_OBJECT
private slots:
    void sweepDurations_data()
    {
        QTest::addColumn<int>("f");
        QTest::addColumn<int>("d");
        for (auto [f, d] : {std::pair{40, 0}, {50, 0}, {51, 1}, {149, 1}, {150, 2}, {250, 2}, {350, 4},
                            {1449, 14}, {1450, 14}, {1550, 16}, {5500, 55}})
            QTest::newRow(qPrintable(QString::number(f))) << f << d;
    }
    void sweepDurations()
    {
        QFETCH(int, f);
        QFETCH(int, d);
        QCOMPARE(SweepDuration(f), d);
    }

    void sweepEnds()
    {
        // The last note is the last f that does not pass b.
        const auto up = Sweep(40, 1500, 35);
        QCOMPARE(up.front().frequency, 40);
        QCOMPARE(up.back().frequency, 1510 - 35);
        QCOMPARE(int(up.size()), 42);
        const auto down = Sweep(1000, 440, -15);
        QCOMPARE(down.back().frequency, 445);
        QCOMPARE(Sweep(500, 500, 7), (std::vector<Note>{{500, 5}}));
        QVERIFY(Sweep(500, 400, 5).empty());  // already past b
        QVERIFY(Sweep(400, 500, 0).empty());
    }

    // Each fixed tune as the device hears it: one pass, every note played on
    // its own, and the table's count and total.
    void fixedTunes_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("total");
        QTest::newRow("chime") << 0 << 12 << 560;
        QTest::newRow("high warble") << 1 << 330 << 3864;
        QTest::newRow("low ripples") << 2 << 190 << 500;
        QTest::newRow("rise and fall") << 3 << 152 << 836;
        QTest::newRow("slow wave") << 4 << 302 << 1152;
        QTest::newRow("low siren") << 5 << 282 << 762;
        QTest::newRow("short wave") << 6 << 203 << 620;
        QTest::newRow("mid siren") << 7 << 226 << 1642;
        QTest::newRow("growl") << 8 << 786 << 1356;
        QTest::newRow("climb") << 9 << 48 << 1512;
    }
    void fixedTunes()
    {
        QFETCH(int, x);
        QFETCH(int, count);
        QFETCH(int, total);
        RecordingToneDevice dev;
        PlayTune(dev, FixedTune(x));
        QCOMPARE(int(dev.notes.size()), count);
        QCOMPARE(totalOf(dev), total);
        QCOMPARE(dev.ops.count("open"), x == 0 ? 4 : 1);
        QCOMPARE(dev.ops.count("close"), dev.ops.count("open"));
        if (x != 0)
            QCOMPARE(dev.ops, noteByNote(played(dev)));
    }

    void climbEndsOnItsTopNote()
    {
        const auto notes = Notes(FixedTune(9));
        QCOMPARE(notes.front(), (Note{800, 8}));
        QCOMPARE(notes.back(), (Note{5500, 55}));
    }

    // The sweeps from 40 Hz begin with notes of duration 0, issued (queued,
    // started, waited for) like any other note.
    void zeroDurationNotesAreIssued_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("firstSweepStart");  // index of the first 40 Hz note
        QTest::addColumn<QList<int>>("zeros");     // frequencies of 0 duration from there
        QTest::newRow("high warble") << 1 << 162 << QList<int>{40};
        QTest::newRow("low ripples") << 2 << 0 << QList<int>{40};
        QTest::newRow("low siren") << 5 << 0 << QList<int>{40, 50};
        QTest::newRow("growl") << 8 << 0 << QList<int>{40, 42, 44, 46, 48, 50};
    }
    void zeroDurationNotesAreIssued()
    {
        QFETCH(int, x);
        QFETCH(int, firstSweepStart);
        QFETCH(QList<int>, zeros);
        RecordingToneDevice dev;
        PlayTune(dev, FixedTune(x));
        const auto notes = played(dev);
        for (int i = 0; i < zeros.size(); ++i)
            QCOMPARE(notes[firstSweepStart + i], (Note{zeros[i], 0}));
        QVERIFY(notes[firstSweepStart + zeros.size()].duration > 0);
        // Every one of them, not only the first, is started and waited for
        // on its own.
        for (qsizetype at = 0; at < dev.ops.size(); ++at)
            if (dev.ops[at].startsWith("note ") && dev.ops[at].endsWith(" 0"))
                QCOMPARE(dev.ops.mid(at + 1, 2), (QStringList{"start", "wait"}));
    }

    void wrongAnswerIsTwoPassesOfThreeNotes()
    {
        RecordingToneDevice dev;
        WrongAnswerSound(dev);
        const QStringList pass{"open", "note 200 150", "note 100 100", "note 80 90", "start", "wait", "close"};
        QCOMPARE(dev.ops, pass + pass);
    }

    void chimeIsFourPasses()
    {
        RecordingToneDevice dev;
        PlayTune(dev, ChimeTune());
        const QStringList pass{"open", "note 1500 50", "note 1000 50", "note 800 40", "start", "wait", "close"};
        QCOMPARE(dev.ops, pass + pass + pass + pass);
    }

    // A device that will not open skips the tune: no note, no start, no close.
    void closedDeviceSkipsTheTune_data()
    {
        QTest::addColumn<float>("r");
        QTest::newRow("chime") << 0.001f;
        QTest::newRow("growl") << 8.0f / 35;
        QTest::newRow("random chords") << 0.5f;
        QTest::newRow("random sweeps") << 0.9f;
    }
    void closedDeviceSkipsTheTune()
    {
        QFETCH(float, r);
        RecordingToneDevice dev;
        dev.available = false;
        ScriptedRandom random{r};
        PlayRewardTune(dev, random);
        QCOMPARE(dev.ops, QStringList{"open"});

        RecordingToneDevice buzz;
        buzz.available = false;
        WrongAnswerSound(buzz);
        QCOMPARE(buzz.ops, QStringList{"open"});
    }

    // r x 35 rounded, halves to even, over a fine grid of r: the chime 1/70,
    // each of tunes 1 to 9 1/35, the chords 16/35 and the sweeps 19/70.
    void selectionOverAllDraws()
    {
        constexpr int n = 70000;
        std::map<int, int> hits;
        for (int k = 0; k < n; ++k)
            ++hits[RewardTuneIndex((k + 0.5f) / n)];
        QCOMPARE(hits.begin()->first, 0);
        QCOMPARE(hits.rbegin()->first, 35);
        int chords = 0;
        int sweeps = 0;
        for (auto [x, c] : hits) {
            if (x == 0)
                QCOMPARE(c, n / 70);
            else if (x <= 9)
                QCOMPARE(c, n / 35);
            else if (x <= 25)
                chords += c;
            else
                sweeps += c;
        }
        QCOMPARE(chords, n * 16 / 35);
        QCOMPARE(sweeps, n * 19 / 70);
        QCOMPARE(RewardTuneIndex(0.0f), 0);
        QCOMPARE(RewardTuneIndex(kTop), 35);
    }

    // The draw picks the tune that is then played, after a reseed.
    void rewardTunePlaysTheDrawnTune_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("x");
        QTest::newRow("chime") << 0.014f << 0;
        QTest::newRow("high warble") << 0.015f << 1;
        QTest::newRow("climb") << 0.27f << 9;
        QTest::newRow("last before chords") << 9.49f / 35 << 9;
    }
    void rewardTunePlaysTheDrawnTune()
    {
        QFETCH(float, r);
        QFETCH(int, x);
        RecordingToneDevice dev;
        ScriptedRandom random{r};
        PlayRewardTune(dev, random);
        QCOMPARE(random.reseeds, 1);
        QCOMPARE(random.taken, 1);
        QVERIFY(played(dev) == Notes(FixedTune(x)));
    }

    // Every draw value to its tune: each index of the table at the draw that
    // gives it, and the draws on either side of each boundary of r x 35
    // rounded (no float draw gives an exact half). The chords and the sweeps are told apart by
    // their draws: lowest draws give four chords of 150 Hz, or four sweeps
    // from 10 Hz up to 110 and back.
    void everyDrawPlaysItsTune_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("x");  // 0..9 the fixed tunes, 10 the chords, 26 the sweeps
        for (int i = 0; i <= 35; ++i)
            QTest::addRow("index %d", i) << i / 35.0f << (i <= 9 ? i : i <= 25 ? 10 : 26);
        const struct {
            const char* name;
            float r;
            int x;
        } edges[] = {
            {"below 0.5: chime", 0.499f / 35, 0},    {"above 0.5: high warble", 0.501f / 35, 1},
            {"below 9.5: climb", 9.499f / 35, 9},    {"above 9.5: chords", 9.501f / 35, 10},
            {"below 25.5: chords", 25.499f / 35, 10}, {"above 25.5: sweeps", 25.501f / 35, 26},
            {"the top draw: sweeps", kTop, 26},
        };
        for (const auto& e : edges)
            QTest::newRow(e.name) << e.r << e.x;
    }
    void everyDrawPlaysItsTune()
    {
        QFETCH(float, r);
        QFETCH(int, x);
        ScriptedRandom random{r};
        for (int i = 0; i < 32; ++i)
            random.push(0.0f);
        RecordingToneDevice dev;
        PlayRewardTune(dev, random);
        std::vector<Note> expected;
        if (x <= 9) {
            expected = Notes(FixedTune(x));
        } else if (x == 10) {
            for (int pass = 0; pass < 4; ++pass)
                expected.insert(expected.end(), {{150, 100}, {150, 100}, {150, 150}, {800, 250}});
        } else {
            std::vector<Note> pass = Sweep(10, 110, 2);
            const std::vector<Note> down = Sweep(110, 10, -2);
            pass.insert(pass.end(), down.begin(), down.end());
            for (int i = 0; i < 4; ++i)
                expected.insert(expected.end(), pass.begin(), pass.end());
        }
        QVERIFY(played(dev) == expected);
        QCOMPARE(random.taken, 1 + (x <= 9 ? 0 : x == 10 ? 12 : 32));
        QCOMPARE(random.overruns, 0);
    }

    void chordsReseedEachPass()
    {
        RecordingToneDevice dev;
        ScriptedRandom random{10.5f / 35, 0.0f, kTop, 0.5f};
        PlayRewardTune(dev, random);
        QCOMPARE(random.reseeds, 1 + 4);
        QCOMPARE(random.taken, 1 + 12);
        const QStringList first{"open", "note 150 100", "note 1499 100", "note 825 150", "note 800 250",
                                "start", "wait", "close"};
        QCOMPARE(dev.ops.mid(0, 8), first);
        QCOMPARE(dev.ops.count("open"), 4);
        QCOMPARE(int(dev.notes.size()), 16);
        QCOMPARE(totalOf(dev), 2400);
    }

    void chordsStayInRange()
    {
        MtRandomSource random;
        int lo = 100000;
        int hi = 0;
        for (int i = 0; i < 2000; ++i) {
            const Tune t = RandomChords(random);
            QCOMPARE(NoteCount(t), 16);
            QCOMPARE(TotalDuration(t), 2400);
            for (const Note& n : Notes(t)) {
                if (n.duration == 250) {
                    QCOMPARE(n.frequency, 800);
                    continue;
                }
                lo = std::min(lo, n.frequency);
                hi = std::max(hi, n.frequency);
            }
        }
        QVERIFY2(lo >= 150 && lo < 160, qPrintable(QString::number(lo)));
        QVERIFY2(hi <= 1499 && hi > 1489, qPrintable(QString::number(hi)));
    }

    // The extreme draws: all lowest gives 10..110 by 2, all highest reaches
    // 4160 with steps of 880.
    void randomSweepsAtTheExtremes()
    {
        ScriptedRandom low;
        for (int i = 0; i < 32; ++i)
            low.push(0.0f);
        const Tune a = RandomSweeps(low);
        QCOMPARE(low.reseeds, 1);
        QCOMPARE(low.taken, 32);
        QCOMPARE(int(a.size()), 4);
        const auto up = Sweep(10, 110, 2);
        auto down = Sweep(110, 10, -2);
        std::vector<Note> pass = up;
        pass.insert(pass.end(), down.begin(), down.end());
        QVERIFY(Notes({a[0]}) == pass);

        ScriptedRandom high;
        for (int i = 0; i < 32; ++i)
            high.push(kTop);
        const auto b = Notes({RandomSweeps(high)[0]});
        const std::vector<int> expected{160, 1040, 1920, 2800, 3680, 4160, 3280, 2400, 1520, 640};
        QCOMPARE(int(b.size()), int(expected.size()));
        for (std::size_t i = 0; i < b.size(); ++i)
            QCOMPARE(b[i].frequency, expected[i]);
    }

    // Over many seeds every pass is a sweep up from 10..160 and a sweep down
    // from at most 4160, each of at least two notes (so every sweep ended
    // where its bound said), and the device is opened once a pass.
    void randomSweepsStayInBounds()
    {
        MtRandomSource random;
        int lowest = 100000;
        int highest = 0;
        for (int i = 0; i < 3000; ++i) {
            const Tune t = RandomSweeps(random);
            QCOMPARE(int(t.size()), 4);
            for (const TonePass& p : t) {
                std::vector<Note> notes = Notes({p});
                std::size_t turn = 1;
                while (turn < notes.size() && notes[turn].frequency > notes[turn - 1].frequency)
                    ++turn;
                QVERIFY(turn >= 2 && notes.size() - turn >= 2);
                QVERIFY(notes.front().frequency >= 10 && notes.front().frequency <= 160);
                for (std::size_t k = turn + 1; k < notes.size(); ++k)
                    QVERIFY(notes[k].frequency < notes[k - 1].frequency);
                for (const Note& n : notes) {
                    lowest = std::min(lowest, n.frequency);
                    highest = std::max(highest, n.frequency);
                    QCOMPARE(n.duration, SweepDuration(n.frequency));
                }
            }
        }
        QVERIFY2(lowest >= 10 && highest <= 4160,
                 qPrintable(QStringLiteral("%1..%2").arg(lowest).arg(highest)));
        QVERIFY(highest > 3000);
    }

    void askSound_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("after");
        QTest::newRow("on, yes") << 1 << true << 1;
        QTest::newRow("on, no") << 1 << false << 0;
        QTest::newRow("off, yes") << 0 << true << 1;
        QTest::newRow("off, no") << 0 << false << 0;
    }
    void askSound()
    {
        QFETCH(int, before);
        QFETCH(bool, yes);
        QFETCH(int, after);
        Session s;
        s.soundOn = qint16(before);
        FakePrompter p;
        p.answers = {yes ? Answer::Yes : Answer::No};
        AskSound(s, p, "ZEFRO #1");
        QCOMPARE(int(s.soundOn), after);
        QCOMPARE(p.shown.size(), std::size_t(1));
        QCOMPARE(p.shown[0].text, QString("Do you want to turn the sound on?"));
        QCOMPARE(p.shown[0].title, QString("ZEFRO #1"));
        QCOMPARE(p.shown[0].buttons, Buttons::YesNo);
        QCOMPARE(p.shown[0].icon, Icon::None);
    }

    void mediaFile()
    {
        RecordingMediaPlayer refused;
        PlayMediaFile(refused, "/m/m1.mdi");
        QCOMPARE(refused.requests, QStringList{"open /m/m1.mdi"});

        RecordingMediaPlayer player;
        player.opens = true;
        PlayMediaFile(player, "/m/m1.mdi");
        QCOMPARE(player.requests, (QStringList{"open /m/m1.mdi", "play /m/m1.mdi", "close /m/m1.mdi"}));
    }
};

QTEST_GUILESS_MAIN(TestTunes)
#include "tst_tunes.moc"
