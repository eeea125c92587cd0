#pragma once
#include <QString>
#include <QtGlobal>

namespace zefro {

struct Session;

// The result of a finished session as the certificate shows it.
struct Grade {
    double ratio = 0;        // correct / asked, double precision
    QString percentText;     // "0%" of the ratio, a half rounding up
    QString letter;          // "A", "B", "C", "D" or "F"
    QString resultLine;      // "YOU MADE 70%, YOUR GRADE IS:"
    qint16 storedPercent = 0;  // what the records keep (see StoredPercent)
};

// The letter of a ratio: the five tests in their fixed order, the last one
// that holds decides.
QString GradeLetter(double ratio);

// Whole percentage kept in the history and top-three files: the exact whole
// part of correct x 100 / asked, in integers. Taking it from the double ratio
// would store 56 for 57 of 100.
qint16 StoredPercent(qint64 correct, qint64 asked);

// The same, from a session that has been graded: `score` then holds the
// ratio, and the count of correct answers is recovered exactly as
// nearest(ratio x questionCount). Use it in the history step.
qint16 StoredPercentOfGraded(const Session& session);

Grade GradeOf(qint64 correct, qint64 asked);

// The grading step of the certificate: reads the count in `score`, replaces
// it by the ratio and returns what the result and grade panels show.
Grade GradeSession(Session& session);

} // namespace zefro
