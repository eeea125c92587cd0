/*
 * Puts a session back to its start and asks the user for its figures, turning typed replies into
 * whole numbers. The level must be set beforehand, as it decides which prompts appear.
 */
#include "drill/SessionSetup.h"

#include "drill/Session.h"
#include "platform/Numbers.h"
#include "platform/Prompter.h"

#include <algorithm>
#include <cmath>

namespace zefro {

qint16 BoundFromReply(const QString& reply)
{
    const double value = std::floor(num::readNumber(reply));
    // Clamping comes before the cast so that the value fits: 40000 becomes 999, and -2.5, floored
    // above, stays -3.
    return static_cast<qint16>(std::clamp(value, -999.0, 999.0));
}

void RunSessionSetup(Session& s, Prompter& prompter, const QString& title)
{
    s.score = 0;
    s.questionCount = 0;
    s.questionTotal = std::floor(
        num::readNumber(prompter.input(QCoreApplication::translate("Drill", kCountPrompt), title, QStringLiteral("20"))));
    if (s.level == 4 && s.boundsAsked == 0) {
        s.boundsAsked = 1;
        // The upper bound is asked first because the next prompt quotes it.
        s.upperBound = BoundFromReply(
            prompter.input(QCoreApplication::translate("Drill", kUpperBoundPrompt), title, QStringLiteral("9")));
        s.lowerBound = BoundFromReply(prompter.input(
            QCoreApplication::translate("Drill", kLowerBoundPrompt).arg(s.upperBound), title,
            QStringLiteral("-9")));
    }
    s.questionTable = {};
    s.correctColumn = 0;
}

} // namespace zefro
