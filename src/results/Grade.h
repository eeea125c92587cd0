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
};

// The letter of a ratio: the five tests in their fixed order, the last one
// that holds decides.
QString GradeLetter(double ratio);

Grade GradeOf(qint64 correct, qint64 asked);

// The grading step of the certificate: reads the count in `score`, replaces
// it by the ratio and returns what the result and grade panels show.
Grade GradeSession(Session& session);

} // namespace zefro
