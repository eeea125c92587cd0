// The results: the top-three files and their display, the certificate and
// printing of the windows.
#include "shell/Program.h"

#include "forms/CertificateForm.h"
#include "forms/StartForm.h"
#include "platform/Prompter.h"
#include "results/Certificate.h"
#include "results/TopThree.h"
#include "users/History.h"
#include "users/KeptResults.h"

namespace zefro {

void Program::EnsureTopThree()
{
    // The start form's pass only makes sure the level's file is there and
    // whole: offering the empty pending result of a fresh start (0 %, 0 s)
    // would push a phantom row for the current user into the list. Sessions
    // reach the list when the certificate loads.
    // Under the same hold of the data lock, what killed copies left is
    // cleared away and the sessions kept for later are folded in.
    topThreeFailureTold_ = !FoldAndEnsureTopThree(platform_, text_.titleText, session_.level, true, &answerSink_);
}

void Program::ShowTopThree()
{
    StartForm* form = startForm();
    if (!form)
        return;
    const TopThreeDisplay d = zefro::ShowTopThree(platform_, session_.level);
    form->setTopThree(d.heading, d.lines);
    // Picking a level can create or mend its file too; a failure there is
    // told like any other, once.
    if (!d.saved && !topThreeFailureTold_)
        TellTopThreeFailure(platform_, text_.titleText, session_.level, d.error, d.leftAlone);
    topThreeFailureTold_ = false;
}

void Program::LoadCertificate(CertificateForm& form)
{
    // A practice round leaves the pending result as it found it: nothing of
    // it is offered to the top three.
    const PendingResult before = result_;
    CertificateTexts t = zefro::LoadCertificateTexts(session_, result_, platform_.clock, platform_.random,
                                                      user_.currentUserName, text_.titleText);
    if (inPracticeRound())
        t.topLine = PracticeTopLine(text_.titleText, session_.level);
    form.setBackground(forms::toColor(t.background));
    form.Panel3D9->setCaption(t.resultLine);
    form.Panel3D2->setCaption(t.gradeLetter);
    form.Panel3D7->setCaption(t.nameLine);
    form.Panel3D8->setCaption(t.timeLine);
    form.Panel3D6->setCaption(t.countLine);
    form.Panel3D4->setCaption(t.dateLine);
    form.Panel3D5->setCaption(t.topLine);

    // Everything is recorded now: nothing chosen on the certificate later
    // (a typed name, printing, ending the program) changes the records.
    // The history pass and the top-three update, under one hold of the data
    // lock; kept for later when the folder is busy.
    // The session's first clicks go into the answer record in the same pass.
    // A practice round goes into the answer record alone: the level's
    // history, graph and top three are its sessions', and the pending
    // result is left as the round found it.
    if (inPracticeRound()) {
        SaveSession(HistoryContext{session_, result_, user_, platform_, text_.titleText}, std::nullopt,
                    answers::SessionAnswersOf(answerSink_, answers_), SessionRecords::AnswersOnly);
        result_ = before;
        return;
    }
    SaveSession(HistoryContext{session_, result_, user_, platform_, text_.titleText}, std::nullopt,
                answers::SessionAnswersOf(answerSink_, answers_));
}

namespace {

// The end of both print paths: the printout shows no buttons, and they stay
// hidden, since only the question is left to answer.
void printAndAsk(Program& program, CertificateForm& form)
{
    form.Panel3D1->hide();
    form.Panel3D3->hide();
    form.repaint();
    PrintFormOrTell(program.platform().printer, form, program.platform().prompter, program.text().titleText);
    program.askAnotherSession();
}

} // namespace

void Program::NamedPrint(CertificateForm& form)
{
    const QString name = AskCertificateName(platform_.prompter);
    if (name.isEmpty())
        return;
    // For this printout only: the records keep currentUserName.
    form.Panel3D7->setCaption(name);
    printAndAsk(*this, form);
}

void Program::PrintCertificate(CertificateForm& form)
{
    form.Panel3D7->setCaption(user_.currentUserName);
    printAndAsk(*this, form);
}

void Program::PrintCurrentForm(QWidget& form)
{
    // The buzz says the key was taken, with the sound on or off.
    WrongAnswerSound();
    PrintFormOrTell(platform_.printer, form, platform_.prompter, text_.titleText);
}

} // namespace zefro
