#pragma once
#include "answers/Answers.h"

#include <QString>
#include <vector>

// What the pupil's table of sums shows, computed from a record: a cell per
// sum (level 1) or a bar per group (levels 2 to 4), and the lines in words
// under it. The texts are translated here; the window only draws them.
namespace zefro::answers {

struct TableCell {
    int index = 0;       // the record's entry
    State state = State::New;
    QString label;       // "7 + 8", or the group in words
    QString spoken;      // "7 plus 8: practise, 2 of the last 3 wrong"
    qint64 tries = 0;
    int lastTried = 0;   // of the last three, how many there are
    int lastWrong = 0;   // and how many of them were wrong
    double rightShare = 0; // right first of all tries, 0 to 1
};

struct SumsTable {
    int level = 1;
    std::vector<TableCell> cells; // in the record's order
    int known = 0;                // known or fluent
    QString summary;  // "You know 52 of 81 sums. Practise: 7 + 8, 6 + 9, 8 + 6."
    QString wrongLine; // what the wrong choices say, or empty without any
};

// The state in words ("new", "practise", "known", "fluent"), translated.
QString StateText(State state);
// The mark drawn with a state's colour, so that the state never rests on
// colour alone.
QString StateMark(State state);
// A group in words, translated ("a carry into the tens").
QString GroupText(Group group);

// Up to COUNT entries in practise, the most wrong of their last tries
// first, then the most wrong in all, then in the record's order.
std::vector<int> ToPractise(const Record& record, int count = 3, double timeFactor = 1.0);

SumsTable TableOf(const Record& record, double timeFactor = 1.0);

} // namespace zefro::answers
