// Each of the twelve reward tunes and the buzz through the real tone device,
// wall time against the tunes' nominal length. Needs a sound server; bench/
// run.sh starts a private one with a null sink.
// bench_tunes NAME...: plays only the tunes named ("high warble"), once.
#include "platform/RandomSource.h"
#include "platform/sound/QtToneDevice.h"
#include "tunes/Tunes.h"

#include <QCoreApplication>
#include <QStringList>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QAudioDevice>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zefro;

namespace {

tone::NoteList noteList(const Tune& t)
{
    tone::NoteList out;
    for (const Note& n : Notes(t))
        out.emplace_back(n.frequency, n.duration);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        std::fprintf(stderr, "bench_tunes: no audio output (start a server, see bench/run.sh)\n");
        return 1;
    }
    QStringList only = app.arguments().mid(1);
    const int runs = only.isEmpty() ? 3 : 1;
    MtRandomSource random;
    struct Row {
        const char* name;
        Tune tune;
    };
    std::vector<Row> rows{{"chime", FixedTune(0)},     {"high warble", FixedTune(1)}, {"low ripples", FixedTune(2)},
                          {"rise and fall", FixedTune(3)}, {"slow wave", FixedTune(4)}, {"low siren", FixedTune(5)},
                          {"short wave", FixedTune(6)}, {"mid siren", FixedTune(7)},  {"growl", FixedTune(8)},
                          {"climb", FixedTune(9)},      {"random chords", RandomChords(random)},
                          {"random sweeps", RandomSweeps(random)}, {"buzz", WrongAnswerTune()}};

    std::printf("%-14s %5s %6s %8s %8s %7s %8s %9s %9s\n", "tune", "notes", "passes", "nominal", "wall",
                "ratio", "over", "over/pass", "render");
    double worstLatency = -1e9;
    double worstRatio = 0;
    // For one-pass tunes: least squares of the overhead against the notes,
    // to show there is no cost per note.
    double sn = 0, so = 0, snn = 0, sno = 0;
    int singles = 0;
    for (Row& r : rows) {
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(r.name)))
            continue;
        QElapsedTimer rt;
        rt.start();
        const auto samples = tone::render(noteList(r.tune));
        const double renderMs = rt.nsecsElapsed() / 1e6;
        (void)samples;

        std::vector<qint64> walls;
        for (int i = 0; i < runs; ++i) {
            QtToneDevice device;
            QElapsedTimer t;
            t.start();
            PlayTune(device, r.tune);
            walls.push_back(t.elapsed());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        std::sort(walls.begin(), walls.end());
        const double wall = double(walls[runs / 2]);
        const int nominal = TotalDuration(r.tune);
        const int passes = int(r.tune.size());
        const int notes = NoteCount(r.tune);
        const double over = wall - nominal;
        std::printf("%-14s %5d %6d %8d %8.0f %7.3f %8.0f %9.1f %7.2fms\n", r.name, notes, passes, nominal, wall,
                    wall / nominal, over, over / passes, renderMs);
        // The target: wall under 1.02 x nominal plus one fixed start
        // latency of under 60 ms for the whole tune, whatever its passes.
        worstLatency = std::max(worstLatency, wall - nominal);
        worstRatio = std::max(worstRatio, (wall - 60.0) / nominal);
        if (passes == 1) {
            ++singles;
            sn += notes;
            so += over;
            snn += double(notes) * notes;
            sno += notes * over;
        }
    }
    std::printf("\nlargest wall - nominal, any tune: %.1f ms (a fixed start latency: target under 60)\n", worstLatency);
    std::printf("largest wall / nominal once 60 ms are allowed: %.3f (target under 1.02)\n", worstRatio);
    if (singles < 2)
        return 0;
    const double slope = (singles * sno - sn * so) / (singles * snn - sn * sn);
    std::printf("overhead against notes, one-pass tunes: %.4f ms per note (no cost per note: about 0)\n", slope);
    return 0;
}
