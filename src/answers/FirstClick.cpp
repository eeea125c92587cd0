/*
 * Turns the first click on a shown question into a SumAnswer, reading the numbers back from the
 * displayed text, and measures times between clock readings.
 */
#include "answers/FirstClick.h"

#include "drill/QuestionBuild.h"
#include "drill/Session.h"
#include "platform/Numbers.h"

#include <cmath>

namespace zefro::answers {

SumAnswer FirstClick(const QuestionView& view, const Session& session, int choice, qint64 ms)
{
    SumAnswer a;
    // The numbers as shown, whichever digits show them.
    a.upper = num::westernDigits(view.upperNumber).toDouble();
    a.lower = num::westernDigits(view.lowerNumber).toDouble();
    a.ms = ms;
    // CHOICE counts from 0 and correctPosition from 1: button 2 is right when correctPosition is
    // 3.
    a.right = choice + 1 == session.correctPosition;
    if (!a.right && choice >= 0 && choice < 4) {
        bool ok = false;
        const double value = num::westernDigits(view.choices[static_cast<std::size_t>(choice)]).toDouble(&ok);
        if (ok)
            a.choice = value;
    }
    return a;
}

qint64 MsBetween(double from, double to)
{
    // From 0.999 to 0.001 gives -0.998; the added day makes it 0.002, or 172800 ms.
    double days = to - from;
    if (days < 0)
        days += 1;
    return std::llround(days * 86400000.0);
}

} // namespace zefro::answers
