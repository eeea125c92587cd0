/*
 * Turns a session's counts of correct and asked questions into a ratio, and the ratio into the
 * percentage text, the letter and the result line.
 */
#include "results/Grade.h"

#include "drill/Session.h"
#include "platform/Numbers.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace zefro {

QString GradeLetter(double ratio)
{
    QString letter;
    if (ratio < 0.6)
        letter = QStringLiteral("F");
    // No else here: 0.85 becomes D, then C, then B, so the tests must stay in rising order.
    if (ratio >= 0.6)
        letter = QStringLiteral("D");
    if (ratio >= 0.7)
        letter = QStringLiteral("C");
    if (ratio >= 0.8)
        letter = QStringLiteral("B");
    if (ratio >= 0.9)
        letter = QStringLiteral("A");
    return letter;
}

static qint64 wholeCount(double x)
{
    if (!std::isfinite(x))
        return 0;
    // Clamped before the cast, because converting a double outside the range of qint64 is
    // undefined.
    return static_cast<qint64>(std::clamp(std::nearbyint(x), -1e15, 1e15));
}

Grade GradeOf(qint64 correct, qint64 asked)
{
    Grade g;
    g.ratio = asked > 0 ? static_cast<double>(correct) / static_cast<double>(asked) : 0.0;
    g.percentText = num::percent(g.ratio);
    g.letter = GradeLetter(g.ratio);
    g.resultLine = QCoreApplication::translate("Certificate", "YOU MADE %1, YOUR GRADE IS:").arg(num::shownPercentOf(g.ratio));
    return g;
}

Grade GradeSession(Session& session)
{
    const Grade g = GradeOf(wholeCount(session.score), wholeCount(session.questionCount));
    // The count is gone after this: a second call would round a ratio of 0.7 to 1 and grade that
    // as the count.
    session.score = g.ratio;
    return g;
}

} // namespace zefro
