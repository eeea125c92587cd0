/*
 * Lays out the drill window and runs its cycle of questions, while FormHost poses each question,
 * judges the answer and decides when the drill is over. The constructor only builds and connects
 * the controls, so buildQuestion has to run once before the form shows a real sum or its clock
 * ticks. From then on clickChoice shows the outcome of a choice, and nextQuestion either builds
 * the next question or opens the certificate form. The sum's labels are also the source of the
 * spoken text, so they must be filled before anything is announced.
 */
#include "forms/DrillForm.h"

#include "drill/AnswerRules.h"
#include "drill/QuestionBuild.h"
#include "drill/Session.h"
#include "drill/SessionClock.h"
#include "forms/Accessibility.h"
#include "forms/FormHost.h"
#include "forms/StartForm.h"
#include "forms/TextSettings.h"
#include "platform/Clock.h"
#include "platform/HelpViewer.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"

#include <QMenu>
#include <QPointer>

namespace zefro {

using namespace forms;

namespace {
const QString kSerif = QStringLiteral("Times New Roman");
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
// Shared by the three sum labels and the answer box, so that sum and answer read as one block.
const QColor kSumBack(0x80, 0xFF, 0xFF);
const QColor kChoiceText(0xFF, 0x00, 0xFF);
const QColor kChoiceBack(0xFF, 0xFF, 0x80);
const QColor kLineBack(0xFF, 0xFF, 0x00);
} // namespace

DrillForm::DrillForm(FormHost& program, QWidget* parent)
    : Form(QStringLiteral("Form1"), QSize(9495, 6630), Frame::Fixed, parent), program_(program)
{
    // The title, the background and the texts of the sum, choice, progress and score labels are
    // placeholders; buildQuestion overwrites them all.
    setWindowTitle(QStringLiteral(" "));
    setWindowIcon(QIcon(picturePath(QStringLiteral("app-icon"))));
    setBackground(QColor(0x00, 0xFF, 0x00));
    QWidget* c = client();
    const QFont big = designFont(kSerif, 39.75, true);
    const QColor text = windowText(), back = windowBackground();

    // Created bottom-most first: the feedback boxes lie over the buttons'
    // faces, and text1 is the top control.
    Label2 = new Label(c, QStringLiteral("Label2"), QStringLiteral("A"), twipRect(5760, 960, 3615, 975), big,
                       kChoiceText, kChoiceBack, Qt::AlignHCenter);
    Label2->bordered().wrapped();
    Label3 = new Label(c, QStringLiteral("Label3"), QStringLiteral("B"), twipRect(5760, 1980, 3615, 975), big,
                       kChoiceText, kChoiceBack, Qt::AlignHCenter);
    Label3->bordered();
    Label4 = new Label(c, QStringLiteral("Label4"), QStringLiteral("C"), twipRect(5760, 3000, 3615, 975), big,
                       kChoiceText, kChoiceBack, Qt::AlignHCenter);
    Label4->bordered();
    Label5 = new Label(c, QStringLiteral("Label5"), QStringLiteral("D"), twipRect(5760, 4020, 3615, 975), big,
                       kChoiceText, kChoiceBack, Qt::AlignHCenter);
    Label5->bordered().wrapped();
    // Label1, Label7 and the answer box text1 share one right edge, 1560 + 2595 = 660 + 3495 =
    // 4155 twips, and all align right, which puts units under units. Moving or resizing one of
    // them means adjusting the others.
    Label1 = new Label(c, QStringLiteral("Label1"), QStringLiteral("1"), twipRect(1560, 1560, 2595, 855), big, kRed,
                       kSumBack, Qt::AlignRight);
    Label6 = new Label(c, QStringLiteral("Label6"), QStringLiteral("+"), twipRect(780, 2040, 495, 855), big, kRed,
                       kSumBack, Qt::AlignHCenter);
    Label7 = new Label(c, QStringLiteral("Label7"), QStringLiteral("7"), twipRect(1560, 2460, 2595, 855), big, kRed,
                       kSumBack, Qt::AlignRight);
    const QFont lineFont = designFont(QStringLiteral("MS Serif"), 24, true);
    Label10 = new Label(c, QStringLiteral("Label10"), QStringLiteral("Label10"), twipRect(3540, 5460, 2415, 525),
                        lineFont, text, kLineBack, Qt::AlignHCenter);
    Line1 = new LineControl(c, QStringLiteral("Line1"), QPoint(660, 3420), QPoint(4140, 3420), 3, kRed);
    // Each button ends at 4800 + 975 = 5775 twips, 15 past the left edge of its choice label at
    // 5760. Being created later, the button lies on top in that strip.
    Command3D1 = new Button3D(c, QStringLiteral("Command3D1"), QStringLiteral("A"), twipRect(4800, 960, 975, 975),
                              big, kBlue);
    Command3D2 = new Button3D(c, QStringLiteral("Command3D2"), QStringLiteral("B"), twipRect(4800, 1980, 975, 975),
                              big, kBlue);
    Command3D3 = new Button3D(c, QStringLiteral("Command3D3"), QStringLiteral("C"), twipRect(4800, 3000, 975, 975),
                              big, kBlue);
    Command3D4 = new Button3D(c, QStringLiteral("Command3D4"), QStringLiteral("D"), twipRect(4800, 4020, 975, 975),
                              big, kBlue);
    Command3D5 = new Button3D(c, QStringLiteral("Command3D5"), tr("NEXT QUESTION"),
                              twipRect(120, 5760, 2535, 735), designFont(kSerif, 12.75, true), kBlue);
    TIM = new Button3D(c, QStringLiteral("TIM"), tr("TIME"), twipRect(6600, 5760, 2775, 735),
                       designFont(kSerif, 24.75, true), kBlue);
    // A click shows the time at once; the keyboard passes it by, and a
    // screen reader reads it when asked rather than at every tick.
    TIM->setFocusPolicy(Qt::NoFocus);
    TIM->setCaptionQuietly(TIM->caption());
    Label8 = new Label(c, QStringLiteral("Label8"), QString(), twipRect(2700, 6060, 3855, 525), lineFont, text,
                       kLineBack, Qt::AlignHCenter);
    // Created stopped; buildQuestion starts it, so no tick reads the session before a question has
    // been posed.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Picture1 and Picture2 only hold the two faces: clickChoice copies from them into the
    // feedback boxes, and buildQuestion keeps them hidden.
    Picture1 = new PictureBox(c, QStringLiteral("Picture1"), twipRect(3840, 240, 555, 555), back);
    Picture1->setPicture(picturePath(QStringLiteral("face-straight")));
    Picture2 = new PictureBox(c, QStringLiteral("Picture2"), twipRect(4920, 240, 510, 510), back);
    Picture2->setPicture(picturePath(QStringLiteral("face-smile")));
    Picture2->autoSize();
    // Each feedback box is centred on its button's face: 735 twips inside 975 leaves 120 on every
    // side, hence 4800 + 120 = 4920 across and 960 + 120 = 1080 down for the first.
    Picture3 = new PictureBox(c, QStringLiteral("Picture3"), twipRect(4920, 1080, 735, 735), QColor(0xFF, 0xFF, 0xFF));
    Picture4 = new PictureBox(c, QStringLiteral("Picture4"), twipRect(4920, 2100, 735, 735), back);
    Picture5 = new PictureBox(c, QStringLiteral("Picture5"), twipRect(4920, 3120, 735, 735), back);
    Picture6 = new PictureBox(c, QStringLiteral("Picture6"), twipRect(4920, 4140, 735, 735), back);
    text1 = new QLineEdit(c);
    text1->setObjectName(QStringLiteral("text1"));
    text1->setGeometry(twipRect(660, 3540, 3495, 960));
    text1->setFont(designFont(kSerif, 39, true));
    text1->setFrame(false);
    text1->setTextMargins(0, 0, 0, 0);
    text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setColours(*text1, kRed, kSumBack);

    text1->setAccessibleName(spoken::answerBox());
    // The sum first (Label1 speaks all of it), the answer under it, each
    // choice as one item (its button speaks the letter and the candidate)
    // followed by its feedback box, then the progress and score lines, the
    // clock and NEXT QUESTION.
    announcer_ = new Announcer(c);
    setReadingOrder(c, {Label1, text1, Command3D1, Picture3, Command3D2, Picture4, Command3D3, Picture5, Command3D4,
                        Picture6, Label10, Label8, TIM, Command3D5});

    // The sum is written as arithmetic is, in every language: the digits
    // left to right and the units under the units, the sign before the
    // lower number.
    keepAsWritten({Label1, Label6, Label7, Line1, text1});

    // k is captured by value, so each button keeps its own number after the loop has moved on.
    for (int k = 1; k <= 4; ++k)
        connect(choiceButton(k), &QAbstractButton::clicked, this, [this, k] { clickChoice(k); });
    connect(Command3D5, &QAbstractButton::clicked, this, &DrillForm::nextQuestion);
    connect(TIM, &QAbstractButton::clicked, this, &DrillForm::refreshTime);
    connect(Timer1, &QTimer::timeout, this, &DrillForm::onTimer1);

    option = addMenu(QStringLiteral("option"), tr("&Levels"));
    // Levels count from 1 and the array from 0: level 3 is LEVEL[2], named LEVEL_3.
    for (int i = 1; i <= 4; ++i) {
        LEVEL[i - 1] = addItem(option, QStringLiteral("LEVEL_%1").arg(i), levelCaption(i));
        connect(LEVEL[i - 1], &QAction::triggered, this, [this, i] { program_.changeLevelFromDrill(i); });
    }
    // Put on the menu bar itself, as Quit is below, so it acts at once instead of opening a menu.
    sound = addItem(menuBar(), QStringLiteral("sound"), tr("&Sound"));
    Help = addMenu(QStringLiteral("Help"), tr("&Help"));
    mContents = addItem(Help, QStringLiteral("mContents"), tr("Contents"));
    exit = addItem(menuBar(), QStringLiteral("exit"), tr("&Quit"));
    connect(sound, &QAction::triggered, this, [this] { program_.AskSound(); });
    connect(mContents, &QAction::triggered, this,
            [this] { program_.ShowHelpContents(CommonDialog1, program_.text().helpFilePath); });
    connect(exit, &QAction::triggered, this, [this] { program_.ConfirmQuit(); });

    // F1 opens the fixed kHelpKeyFile, whereas the Contents item takes its path from the program's
    // texts; both go through the same CommonDialog1.
    addKey(Qt::Key_F1, QStringLiteral("F1"),
           [this] { program_.ShowHelpContents(CommonDialog1, QString::fromLatin1(kHelpKeyFile)); });
    addKey(Qt::Key_F12, QStringLiteral("F12"), [this] { program_.PrintCurrentForm(*this); });

    // Must come after every control, menu and keepAsWritten call: it fixes the window's size, menu
    // bar included, and mirrors the controls for right-to-left languages. It must also come before
    // shownRect below, which reads the mirrored mark it leaves on the client.
    finishLayout();
    // Where the window system will not let the help stand beside the form,
    // it may cover the sum, never the answers.
    c->setProperty(kHelpRoomProperty, shownRect(c, QRect(0, 0, px(4800) - 8, c->height())));
}

// k must be 1 to 4, as in the two lookups below; it is used as index k - 1 without a check.
Button3D* DrillForm::choiceButton(int k) const
{
    Button3D* const buttons[4] = {Command3D1, Command3D2, Command3D3, Command3D4};
    return buttons[k - 1];
}

PictureBox* DrillForm::feedbackBox(int k) const
{
    PictureBox* const boxes[4] = {Picture3, Picture4, Picture5, Picture6};
    return boxes[k - 1];
}

Label* DrillForm::choiceLabel(int k) const
{
    Label* const labels[4] = {Label2, Label3, Label4, Label5};
    return labels[k - 1];
}

// Clears what the last question left behind, asks the program for a new one and copies its view
// into the controls. nextQuestion relies on it to undo the boxes, names and descriptions set by
// clickChoice, but resets the button captions and their colours itself.
void DrillForm::buildQuestion()
{
    centreOnScreen();
    setWindowTitle(program_.text().titleText);
    program_.closeStartForm();
    program_.closeCertificateForm();
    // Stands in for the answer until clickChoice receives an answer text to put here.
    text1->setText(QStringLiteral("?"));
    for (PictureBox* box : {Picture1, Picture2, Picture3, Picture4, Picture5, Picture6})
        box->hide();
    const QuestionView view = program_.poseQuestion();
    // Starting a running timer restarts its interval, so the first tick comes a full second after
    // each new question.
    Timer1->start(1000);
    Label10->setText(view.progress);
    Label8->setText(view.scoreLine);
    setBackground(toColor(view.background));
    Label1->setText(view.upperNumber);
    Label6->setText(view.operatorText);
    Label7->setText(view.lowerNumber);
    for (int k = 1; k <= 4; ++k)
        choiceLabel(k)->setText(view.choices[k - 1]);
    // spokenQuestion reads Label1, Label6 and Label7, so this has to follow their setText calls;
    // earlier it would speak the previous sum.
    Label1->setAccessibleName(spokenQuestion());
    announcer_->announce(spokenQuestion());
    // Takes the outcome of the last answer out of the buttons' names and descriptions. The names
    // are built from the choice labels, which therefore have to be filled first.
    for (int k = 1; k <= 4; ++k) {
        choiceButton(k)->setAccessibleName(spoken::choice(choiceLetter(k), choiceLabel(k)->text()));
        choiceButton(k)->setAccessibleDescription(QString());
    }
}

// Counts on from 'A': k = 3 gives 'A' + 2, which is C.
QString DrillForm::choiceLetter(int k) { return QString(QChar('A' + k - 1)); }

QString DrillForm::spokenQuestion() const { return spoken::question(Label1->text(), Label6->text(), Label7->text()); }

void DrillForm::play(DrillSound sound)
{
    switch (sound) {
    case DrillSound::MediaFile: program_.PlayMediaFile(QString::fromLatin1(kWrongChoiceMediaFile)); break;
    case DrillSound::WrongAnswer: program_.WrongAnswerSound(); break;
    case DrillSound::RewardTune: program_.PlayRewardTune(); break;
    }
}

// Has the program judge choice k, then shows the result in steps: caption colour, first sounds,
// feedback box, later sounds and, if there is one, the answer text. The order matters because each
// sound can hold up the steps after it.
void DrillForm::clickChoice(int k)
{
    const ChoiceFeedback fb = program_.answerChoice(k);
    // A sound waits for its end while paints and the clock go on; the form
    // may be gone by the time it returns.
    QPointer<DrillForm> self(this);
    // Set before the first sound so that the clicked button can already show its new colour while
    // the sound plays.
    choiceButton(k)->setCaptionColour(paletteQColor(fb.captionColour));
    for (DrillSound s : fb.soundsBeforeBox) {
        play(s);
        // self is tested first, because isClosing() may not be called on a destroyed form. The
        // second test is needed too: closeByProgram marks the form as closing but leaves its
        // deletion to deleteLater, so the object can still exist here.
        if (!self || isClosing())
            return;
    }
    PictureBox* box = feedbackBox(k);
    // Any image other than the smiling face gets the straight one.
    box->setPicture(fb.image == FeedbackImage::SmilingFace ? Picture2->picture() : Picture1->picture());
    box->setBackground(paletteQColor(fb.boxColour));
    const bool right = fb.image == FeedbackImage::SmilingFace;
    box->setAccessibleName(right ? spoken::right() : spoken::wrong());
    box->show();
    // Told to a screen reader without moving the focus: the clicked button,
    // which has it after a click or a key, takes the outcome into its name.
    choiceButton(k)->setAccessibleName(spoken::choiceAnswered(choiceLetter(k), choiceLabel(k)->text(), right));
    // Only a wrong choice is announced here; a right one is announced below together with the
    // completed sum, when there is an answer text.
    if (!right)
        announcer_->announce(spoken::wrong());
    for (DrillSound s : fb.soundsAfterBox) {
        play(s);
        if (!self || isClosing())
            return;
    }
    // An empty answer text leaves the question mark standing and the sum unspoken.
    if (!fb.answerText.isEmpty()) {
        text1->setText(fb.answerText);
        choiceButton(k)->setAccessibleDescription(spoken::sumShown(spokenQuestion(), fb.answerText));
        announcer_->announce(spoken::right() + QStringLiteral(", ") + spoken::sumShown(spokenQuestion(), fb.answerText));
    }
}

// advanceQuestion moves the program on and returns true when no further question follows. In that
// case the last sum stays on the form and the certificate form opens.
void DrillForm::nextQuestion()
{
    if (program_.advanceQuestion()) {
        // Set before the certificate form opens, so that a tick arriving meanwhile already leaves
        // the score line alone.
        finished_ = true;
        program_.openCertificateForm();
        return;
    }
    buildQuestion();
    static const QString captions[4] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                        QStringLiteral("D")};
    // Undoes the caption colour that clickChoice gave to the chosen button; all four are reset, so
    // it need not know which were clicked.
    for (int k = 4; k >= 1; --k) {
        choiceButton(k)->setCaptionColour(paletteQColor(kChoiceCaptionColour));
        choiceButton(k)->setCaption(captions[k - 1]);
    }
}

// Works the time out afresh from the session's start time and the platform's clock instead of
// counting ticks, so late or missed ticks and extra clicks on TIM cannot make it drift.
void DrillForm::refreshTime()
{
    const Session& s = program_.session();
    TIM->setCaptionQuietly(num::shownDigits(num::hms(ElapsedDayFraction(s.startTime, program_.platform().clock.timeOfDay()))));
}

void DrillForm::onTimer1()
{
    refreshTime();
    // Once finished_ is set the score line stays as it stood, while the time above goes on being
    // refreshed.
    if (!finished_)
        Label8->setText(ScoreLine(program_.session()));
}

} // namespace zefro
