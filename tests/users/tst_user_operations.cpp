/*
 * Drives UserOperations through loading, selecting, adding and deleting users, and checks the list
 * on disk, the view, the current user and the prompts after each step. A Rig joins fake platform
 * services, the user state and a fake view around one UserOperations. Tests usually write a list,
 * call LoadUsers, set a highlight or queue replies, run one operation and compare. Random draws
 * must be queued before the operation that takes them, in the order it takes them. Many tests
 * compare exact bytes, because the spacing in the list shows which operation wrote it.
 */
#include "FakeUsersView.h"
#include "FileLimit.h"
#include "fakes/Fakes.h"
#include "platform/TextFile.h"
#include "users/UserOperations.h"
#include "users/UserTexts.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace zefro;
using namespace zefro::test;

namespace {

// This is the loader form, with two blanks before the second stem. Adding and deleting write the
// kept records in this form, while selecting rewrites them with single blanks, so a byte
// comparison shows whether the list was rewritten and by which path.
const QByteArray kABC = "A, a1,  a2, a3, a4\rB, b1,  b2, b3, b4\rC, c1,  c2, c3, c4\r";

// A file that cannot be opened gives a marker text, so that it does not compare equal to an empty
// list.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A start form's worth of user state over fakes.
struct Rig {
    // A load that shows a user takes one pair of colour draws. A test that makes the name bar
    // change again queues another pair with colours().
    Rig() { fx.random.push({0.0f, 0.5f}); } // colours for a first load: silver on black
    // A failed QVERIFY here marks the test as failed but returns only from write(), so the calling
    // test goes on.
    void write(const QByteArray& bytes) { QVERIFY(textfile::writeAtomically(fx.data.folder.dataFile("users.dat"), bytes)); }
    QByteArray users() const { return bytesOf(fx.data.file("users.dat")); }
    void colours() { fx.random.push({0.0f, 0.5f}); }
    // Input boxes and message boxes share one record in the fake prompter. This keeps the message
    // boxes, for tests that count only what the pupil was told.
    std::vector<Prompt> messages() const
    {
        std::vector<Prompt> out;
        for (const Prompt& p : fx.prompter.shown)
            if (p.kind == Prompt::Message)
                out.push_back(p);
        return out;
    }

    FakePlatform fx;
    CurrentUser user;
    qint16 level = 1;
    QString title = "ZEFRO #1";
    FakeUsersView view;
    // Members are built in the order they are declared, so ops has to come after everything it is
    // given. It works on the Rig's own user, level and view: a test may change level after
    // construction, and the next operation follows it.
    UserOperations ops{fx.platform(), user, level, title, view};
};

// Runs a piece of code when the input box opens: another copy of the
// program at work while the pupil types.
class MeddlingPrompter final : public Prompter {
public:
    explicit MeddlingPrompter(FakePrompter& inner) : inner_(inner) {}
    Answer message(const QString& t, const QString& ti, Buttons b, Icon i) override { return inner_.message(t, ti, b, i); }
    QString input(const QString& p, const QString& t, const QString& d) override
    {
        // The function is taken out of the member before it runs, so it acts at the first input
        // box only, even when the name is asked for again.
        if (meddle)
            std::exchange(meddle, nullptr)();
        return inner_.input(p, t, d);
    }
    // Left empty, the prompter just passes everything on. A test sets it after LoadUsers, so that
    // the change falls between the load and the answer.
    std::function<void()> meddle;

private:
    FakePrompter& inner_;
};

} // namespace

// Each test builds its own Rig, so no list, highlight or queued answer passes from one test to the
// next.
class TestUserOperations : public QObject {
    Q_OBJECT
private slots:
    // With no list on disk, loading writes the default user and makes it current without a prompt.
    // The draws 0.0 and 0.5 give colours 0 and 7, and no overrun means that no draw went beyond
    // the queued pair.
    void firstStartWritesTheDefault()
    {
        Rig r;
        r.ops.LoadUsers();
        QCOMPARE(r.users(), QByteArray("No name,M-notreg,H-notreg,B-notreg,T-notreg\r\n"));
        QCOMPARE(r.view.entries, QStringList{"No name"});
        QCOMPARE(r.view.caption, QString("No name"));
        QCOMPARE(r.user.currentStems, (std::array<QString, 4>{"M-notreg", "H-notreg", "B-notreg", "T-notreg"}));
        QVERIFY(r.view.listVisible);
        QCOMPARE(r.view.background, paletteColour(0));
        QCOMPARE(r.view.text, paletteColour(7));
        QCOMPARE(r.fx.random.reseeds, 1);
        QCOMPARE(r.fx.random.overruns, 0);
        QVERIFY(r.fx.prompter.shown.empty());
    }

    // An empty list is a valid state and not a missing file: no default is written. The user set
    // beforehand must be cleared, name and stems alike, or later operations would work on the
    // files of someone no longer listed.
    void emptyFileMeansNoUsers()
    {
        Rig r;
        r.write("");
        r.user = {"Old", {"o1", "o2", "o3", "o4"}};
        r.ops.LoadUsers();
        QCOMPARE(r.users(), QByteArray());
        QVERIFY(r.view.entries.isEmpty());
        QCOMPARE(r.view.caption, QString());
        QVERIFY(!r.view.listVisible);
        QCOMPARE(r.user.currentUserName, QString());
        QCOMPARE(r.user.currentStems, (std::array<QString, 4>{}));
        QVERIFY(r.fx.prompter.shown.empty()); // no user is not an unsafe user
    }

    // The order of the list holds the selection: the last record is the current user, so no
    // separate note of it is needed.
    void lastRecordIsCurrent()
    {
        Rig r;
        r.write(kABC);
        r.ops.LoadUsers();
        QCOMPARE(r.view.entries, (QStringList{"A", "B", "C"}));
        QCOMPARE(r.view.caption, QString("C"));
        QCOMPARE(r.user.currentStems, (std::array<QString, 4>{"c1", "c2", "c3", "c4"}));
    }

    void selectMovesTheUserToTheEnd()
    {
        Rig r;
        r.write(kABC);
        r.ops.LoadUsers();
        r.view.highlight(0);
        // The constructor's pair was used up by LoadUsers; selecting paints the name bar anew and
        // needs its own.
        r.colours();
        r.ops.SelectUser();
        // Row 0 is taken out and put at the end, which makes A current at the next start. All
        // records are rewritten in the selection form, with single blanks and no CR after the
        // last.
        QCOMPARE(r.users(), QByteArray("B, b1, b2, b3, b4\rC, c1, c2, c3, c4\rA, a1, a2, a3, a4"));
        QCOMPARE(r.view.entries, (QStringList{"B", "C", "A"}));
        QCOMPARE(r.view.caption, QString("A"));
        QCOMPARE(r.view.fontSize, 24);
        QVERIFY(!r.view.listVisible);
        QCOMPARE(r.user.currentUserName, QString("A"));
        QCOMPARE(r.user.currentStems, (std::array<QString, 4>{"a1", "a2", "a3", "a4"}));
        QCOMPARE(r.fx.random.reseeds, 2);

        // Each Rig has its own data folder, so the next start is played by copying the list's
        // bytes into a new one.
        Rig next; // the next start
        QVERIFY(textfile::writeAtomically(next.fx.data.folder.dataFile("users.dat"), r.users()));
        next.ops.LoadUsers();
        QCOMPARE(next.view.caption, QString("A"));
        QCOMPARE(next.view.entries, (QStringList{"B", "C", "A"}));
    }

    // A list that mixes the encodings, record by record: every name reads
    // as it was typed, and a rewrite stores each once in UTF-8.
    void mixedEncodingsAreRewrittenAsRead_data()
    {
        // The encoding is judged for each record: the first name is valid UTF-8, while the lone
        // bytes 0xE9 and 0xC5 in the other two are not and are read as Windows-1252. Selecting row
        // 0 then forces a rewrite and moves that record to the end.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("UTF-8, then Windows-1252")
            << QByteArray("Zo\xc3\xab, z1, z2, z3, z4\rJos\xe9, j1, j2, j3, j4\r\n\xc5ke, a1, a2, a3, a4\r")
            << QByteArray("Jos\xc3\xa9, j1, j2, j3, j4\r\xc3\x85ke, a1, a2, a3, a4\rZo\xc3\xab, z1, z2, z3, z4")
            << QStringList{"Jos\u00e9", "\u00c5ke", "Zo\u00eb"};
        // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this
        // row would fail if the two were mixed up. Rewritten, it becomes the three bytes E2 82 AC.
        QTest::newRow("Windows-1252 first, UTF-8 after")
            << QByteArray("M\xfcller \x80, m1, m2, m3, m4\r\xd0\x90\xd0\xbd\xd0\xbd\xd0\xb0, a1, a2, a3, a4\rZ, y1, y2, y3, y4\r")
            << QByteArray("\xd0\x90\xd0\xbd\xd0\xbd\xd0\xb0, a1, a2, a3, a4\rZ, y1, y2, y3, y4\rM\xc3\xbcller \xe2\x82\xac, m1, m2, m3, m4")
            << QStringList{"\u0410\u043d\u043d\u0430", "Z", "M\u00fcller \u20ac"};
    }
    void mixedEncodingsAreRewrittenAsRead()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, names);
        Rig r;
        r.write(before);
        r.ops.LoadUsers();
        r.view.highlight(0);
        r.colours();
        r.ops.SelectUser();
        QCOMPARE(r.users(), after);
        QCOMPARE(r.view.entries, names);
        QCOMPARE(r.user.currentUserName, names.back());
        // And read back the same by the next start.
        Rig next;
        next.write(after);
        next.ops.LoadUsers();
        QCOMPARE(next.view.entries, names);
    }

    // Nothing is highlighted after a load, so the call must stop early: no write, no painting and
    // no new seeding of the random source. The list also stays open for a choice.
    void selectWithoutHighlightDoesNothing()
    {
        Rig r;
        r.write(kABC);
        r.ops.LoadUsers();
        const int paints = r.view.paints;
        r.ops.SelectUser();
        QCOMPARE(r.users(), kABC);
        QCOMPARE(r.view.paints, paints);
        QCOMPARE(r.view.caption, QString("C"));
        QVERIFY(r.view.listVisible);
        QCOMPARE(r.fx.random.reseeds, 1);
    }

    // The highlighted row decides, not the name. Moving the first A must carry the stems x1 to x4
    // and leave the record with y1 to y4 where it is; a search by name alone could mix up two
    // pupils' files.
    void selectKeepsTheOtherOfTwoEqualNames()
    {
        Rig r;
        r.write("A, x1, x2, x3, x4\rB, b1, b2, b3, b4\rA, y1, y2, y3, y4\r");
        r.ops.LoadUsers();
        r.view.highlight(0);
        r.colours();
        r.ops.SelectUser();
        QCOMPARE(r.users(), QByteArray("B, b1, b2, b3, b4\rA, y1, y2, y3, y4\rA, x1, x2, x3, x4"));
        QCOMPARE(r.user.currentStems[0], QString("x1"));
    }

    void selectAfterTheListChangedUnderfoot()
    {
        Rig r;
        r.write(kABC);
        r.ops.LoadUsers();
        r.view.highlight(0);
        r.write("B, b1, b2, b3, b4\r"); // another copy removed A meanwhile
        r.colours();
        r.colours();
        r.ops.SelectUser();
        // The CR is still at the end, so the list was not rewritten. The selection is given up,
        // and the form is filled again from the file as it now stands.
        QCOMPARE(r.users(), QByteArray("B, b1, b2, b3, b4\r"));
        QCOMPARE(r.view.entries, QStringList{"B"});
        QCOMPARE(r.user.currentUserName, QString("B"));
        QCOMPARE(r.user.currentStems[0], QString("b1")); // A never borrows B's files
    }

    // The list goes bad between the load and the selection. The pupil gets one message for the
    // whole operation, even if the list is met more than once in it, and the view is emptied so
    // that it offers no names that cannot be confirmed.
    void unreadableListIsReportedOnceAndLeftAlone()
    {
        Rig r;
        r.write(kABC);
        r.ops.LoadUsers();
        r.view.highlight(0);
        QVERIFY(QFile::remove(r.fx.data.file("users.dat")));
        QVERIFY(QDir().mkpath(r.fx.data.file("users.dat") + "/keep")); // opens as no file, even for root
        r.colours();
        r.colours();
        r.ops.SelectUser();
        QCOMPARE(r.messages().size(), std::size_t(1));
        QVERIFY(r.messages()[0].text.startsWith("The user list could not be read ("));
        QVERIFY(QFileInfo(r.fx.data.file("users.dat") + "/keep").isDir());
        QVERIFY(r.view.entries.isEmpty());
        QCOMPARE(r.view.caption, QString());
    }

    void addUserToTheDefaultFile()
    {
        Rig r;
        r.ops.LoadUsers();
        // The number's draw has to be queued before the colours: AddUser first makes the stems,
        // 0.5 * 9999999 = 4999999.5, and paints the name bar afterwards.
        r.fx.random.push(0.5f); // N = 4999999.5
        r.colours();
        r.fx.prompter.replies = {"Ann"};
        r.ops.AddUser();
        // Both records change form here: the default user, saved without blanks, is rewritten in
        // the loader form, and the new one is added in the new-user form, with no blank before its
        // fourth stem.
        QCOMPARE(r.users(), QByteArray("No name, M-notreg,  H-notreg, B-notreg, T-notreg\r"
                                       "Ann, M4999999.5, H4999999.5, B4999999.5,T4999999.5\r"));
        QCOMPARE(r.view.entries, (QStringList{"No name", "Ann"}));
        QCOMPARE(r.view.caption, QString("Ann"));
        QCOMPARE(r.user.currentStems,
                 (std::array<QString, 4>{"M4999999.5", "H4999999.5", "B4999999.5", "T4999999.5"}));
        QCOMPARE(r.fx.prompter.shown.size(), std::size_t(1));
        const Prompt& p = r.fx.prompter.shown[0];
        QCOMPARE(p.kind, Prompt::Input);
        QCOMPARE(p.text, QString(" Are you a new user? If so, please enter your full name."));
        QCOMPARE(p.title, QString("ZEFRO #1"));
        QCOMPARE(p.defaultText, QString());
        QCOMPARE(r.fx.random.overruns, 0);
        // The next load is a plain one: no prompt, no change.
        const QByteArray after = r.users();
        r.ops.LoadUsers();
        QCOMPARE(r.fx.prompter.shown.size(), std::size_t(1));
        QCOMPARE(r.users(), after);
    }

    // An empty reply counts as Cancel. The list keeps its bytes and the current user stays, and a
    // later load does not bring the question back.
    void addUserCancelledChangesNothing()
    {
        Rig r;
        r.write(kABC);
        r.ops.LoadUsers();
        r.colours();
        r.fx.prompter.replies = {""};
        r.ops.AddUser();
        QCOMPARE(r.users(), kABC);
        QCOMPARE(r.view.caption, QString("C"));
        QCOMPARE(r.view.entries, (QStringList{"A", "B", "C"}));
        r.ops.LoadUsers();
        QCOMPARE(r.fx.prompter.shown.size(), std::size_t(1));
    }

    void refusedNameIsAskedAgain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        QTest::newRow("comma") << "Lee, Ann" << usertext::kNameComma;
        QTest::newRow("CR LF") << "Ann\r\nLee" << usertext::kNameControl;
        QTest::newRow("leading quote") << "\"Ann" << usertext::kNameQuote;
        QTest::newRow("blanks only") << "    " << usertext::kNameBlank;
        QTest::newRow("duplicate") << "B" << QString::fromUtf8(usertext::kNameDuplicate).arg("B");
    }
    void refusedNameIsAskedAgain()
    {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        Rig r;
        r.write(kABC);
        r.ops.LoadUsers();
        r.colours();
        // The first reply is refused and the second cancels, which gives three boxes: input, the
        // reason, input again. Without the empty reply the question would have no scripted end.
        r.fx.prompter.replies = {name, ""};
        r.ops.AddUser();
        QCOMPARE(r.users(), kABC);
        QCOMPARE(r.fx.prompter.shown.size(), std::size_t(3));
        QCOMPARE(r.fx.prompter.shown[0].kind, Prompt::Input);
        QCOMPARE(r.fx.prompter.shown[1].text, problem);
        QCOMPARE(r.fx.prompter.shown[1].title, QString("ZEFRO #1"));
        QCOMPARE(r.fx.prompter.shown[2].kind, Prompt::Input);
    }

    // The first reply, "A", is already in the list, so the second is the one used. The name is
    // stored as typed, with its leading blanks, and loses them when the list is read back, so the
    // file and the name bar differ here.
    void nameInAnyScriptAfterARefusal()
    {
        Rig r;
        r.write(kABC);
        r.ops.LoadUsers();
        r.fx.random.push(0.5f);
        r.colours();
        const QString name = QString::fromUtf8("  Анна Zoë 李");
        r.fx.prompter.replies = {"A", name};
        r.ops.AddUser();
        QCOMPARE(r.users(), kABC + name.toUtf8() + ", M4999999.5, H4999999.5, B4999999.5,T4999999.5\r");
        QCOMPARE(r.view.caption, QString::fromUtf8("Анна Zoë 李")); // read back without its leading blanks
        QCOMPARE(r.view.entries.last(), QString::fromUtf8("Анна Zoë 李"));
    }

    void numberTextCollidingWithAStemIsDrawnAgain()
    {
        Rig r;
        r.write("A, M4999999.5, H1, B1, T1\r");
        r.ops.LoadUsers();
        // 0.5 gives 4999999.5, which A's first stem already uses, so the number is drawn again:
        // 0.25 * 9999999 = 2499999.75. The new user thus does not share a history file with A.
        r.fx.random.push({0.5f, 0.25f});
        r.colours();
        r.fx.prompter.replies = {"Ann"};
        r.ops.AddUser();
        QCOMPARE(r.user.currentStems[0], QString("M2499999.75"));
    }

    void userAddedByAnotherCopyWhileTypingIsKept()
    {
        Rig r;
        MeddlingPrompter prompter(r.fx.prompter);
        Platform pf = r.fx.platform();
        // The Platform is put together anew with just the prompter replaced, and a second
        // UserOperations runs on it over the Rig's user, level and view. The Rig's own ops would
        // still use the plain prompter.
        Platform meddled{pf.clock, pf.random, prompter, pf.data, pf.tones, pf.media, pf.printer, pf.help};
        UserOperations ops(meddled, r.user, r.level, r.title, r.view);
        r.write(kABC);
        ops.LoadUsers();
        prompter.meddle = [&] { r.write(kABC + "D, d1,  d2, d3, d4\r"); };
        r.fx.random.push(0.5f);
        r.colours();
        r.fx.prompter.replies = {"Ann"};
        ops.AddUser();
        // D was written after this copy had loaded the list. It survives because AddUser adds to
        // the list as it stands after the prompt, and not to the one loaded before.
        QCOMPARE(r.users(), kABC + "D, d1,  d2, d3, d4\rAnn, M4999999.5, H4999999.5, B4999999.5,T4999999.5\r");
        QCOMPARE(r.view.entries, (QStringList{"A", "B", "C", "D", "Ann"}));
    }

    // Deletion has three gates in turn: the right key, a Yes to the question, and the same name on
    // the name bar and under the highlight. The count of boxes shows how far a call got: none for
    // another key, one after No, and two more after Yes, the question and the refusal. The history
    // c1 must outlive all three calls.
    void deleteAsksFirstAndChecksTheHighlight()
    {
        Rig r;
        r.write(kABC);
        r.ops.LoadUsers();
        QVERIFY(textfile::writeAtomically(r.fx.data.folder.dataFile("c1"), "x"));
        r.view.highlight(2);
        r.ops.DeleteUser(45); // any other key
        QVERIFY(r.fx.prompter.shown.empty());

        r.ops.DeleteUser(kDeleteKey); // answered No
        QCOMPARE(r.fx.prompter.shown.size(), std::size_t(1));
        const Prompt& q = r.fx.prompter.shown[0];
        QCOMPARE(q.text, QString("Is the name on the name bar and the one that highlighted on the users list "
                                 "the same and you want to delete this user?"));
        QCOMPARE(q.buttons, Buttons::YesNo);
        QCOMPARE(q.icon, Icon::Question);
        QCOMPARE(q.title, QString("ZEFRO #1"));

        r.view.highlight(1); // B, while C is on the name bar
        r.fx.prompter.answers = {Answer::Yes};
        r.ops.DeleteUser(kDeleteKey);
        QCOMPARE(r.fx.prompter.shown.size(), std::size_t(3));
        const Prompt& stop = r.fx.prompter.shown[2];
        QCOMPARE(stop.text, QString("The name is displaying on name bar must be the same with the one is "
                                    "highlighted from users list!"));
        QCOMPARE(stop.buttons, Buttons::Ok);
        QCOMPARE(stop.icon, Icon::Critical);
        QCOMPARE(r.users(), kABC);
        QCOMPARE(bytesOf(r.fx.data.file("c1")), QByteArray("x"));
    }

    // Level 2 uses the second stem, so of the files here only c2 and its answer record c2.sums are
    // removed. C's files for the other levels stay although C leaves the list, and so does b2, the
    // level 2 history of B, who becomes current as the new last record.
    void deleteTakesOnlyTheLevelsHistory()
    {
        Rig r;
        r.level = 2;
        r.write(kABC);
        r.ops.LoadUsers();
        // Each history with its answer record.
        for (const char* name : {"c1", "c2", "c3", "c4", "b2", "c1.sums", "c2.sums", "b2.sums"})
            QVERIFY(textfile::writeAtomically(r.fx.data.folder.dataFile(name), "x"));
        r.view.highlight(2);
        r.fx.prompter.answers = {Answer::Yes};
        r.colours();
        r.ops.DeleteUser(kDeleteKey);
        QCOMPARE(r.users(), QByteArray("A, a1,  a2, a3, a4\rB, b1,  b2, b3, b4\r"));
        QVERIFY(!QFile::exists(r.fx.data.file("c2")));
        QVERIFY(!QFile::exists(r.fx.data.file("c2.sums")));
        for (const char* name : {"c1", "c3", "c4", "b2", "c1.sums", "b2.sums"})
            QVERIFY2(QFile::exists(r.fx.data.file(name)), name);
        QCOMPARE(r.view.entries, (QStringList{"A", "B"}));
        QCOMPARE(r.view.caption, QString("B"));
        QCOMPARE(r.user.currentStems[1], QString("b2"));
        QCOMPARE(r.fx.prompter.shown.size(), std::size_t(1));
        // The next load is a plain one: nobody else goes.
        r.ops.LoadUsers();
        QCOMPARE(r.users(), QByteArray("A, a1,  a2, a3, a4\rB, b1,  b2, b3, b4\r"));
    }

    // Deleting the last user leaves an empty file instead of removing it. A missing list would
    // bring the default user back at the next start, while an empty one keeps the list empty.
    void deleteTheOnlyUser()
    {
        Rig r;
        r.ops.LoadUsers(); // the default user
        r.view.highlight(0);
        r.fx.prompter.answers = {Answer::Yes};
        r.colours();
        r.ops.DeleteUser(kDeleteKey);
        QCOMPARE(r.users(), QByteArray());
        QCOMPARE(r.view.caption, QString());
        QVERIFY(!r.view.listVisible);
        QVERIFY(r.view.entries.isEmpty());

        Rig next; // the next start, over the same folder's file
        next.write("");
        next.ops.LoadUsers();
        QCOMPARE(next.users(), QByteArray());
        QVERIFY(next.view.entries.isEmpty());
        QVERIFY(!next.view.listVisible);
    }

    void deleteKeepsAnotherUserOfTheSameName()
    {
        Rig r;
        r.write("A, x1,  x2, x3, x4\rA, y1,  y2, y3, y4\r");
        r.ops.LoadUsers();
        // The last record, with y1 to y4, is current, while row 0 is the one with x1 to x4. The
        // check compares the names as shown, so it passes, and the record that goes is the current
        // user's and not the highlighted row's.
        r.view.highlight(0); // the same caption as the name bar
        r.fx.prompter.answers = {Answer::Yes};
        r.colours();
        r.ops.DeleteUser(kDeleteKey);
        QCOMPARE(r.users(), QByteArray("A, x1,  x2, x3, x4\r"));
    }

    // The decoy is a real file at the place the stem would lead to. Level 1 takes the first stem
    // as the history to delete, so a deletion that followed it would remove the decoy. The empty
    // stem has no such file, and the steps on it are skipped.
    void unsafeStems_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("decoy"); // where the stem would lead, from the data folder
        QTest::newRow("up and out") << "../outside" << "../outside";
        QTest::newRow("into a folder") << "sub/file" << "sub/file";
        QTest::newRow("the top three") << "TTuse1.dat" << "TTuse1.dat";
        QTest::newRow("the help file") << "zef1.HLP" << "zef1.HLP";
        QTest::newRow("control character") << "M\x01" << "M\x01";
        QTest::newRow("empty") << "" << "";
    }
    void unsafeStems()
    {
        QFETCH(QString, stem);
        QFETCH(QString, decoy);
        Rig r;
        const QString decoyPath = r.fx.data.folder.dataRoot() + '/' + decoy;
        if (!decoy.isEmpty()) {
            // One row needs the folder "sub" made first. For "../outside" the file lies beside the
            // data folder, not in it.
            QVERIFY(QDir().mkpath(QFileInfo(decoyPath).path()));
            QFile f(decoyPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("keep");
        }
        r.write(("A, a1,  a2, a3, a4\rEve, " + stem + ",  " + stem + ", " + stem + ", " + stem + "\r").toUtf8());
        r.ops.LoadUsers();
        const QString warning = QString::fromUtf8(usertext::kUnsafeStems).arg("Eve");
        QCOMPARE(r.fx.prompter.texts(), QStringList{warning}); // once, though all four are bad

        // Eve is the last record and so on the name bar, and row 1 is hers too, so the deletion
        // passes the name check and gets as far as her files.
        r.view.highlight(1);
        r.fx.prompter.answers = {Answer::Yes};
        r.colours();
        r.ops.DeleteUser(kDeleteKey);
        QCOMPARE(r.users(), QByteArray("A, a1,  a2, a3, a4\r")); // the user goes all the same
        QCOMPARE(r.fx.prompter.texts().count(warning), 1);  // and is not told again in this run
        if (!decoy.isEmpty())
            QCOMPARE(bytesOf(decoyPath), QByteArray("keep"));
    }

    void failedWriteKeepsTheOldList()
    {
        // Longer than the lock file, so that only the list's own write fails.
        const QByteArray kABC = QByteArray(300, 'Z') + ", z1,  z2, z3, z4\r" + ::kABC;
        Rig r;
        r.write(kABC);
        r.ops.LoadUsers();
        // Row 1 is A, since the long name of 300 letters holds row 0.
        r.view.highlight(1);
        r.colours();
        r.colours();
        {
            // The limit object lives only inside the braces, around the one operation meant to
            // fail. The rewritten list has more than 300 bytes and cannot fit into 256.
            FileSizeLimit full(256);
            r.ops.SelectUser();
        }
        QCOMPARE(r.users(), kABC);
        const auto shown = r.messages();
        QCOMPARE(shown.size(), std::size_t(1));
        QVERIFY(shown[0].text.startsWith("The user list could not be saved ("));
        QVERIFY(!shown[0].text.contains("kept the data folder busy")); // the write itself failed
        QCOMPARE(shown[0].title, QString("ZEFRO #1"));
        // The form shows what the file still says.
        QCOMPARE(r.view.entries, (QStringList{QString(300, 'Z'), "A", "B", "C"}));
        // C was current before and still is: a selection that could not be saved is not kept in
        // memory either, so the form and the file agree.
        QCOMPARE(r.user.currentUserName, QString("C"));

        // Adding a user draws a number before it saves, so that draw is queued ahead of the
        // colours. The failed save must again leave the list and the current user alone and add
        // just one message.
        r.fx.random.push(0.5f);
        r.colours();
        r.fx.prompter.replies = {"Ann"};
        {
            FileSizeLimit full(256);
            r.ops.AddUser();
        }
        QCOMPARE(r.users(), kABC);
        QCOMPARE(r.user.currentUserName, QString("C"));
        QCOMPARE(r.messages().size(), std::size_t(2));
        QVERIFY(r.messages()[1].text.startsWith("The user list could not be saved ("));
        QVERIFY(!r.messages()[1].text.contains("kept the data folder busy"));
    }
};

QTEST_GUILESS_MAIN(TestUserOperations)
#include "tst_user_operations.moc"
