#pragma once
#include <QString>

class QWidget;

namespace zefro {

struct Session;
struct PendingResult;
struct CurrentUser;
struct TextSettings;
struct Platform;
struct QuestionView;
struct ChoiceFeedback;
struct HelpDialog;
class AboutBox;
class DrillForm;
class CertificateForm;
class GraphForm;
class SumsTableForm;

// What the forms see of the program: its state, to read, and what their
// controls ask of it. The program implements it; a form holds a FormHost and
// includes nothing of the program, so the state is written only by the
// program and the rules it runs.
class FormHost {
public:
    // ---- the program's state
    virtual const Session& session() const = 0;
    virtual const PendingResult& result() const = 0;
    virtual const CurrentUser& user() const = 0;
    virtual const TextSettings& text() const = 0;
    virtual const Platform& platform() const = 0;

    // ---- windows
    virtual DrillForm* openDrillForm() = 0;
    virtual CertificateForm* openCertificateForm() = 0;
    virtual GraphForm* openGraphForm() = 0;
    virtual AboutBox* openAboutBox() = 0;
    virtual SumsTableForm* openSumsTableForm() = 0;  // the current pupil's table of sums
    virtual void closeSumsTableForm() = 0;
    virtual void closeStartForm() = 0;
    virtual void closeCertificateForm() = 0;

    // ---- navigation
    virtual void runSession() = 0;                 // the start form's Run
    virtual void runPracticeRound() = 0;           // the start form's Practise my sums
    virtual void chooseStartLevel(int level) = 0;  // the start form's LEVEL items
    virtual void changeLevelFromDrill(int level) = 0;  // the drill form's LEVEL items
    virtual void askAnotherSession() = 0;          // the certificate's NEXT
    virtual void endGraph() = 0;                   // the graph form's END
    virtual void ConfirmQuit() = 0;                // Quit on either menu

    // ---- the drill: the rules run over the session
    virtual QuestionView poseQuestion() = 0;       // the next sum
    virtual ChoiceFeedback answerChoice(int k) = 0;  // a click on choice k (A = 1 .. D = 4)
    virtual bool advanceQuestion() = 0;            // NEXT; true when the session is over

    // ---- users
    virtual void ShowUsersList() = 0;
    virtual void SelectUser() = 0;
    virtual void AddUser() = 0;
    virtual void DeleteUser(int key) = 0;

    // ---- results
    virtual void NamedPrint(CertificateForm& form) = 0;
    virtual void PrintCertificate(CertificateForm& form) = 0;
    virtual void PrintCurrentForm(QWidget& form) = 0;
    virtual void PrintSumsTable(SumsTableForm& form) = 0;  // PRINT on the table of sums

    // ---- sound, help, graph
    virtual void WrongAnswerSound() = 0;
    virtual void PlayRewardTune() = 0;
    virtual void PlayMediaFile(const QString& dosPath) = 0;
    virtual void AskSound() = 0;
    virtual void ShowHelpContents(HelpDialog& dialog, const QString& file) = 0;
    virtual void PrintGraph(GraphForm& form) = 0;

protected:
    ~FormHost() = default;
};

} // namespace zefro
