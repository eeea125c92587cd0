/*
 * Builds the texts and background colour of a certificate from a finished session, and wraps the
 * name question and the printing. LoadCertificateTexts draws the colour, grades the session, then
 * stores the elapsed time in the pending result before formatting it. Numbers, times and dates
 * pass through num::shownDigits before they enter a translated sentence.
 */
#include "results/Certificate.h"

#include "drill/Session.h"
#include "drill/SessionClock.h"
#include "platform/Clock.h"
#include "platform/FormPrinter.h"
#include "platform/Numbers.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "results/PendingResult.h"

#include <QCoreApplication>

namespace zefro {

// A draw of 0.25 gives 63.75 and so 64. Nothing is clamped, so draws must lie in 0 to 1 for a
// result in 0 to 255.
int ColourChannel(float draw)
{
    // Single times 255 in single precision, then to the nearest whole number.
    const float scaled = draw * 255.0f;
    return static_cast<int>(num::nearestEven(scaled));
}

CertificateTexts LoadCertificateTexts(Session& session, PendingResult& pending, const Clock& clock,
                                 RandomSource& random, const QString& currentUserName,
                                 const QString& titleText)
{
    CertificateTexts t;
    // Each call takes the next number from the source, so reordering these three lines would
    // change the colour a given sequence yields.
    const int r = ColourChannel(random.next());
    const int g = ColourChannel(random.next());
    const int b = ColourChannel(random.next());
    t.background = Rgb{r, g, b};

    t.grade = GradeSession(session);
    t.resultLine = t.grade.resultLine;
    t.gradeLetter = t.grade.letter;

    t.nameLine = currentUserName;

    // The caller's pending result is changed here, and the time line reads that same float back,
    // so the printed and stored times agree.
    pending.resultSeconds = static_cast<float>(ElapsedDayFraction(session.startTime, clock.timeOfDay()));
    t.timeLine =
        QCoreApplication::translate("Certificate", "TOTAL TIME ELAPSED : %1").arg(num::shownDigits(num::hms(pending.resultSeconds)));

    t.countLine = QCoreApplication::translate("Certificate", "TOTAL NUMBER OF QUESTION : %1")
                      .arg(num::shownDigits(num::general(session.questionCount)));
    t.dateLine = QCoreApplication::translate("Certificate", "TODAY'S DATE : %1").arg(num::shownDigits(clock.shortDate()));
    //: The certificate's top line: the program's title, then the level.
    t.topLine = QCoreApplication::translate("Certificate", "%1 LEVEL %2").arg(titleText, num::shownDigits(QString::number(session.level)));
    return t;
}

// Both values go into one arg() call, so a "%2" inside the title stays plain text.
QString PracticeTopLine(const QString& titleText, int level)
{
    //: The certificate's top line after a practice round of the pupil's own sums: the program's title, then the level.
    return QCoreApplication::translate("Certificate", "%1 LEVEL %2 PRACTICE").arg(titleText, num::shownDigits(QString::number(level)));
}

QString AskCertificateName(Prompter& prompter)
{
    return prompter.input(QCoreApplication::translate("Certificate", kCertificateNamePrompt),
                          QCoreApplication::translate("Certificate", kCertificateNameTitle), QString());
}

// The user has already been told when this returns false, so callers need no message of their own.
bool PrintFormOrTell(FormPrinter& printer, QWidget& form, Prompter& prompter, const QString& titleText)
{
    if (printer.print(form))
        return true;
    prompter.message(QCoreApplication::translate("Certificate", kPrintFailedText), titleText, Buttons::Ok);
    return false;
}

} // namespace zefro
