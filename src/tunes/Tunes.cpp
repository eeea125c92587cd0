/*
 * Builds tunes as plain data, then plays them on a tone device. RewardTuneIndex turns a draw into
 * an index, and RewardTune picks a fixed tune, random chords or random sweeps for it. The builders
 * touch no device, so Notes, NoteCount and TotalDuration can examine a tune without one. PlayTune
 * opens and closes the device for each pass and waits out each group before it queues the next.
 */
#include "tunes/Tunes.h"

#include "platform/Numbers.h"
#include "platform/RandomSource.h"
#include "platform/ToneDevice.h"

namespace zefro {

namespace {

int nearest(double x) { return static_cast<int>(num::nearestEven(x)); }

// With one note per group, PlayTune waits for each note before queuing the next; the notes given
// to onePass form one group and are queued together.
void addSweep(TonePass& pass, int a, int b, int s)
{
    // Sweeps are played one note at a time.
    for (const Note& n : Sweep(a, b, s))
        pass.groups.push_back({n});
}

TonePass onePass(std::initializer_list<Note> notes) { return TonePass{{NoteGroup(notes)}}; }

} // namespace

// Frequencies up to 50 get length 0, so a sweep from 40 opens with a note of length 0 that is
// still queued.
int SweepDuration(int frequency) { return nearest(frequency / 100.0); }

std::vector<Note> Sweep(int a, int b, int s)
{
    std::vector<Note> notes;
    if (s == 0)
        return notes;
    // The wider type keeps the last step past b from overflowing near the ends of the int range. b
    // itself sounds only if a step lands on it: 40 to 1500 by 35 ends at 1475.
    for (long long f = a; s > 0 ? f <= b : f >= b; f += s)
        notes.push_back({static_cast<int>(f), SweepDuration(static_cast<int>(f))});
    return notes;
}

// Gives 0 to 35. Rounding leaves the two end indexes half the share of the others: 0 takes draws
// up to 0.5 / 35, and 35 takes those above 34.5 / 35.
int RewardTuneIndex(float r) { return nearest(static_cast<double>(r) * 35.0); }

Tune WrongAnswerTune()
{
    const TonePass pass = onePass({{200, 150}, {100, 100}, {80, 90}});
    return {pass, pass};
}

Tune ChimeTune()
{
    const TonePass pass = onePass({{1500, 50}, {1000, 50}, {800, 40}});
    return {pass, pass, pass, pass};
}

Tune FixedTune(int x)
{
    if (x == 0)
        return ChimeTune();
    // The sweeps of a case all go into this one pass, so the device stays open from the first note
    // to the last.
    TonePass p;
    auto repeat = [&p](int k, int a, int b, int s) {
        for (int i = 0; i < k; ++i)
            addSweep(p, a, b, s);
    };
    switch (x) {
    case 1: // high warble
        addSweep(p, 1200, 2000, 10);
        addSweep(p, 2000, 1200, -10);
        repeat(4, 40, 1500, 35);
        break;
    case 2: // low ripples
        repeat(10, 40, 500, 25);
        break;
    case 3: // rise and fall
        addSweep(p, 440, 1000, 10);
        addSweep(p, 1000, 440, -15);
        repeat(3, 40, 500, 25);
        break;
    case 4: // slow wave
        addSweep(p, 140, 700, 5);
        addSweep(p, 700, 140, -5);
        repeat(4, 40, 500, 25);
        break;
    case 5: // low siren
        for (int i = 0; i < 3; ++i) {
            // The turning note sounds twice: 500 ends the way up and starts the way down.
            addSweep(p, 40, 500, 10);
            addSweep(p, 500, 40, -10);
        }
        break;
    case 6: // short wave
        addSweep(p, 140, 500, 5);
        addSweep(p, 500, 140, -5);
        repeat(3, 40, 500, 25);
        break;
    case 7: // mid siren
        for (int i = 0; i < 4; ++i) {
            addSweep(p, 440, 1000, 25);
            addSweep(p, 1000, 440, -25);
        }
        addSweep(p, 40, 1500, 35);
        break;
    case 8: // growl
        for (int i = 0; i < 3; ++i) {
            addSweep(p, 40, 300, 2);
            addSweep(p, 300, 40, -2);
        }
        break;
    case 9: // climb
        // 48 notes of 8 to 55 ms, 1512 ms in all.
        addSweep(p, 800, 5500, 100);
        break;
    default:
        return {};
    }
    return {p};
}

Tune RandomChords(RandomSource& random)
{
    Tune tune;
    for (int i = 0; i < 4; ++i) {
        random.reseed();
        // Int(1350 x Rnd + 150): 150 to 1499.
        auto draw = [&random] { return static_cast<int>(1350.0 * random.next() + 150.0); };
        const int p = draw();
        const int q = draw();
        const int t = draw();
        tune.push_back(onePass({{p, 100}, {q, 100}, {t, 150}, {800, 250}}));
    }
    return tune;
}

Tune RandomSweeps(RandomSource& random)
{
    random.reseed();
    auto rnd = [&random] { return static_cast<double>(random.next()); };
    // Every value is rounded where it is stored, as whole-number variables.
    auto bounds = [&rnd](int& lo, int& hi) {
        // With every draw at 0.5, lo is 85, m is 18 (17.5 to even) and hi is 18 x 85 + 85 = 1615.
        lo = nearest(rnd() * 150 + 10);
        const int m = nearest(rnd() * 15 + 10);
        hi = nearest(m * (rnd() * 150 + 10) + lo);
    };
    Tune tune;
    for (int i = 0; i < 4; ++i) {
        TonePass p;
        int lo = 0;
        int hi = 0;
        bounds(lo, hi);
        // hi is at least 100 above lo, so the step is at least 2 and the sweep always moves. For
        // 85 to 1615 and a draw of 0.5 it is 6 x 30.6, rounded to 184.
        int step = nearest((rnd() * 10 + 1) * ((hi - lo) / 50.0));
        addSweep(p, lo, hi, step);
        // The way down gets a range of its own, so it need not start where the way up ended.
        bounds(lo, hi);
        step = nearest(-(rnd() * 10 + 1) * ((hi - lo) / 50.0));
        addSweep(p, hi, lo, step);
        tune.push_back(std::move(p));
    }
    return tune;
}

// By the shares of RewardTuneIndex, chords come up in about 16 of 35 draws, and fixed tunes and
// sweeps in about 9.5 of 35 each.
Tune RewardTune(int x, RandomSource& random)
{
    if (x >= 0 && x <= 9)
        return FixedTune(x);
    if (x >= 10 && x <= 25)
        return RandomChords(random);
    return RandomSweeps(random);
}

std::vector<Note> Notes(const Tune& tune)
{
    std::vector<Note> out;
    for (const TonePass& p : tune)
        for (const NoteGroup& g : p.groups)
            out.insert(out.end(), g.begin(), g.end());
    return out;
}

int NoteCount(const Tune& tune) { return static_cast<int>(Notes(tune).size()); }

// The wrong-answer tune gives 680: two passes of 150 + 100 + 90. Only note lengths count, not the
// time spent opening and closing the device.
int TotalDuration(const Tune& tune)
{
    int total = 0;
    for (const Note& n : Notes(tune))
        total += n.duration;
    return total;
}

void PlayNote(ToneDevice& device, int frequency, int duration)
{
    device.queueNote(frequency, duration);
    device.start();
    device.wait();
}

void PlayTune(ToneDevice& device, const Tune& tune)
{
    for (const TonePass& pass : tune) {
        if (!device.open())
            return;
        for (const NoteGroup& group : pass.groups) {
            if (group.size() == 1) {
                PlayNote(device, group[0].frequency, group[0].duration);
                continue;
            }
            for (const Note& n : group)
                device.queueNote(n.frequency, n.duration);
            device.start();
            device.wait();
        }
        device.close();
    }
}

} // namespace zefro
