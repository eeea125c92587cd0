#pragma once
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/FormPrinter.h"
#include "platform/HelpViewer.h"
#include "platform/MediaPlayer.h"
#include "platform/Platform.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "platform/ToneDevice.h"

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zefro::test {

class FakeClock final : public Clock {
public:
    double timeOfDay() const override { return seconds / 86400.0; }
    QDate today() const override { return date; }
    QString shortDate() const override { return date.toString(QStringLiteral("dd/MM/yyyy")); }
    qint64 msOfDay() const override { return qint64(seconds) * 1000 + millis; }
    void setTime(int h, int m, int s) { seconds = h * 3600 + m * 60 + s; millis = 0; }
    void advance(int s) { seconds += s; }
    // Moves on by MS, the whole seconds into SECONDS and the rest kept apart.
    void advanceMs(int ms)
    {
        millis += ms;
        seconds += millis / 1000;
        millis %= 1000;
    }

    int seconds = 10 * 3600;
    int millis = 0;
    QDate date{2026, 12, 22};
};

// Plays back a scripted list of draws; once the script is used up it goes on
// with 0 and counts how many draws it had to make up.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::initializer_list<float> draws) : draws_(draws) {}
    void push(std::initializer_list<float> draws) { draws_.insert(draws_.end(), draws); }
    void push(float draw) { draws_.push_back(draw); }
    float next() override
    {
        ++taken;
        if (draws_.empty()) {
            ++overruns;
            return 0.0f;
        }
        const float d = draws_.front();
        draws_.pop_front();
        return d;
    }
    void reseed() override { ++reseeds; }
    std::size_t remaining() const { return draws_.size(); }

    int taken = 0;
    int overruns = 0;
    int reseeds = 0;

private:
    std::deque<float> draws_;
};

struct Prompt {
    enum Kind { Message, Input } kind;
    QString text;
    QString title;
    QString defaultText;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    QStringList values{}; // offered by an input box
};

// Answers prompts from scripts and records every prompt shown. Message boxes
// without a scripted answer get Ok or No; input boxes without one get their
// default text.
class FakePrompter final : public Prompter {
public:
    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override
    {
        shown.push_back({Prompt::Message, text, title, {}, buttons, icon});
        if (onMessage)
            onMessage(shown.back());
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        if (answers.empty())
            return Answer::No;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        return inputWithValues(prompt, title, defaultText, QStringList());
    }
    QString inputWithValues(const QString& prompt, const QString& title, const QString& defaultText,
                            const QStringList& values) override
    {
        shown.push_back({Prompt::Input, prompt, title, defaultText, Buttons::Ok, Icon::None, values});
        if (onInput)
            onInput(shown.back());
        if (replies.empty())
            return defaultText;
        const QString r = replies.front();
        replies.pop_front();
        return r;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& p : shown)
            out << p.text;
        return out;
    }

    std::deque<Answer> answers;
    std::deque<QString> replies;
    std::vector<Prompt> shown;
    // Run as each message or input box shows, while it would wait for the
    // user (a test can move the clock there).
    std::function<void(const Prompt&)> onMessage;
    std::function<void(const Prompt&)> onInput;
};

// A data folder (and media folder) of its own, removed after the test.
class TempDataFolder {
public:
    TempDataFolder() : folder(dir.path() + "/data", dir.path() + "/media") {}
    QString file(const QString& name) const { return folder.dataRoot() + '/' + name; }

    QTemporaryDir dir;
    DataFolder folder;
};

class RecordingToneDevice final : public ToneDevice {
public:
    bool open() override { ops << "open"; return available; }
    void queueNote(int f, int d) override { notes.emplace_back(f, d); ops << QStringLiteral("note %1 %2").arg(f).arg(d); }
    void start() override { ops << "start"; }
    void wait() override { ops << "wait"; }
    void close() override { ops << "close"; }

    bool available = true;
    QStringList ops;
    std::vector<std::pair<int, int>> notes;
};

class RecordingMediaPlayer final : public MediaPlayer {
public:
    bool open(const QString& path) override { requests << "open " + path; return opens; }
    void playToEnd(const QString& path) override { requests << "play " + path; }
    void close(const QString& path) override { requests << "close " + path; }

    bool opens = false;
    QStringList requests;
};

// Keeps the image of each printed form; fails on demand.
class FakeFormPrinter final : public FormPrinter {
public:
    bool print(QWidget& form) override;

    bool succeed = true;
    std::vector<QImage> printed;
};

class RecordingHelpViewer final : public HelpViewer {
public:
    void showKeyword(const QString& file, const QString& keyword) override { requests.emplace_back(file, keyword); }
    std::vector<std::pair<QString, QString>> requests;
};

// All fakes in one place: `FakePlatform fx; Program program(fx.platform());`
// The adapters a test only records: sound, media, printer and help. A
// platform is these over a clock, a random source, a prompter and a data
// folder of the test's choosing.
struct RecordingAdapters {
    Platform over(Clock& clock, RandomSource& random, Prompter& prompter, DataFolder& data)
    {
        return Platform{clock, random, prompter, data, tones, media, printer, help};
    }

    RecordingToneDevice tones;
    RecordingMediaPlayer media;
    FakeFormPrinter printer;
    RecordingHelpViewer help;
};

struct FakePlatform : RecordingAdapters {
    Platform platform() { return over(clock, random, prompter, data.folder); }

    FakeClock clock;
    ScriptedRandom random;
    FakePrompter prompter;
    TempDataFolder data;
};

// A program of type P over a fresh fake platform for each test function: a
// test class derives from it, makes the pair in init() and drops it in
// cleanup(), the program first.
template <class P> struct ProgramFixture {
    void makeProgram()
    {
        fx = std::make_unique<FakePlatform>();
        program = std::make_unique<P>(fx->platform());
    }
    void dropProgram()
    {
        program.reset();
        fx.reset();
    }

    std::unique_ptr<FakePlatform> fx;
    std::unique_ptr<P> program;
};

} // namespace zefro::test
