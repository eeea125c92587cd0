// The pupils and their records through the whole program: first start, a new
// pupil, a session, its certificate, history and top three, then selecting
// and deleting pupils on the start form; data folders as schools have them
// (an old installation's files in capitals and in a single-byte encoding,
// files far larger than any the program writes); every file compared byte
// for byte.
#include "RecordsTest.h"
#include "forms/CertificateForm.h"
#include "forms/DrillForm.h"
#include "forms/StartForm.h"
#include "users/UserTexts.h"

#include <QCryptographicHash>
#include <QListWidget>
#include <QSignalSpy>
#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace zefro;
using namespace zefro::test;

namespace {

const QByteArray kDate = "22/12/2026";
const QByteArray kPlaceholderLine = " 0            " " 0            " " 0            " + kDate + "\r\n";
const QByteArray kPlaceholderFile = kPlaceholderLine + kPlaceholderLine + kPlaceholderLine;
const QByteArray kDefaultUsers = "No name,M-notreg,H-notreg,B-notreg,T-notreg\r\n";
const QByteArray kAnnStems = "M2499999.75, H2499999.75, B2499999.75, T2499999.75";

constexpr int kMB = 1024 * 1024;

// A user list of ordinary records, SIZE bytes or a little more.
QByteArray manyPupils(qsizetype size)
{
    QByteArray out;
    out.reserve(size + 64);
    for (int n = 0; out.size() < size; ++n)
        out += "Pupil " + QByteArray::number(n) + ", M" + QByteArray::number(n) + ", H1, B1, T1\r";
    return out;
}

QByteArray digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

} // namespace

class TestRecords : public QObject, ProgramFixture<RecordsProgram> {
    Q_OBJECT


    QString file(const char* name) { return fx->data.file(QString::fromLatin1(name)); }
    // The data files, less the lock file that stays in the folder and the
    // answer records beside the histories (tst_sums_records checks those).
    QStringList dataFiles()
    {
        QStringList files = QDir(fx->data.folder.dataRoot()).entryList(QDir::Files | QDir::Hidden);
        files.removeAll(".zef1.lock");
        files.removeIf([](const QString& f) { return f.endsWith(".sums"); });
        files.sort(Qt::CaseSensitive);
        return files;
    }

    StartForm* start() { return program->startForm(); }
    QListWidget* list() { return child<QListWidget>(start(), "List1"); }
    QLabel* label(const char* name) { return child<QLabel>(start(), name); }

    // A click (or a double click: press, release, double click) on an
    // entry of the users list.
    bool clickEntry(int row, bool twice)
    {
        QListWidget* l = list();
        if (!l || !l->isVisible() || row >= l->count())
            return false;
        l->scrollToItem(l->item(row));
        const QPoint at = l->visualItemRect(l->item(row)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
        return true;
    }
    QStringList entries()
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i)
            out << list()->item(i)->text();
        return out;
    }
    // "caption, text colour on background colour" as palette indexes.
    QString nameBar()
    {
        QLabel* bar = label("Label1");
        auto index = [](const QColor& c) {
            for (int i = 0; i < 16; ++i)
                if (forms::paletteQColor(i) == c)
                    return QString::number(i);
            return c.name();
        };
        return QStringLiteral("%1, %2 on %3")
            .arg(bar->text(), index(bar->palette().color(QPalette::WindowText)),
                 index(bar->palette().color(QPalette::Window)));
    }

    // One question at level 1 (2 + 3, on A) answered right in SECONDS, up to
    // the certificate, which records it.
    void playOneRightAnswer(int seconds)
    {
        fx->clock.setTime(9, 0, 0);
        fx->prompter.replies = {"1"};
        pushQuestion(fx->random, 1, 2, 3, 0);
        trigger(start(), "Run");
        QVERIFY(program->drillForm());
        fx->random.push(0.5f);
        QTest::mouseClick(child<forms::Button3D>(program->drillForm(), "Command3D1"), Qt::LeftButton);
        fx->clock.advance(seconds);
        fx->random.push({0.2f, 0.4f, 0.6f});
        QTest::mouseClick(child<forms::Button3D>(program->drillForm(), "Command3D5"), Qt::LeftButton);
        QVERIFY(program->certificateForm());
    }
    // NEXT on the certificate, Yes: back to the start form.
    void anotherSession()
    {
        fx->prompter.answers = {Answer::Yes};
        pushNameBar(fx->random, 3, 0);
        QTest::mouseClick(child<forms::Panel3D>(program->certificateForm(), "Panel3D1"), Qt::LeftButton);
        flushDeletes();
        QVERIFY(start());
    }

private slots:
    void initTestCase() { forms::installFontSubstitutions(); }
    void init() { makeProgram(); }
    void cleanup() { dropProgram(); }

    void firstStartToDeletedPupils()
    {
        // ---- First start: the default user list and level 1's placeholders.
        pushNameBar(fx->random, 1, 14);
        program->start();
        QCOMPARE(fileBytes(file("users.dat")), kDefaultUsers);
        QCOMPARE(kDefaultUsers.size(), 45);
        QCOMPARE(fileBytes(file("TTuse1.dat")), kPlaceholderFile);
        QCOMPARE(dataFiles(), (QStringList{"TTuse1.dat", "users.dat"}));
        QCOMPARE(entries(), QStringList{"No name"});
        QVERIFY(list()->isVisible());
        QCOMPARE(nameBar(), QString("No name, 14 on 1"));
        QCOMPARE(label("Label2")->text(), QString("TOP THREE USERS LEVEL #1"));
        for (const char* row : {"Label3", "Label4", "Label5"})
            QCOMPARE(label(row)->text(), QString("0, 0%, .00 second(s), DATE: 22/12/2026"));
        QVERIFY(fx->prompter.shown.empty());

        // ---- A new pupil: N from the draw 0.25, 2499999.75.
        fx->prompter.replies = {"Ann"};
        fx->random.push(0.25f);
        pushNameBar(fx->random, 2, 14);
        trigger(start(), "User");
        QCOMPARE(fx->prompter.shown.back().text,
                 QString(" Are you a new user? If so, please enter your full name."));
        QCOMPARE(fx->prompter.shown.back().title, QString("ZEFRO #1"));
        QCOMPARE(fileBytes(file("users.dat")),
                 "No name, M-notreg,  H-notreg, B-notreg, T-notreg\r"
                 "Ann, M2499999.75, H2499999.75, B2499999.75,T2499999.75\r");
        QCOMPARE(entries(), (QStringList{"No name", "Ann"}));
        QCOMPARE(nameBar(), QString("Ann, 14 on 2"));
        QCOMPARE(program->user().currentUserName, QString("Ann"));

        // ---- Level 2, then a session of three questions, two right first.
        trigger(start(), "LEVEL_2");
        QCOMPARE(fileBytes(file("TTuse2.dat")), kPlaceholderFile);
        fx->clock.setTime(9, 0, 0);
        fx->prompter.replies = {"3"};
        pushQuestion(fx->random, 2, 55, 37, 0);  // 92 on A
        trigger(start(), "Run");
        QCOMPARE(program->session().historyPath, file("H2499999.75"));
        DrillForm* drill = program->drillForm();
        QVERIFY(drill);
        auto press = [&](const char* button) {
            QTest::mouseClick(child<forms::Button3D>(program->drillForm(), button), Qt::LeftButton);
        };
        fx->random.push(0.5f);
        press("Command3D1");                     // right
        pushQuestion(fx->random, 2, 20, 30, 3);  // 50 on B
        press("Command3D5");
        fx->random.push(0.5f);
        press("Command3D2");                     // right
        pushQuestion(fx->random, 2, 11, 11, 0);  // 22 on A
        press("Command3D5");
        press("Command3D3");                     // wrong
        fx->clock.setTime(9, 1, 5);
        fx->random.push({0.2f, 0.4f, 0.6f});     // the certificate's colour
        press("Command3D5");

        CertificateForm* cert = program->certificateForm();
        QVERIFY(cert && cert->isVisible());
        QCOMPARE(program->drillForm(), nullptr);
        auto panel = [&](const char* name) { return child<forms::Panel3D>(cert, name)->caption(); };
        QCOMPARE(cert->background(), QColor(51, 102, 153));
        QCOMPARE(panel("Panel3D9"), QString("YOU MADE 67%, YOUR GRADE IS:"));
        QCOMPARE(panel("Panel3D2"), QString("D"));
        QCOMPARE(panel("Panel3D7"), QString("Ann"));
        QCOMPARE(panel("Panel3D8"), QString("TOTAL TIME ELAPSED : 00:01:05"));
        QCOMPARE(panel("Panel3D6"), QString("TOTAL NUMBER OF QUESTION : 3"));
        QCOMPARE(panel("Panel3D4"), QString("TODAY'S DATE : 22/12/2026"));
        QCOMPARE(panel("Panel3D5"), QString("ZEFRO #1 LEVEL 2"));

        // Recorded at load: 2 of 3 is kept as 66, 65 s over 3 questions.
        const QByteArray session = "66,21.66667," + kDate + "\r";
        QCOMPARE(fileBytes(file("H2499999.75")), session + "0,0," + kDate + "\r" + session + "\r\r\n");
        const QByteArray annTop = "Ann,66,21.66667," + kDate + "\r0,0,0," + kDate + "\r0,0,0," + kDate + "\r\r\n";
        QCOMPARE(fileBytes(file("TTuse2.dat")), annTop);
        QCOMPARE(fileBytes(file("TTuse1.dat")), kPlaceholderFile);
        // The row that fell off waits in the pending result.
        QCOMPARE(program->result().resultPercent, qint16(0));
        QCOMPARE(program->result().resultSeconds, 0.0f);

        // ---- NEXT, Yes: Ann heads level 2 on the start form.
        fx->prompter.answers = {Answer::Yes};
        pushNameBar(fx->random, 3, 0);
        QTest::mouseClick(child<forms::Panel3D>(cert, "Panel3D1"), Qt::LeftButton);
        QCOMPARE(fx->prompter.shown.back().text, QString("Do you want to run another session?"));
        flushDeletes();
        QCOMPARE(program->certificateForm(), nullptr);
        QVERIFY(start());
        QCOMPARE(label("Label2")->text(), QString("TOP THREE USERS LEVEL #2"));
        QCOMPARE(label("Label3")->text(), QString("Ann, 66%, 21.67 second(s), DATE: 22/12/2026"));
        QCOMPARE(label("Label4")->text(), QString("0, 0%, .00 second(s), DATE: 22/12/2026"));
        QCOMPARE(nameBar(), QString("Ann, 0 on 3"));

        // Another load of the start form offers nothing new.
        program->closeStartForm();
        flushDeletes();
        pushNameBar(fx->random, 4, 11);
        program->openStartForm();
        QCOMPARE(fileBytes(file("TTuse2.dat")), annTop);
        QCOMPARE(label("Label3")->text(), QString("Ann, 66%, 21.67 second(s), DATE: 22/12/2026"));

        // ---- Selecting: No name moves to the end, then Ann again.
        QTest::mouseDClick(label("Label1"), Qt::LeftButton);
        pushNameBar(fx->random, 5, 14);
        QVERIFY(clickEntry(0, true));
        QCOMPARE(fileBytes(file("users.dat")),
                 "Ann, " + kAnnStems + "\rNo name, M-notreg, H-notreg, B-notreg, T-notreg");
        QCOMPARE(entries(), (QStringList{"Ann", "No name"}));
        QVERIFY(!list()->isVisible());
        QCOMPARE(nameBar(), QString("No name, 14 on 5"));
        QCOMPARE(label("Label1")->font().pixelSize(), 32);  // 24 points
        QCOMPARE(program->user().currentStems[1], QString("H-notreg"));

        QTest::mouseDClick(label("Label1"), Qt::LeftButton);
        QVERIFY(list()->isVisible());
        pushNameBar(fx->random, 7, 1);
        QVERIFY(clickEntry(0, true));
        const QByteArray annLast = "No name, M-notreg, H-notreg, B-notreg, T-notreg\rAnn, " + kAnnStems;
        QCOMPARE(fileBytes(file("users.dat")), annLast);
        QCOMPARE(nameBar(), QString("Ann, 1 on 7"));
        QCOMPARE(program->user().currentStems[1], QString("H2499999.75"));

        // ---- Deleting: keys other than Delete, No, and a highlight that is
        // not the name bar's change nothing.
        QVERIFY(writeBytes(file("M2499999.75"), "70,1,x\r\r\r\n"));  // Ann's level-1 history stays
        QTest::mouseDClick(label("Label1"), Qt::LeftButton);
        QVERIFY(clickEntry(1, false));  // Ann
        const std::size_t before = fx->prompter.shown.size();
        pressKey(list(), Qt::Key_Period);  // Qt's 46, the old code of Delete
        pressKey(list(), Qt::Key_Backspace);
        QCOMPARE(fx->prompter.shown.size(), before);
        fx->prompter.answers = {Answer::No};
        pressKey(list(), Qt::Key_Delete);
        QCOMPARE(fx->prompter.shown.back().text,
                 QString("Is the name on the name bar and the one that highlighted on the users list the same and "
                         "you want to delete this user?"));
        QCOMPARE(fx->prompter.shown.back().icon, Icon::Question);
        QVERIFY(clickEntry(0, false));  // No name, while the name bar shows Ann
        fx->prompter.answers = {Answer::Yes};
        pressKey(list(), Qt::Key_Delete);
        QCOMPARE(fx->prompter.shown.back().text,
                 QString("The name is displaying on name bar must be the same with the one is highlighted from "
                         "users list!"));
        QCOMPARE(fx->prompter.shown.back().icon, Icon::Critical);
        QCOMPARE(fileBytes(file("users.dat")), annLast);
        QVERIFY(QFile::exists(file("H2499999.75")));

        // Ann goes, with her level-2 history only; she stays in the top three.
        QVERIFY(clickEntry(1, false));
        fx->prompter.answers = {Answer::Yes};
        pushNameBar(fx->random, 9, 10);
        pressKey(list(), Qt::Key_Delete);
        QCOMPARE(fileBytes(file("users.dat")), QByteArray("No name, M-notreg,  H-notreg, B-notreg, T-notreg\r"));
        QVERIFY(!QFile::exists(file("H2499999.75")));
        QVERIFY(QFile::exists(file("M2499999.75")));
        QCOMPARE(fileBytes(file("TTuse2.dat")), annTop);
        QCOMPARE(entries(), QStringList{"No name"});
        QCOMPARE(nameBar(), QString("No name, 10 on 9"));

        // The last pupil: an empty list, a blank name bar, a hidden list.
        QVERIFY(clickEntry(0, false));
        fx->prompter.answers = {Answer::Yes};
        pushNameBar(fx->random, 0, 12);
        pressKey(list(), Qt::Key_Delete);
        QCOMPARE(fileBytes(file("users.dat")), QByteArray());
        QCOMPARE(entries(), QStringList{});
        QVERIFY(!list()->isVisible());
        QCOMPARE(label("Label1")->text(), QString());

        QCOMPARE(fx->random.overruns, 0);
        QCOMPARE(fx->random.remaining(), std::size_t(0));
        QCOMPARE(program->sounds, (QStringList{"PlayRewardTune", "PlayRewardTune", "WrongAnswerSound",
                                               "WrongAnswerSound"}));
    }

    // A start-form load offers the empty pending result of a fresh start to
    // no list: a stored 0 % row with a positive time stays where it is.
    void startFormLoadAddsNoRow()
    {
        const QByteArray stored = "Maria Lopez,50,3,01/12/2026\rCy,0,5,02/12/2026\r0,0,0,03/12/2026\r\r\n";
        QVERIFY(writeBytes(file("TTuse1.dat"), stored));
        QVERIFY(writeBytes(file("users.dat"), "Ann,M1,H1,B1,T1\r\n"));
        program->start();
        QCOMPARE(fileBytes(file("TTuse1.dat")), stored);
        QCOMPARE(label("Label3")->text(), QString("Maria Lopez, 50%, 3.00 second(s), DATE: 01/12/2026"));
        QCOMPARE(label("Label4")->text(), QString("Cy, 0%, 5.00 second(s), DATE: 02/12/2026"));
        QCOMPARE(label("Label5")->text(), QString("0, 0%, .00 second(s), DATE: 03/12/2026"));

        // The rows, far longer than their design captions, stand centred
        // under the heading inside the picture; one too long for it starts
        // at the picture's left edge.
        const QRect picture = child<QWidget>(start(), "Picture1")->rect();
        const int centre = label("Label2")->geometry().center().x();
        for (const char* row : {"Label3", "Label4", "Label5"}) {
            const QRect r = label(row)->geometry();
            QVERIFY2(picture.contains(r), row);
            QVERIFY2(std::abs(r.center().x() - centre) <= 1, row);
        }
        QVERIFY(writeBytes(file("TTuse2.dat"), "Maria Lopez de la Fuente y Hernandez Garcia,50,3,01/12/2026\r"
                                               "Cy,0,5,02/12/2026\r0,0,0,03/12/2026\r\r\n"));
        trigger(start(), "LEVEL_2");
        QVERIFY(label("Label3")->width() > picture.width());
        QCOMPARE(label("Label3")->x(), 0);
    }

    // A session that ends while another process holds the data folder's lock
    // (a copy stuck on a network share): the certificate shows after the
    // bounded wait with one box saying the session is kept, and the start
    // form's next load saves it, byte for byte as at once.
    void sessionEndedOnABusyFolderIsSavedLater()
    {
        auto startUp = [](FakePlatform& f, RecordsProgram& p) {
            QVERIFY(writeBytes(f.data.file("users.dat"), "Ann,M1,H1,B1,T1\r\n"));
            p.start();
        };
        auto endSession = [](FakePlatform& f, RecordsProgram& p) {
            p.closeStartForm(); // as Run does
            flushDeletes();
            p.session().level = 1;
            p.session().questionTotal = 10;
            p.session().questionCount = 10;
            p.session().score = 7;
            p.session().startTime = f.clock.timeOfDay();
            f.clock.advance(150);
            f.random.push({0.2f, 0.4f, 0.6f});
            QVERIFY(p.openCertificateForm());
        };
        FakePlatform normal;
        RecordsProgram normalProgram(normal.platform());
        startUp(normal, normalProgram);
        endSession(normal, normalProgram);
        QVERIFY(QFile::exists(normal.data.file("M1")));

        fx->data.folder.setLockWaitMs(100);
        startUp(*fx, *program);
        const int held = ::open(QFile::encodeName(file(".zef1.lock")).constData(), O_RDWR | O_CREAT, 0666);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        const std::size_t before = fx->prompter.shown.size();
        endSession(*fx, *program);
        QVERIFY(program->certificateForm() && program->certificateForm()->isVisible());
        QCOMPARE(fx->prompter.texts().mid(qsizetype(before)),
                 QStringList{"The session of \"Ann\" could not be saved yet (another copy of the program kept the "
                             "data folder busy). It is kept and will be saved later."});
        QCOMPARE(fileBytes(file("M1")), QByteArray("<missing>"));
        ::close(held);

        fx->prompter.answers = {Answer::Yes};
        QTest::mouseClick(child<forms::Panel3D>(program->certificateForm(), "Panel3D1"), Qt::LeftButton);
        flushDeletes();
        QVERIFY(start());
        QCOMPARE(fileBytes(file("M1")), fileBytes(normal.data.file("M1")));
        QCOMPARE(fileBytes(file("TTuse1.dat")), fileBytes(normal.data.file("TTuse1.dat")));
        QCOMPARE(label("Label3")->text(), QString("Ann, 70%, 15.00 second(s), DATE: 22/12/2026"));
        QCOMPARE(dataFiles(), (QStringList{"M1", "TTuse1.dat", "users.dat"}));
    }

    // A level's file that cannot be used (a folder in its place) is told
    // once, at the start form's load or when the level is picked from its
    // menu, and not again in the run.
    void unwritableTopThreeIsToldOnce()
    {
        QVERIFY(writeBytes(file("users.dat"), "Ann,M1,H1,B1,T1\r\n"));
        QVERIFY(QDir().mkpath(file("TTuse1.dat")));  // a folder where the file should be
        QVERIFY(QDir().mkpath(file("TTuse3.dat")));
        auto failures = [&] {
            int n = 0;
            for (const auto& p : fx->prompter.shown)
                if (p.text.startsWith("The top three of level ") && p.text.contains("in the data folder is a folder")
                    && p.title == "ZEFRO #1")
                    ++n;
            return n;
        };
        program->start();
        QCOMPARE(failures(), 1);
        trigger(start(), "LEVEL_3");
        QCOMPARE(failures(), 2);
        QCOMPARE(label("Label2")->text(), QString("TOP THREE USERS LEVEL #3"));
        trigger(start(), "LEVEL_2");  // a level whose file can be made
        QCOMPARE(failures(), 2);
        QVERIFY(QFileInfo(file("TTuse2.dat")).isFile());
        trigger(start(), "LEVEL_1");  // told already in this run
        QCOMPARE(failures(), 2);
        QVERIFY(QFileInfo(file("TTuse1.dat")).isDir());
    }

    // The list takes a current row with the keyboard focus, without a
    // highlight; a double click below the entries then selects no one.
    void doubleClickBelowTheEntriesSelectsNoOne()
    {
        const QByteArray users = "Ann,M1,H1,B1,T1\r\n";
        QVERIFY(writeBytes(file("users.dat"), users));
        pushNameBar(fx->random, 1, 14);
        program->start();
        QListWidget* l = list();
        l->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(l->window()));
        l->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(l->currentRow(), 0);
        const QPoint below(5, l->viewport()->height() - 3);
        QVERIFY(!l->itemAt(below));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, below);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(fileBytes(file("users.dat")), users);
        QVERIFY(l->isVisible());
        QCOMPARE(fx->random.overruns, 0);
    }

    // Quit in the middle of a session: nothing reaches the history or the
    // top three.
    void quitInMidSessionRecordsNothing()
    {
        QVERIFY(writeBytes(file("users.dat"), "Ann,M1,H1,B1,T1\r\n"));
        program->start();
        const QByteArray top = fileBytes(file("TTuse1.dat"));
        fx->prompter.replies = {"2"};
        pushQuestion(fx->random, 1, 2, 3, 0);
        trigger(start(), "Run");
        fx->random.push(0.5f);
        QTest::mouseClick(child<forms::Button3D>(program->drillForm(), "Command3D1"), Qt::LeftButton);
        QSignalSpy ended(program.get(), &Program::ended);
        fx->prompter.answers = {Answer::Yes};
        trigger(program->drillForm(), "exit");
        QCOMPARE(ended.count(), 1);
        flushDeletes();
        QCOMPARE(program->certificateForm(), nullptr);
        QCOMPARE(dataFiles(), (QStringList{"TTuse1.dat", "users.dat"}));
        QCOMPARE(fileBytes(file("TTuse1.dat")), top);
    }

    // An old installation's folder copied whole: names in capitals, a pupil
    // typed in Windows-1252. The pupils, the top three and the history carry
    // on under the files' own names, and nothing is made beside them.
    void oldFolderInCapitalsCarriesOn()
    {
        QVERIFY(writeBytes(file("USERS.DAT"), "Jos\xe9 Lee,M1234567,H1234567,B1234567,T1234567\r\n"
                                              "No name,M-notreg,H-notreg,B-notreg,T-notreg\r\n"));
        QVERIFY(writeBytes(file("TTUSE1.DAT"), "Jos\xe9 Lee,80,3,01/12/2026\rCy,50,4,02/12/2026\r"
                                               "0,0,0,03/12/2026\r\r\n"));
        QVERIFY(writeBytes(file("M-NOTREG"), "80,3,01/12/2026\r80,3,01/12/2026\r\r\r\n"));
        QVERIFY(writeBytes(file("M1234567"), "90,2,30/11/2026\r90,2,30/11/2026\r\r\r\n"));
        program->start();
        QCOMPARE(entries(), (QStringList{"Jos\u00e9 Lee", "No name"}));
        QCOMPARE(label("Label1")->text(), QString("No name"));
        QCOMPARE(label("Label3")->text(), QString("Jos\u00e9 Lee, 80%, 3.00 second(s), DATE: 01/12/2026"));
        QCOMPARE(label("Label4")->text(), QString("Cy, 50%, 4.00 second(s), DATE: 02/12/2026"));

        playOneRightAnswer(4);
        QCOMPARE(program->session().historyPath, file("M-NOTREG"));
        QCOMPARE(fileBytes(file("M-NOTREG")), "100,4,22/12/2026\r80,3,01/12/2026\r100,4,22/12/2026\r\r\r\n");
        // José's row is rewritten as the same name, now in UTF-8.
        QCOMPARE(fileBytes(file("TTUSE1.DAT")),
                 "No name,100,4,22/12/2026\rJos\xc3\xa9 Lee,80,3,01/12/2026\rCy,50,4,02/12/2026\r\r\n");
        anotherSession();
        QCOMPARE(label("Label3")->text(), QString("No name, 100%, 4.00 second(s), DATE: 22/12/2026"));

        // José is selected: the list is rewritten under its own name.
        QTest::mouseDClick(label("Label1"), Qt::LeftButton);
        auto* l = child<QListWidget>(start(), "List1");
        l->setCurrentRow(0);
        pushNameBar(fx->random, 5, 6);
        program->SelectUser();
        QCOMPARE(fileBytes(file("USERS.DAT")), "No name, M-notreg, H-notreg, B-notreg, T-notreg\r"
                                               "Jos\xc3\xa9 Lee, M1234567, H1234567, B1234567, T1234567");
        QCOMPARE(program->user().currentUserName, QString("Jos\u00e9 Lee"));
        playOneRightAnswer(1);
        QCOMPARE(fileBytes(file("M1234567")), "100,1,22/12/2026\r90,2,30/11/2026\r100,1,22/12/2026\r\r\r\n");
        QCOMPARE(dataFiles(), (QStringList{"M-NOTREG", "M1234567", "TTUSE1.DAT", "USERS.DAT"}));
        QVERIFY(fx->prompter.shown.size() == 3);  // the count prompt twice, and "another session?"
    }

    // A history file name that cannot be used is told at start-up, and not
    // again at the session, the next start form, the graph or the delete.
    void unusableHistoryNameIsToldOncePerRun()
    {
        QVERIFY(writeBytes(file("users.dat"), "Eve, ../a, ../b, ../c, ../d\r\n"));
        program->start();
        const QString warning = QString::fromUtf8(usertext::kUnsafeStems).arg("Eve");
        QCOMPARE(fx->prompter.texts(), QStringList{warning});
        playOneRightAnswer(2);
        anotherSession();
        trigger(start(), "Graph");
        QVERIFY(program->graphForm());
        program->closeGraphForm();
        flushDeletes();
        QVERIFY(start());
        QTest::mouseDClick(label("Label1"), Qt::LeftButton);
        QVERIFY(clickEntry(0, false));
        fx->prompter.answers = {Answer::Yes};
        pressKey(list(), Qt::Key_Delete);
        QCOMPARE(fileBytes(file("users.dat")), QByteArray());
        QCOMPARE(fx->prompter.texts().count(warning), 1);
    }

    // Where both spellings are there the program's own wins; the other is
    // left as it was.
    void ownSpellingWinsOverAnOldOne()
    {
        const QByteArray old = "Old,M9,H9,B9,T9\r\n";
        QVERIFY(writeBytes(file("USERS.DAT"), old));
        QVERIFY(writeBytes(file("users.dat"), "Ann,M1,H1,B1,T1\r\n"));
        program->start();
        QCOMPARE(entries(), QStringList{"Ann"});
        playOneRightAnswer(2);
        QVERIFY(QFile::exists(file("M1")));
        QCOMPARE(fileBytes(file("USERS.DAT")), old);
        QCOMPARE(dataFiles(), (QStringList{"M1", "TTuse1.dat", "USERS.DAT", "users.dat"}));
    }

    // A user list far beyond any the program writes is told once, shows no
    // pupil, and is never read, replaced or added to.
    void hugeUserListIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        QTest::newRow("50 MB of pupils") << manyPupils(50 * kMB) << "it is larger than 4 MB";
        QTest::newRow("10 MB on one line") << QByteArray(10 * kMB, 'A') << "it is larger than 4 MB";
        QTest::newRow("3 MB on one line") << QByteArray(3 * kMB, 'A') + ",M1,H1,B1,T1\r"
                                          << "a line of it is longer than 4096 bytes";
        QTest::newRow("2 million one-letter pupils") << QByteArray("a\r").repeated(2 * kMB - 8) + "Z,M1,H1,B1,T1"
                                                     << "it has more than 20000 lines";
    }
    void hugeUserListIsLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        QVERIFY(writeBytes(file("users.dat"), bytes));
        const QByteArray before = digest(bytes);
        bytes.clear();
        program->start();
        QCOMPARE(fx->prompter.texts().size(), 1);
        QVERIFY2(fx->prompter.texts()[0].startsWith("The user list could not be read (" + why),
                 qPrintable(fx->prompter.texts()[0]));
        QCOMPARE(fx->prompter.shown[0].title, QString("ZEFRO #1"));
        QCOMPARE(entries(), QStringList{});
        QCOMPARE(label("Label1")->text(), QString());

        // Adding a pupil, the start form again: nothing is written, nothing
        // told again.
        fx->prompter.replies = {"Ann"};
        trigger(start(), "User");
        program->closeStartForm();
        flushDeletes();
        program->openStartForm();
        QCOMPARE(fx->prompter.texts().size(), 2);  // the new user's prompt only
        QCOMPARE(digest(fileBytes(file("users.dat"))), before);
        QCOMPARE(dataFiles(), (QStringList{"TTuse1.dat", "users.dat"}));
    }

    // A top three and a history beyond any the program writes: told once
    // each, left as they were, and the session goes on without them.
    void hugeTopThreeAndHistoryAreLeftAlone()
    {
        QVERIFY(writeBytes(file("users.dat"), "Ann,M1,H1,B1,T1\r\n"));
        const QByteArray top = QByteArray("Cy,90,2,01/12/2026\r").repeated(50 * kMB / 19);
        const QByteArray history = QByteArray(10 * kMB, '7');
        QVERIFY(writeBytes(file("TTuse1.dat"), top));
        QVERIFY(writeBytes(file("M1"), history));
        program->start();
        QCOMPARE(fx->prompter.texts(),
                 QStringList{"The top three of level 1 could not be read (it is larger than 1 MB, more than any "
                             "file of this program holds). It was left as it was."});
        QCOMPARE(label("Label3")->text(), QString("0, 0%, .00 second(s), DATE: 22/12/2026"));

        playOneRightAnswer(3);
        QCOMPARE(fx->prompter.texts().size(), 3);  // and the count prompt
        QCOMPARE(fx->prompter.texts()[2],
                 QString("The history file of \"Ann\" could not be read (it is larger than 1 MB, more than any "
                         "file of this program holds). It was left as it was."));
        QCOMPARE(child<forms::Panel3D>(program->certificateForm(), "Panel3D9")->caption(),
                 QString("YOU MADE 100%, YOUR GRADE IS:"));
        anotherSession();
        playOneRightAnswer(3);
        anotherSession();
        trigger(start(), "Graph");
        QCOMPARE(fx->prompter.texts().filter("could not be read").size(), 2);
        QVERIFY(digest(fileBytes(file("TTuse1.dat"))) == digest(top));
        QVERIFY(digest(fileBytes(file("M1"))) == digest(history));
        QCOMPARE(dataFiles(), (QStringList{"M1", "TTuse1.dat", "users.dat"}));
    }
};

QTEST_MAIN(TestRecords)
#include "tst_records.moc"
