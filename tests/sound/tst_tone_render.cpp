#include "Analysis.h"
#include "platform/RandomSource.h"
#include "platform/sound/QtToneDevice.h"
#include "tunes/Tunes.h"

#include <QTest>
#include <algorithm>
#include <cstdlib>

using namespace zefro;
using namespace zefro::tone;
using zefro::test::dominantFrequency;

namespace {

NoteList noteList(const std::vector<Note>& notes)
{
    NoteList out;
    for (const Note& n : notes)
        out.emplace_back(n.frequency, n.duration);
    return out;
}

// The frequency sounding at each sample, as the notes' boundaries fall.
std::vector<int> frequencyAt(const NoteList& notes)
{
    std::vector<int> out;
    qint64 ms = 0;
    for (const auto& [f, d] : notes) {
        const qint64 from = samplesAt(ms);
        ms += d;
        out.insert(out.end(), std::size_t(samplesAt(ms) - from), f);
    }
    return out;
}

// The largest step between two samples of S, against what the waveform and
// a fade can make. Empty when none is too large, else where and how much.
QString firstClick(const NoteList& notes)
{
    const auto s = render(notes);
    const auto f = frequencyAt(notes);
    const double fade = kAmplitude * std::numbers::pi / (2 * kFadeSamples);
    for (std::size_t i = 1; i < s.size(); ++i) {
        const double bound = std::max(maxStep(f[i - 1]), maxStep(f[i])) + fade + 1;
        const int step = std::abs(s[i] - s[i - 1]);
        if (step > bound)
            return QStringLiteral("step %1 > %2 at sample %3 (%4 Hz to %5 Hz)")
                .arg(step).arg(bound).arg(i).arg(f[i - 1]).arg(f[i]);
    }
    return {};
}

// Repeatable draws for the random tunes.
class SteadyRandom final : public RandomSource {
public:
    float next() override
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return float(state_ >> 40) / 16777216.0f;
    }
    void reseed() override {}

private:
    quint64 state_ = 12345;
};

} // namespace

class TestToneRender : public QObject {
    Q_OBJECT
private slots:
    // Durations are placed on the running total, so no rounding piles up.
    void sampleCounts_data()
    {
        QTest::addColumn<NoteList>("notes");
        QTest::addColumn<int>("samples");
        QTest::newRow("nothing") << NoteList{} << 0;
        QTest::newRow("one of 0 ms") << NoteList{{40, 0}} << 0;
        QTest::newRow("1 ms") << NoteList{{440, 1}} << 44;
        QTest::newRow("ten of 1 ms") << NoteList(10, {440, 1}) << 441;
        QTest::newRow("a chime pass") << NoteList{{1500, 50}, {1000, 50}, {800, 40}} << 6174;
        QTest::newRow("silence counts") << NoteList{{0, 20}, {440, 20}} << 1764;
        QTest::newRow("high warble") << noteList(Notes(FixedTune(1))) << 170402;  // 3864 ms
        QTest::newRow("growl") << noteList(Notes(FixedTune(8))) << 59800;         // 1356 ms
    }
    void sampleCounts()
    {
        QFETCH(NoteList, notes);
        QFETCH(int, samples);
        QCOMPARE(int(render(notes).size()), samples);
    }

    void zeroDurationNotesLeaveNoTrace()
    {
        const NoteList with{{300, 40}, {40, 0}, {50, 0}, {320, 40}};
        const NoteList without{{300, 40}, {320, 40}};
        QVERIFY(render(with) == render(without));
    }

    void pitch_data()
    {
        QTest::addColumn<int>("f");
        for (int f : {80, 200, 440, 1500, 3000, 5500})
            QTest::newRow(qPrintable(QString::number(f))) << f;
    }
    void pitch()
    {
        QFETCH(int, f);
        const auto s = render({{f, 300}});
        QCOMPARE(dominantFrequency(s, 0, s.size(), f / 2, f * 2), f);
        const auto peak = std::abs(*std::max_element(s.begin(), s.end(), [](qint16 a, qint16 b) {
            return std::abs(a) < std::abs(b);
        }));
        QVERIFY(peak <= kAmplitude + 1 && peak > 0.95 * kAmplitude);
    }

    // Each note of a pass sounds at its own pitch in its own span.
    void notesAtTheirPlaces()
    {
        const NoteList pass{{200, 150}, {100, 100}, {80, 90}};
        const auto s = render(pass);
        qint64 ms = 0;
        for (const auto& [f, d] : pass) {
            const qint64 from = samplesAt(ms);
            ms += d;
            const qint64 n = samplesAt(ms) - from;
            // The middle of the note, clear of its fades; a window of 45 ms
            // or more resolves the pitch to a hertz or two.
            const int got = dominantFrequency(s, from + n / 4, n / 2, 40, 400);
            QVERIFY2(std::abs(got - f) <= 2, qPrintable(QStringLiteral("%1 Hz for %2 Hz").arg(got).arg(f)));
        }
        QCOMPARE(s.front(), qint16(0));
        QVERIFY(std::abs(s.back()) <= 2);
    }

    // No step between two samples is larger than the waveform itself can
    // make: the fastest slope of the notes on either side plus that of a
    // fade. A jump of phase or amplitude at a note edge would break it.
    void noClicks_data()
    {
        QTest::addColumn<NoteList>("notes");
        QTest::newRow("buzz pass") << NoteList{{200, 150}, {100, 100}, {80, 90}};
        QTest::newRow("chime pass") << NoteList{{1500, 50}, {1000, 50}, {800, 40}};
        QTest::newRow("chord pass") << NoteList{{150, 100}, {1499, 100}, {700, 150}, {800, 250}};
        QTest::newRow("low, with silence") << NoteList{{80, 60}, {0, 30}, {85, 60}};
        for (int x = 1; x <= 9; ++x)
            QTest::newRow(qPrintable(QStringLiteral("tune %1").arg(x))) << noteList(Notes(FixedTune(x)));
    }
    void noClicks()
    {
        QFETCH(NoteList, notes);
        const QString click = firstClick(notes);
        QVERIFY2(click.isEmpty(), qPrintable(click));
    }

    // The random tunes, each pass as the device renders it.
    void noClicksInRandomTunes()
    {
        SteadyRandom random;
        for (int i = 0; i < 200; ++i) {
            for (const Tune& tune : {RandomSweeps(random), RandomChords(random)}) {
                for (const TonePass& pass : tune) {
                    const QString click = firstClick(noteList(Notes({pass})));
                    QVERIFY2(click.isEmpty(), qPrintable(click));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestToneRender)
#include "tst_tone_render.moc"
