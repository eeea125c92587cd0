#pragma once
#include "drill/Session.h"
#include "platform/Palette.h"

#include <QString>
#include <array>

namespace zefro {

class RandomSource;

// What the drill window shows for a freshly built question.
struct QuestionView {
    QString upperNumber;              // the second drawn number, upper row
    QString operatorText;             // always "+"
    QString lowerNumber;              // the first drawn number, lower row
    std::array<QString, 4> choices;   // the candidate sums beside A..D
    QString progress;                 // "1 OF 20"
    QString scoreLine;                // "Scored 0 over 1"
    Rgb background;
};

// Draws the next question into the session and says what to show.
QuestionView BuildQuestion(Session& session, RandomSource& random);

// The same build with the two numbers given instead of drawn: UPPER for the
// upper row (the second drawn number), LOWER for the lower row (the first).
// Every other draw (background, layout of the wrong sums, their steps, the
// order of the choices) is the designed build's, in its order. For a round
// that chooses its own sums.
QuestionView BuildQuestionFor(Session& session, RandomSource& random, double upper, double lower);

// One number as the designed build draws it for the session's level (and
// bounds, at level 4), taking the draws it takes.
double DrawNumber(const Session& session, RandomSource& random);

// "Scored " score " over " question number.
QString ScoreLine(const Session& session);

// How a number of the drill is shown: plain decimal, "-" when negative.
QString NumberText(double value);

} // namespace zefro
