#pragma once
#include "RecordsTest.h"
#include "forms/CertificateForm.h"
#include "forms/DrillForm.h"
#include "forms/StartForm.h"

#include <vector>

namespace zefro::test {

// One question of a scripted session at level 1 or 2: the numbers as the
// pupil sees them, whether the first click is right, and how long the pupil
// takes over it.
struct AskedSum {
    int upper = 0;
    int lower = 0;
    bool right = true;
    int ms = 1000;
};

// Draws for one question at level 1 or 2 showing UPPER over LOWER (sum 99
// or less), as pushQuestion lays it out: the right sum on A, the sum and one
// more on B. A 1 at level 1 is drawn as the designed draw makes it: a 0
// three times running.
inline void pushSum(ScriptedRandom& r, int level, int upper, int lower)
{
    const int base = level == 1 ? 1 : 10;
    const int span = level == 1 ? 9 : 90;
    const int tries = level == 1 ? 3 : 2;
    r.push({0.5f, 0.5f, 0.5f});
    for (int n : {lower, upper})
        for (int i = 0; i < (n == base ? tries : 1); ++i)
            r.push(pick(n - base, span));
    r.push({pick(0, 2), pick(0, 2), pick(0, 2), pick(0, 2), pick(0, 4)});
}

// Plays QUESTIONS as one session at the start form's level, from Run to the
// certificate, and back to the start form. A right first click is A; a
// wrong one is B (the sum and one more: a slip), then A. Each question
// takes its ms on the fake clock.
inline void playSums(Program& program, FakePlatform& fx, const std::vector<AskedSum>& questions, int level = 1)
{
    QVERIFY(program.startForm());
    QVERIFY(!questions.empty());
    auto press = [&](const char* button) {
        QVERIFY(program.drillForm());
        QTest::mouseClick(child<forms::Button3D>(program.drillForm(), button), Qt::LeftButton);
    };
    fx.prompter.replies = {QString::number(questions.size())};
    pushSum(fx.random, level, questions[0].upper, questions[0].lower);
    trigger(program.startForm(), "Run");
    QVERIFY(program.drillForm());
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const AskedSum& q = questions[i];
        fx.clock.advanceMs(q.ms);
        if (!q.right)
            press("Command3D2");
        fx.random.push(0.5f);
        press("Command3D1");
        fx.clock.advanceMs(400);
        if (i + 1 < questions.size())
            pushSum(fx.random, level, questions[i + 1].upper, questions[i + 1].lower);
        else
            fx.random.push({0.2f, 0.4f, 0.6f}); // the certificate's colour
        press("Command3D5");
    }
    QVERIFY(program.certificateForm());
    fx.prompter.answers = {Answer::Yes};
    pushNameBar(fx.random, 3, 0);
    QTest::mouseClick(child<forms::Panel3D>(program.certificateForm(), "Panel3D1"), Qt::LeftButton);
    flushDeletes();
    QVERIFY(program.startForm());
}

} // namespace zefro::test
