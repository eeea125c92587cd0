#pragma once
#include "answers/Answers.h"
#include "drill/Session.h"

#include <map>
#include <optional>
#include <vector>

namespace zefro {
class RandomSource;
}

namespace zefro::answers {

// The two numbers of a question: UPPER for the upper row, LOWER for the
// lower row, as BuildQuestionFor (drill/QuestionBuild.h) takes them.
struct PracticePair {
    double upper = 0;
    double lower = 0;
    friend bool operator==(const PracticePair&, const PracticePair&) = default;
};

// The questions of a practice round, drawn from a pupil's record of the
// level. Decides only the two numbers; the question itself (wrong sums,
// order of the choices) is built by BuildQuestionFor. Every draw comes from
// RANDOM, so a seeded source gives the same round every time.
//
// A round:
//   Practise the weak ones. While the pupil has sums (groups) in practise,
//   every other question is one of them, so at least 40 % of a round of
//   any length while three or more stay weak; the rest is mostly new sums,
//   and about one in five known or fluent ones, so that they stay known.
//   At level 1 a sum asked comes back no sooner than the third question
//   after (two others between); at every level never twice in a row.
//   Come back to a miss. A sum answered wrong at the first click comes back
//   three questions later (or the first free place up to five later).
//   Fresh sums for groups. At levels 2 to 4 a group is practised with a
//   fresh sum of it, drawn as the level draws its numbers (level 4 within
//   its bounds); a miss comes back as the same sum.
//   No weak sums. Without any sum in practise the round draws as the level
//   does, only never the same sum twice in a row; hasWeak() says so before
//   the round, for the line the pupil is told.
//   Learn as it goes. Each first click told to answered() moves the
//   record: a weak sum answered right three times running is known and
//   leaves the weak ones; a sum missed joins them.
//
// Use: for each question, next(), then BuildQuestionFor with the pair, then
// answered() with the pupil's first click on it.
class PracticeDraw {
public:
    // SESSION gives the level (and level 4's bounds); RANDOM must outlive
    // the draw. TIMEFACTOR is the pupil's factor of the fluency time.
    PracticeDraw(Record record, const Session& session, RandomSource& random, double timeFactor = 1.0);

    // Whether the record held a sum (group) in practise when the round began.
    bool hasWeak() const { return hadWeak_; }
    PracticePair next();
    // The first click on the question next() gave last.
    void answered(const SumAnswer& answer);

    // The record with the round's answers counted in.
    const Record& record() const { return record_; }
    // Whether PAIR's sum (group) is in practise now.
    bool isWeak(const PracticePair& pair) const;

    // How far a miss comes back: at least this many questions later...
    static constexpr int kRepeatFrom = 3;
    // ...and at most this many.
    static constexpr int kRepeatWithin = 5;

private:
    std::optional<int> indexOf(const PracticePair& p) const { return record_.indexOf(p.upper, p.lower); }
    PracticePair levelDraw();
    std::optional<PracticePair> groupDraw(int group);
    PracticePair pick();
    bool recent(int index) const;

    Record record_;
    Session session_;
    RandomSource& random_;
    double timeFactor_;
    bool hadWeak_ = false;
    int slot_ = 0;       // questions given
    int weakGiven_ = 0;  // of them, in practise when given
    std::vector<PracticePair> given_;
    std::map<int, PracticePair> repeats_; // slot -> the missed sum due there
};

} // namespace zefro::answers
