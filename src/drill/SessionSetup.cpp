/*
 * Prepares a session by asking for the number of questions and, at level 4, the bounds, then
 * clearing what the last round left. Replies are turned into western digits before being read, so
 * any digits the prompts offer can come back.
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
    // Floors toward the lower number, so "12.7" gives 12 and "-3.5" gives -4. The clamp works on
    // the double, before the cast, so 70000 becomes 999 instead of overflowing 16 bits.
    const double value = std::floor(num::readNumber(num::westernDigits(reply)));
    return static_cast<qint16>(std::clamp(value, -999.0, 999.0));
}

void RunSessionSetup(Session& s, Prompter& prompter, const QString& title)
{
    s.score = 0;
    s.questionCount = 0;
    // The values a pupil who cannot type picks from, where the prompter
    // offers them.
    static const QStringList counts{QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("50")};
    static const QStringList uppers{QStringLiteral("9"), QStringLiteral("99"), QStringLiteral("999")};
    static const QStringList lowers{QStringLiteral("-9"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("-99"),
                                    QStringLiteral("-999")};
    // Offered in the digits shown; a reply in the keyboard's own digits
    // reads as the same number.
    const auto shown = [](QStringList values) {
        // Works on a copy, leaving the static lists in western digits for the next call.
        for (QString& v : values)
            v = num::shownDigits(v);
        return values;
    };
    s.questionTotal = std::floor(num::readNumber(num::westernDigits(prompter.inputWithValues(
        QCoreApplication::translate("Drill", kCountPrompt), title, num::shownDigits(QStringLiteral("20")), shown(counts)))));
    if (s.level == 4 && s.boundsAsked == 0) {
        // Marks the bounds as asked, so later setups of this session keep them.
        s.boundsAsked = 1;
        // The upper bound is asked first because the next prompt quotes it.
        s.upperBound = BoundFromReply(prompter.inputWithValues(QCoreApplication::translate("Drill", kUpperBoundPrompt),
                                                               title, num::shownDigits(QStringLiteral("9")), shown(uppers)));
        s.lowerBound = BoundFromReply(prompter.inputWithValues(
            QCoreApplication::translate("Drill", kLowerBoundPrompt).arg(num::shownDigits(QString::number(s.upperBound))),
            title, num::shownDigits(QStringLiteral("-9")), shown(lowers)));
    }
    s.questionTable = {};
    s.correctColumn = 0;
}

} // namespace zefro
