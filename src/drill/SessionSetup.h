#pragma once
#include <QCoreApplication>
#include <QString>

namespace zefro {

struct Session;
class Prompter;

inline constexpr const char* kCountPrompt =
    QT_TRANSLATE_NOOP("Drill", "Please enter the total number of questions that you want to do, from 1 to 50.");
inline constexpr const char* kUpperBoundPrompt =
    QT_TRANSLATE_NOOP("Drill", "Please enter the upper bound number, from -999 to 999.");
// %1: the upper bound.
inline constexpr const char* kLowerBoundPrompt =
    QT_TRANSLATE_NOOP("Drill", "Please enter the lower bound number, from -999 to 999 and must be smaller than %1.");

// The prompts that open every session: the number of questions and, at level
// 4 when not yet asked, the two bounds. Clears the score and the count.
void RunSessionSetup(Session& session, Prompter& prompter, const QString& title);

// A bound reply read, floored and clamped to -999..999; replies far outside
// the 16-bit range clamp the same way instead of failing.
qint16 BoundFromReply(const QString& reply);

} // namespace zefro
