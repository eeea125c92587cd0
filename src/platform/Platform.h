#pragma once

namespace zefro {

class Clock;
class RandomSource;
class Prompter;
class DataFolder;
class ToneDevice;
class MediaPlayer;
class FormPrinter;
class HelpViewer;

// Everything the program reaches outside itself through, handed to Program
// as one bundle: the real adapters in the program, fakes in the tests.
struct Platform {
    Clock& clock;
    RandomSource& random;
    Prompter& prompter;
    DataFolder& data;
    ToneDevice& tones;
    MediaPlayer& media;
    FormPrinter& printer;
    HelpViewer& help;
};

} // namespace zefro
