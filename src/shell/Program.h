#pragma once
#include "answers/Answers.h"
#include "answers/PracticeDraw.h"
#include "answers/RecordSink.h"
#include "drill/QuestionBuild.h"
#include "drill/Session.h"
#include "forms/FormHost.h"
#include "forms/HelpDialog.h"
#include "forms/TextSettings.h"
#include "platform/Platform.h"
#include "results/PendingResult.h"
#include "users/CurrentUser.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

class QWidget;

namespace zefro {

class StartForm;
class Backdrop;
class DrillForm;
class CertificateForm;
class GraphForm;
class AboutBox;
class SumsTableForm;
namespace forms { class Form; }

// The program-wide state and the opening and closing of windows. One
// instance, passed by reference; built over fakes, a test can drive whole
// sessions through it. The forms see it as their FormHost: the state to
// read, the handlers to run.
//
// Opening a closed window creates it and runs its opening sequence; opening
// an open one brings it forward; closing one destroys it (at the next turn
// of the event loop, so a handler of its own may still be running).
class Program : public QObject, public FormHost {
    Q_OBJECT
public:
    explicit Program(const Platform& platform, QObject* parent = nullptr);
    ~Program() override;

    // The program-wide state: the forms read it, the program and the rules
    // (and the tests setting up a case) write it.
    const Session& session() const override { return session_; }
    const PendingResult& result() const override { return result_; }
    const CurrentUser& user() const override { return user_; }
    const TextSettings& text() const override { return text_; }
    Session& session() { return session_; }
    PendingResult& result() { return result_; }
    CurrentUser& user() { return user_; }
    TextSettings& text() { return text_; }

    const Platform& platform() const override { return platform_; }

    // Program start: the start form, and through it everything else.
    void start();
    // The sound the start form turns to at each opening: on (1) unless the
    // settings say off (0).
    void setSoundAtStart(bool on) { soundAtStart_ = on ? 1 : 0; }
    // The settings that may differ from pupil to pupil (Scan ... TimeFactor),
    // as the settings files give them; a chosen pupil's own file goes over
    // them (accessSettings()) until another pupil is chosen.
    void setAccessSettings(const QMap<QString, QString>& values);
    const QMap<QString, QString>& accessSettings() const { return access_; }
    // The factor of the fluency time for the pupil now chosen: 1 to 3.
    double timeFactor() const;

    // ---- windows (Program.cpp)
    StartForm* openStartForm();
    Backdrop* openBackdrop();
    DrillForm* openDrillForm() override;
    CertificateForm* openCertificateForm() override;
    GraphForm* openGraphForm() override;
    AboutBox* openAboutBox() override;
    SumsTableForm* openSumsTableForm() override;
    void closeStartForm() override;
    void closeSumsTableForm() override;
    void closeDrillForm();
    void closeCertificateForm() override;
    void closeGraphForm();
    // The open windows; null when closed.
    StartForm* startForm() const;
    Backdrop* backdrop() const;
    DrillForm* drillForm() const;
    CertificateForm* certificateForm() const;
    GraphForm* graphForm() const;
    AboutBox* aboutBox() const;
    SumsTableForm* sumsTableForm() const;

    // ---- navigation (Program.cpp)
    // The start form's Run: history path, set-up prompts, clock, drill form.
    void runSession() override;
    // The start form's Practise my sums: a round of the pupil's weak sums at
    // the level, in the drill form as a session, that goes into the answer
    // record alone (ProgramPractice.cpp).
    void runPracticeRound() override;
    // A practice round is on: from its start to its certificate.
    bool inPracticeRound() const { return practice_.has_value(); }
    // The start form's LEVEL item i: the level and its top three.
    void chooseStartLevel(int level) override;
    // The drill form's LEVEL item i: abandons the session, starts anew.
    void changeLevelFromDrill(int level) override;
    // The certificate's NEXT: another session, or the end.
    void askAnotherSession() override;
    // The graph form's END: back to the start form.
    void endGraph() override;
    // Quit on either menu: asks, and on Yes ends the program.
    void ConfirmQuit() override;

    // ---- the drill's rules over the session (Program.cpp)
    QuestionView poseQuestion() override;
    ChoiceFeedback answerChoice(int k) override;
    bool advanceQuestion() override;
    // The first clicks of the session so far, one per question answered, in
    // order: saved beside the history at the session's end.
    const std::vector<answers::SumAnswer>& sessionAnswers() const { return answers_; }
    // Where answers are saved: given to every save and fold of kept results.
    const AnswerSink& answerSink() const { return answerSink_; }

    // The open forms raised over the backdrop, the top one with the focus:
    // for a click on the backdrop, or the focus given to it.
    void bringFormsForward();

    // Ends the program at once: every window goes, nothing more is written.
    void endProgram();
    bool hasEnded() const { return ended_; }

    // ---- users (ProgramUsers.cpp)
    virtual void LoadUsers();          // start form's opening: the user list and the name bar
    void ShowUsersList() override;      // double-click on the name bar
    void SelectUser() override;         // double-click on the users list
    void AddUser() override;            // the User menu
    void DeleteUser(int key) override;  // a key pressed in the users list; KEY is a Qt::Key

    // ---- results (ProgramResults.cpp)
    virtual void EnsureTopThree();                // start form's opening: the level's file there and whole
    virtual void ShowTopThree();                  // start form's opening and its LEVEL items
    virtual void LoadCertificate(CertificateForm& form);    // the certificate's opening, from its background on
    void NamedPrint(CertificateForm& form) override;         // F2 on the certificate
    void PrintCertificate(CertificateForm& form) override;   // PRINT on the certificate
    void PrintCurrentForm(QWidget& form) override; // F12 on the drill and start forms

    // ---- the table of sums (ProgramSums.cpp)
    virtual void LoadSumsTable(SumsTableForm& form); // its opening: the current pupil's record of the level
    void PrintSumsTable(SumsTableForm& form) override;

    // ---- sound (ProgramSound.cpp)
    void WrongAnswerSound() override;
    void PlayRewardTune() override;
    void PlayMediaFile(const QString& dosPath) override;
    void AskSound() override;  // the Sound menus

    // ---- help (ProgramHelp.cpp)
    void ShowHelpContents(HelpDialog& dialog, const QString& file) override;

    // ---- graph (ProgramGraph.cpp)
    virtual void BuildProgressGraph(GraphForm& form);  // the graph form's opening
    void PrintGraph(GraphForm& form) override;          // PRINT on the graph form

signals:
    void ended();
    // A chosen pupil brought other access settings than those in force.
    void accessSettingsChanged(const QMap<QString, QString>& values);

private:
    // Opens the window held in SLOT: brings it forward when it is open, else
    // makes it and runs its opening sequence over it. Null once the program
    // has ended, or when the opening closed the window again.
    template <class F, class Make, class Opening> F* open(QPointer<F>& slot, Make make, Opening opening);
    template <class F> void track(F* form, QPointer<F>& slot);
    template <class F> void close(QPointer<F>& slot);
    void setHistoryPath();
    // What a session and a practice round do alike from the start form:
    // before their prompts, and after them to the drill.
    void clearForNextSession();
    void beginDrill();
    // ---- the practice round (ProgramPractice.cpp)
    answers::Record readPracticeRecord();
    void notePracticeClick();
    void endPracticeRound();

    Platform platform_;
    Session session_;
    qint16 soundAtStart_ = 1;
    QMap<QString, QString> baseAccess_;
    QMap<QString, QString> access_;
    QString accessStem_; // the pupil whose settings are in force
    PendingResult result_;
    CurrentUser user_;
    TextSettings text_;
    QPointer<Backdrop> backdrop_;
    QPointer<StartForm> startForm_;
    QPointer<DrillForm> drillForm_;
    QPointer<CertificateForm> certificateForm_;
    QPointer<GraphForm> graphForm_;
    QPointer<AboutBox> aboutBox_;
    QPointer<SumsTableForm> sumsTableForm_;
    std::vector<QPointer<forms::Form>> created_;
    // The question on screen, as the pupil sees it, and when it appeared.
    QuestionView shown_;
    qint64 shownMs_ = 0;
    std::vector<answers::SumAnswer> answers_;
    answers::RecordSink answerSink_;
    bool ended_ = false;
    // The practice round's draw, while one is on.
    std::optional<answers::PracticeDraw> practice_;
    // The start form's top-three pass already told the pupil that the file
    // could not be saved; the display right after it need not say it again.
    bool topThreeFailureTold_ = false;
};

inline constexpr const char* kQuitQuestion = QT_TRANSLATE_NOOP("zefro::Program", "Are sure that you want to QUIT?");
// Told before a practice round when the pupil has no sum to practise.
inline constexpr const char* kNothingToPractise = QT_TRANSLATE_NOOP(
    "zefro::Program", "You have no sums to practise yet, so this round asks sums from the whole level.");
inline constexpr const char* kAnotherSessionQuestion =
    QT_TRANSLATE_NOOP("zefro::Program", "Do you want to run another session?");

// The warning of a level change on the drill form, naming the level left.
QString LevelChangeWarning(int oldLevel);

} // namespace zefro
