#include "forms/StartForm.h"

#include "forms/Accessibility.h"
#include "forms/FormHost.h"
#include "forms/TextSettings.h"

#include <algorithm>
#include <QMenu>

namespace zefro {

using namespace forms;

namespace {
// The same four items on the drill form's menu.
const char* const kLevelCaptions[4] = {
    QT_TRANSLATE_NOOP("zefro::StartForm", "&1 Problems with 1-digit numbers"),
    QT_TRANSLATE_NOOP("zefro::StartForm", "&2 Problems with 2-digit numbers"),
    QT_TRANSLATE_NOOP("zefro::StartForm", "&3 Problems with 3-digit numbers"),
    QT_TRANSLATE_NOOP("zefro::StartForm", "&4 Between 2 Selected Numbers")};
}

QString levelCaption(int index) { return StartForm::tr(kLevelCaptions[index - 1]); }

StartForm::StartForm(FormHost& program, QWidget* parent)
    : Form(QStringLiteral("Startfrm"), QSize(9510, 6555), Frame::Fixed, parent), program_(program)
{
    setBackground(QColor(0xFF, 0x00, 0xFF));
    QWidget* c = client();
    const QColor text = windowText(), back = windowBackground();
    const QFont rowFont = designFont(QStringLiteral("Times New Roman"), 12, true);

    // Created bottom-most first, so that the first designed control lies on top.
    Label1 = new Label(c, QStringLiteral("Label1"), QStringLiteral(" "), twipRect(1680, 5880, 6135, 615),
                       designFont(QStringLiteral("Times New Roman"), 24, true), text, back, Qt::AlignHCenter);
    Picture1 = new PictureBox(c, QStringLiteral("Picture1"), twipRect(600, 120, 8310, 5415), back);
    Picture1->setPicture(picturePath(QStringLiteral("welcome")));
    Label2 = new Label(Picture1, QStringLiteral("Label2"), tr("THE TOP THREE USERS"),
                       twipRect(2280, 600, 3735, 255), rowFont, text, back, Qt::AlignHCenter);
    Label3 = new Label(Picture1, QStringLiteral("Label3"), QStringLiteral("Label3"), twipRect(3660, 1080, 705, 285),
                       rowFont, text, back, Qt::AlignHCenter);
    Label4 = new Label(Picture1, QStringLiteral("Label4"), QStringLiteral("Label4"), twipRect(3675, 1440, 705, 285),
                       rowFont, text, back, Qt::AlignHCenter);
    Label5 = new Label(Picture1, QStringLiteral("Label5"), QStringLiteral("Label5"), twipRect(3675, 1800, 705, 285),
                       rowFont, text, back, Qt::AlignHCenter);
    for (Label* row : {Label3, Label4, Label5})
        row->autoSized();
    List1 = new ListBox(c);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twipRect(3480, 5040, 2415, 480));
    List1->setFont(designFont(QStringLiteral("Times New Roman"), 9.75));
    setColours(*List1, text, back);
    // A school's list runs to a thousand names, of which the box shows two:
    // the first entries are laid out before the first paint, the rest in the
    // passes after it (each entry's own size kept, for names drawn from a
    // taller fallback font).
    List1->setLayoutMode(QListView::Batched);
    List1->setBatchSize(32);

    Option = addMenu(QStringLiteral("Option"), tr("&Levels"));
    for (int i = 1; i <= 4; ++i) {
        LEVEL[i - 1] = addItem(Option, QStringLiteral("LEVEL_%1").arg(i), levelCaption(i));
        connect(LEVEL[i - 1], &QAction::triggered, this, [this, i] { program_.chooseStartLevel(i); });
    }
    // Set apart from the four levels: they choose, this one starts a round.
    sepPractise = Option->addSeparator();
    sepPractise->setObjectName(QStringLiteral("sepPractise"));
    //: At the end of the Levels menu: starts a round that asks more of the sums the pupil still gets wrong, at the
    //: level chosen.
    practise = addItem(Option, QStringLiteral("practise"), tr("&Practise my sums"));
    connect(practise, &QAction::triggered, this, [this] { program_.runPracticeRound(); });
    sound = addItem(menuBar(), QStringLiteral("sound"), tr("&Sound"));
    Run = addItem(menuBar(), QStringLiteral("Run"), tr("&Run"));
    HELP = addMenu(QStringLiteral("HELP"), tr("&Help"));
    CONTENTS_1 = addItem(HELP, QStringLiteral("CONTENTS_1"), tr("&Contents"));
    sep1 = HELP->addSeparator();
    sep1->setObjectName(QStringLiteral("sep1"));
    about = addItem(HELP, QStringLiteral("about"), tr("&About"));
    Graph = addItem(menuBar(), QStringLiteral("Graph"), tr("&Graph"));
    //: The menu of the pupils: a new pupil, another pupil, the list.
    User = addItem(menuBar(), QStringLiteral("User"), tr("&User"));
    exit = addItem(menuBar(), QStringLiteral("exit"), tr("&Quit"));
    //: The pupil's table of sums: which sums are known and which to practise.
    sums = addItem(menuBar(), QStringLiteral("sums"), tr("&Table of sums"));

    connect(sound, &QAction::triggered, this, [this] { program_.AskSound(); });
    connect(Run, &QAction::triggered, this, [this] { program_.runSession(); });
    connect(CONTENTS_1, &QAction::triggered, this,
            [this] { program_.ShowHelpContents(CommonDialog1, program_.text().helpFilePath); });
    connect(about, &QAction::triggered, this, [this] { program_.openAboutBox(); });
    connect(Graph, &QAction::triggered, this, [this] { program_.openGraphForm(); });
    connect(User, &QAction::triggered, this, [this] { program_.AddUser(); });
    connect(exit, &QAction::triggered, this, [this] { program_.ConfirmQuit(); });
    connect(sums, &QAction::triggered, this, [this] { program_.openSumsTableForm(); });

    // A double-click on the name bar, or Enter or Space on it.
    Label1->activatable();
    connect(Label1, &Label::activated, this, [this] { program_.ShowUsersList(); });
    // A double-click on the list, or Enter or Space on it (ListBox).
    connect(List1, &ListBox::dblClick, this, [this] { program_.SelectUser(); });
    connect(List1, &ListBox::keyDown, this, [this](int key) { program_.DeleteUser(key); });

    // The keyboard starts in the list, above the name bar; Tab goes round the two.
    List1->setFocus();
    Picture1->setAccessibleName(spoken::welcomePicture(program_.text().titleText));
    List1->setAccessibleName(spoken::usersList());
    Label1->setAccessibleName(spoken::currentPupil(QString()));
    Label1->setAccessibleDescription(spoken::nameBarHelp());
    setReadingOrder(c, {Picture1, List1, Label1});

    addKey(Qt::Key_F1, QStringLiteral("F1"),
           [this] { program_.ShowHelpContents(CommonDialog1, QString::fromLatin1(kHelpKeyFile)); });
    addKey(Qt::Key_F12, QStringLiteral("F12"), [this] { program_.PrintCurrentForm(*this); });
    // A key of its own beside the menu item: the designed items carry none.
    addKey(QKeySequence(Qt::CTRL | Qt::Key_T), QStringLiteral("Ctrl+T"), [this] { program_.openSumsTableForm(); });

    finishLayout();
}

void StartForm::setTopThree(const QString& heading, const std::array<QString, 3>& rows)
{
    Label2->setText(heading);
    Label* labels[3] = {Label3, Label4, Label5};
    for (int i = 0; i < 3; ++i) {
        Label* row = labels[i];
        row->setText(rows[i]);
        // A row grows with its text (name, result and date), far beyond the
        // short design caption: it is centred under the heading instead of
        // running off the picture's right edge, and kept inside the picture
        // as far as it fits.
        const int centre = Label2->geometry().center().x();
        const int left = std::clamp(centre - row->width() / 2, 0, std::max(0, Picture1->width() - row->width()));
        row->move(left, row->y());
    }
}

void StartForm::setEntries(const QStringList& names)
{
    List1->clear();
    List1->addItems(names);
}

int StartForm::highlighted() const
{
    // The list may hold a current row without a highlight (the focus frame
    // it gets with the keyboard focus); only a highlighted entry counts.
    const QListWidgetItem* item = List1->currentItem();
    return item && item->isSelected() ? List1->currentRow() : -1;
}

QString StartForm::highlightedText() const
{
    const int row = highlighted();
    return row >= 0 ? List1->item(row)->text() : QString();
}

void StartForm::setListVisible(bool visible) { List1->setVisible(visible); }

void StartForm::setNameBar(const QString& caption, Rgb background, Rgb text)
{
    setColours(*Label1, toColor(text), toColor(background));
    Label1->setText(caption);
    Label1->setAccessibleName(spoken::currentPupil(caption));
}

void StartForm::setNameBarFontSize(int points) { setFontPoints(*Label1, points); }

QString StartForm::nameBarCaption() const { return Label1->text(); }

} // namespace zefro
