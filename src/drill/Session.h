#pragma once
#include <QString>
#include <QtGlobal>
#include <array>

namespace zefro {

// The state a drill session lives in, shared by every window. All of it
// starts at 0 or empty.
struct Session {
    qint16 level = 0;          // 1..4
    double questionTotal = 0;  // as entered, floored
    double questionCount = 0;  // questions completed
    double score = 0;          // right first choices; the ratio once graded
    int answered = 0;          // 1 once the question on screen had its first choice
    qint16 correctPosition = 0;  // A = 1 .. D = 4
    double currentSum = 0;
    std::array<double, 5> questionTable{};
    double correctColumn = 0;
    qint16 lowerBound = 0;
    qint16 upperBound = 0;
    qint16 boundsAsked = 0;
    qint16 soundOn = 0;
    double startTime = 0;  // time of day, fraction of a day
    QString historyPath;
};

} // namespace zefro
