#pragma once
// Long sessions for the soak benchmark and the leak test: QUESTIONS questions
// answered wrong then right, NEXT QUESTION after each.
#include "drill/AnswerRules.h"
#include "drill/QuestionBuild.h"
#include "drill/Session.h"
#include "fakes/Fakes.h"
#include "forms/DrillForm.h"
#include "platform/RandomSource.h"
#include "shell/Program.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QWidget>

namespace zefro::test {

// Resident memory of this process in KiB.
inline long residentKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Through the question build and the answer rules alone.
inline void driveCores(Session& s, RandomSource& random, int questions)
{
    for (int q = 0; q < questions; ++q) {
        BuildQuestion(s, random);
        const int right = s.correctPosition;
        ClickChoice(s, right % 4 + 1, random);
        ClickChoice(s, right, random);
        if (AdvanceQuestion(s))
            s.questionCount = 0; // never reached with a long enough total
    }
}

// The sounds' fakes keep every note they are asked for, which is growth of
// the test's own; the sound calls are left out of the soak.
class QuietProgram : public Program {
public:
    using Program::Program;
    void WrongAnswerSound() override {}
    void PlayRewardTune() override {}
    void PlayMediaFile(const QString&) override {}
};

// Through the program's drill window, clicked like a pupil would.
inline void driveProgram(QuietProgram& program, int questions)
{
    DrillForm* form = program.drillForm();
    if (!form) {
        program.session().level = 1;
        program.session().questionTotal = 1e9;
        form = program.openDrillForm();
    }
    const char* choices[] = {"Command3D1", "Command3D2", "Command3D3", "Command3D4"};
    for (int q = 0; q < questions; ++q) {
        for (const char* name : choices)
            QTest::mouseClick(form->findChild<QWidget*>(QString::fromLatin1(name)), Qt::LeftButton);
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("Command3D5")), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace zefro::test
