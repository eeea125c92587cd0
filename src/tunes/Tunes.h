#pragma once
#include <vector>

namespace zefro {

class RandomSource;
class ToneDevice;

// A note: frequency in Hz, duration in the tone device's units (ms).
struct Note {
    int frequency = 0;
    int duration = 0;
    friend bool operator==(const Note&, const Note&) = default;
};

// Notes handed to the device together: queued, started, then waited for.
using NoteGroup = std::vector<Note>;

// One use of the device, from open to close.
struct TonePass {
    std::vector<NoteGroup> groups;
};

// A tune is one or more passes; each pass opens and closes the device.
using Tune = std::vector<TonePass>;

// d(f): f / 100, halves to even (50 gives 0, 150 gives 2, 250 gives 2).
int SweepDuration(int frequency);

// f = a, a + s, a + 2s, ... while f has not passed b; each note lasts d(f).
// A step of 0 never gets anywhere and gives no notes.
std::vector<Note> Sweep(int a, int b, int s);

// The reward tune table index for a draw r in [0, 1): r x 35, halves to even.
int RewardTuneIndex(float r);

Tune WrongAnswerTune();
Tune ChimeTune();
// Tunes 0 (the chime) to 9 of the reward table; any other index gives none.
Tune FixedTune(int x);
// Four passes, each reseeding the generator and drawing three notes.
Tune RandomChords(RandomSource& random);
// Seeds the generator once, then four passes of a sweep up and a sweep down.
Tune RandomSweeps(RandomSource& random);
// The tune for table index x: 0..9 fixed, 10..25 random chords, else sweeps.
Tune RewardTune(int x, RandomSource& random);

int NoteCount(const Tune& tune);
int TotalDuration(const Tune& tune);
// All notes of a tune in the order they are queued.
std::vector<Note> Notes(const Tune& tune);

// Queues one note, starts it and waits until it has played. The device must
// already be open.
void PlayNote(ToneDevice& device, int frequency, int duration);

// Plays each pass between an open and a close. A device that will not open
// skips the rest of the tune: nothing more is asked of it.
void PlayTune(ToneDevice& device, const Tune& tune);

} // namespace zefro
