#include "shell/Program.h"

#include "answers/FirstClick.h"
#include "drill/AnswerRules.h"
#include "drill/QuestionBuild.h"
#include "drill/SessionSetup.h"
#include "forms/AboutBox.h"
#include "forms/Backdrop.h"
#include "forms/CertificateForm.h"
#include "forms/DrillForm.h"
#include "forms/GraphForm.h"
#include "forms/StartForm.h"
#include "forms/SumsTableForm.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "results/TopThree.h"
#include "users/History.h"

#include <QDir>
#include <QGuiApplication>

namespace zefro {

QString LevelChangeWarning(int oldLevel)
{
    return Program::tr("WARNING !\n\nAll your previous work for level %1 will not be recorded for the final "
                       "score and the elapse time will be reseted.")
        .arg(oldLevel);
}

Program::Program(const Platform& platform, QObject* parent) : QObject(parent), platform_(platform) {}

Program::~Program()
{
    // Windows closed earlier may still wait for their deferred deletion.
    for (auto& form : created_)
        delete form.data();
}

void Program::start() { openStartForm(); }

StartForm* Program::startForm() const { return startForm_; }
Backdrop* Program::backdrop() const { return backdrop_; }
DrillForm* Program::drillForm() const { return drillForm_; }
CertificateForm* Program::certificateForm() const { return certificateForm_; }
GraphForm* Program::graphForm() const { return graphForm_; }
AboutBox* Program::aboutBox() const { return aboutBox_; }
SumsTableForm* Program::sumsTableForm() const { return sumsTableForm_; }

template <class F> void Program::track(F* form, QPointer<F>& slot)
{
    slot = form;
    std::erase_if(created_, [](const QPointer<forms::Form>& f) { return f.isNull(); });
    created_.emplace_back(form);
    // However the window goes (the program, OK, the graph form's close box),
    // it counts as closed from that moment on.
    connect(form, &forms::Form::closing, this, [&slot, form] {
        if (slot == form)
            slot.clear();
    });
}

template <class F> void Program::close(QPointer<F>& slot)
{
    if (F* form = slot.data()) {
        slot.clear();
        form->closeByProgram();
    }
}

void Program::closeStartForm() { close(startForm_); }
void Program::closeDrillForm() { close(drillForm_); }
void Program::closeCertificateForm() { close(certificateForm_); }
void Program::closeGraphForm() { close(graphForm_); }
void Program::closeSumsTableForm() { close(sumsTableForm_); }

static void bringForward(QWidget* w)
{
    w->show();
    // The offscreen platform of the tests has no stacking to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        w->raise();
    w->activateWindow();
}

void Program::bringFormsForward()
{
    // Stacked as they were opened: the graph form and the about box over the
    // start form; the last one raised takes the focus.
    forms::Form* last = nullptr;
    for (forms::Form* form : std::initializer_list<forms::Form*>{startForm_, drillForm_, certificateForm_, graphForm_,
                                                                 sumsTableForm_, aboutBox_}) {
        if (form && form->isVisible()) {
            form->raise();
            last = form;
        }
    }
    if (last)
        last->bringToFront();
}

Backdrop* Program::openBackdrop()
{
    if (ended_)
        return nullptr;
    // Already open, it stays where it is: behind everything.
    if (!backdrop_) {
        track(new Backdrop(), backdrop_);
        connect(backdrop_, &Backdrop::wantsFormInFront, this, &Program::bringFormsForward);
        backdrop_->setAccessibleName(text_.titleText);
        backdrop_->showCoveringScreen();
    }
    return backdrop_;
}

template <class F, class Make, class Opening>
F* Program::open(QPointer<F>& slot, Make make, Opening opening)
{
    if (ended_)
        return nullptr;
    if (slot) {
        bringForward(slot);
        return slot;
    }
    F* form = make();
    track(form, slot);
    opening(*form);
    // The opening may have closed the window again.
    return slot == form ? form : nullptr;
}

StartForm* Program::openStartForm()
{
    // The backdrop comes first, so that it lies behind the start form.
    const auto make = [this] {
        openBackdrop();
        return new StartForm(*this);
    };
    return open(startForm_, make, [this](StartForm& form) {
        if (backdrop_)
            backdrop_->paintAfter(&form);
        form.centreOnScreen();
        session_.soundOn = soundAtStart_;
        form.setWindowTitle(text_.titleText);
        if (session_.level == 0)
            session_.level = 1;
        closeDrillForm();
        closeCertificateForm();
        bringForward(&form);
        LoadUsers();
        EnsureTopThree();
        ShowTopThree();
        platform_.random.reseed();
    });
}

DrillForm* Program::openDrillForm()
{
    return open(drillForm_, [this] { return new DrillForm(*this); }, [this](DrillForm& form) {
        form.buildQuestion();
        if (drillForm_ == &form)
            bringForward(&form);
    });
}

CertificateForm* Program::openCertificateForm()
{
    return open(certificateForm_, [this] { return new CertificateForm(*this); }, [this](CertificateForm& form) {
        form.centreOnScreen();
        form.setWindowTitle(text_.titleText);
        // The drill form goes once the session is recorded: should the data
        // folder be busy, it stays in sight meanwhile, its clock ticking
        // under a busy cursor, rather than an empty screen.
        LoadCertificate(form);
        // The round is over once its certificate has loaded.
        endPracticeRound();
        closeDrillForm();
        if (certificateForm_ == &form)
            bringForward(&form);
    });
}

GraphForm* Program::openGraphForm()
{
    return open(graphForm_, [this] { return new GraphForm(*this); }, [this](GraphForm& form) {
        form.centreOnScreen();
        bringForward(&form);
        BuildProgressGraph(form);
    });
}

AboutBox* Program::openAboutBox()
{
    return open(aboutBox_, [] { return new AboutBox(); }, [this](AboutBox& form) {
        form.centreOnScreen();
        form.Lbl_VezuVoder->setText(text_.titleText);
        form.Lbl_Info->setText(tr("A drill in sums for children at school and at home."));
        QString folder = QDir(platform_.data.dataRoot()).absolutePath();
        if (folder.startsWith(QDir::homePath() + '/'))
            folder = QStringLiteral("~") + folder.mid(QDir::homePath().size());
        form.Lbl_InfoValues->setText(tr("Pupils' records are kept in\n%1").arg(QDir::toNativeSeparators(folder)));
        form.Lbl_Version->setText(ShownVersion(text_.versionText));
        bringForward(&form);
    });
}

SumsTableForm* Program::openSumsTableForm()
{
    return open(sumsTableForm_, [this] { return new SumsTableForm(*this); }, [this](SumsTableForm& form) {
        LoadSumsTable(form);
        form.centreOnScreen();
        bringForward(&form);
    });
}

void Program::setHistoryPath()
{
    // The local path the history pass itself reads and writes; empty when the
    // user's stem of the level may not be used as a file name.
    session_.historyPath = HistoryPathFor(user_, session_.level, platform_.data);
}

void Program::clearForNextSession()
{
    // The table would not show the session to come.
    closeSumsTableForm();
    endPracticeRound();
    answers_.clear();
    setHistoryPath();
}

void Program::beginDrill()
{
    session_.startTime = platform_.clock.timeOfDay();
    closeStartForm();
    openDrillForm();
}

void Program::runSession()
{
    clearForNextSession();
    RunSessionSetup(session_, platform_.prompter, text_.titleText);
    beginDrill();
}

void Program::chooseStartLevel(int level)
{
    session_.level = static_cast<qint16>(level);
    ShowTopThree();
}

void Program::changeLevelFromDrill(int level)
{
    platform_.prompter.message(LevelChangeWarning(session_.level), text_.titleText, Buttons::Ok, Icon::Critical);
    // A practice round left this way ends unrecorded, as a session does; the
    // new one is the level's own.
    endPracticeRound();
    session_.score = 0;
    session_.boundsAsked = 0;
    session_.level = static_cast<qint16>(level);
    // The abandoned session's clicks go with its score.
    answers_.clear();
    RunSessionSetup(session_, platform_.prompter, text_.titleText);
    setHistoryPath();
    session_.startTime = platform_.clock.timeOfDay();
    // The start form opens over the abandoned drill (its opening closes the
    // drill form, turns the sound on and shows the new level's top three),
    // then a fresh drill form closes it again.
    if (StartForm* start = openStartForm())
        start->Label2->setText(TopThreeHeading(session_.level));
    openDrillForm();
}

void Program::askAnotherSession()
{
    if (platform_.prompter.message(tr(kAnotherSessionQuestion), text_.titleText, Buttons::YesNo) ==
        Answer::Yes)
        openStartForm();
    else
        endProgram();
}

QuestionView Program::poseQuestion()
{
    if (practice_) {
        const answers::PracticePair p = practice_->next();
        shown_ = BuildQuestionFor(session_, platform_.random, p.upper, p.lower);
    } else {
        shown_ = BuildQuestion(session_, platform_.random);
    }
    shownMs_ = platform_.clock.msOfDay();
    return shown_;
}

ChoiceFeedback Program::answerChoice(int k)
{
    if (session_.answered == 0 && k >= 1 && k <= 4) {
        const double ms = double(platform_.clock.msOfDay());
        answers_.push_back(answers::FirstClick(shown_, session_, k - 1,
                                               answers::MsBetween(double(shownMs_) / 86400000.0, ms / 86400000.0)));
        notePracticeClick();
    }
    return ClickChoice(session_, k, platform_.random);
}

bool Program::advanceQuestion() { return AdvanceQuestion(session_); }

void Program::endGraph()
{
    openStartForm();
    closeGraphForm();
}

void Program::ConfirmQuit()
{
    if (platform_.prompter.message(tr(kQuitQuestion), text_.titleText, Buttons::YesNo) ==
        Answer::Yes)
        endProgram();
}

void Program::endProgram()
{
    if (ended_)
        return;
    ended_ = true;
    close(aboutBox_);
    close(sumsTableForm_);
    close(graphForm_);
    close(certificateForm_);
    close(drillForm_);
    close(startForm_);
    close(backdrop_);
    emit ended();
}

} // namespace zefro
