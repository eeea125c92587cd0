#pragma once
#include "platform/Palette.h"
#include "results/Grade.h"

#include <QString>

class QWidget;

namespace zefro {

struct Session;
struct PendingResult;
class Clock;
class RandomSource;
class Prompter;
class FormPrinter;

// Texts of the certificate's prompts and messages.
inline constexpr const char* kCertificateNamePrompt =
    QT_TRANSLATE_NOOP("Certificate", "PLEASE ENTER YOUR NAME FOR THE CERTIFICATE");
inline constexpr const char* kCertificateNameTitle = QT_TRANSLATE_NOOP("Certificate", "ENTER YOUR NAME");
inline constexpr const char* kPrintFailedText = QT_TRANSLATE_NOOP("Certificate", "The form could not be printed.");

// Everything the certificate shows once it has loaded.
struct CertificateTexts {
    Rgb background;     // the form's random colour
    Grade grade;
    QString resultLine;  // Panel3D9
    QString gradeLetter; // Panel3D2
    QString nameLine;    // Panel3D7
    QString timeLine;    // Panel3D8
    QString countLine;   // Panel3D6
    QString dateLine;    // Panel3D4
    QString topLine;     // Panel3D5
};

// The certificate's load, from the background colour to the top line, in
// that order: draws the colour (three draws, red, green, blue), grades the
// session (`score` becomes the ratio), and stores the elapsed time as a
// fraction of a day in resultSeconds. The history step comes after it and is
// the caller's to run.
CertificateTexts LoadCertificateTexts(Session& session, PendingResult& pending, const Clock& clock,
                                 RandomSource& random, const QString& currentUserName,
                                 const QString& titleText);

// The top line of a practice round's certificate: the title, the level, and
// that it was practice (the level's sessions keep "%1 LEVEL %2").
QString PracticeTopLine(const QString& titleText, int level);

// One colour channel from a draw in [0, 1): nearest(r x 255).
int ColourChannel(float draw);

// F2: asks for a name for the printout. Empty when the pupil typed nothing
// or cancelled, and nothing is to be printed then.
QString AskCertificateName(Prompter& prompter);

// Prints the form's image; when that fails, says so in a message box titled
// `titleText` and goes on. True when it printed.
bool PrintFormOrTell(FormPrinter& printer, QWidget& form, Prompter& prompter, const QString& titleText);

} // namespace zefro
