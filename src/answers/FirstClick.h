#pragma once
#include "answers/Answers.h"

namespace zefro {
struct Session;
struct QuestionView;
}

namespace zefro::answers {

// The answer of a first click on the question VIEW shows (as the question
// build made it for SESSION): CHOICE is the button, 0 to 3 for A to D, MS
// the time since the question appeared. The numbers are taken as the pupil
// saw them; the build leaves them nowhere else.
SumAnswer FirstClick(const QuestionView& view, const Session& session, int choice, qint64 ms);

// The ms from one time of day to a later one, both fractions of a day as
// the program's clock gives them; a question that runs past midnight is not
// a negative time.
qint64 MsBetween(double fromDayFraction, double toDayFraction);

} // namespace zefro::answers
