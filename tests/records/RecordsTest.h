#pragma once
#include "TestProgram.h"

#include <QFile>
#include <QDir>

namespace zefro::test {

// The real program, its user and results operations included, with the
// sounds only noted: the reward tunes draw from the random source, and the
// scripted draws here are the records' own.
class RecordsProgram : public Program {
public:
    using Program::Program;

    void WrongAnswerSound() override { noteSound("WrongAnswerSound"); }
    void PlayRewardTune() override { noteSound("PlayRewardTune"); }
    void PlayMediaFile(const QString& path) override { noteSound("PlayMediaFile " + path); }

    QStringList sounds;
    // Called with each sound as it is asked for.
    std::function<void(const QString&)> onSound;

private:
    void noteSound(const QString& s)
    {
        sounds << s;
        if (onSound)
            onSound(s);
    }
};

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The certificate at the end of a level-1 session of ASKED questions,
// CORRECT of them right first, that took SECONDS from 10:00; BACKGROUND are
// the three draws of its colour.
inline CertificateForm* finishSession(Program& program, FakeClock& clock, ScriptedRandom& random, int correct, int asked,
                                      int seconds, std::initializer_list<float> background)
{
    program.session().level = 1;
    program.session().questionTotal = asked;
    program.session().questionCount = asked;
    program.session().score = correct;
    clock.setTime(10, 0, 0);
    program.session().startTime = clock.timeOfDay();
    clock.advance(seconds);
    random.push(background);
    return program.openCertificateForm();
}

// The draws that give the name bar palette colours BACKGROUND and TEXT.
inline void pushNameBar(ScriptedRandom& r, int background, int text)
{
    r.push({pick(background, 15), pick(text, 15)});
}

} // namespace zefro::test
