/*
 * Checks the history pass, which reads a user's file for one level, writes it back cleaned and
 * trimmed, and in record mode adds the new session. Tests of the pass build a fresh HistoryRig,
 * may write a file as raw bytes, run RecordSession or HistoryPass, then compare the file, the
 * shared result and the messages shown. Parsing and the percent and seconds arithmetic are also
 * called directly, without a file. In a written file the first record is the best one, the
 * sessions follow oldest first, each record ends in CR, and CR CR LF closes the file.
 */
#include "FileLimit.h"
#include "drill/Session.h"
#include "fakes/Fakes.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "results/Grade.h"
#include "results/PendingResult.h"
#include "users/CurrentUser.h"
#include "users/History.h"
#include "users/UserTexts.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace zefro;
using namespace zefro::test;

namespace {

// Must equal the short date of the fake clock, because the pass stamps new sessions and
// placeholders with it. Stored records in these tests carry other dates, so a comparison can tell
// an old record from a new one.
const QString kToday = "22/12/2026";

// A file that cannot be opened yields a marker instead of an empty array, so a missing file never
// compares equal to an empty one.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Sessions "p,s,sN" CR for N = FIRST..LAST.
QByteArray sessions(int first, int last)
{
    QByteArray out;
    // The remainder keeps the percent within 0 to 100: session 100 gets 100 and session 101 gets
    // 0. Seconds and date carry the full number, so they identify a session after older ones are
    // dropped.
    for (int i = first; i <= last; ++i)
        out += QByteArray::number(i % 101) + ',' + QByteArray::number(i) + ",s" + QByteArray::number(i) + '\r';
    return out;
}

// One user, one data folder and the shared state that a history pass reads and changes. The
// context holds what the pass needs from this rig, so tests can alter level, user or result
// between passes and see the effect on the next one.
struct HistoryRig {
    HistoryRig() { session.level = 1; }
    HistoryContext cx() { return {session, result, user, pf, "ZEFRO #1"}; }
    QString path() const { return fx.data.file("M1"); }
    QByteArray file() const { return bytesOf(path()); }
    // QVERIFY returns only from this helper when it fails, so the calling test is marked as failed
    // but still runs on.
    void write(const QByteArray& b) { QVERIFY(textfile::writeAtomically(fx.data.folder.dataFile("M1"), b)); }
    // The shared state as the result form leaves it.
    void finished(int right, int asked, int seconds)
    {
        // The score is stored as a ratio, not as a count: 7 right of 10 gives 0.7, from which the
        // pass has to get back to 70 percent.
        session.score = double(right) / asked;
        session.questionCount = asked;
        // Before a pass this field holds the elapsed time as a fraction of a day; after it,
        // seconds per question. 150 seconds goes in as 150 / 86400 and, with 10 questions, comes
        // out as 15. Call finished() again before recording another session whose time matters.
        result.resultSeconds = float(seconds / 86400.0);
    }

    FakePlatform fx;
    // Built from the member above, so the two must stay in this order: members are initialised in
    // the order of their declaration.
    Platform pf = fx.platform();
    Session session;
    PendingResult result;
    // The stems stand in level order: level 1 uses the first, M1, and level 4 the last, T1.
    CurrentUser user{"Ann", {"M1", "H1", "B1", "T1"}};
};

// Joins a record into one string so that a failed comparison prints all three fields at once.
// Seconds go through the general number format, so the expected texts show at most seven
// significant digits.
QString show(const HistoryRecord& r) { return QString::number(r.percent) + '|' + num::general(r.seconds) + '|' + r.date; }

} // namespace

// Qt Test runs each private slot as a test, and a slot with a partner of the same name plus _data
// once per row of that partner. Each run makes its own rig, so no test depends on what another
// left behind.
class TestHistory : public QObject {
    Q_OBJECT
private slots:
    void firstSession()
    {
        HistoryRig r;
        r.finished(7, 10, 150);
        const HistoryPassResult out = RecordSession(r.cx());
        // With no file to read, the pass starts from a placeholder best and a placeholder session,
        // both 0,0 with today's date. The new session, 70 percent at 150 / 10 = 15 seconds, is
        // added behind them and also replaces the best, as 70 beats 0.
        QCOMPARE(r.file(), QByteArray("70,15,22/12/2026\r0,0,22/12/2026\r70,15,22/12/2026\r\r\r\n"));
        QCOMPARE(r.result.resultPercent, qint16(70));
        QCOMPARE(r.result.resultSeconds, 15.0f);
        QCOMPARE(r.result.resultDate, kToday);
        QCOMPARE(show(out.best), QString("70|15|22/12/2026"));
        QCOMPARE(out.startDate, kToday);
        QCOMPARE(out.lastDate, kToday);
        QVERIFY(out.saved);
        QCOMPARE(r.session.historyPath, r.path());
        QVERIFY(r.fx.prompter.shown.empty());
    }

    void placeholderLines()
    {
        // Each number takes 14 columns, two for the digit with its leading blank and twelve of
        // padding, so the date starts at index 28.
        const QByteArray line = " 0" + QByteArray(12, ' ') + " 0" + QByteArray(12, ' ') + "22/12/2026\r\n";
        QCOMPARE(PlaceholderHistoryBytes(kToday), line + line);
        QCOMPARE(line.indexOf("22/12/2026"), 28); // column 29

        HistoryRig r; // a view pass on no file leaves the placeholder, written with commas
        // A value the pass has to overwrite; without it the check for 0 below would pass even if
        // the result were left untouched.
        r.result.resultPercent = 55;
        const HistoryPassResult out = HistoryPass(HistoryMode::View, r.cx());
        QCOMPARE(r.file(), QByteArray("0,0,22/12/2026\r0,0,22/12/2026\r\r\r\n"));
        QCOMPARE(r.result.resultPercent, qint16(0));
        QCOMPARE(r.result.resultSeconds, 0.0f);
        QCOMPARE(out.startDate, kToday);
        QCOMPARE(out.lastDate, kToday);

        HistoryRig blanks; // and an old placeholder file reads as 0, 0 and its date
        blanks.write(PlaceholderHistoryBytes("01/02/2003"));
        blanks.finished(1, 2, 20);
        RecordSession(blanks.cx());
        // The old placeholder survives as the first session with its own date, while its twin in
        // the best line gives way to the new 50 percent at 20 / 2 = 10 seconds.
        QCOMPARE(blanks.file(), QByteArray("50,10,22/12/2026\r0,0,01/02/2003\r50,10,22/12/2026\r\r\r\n"));
    }

    void bestRecord_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QByteArray>("best");
        // The stored best is 70 percent in 15 seconds. Percent decides first, seconds only break a
        // tie, and an exact tie keeps the older record, so a 60 percent session in 1 second
        // changes nothing.
        QTest::newRow("higher percent") << 80 << 40 << QByteArray("80,40,22/12/2026\r");
        QTest::newRow("same percent, fewer seconds") << 70 << 14 << QByteArray("70,14,22/12/2026\r");
        QTest::newRow("tie keeps the stored best") << 70 << 15 << QByteArray("70,15,01/12/2026\r");
        QTest::newRow("same percent, more seconds") << 70 << 16 << QByteArray("70,15,01/12/2026\r");
        QTest::newRow("lower percent, faster") << 60 << 1 << QByteArray("70,15,01/12/2026\r");
    }
    void bestRecord()
    {
        QFETCH(int, percent);
        QFETCH(int, seconds);
        QFETCH(QByteArray, best);
        HistoryRig r;
        r.write("70,15,01/12/2026\r0,0,01/12/2026\r\r\r\n");
        // With one question the seconds per question equal the elapsed seconds, so the row's
        // number appears unchanged in the file. The outcome is handed over directly here instead
        // of being taken from the shared state.
        const SessionOutcome s{qint16(percent), seconds / 86400.0, 1};
        RecordSession(r.cx(), s);
        const QByteArray session = QByteArray::number(percent) + ',' + QByteArray::number(seconds) + ",22/12/2026\r";
        QCOMPARE(r.file(), best + "0,0,01/12/2026\r" + session + "\r\r\n");
    }

    void viewNeverChangesTheBest()
    {
        HistoryRig r;
        // The stored session is clearly better than the stored best, yet a view pass leaves the
        // best line alone. A view replaces it only when that line cannot be read, as the damaged
        // file rows show.
        r.write("10,99,01/12/2026\r100,1,02/12/2026\r\r\r\n");
        const HistoryPassResult out = HistoryPass(HistoryMode::View, r.cx());
        QCOMPARE(r.file(), QByteArray("10,99,01/12/2026\r100,1,02/12/2026\r\r\r\n"));
        QCOMPARE(show(out.best), QString("10|99|01/12/2026"));
    }

    void limit_data()
    {
        QTest::addColumn<bool>("record");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("firstKept");
        // The limit of 200 sessions counts the new one but not the best line. With 199 stored,
        // recording makes exactly 200 and drops none; with 200 stored, session 1 goes to make
        // room. A view adds nothing, so it trims only from 201 on.
        QTest::newRow("record, 199 stored: none dropped") << true << 199 << 1;
        QTest::newRow("record, 200 stored: the oldest goes") << true << 200 << 2;
        QTest::newRow("view, 200 stored: none dropped") << false << 200 << 1;
        QTest::newRow("view, 201 stored by hand: the oldest goes") << false << 201 << 2;
    }
    void limit()
    {
        QFETCH(bool, record);
        QFETCH(int, stored);
        QFETCH(int, firstKept);
        HistoryRig r;
        // A best of 100 percent in 1 second is out of reach for the generated sessions and the new
        // one, so the first line stays fixed while the list is trimmed.
        r.write("100,1,best\r" + sessions(1, stored) + "\r\r\n");
        std::vector<int> ns, seconds;
        const auto cb = [&](int n, qint16, float s) { ns.push_back(n); seconds.push_back(int(s)); };
        // 300 seconds over 10 questions is the 30 expected in the new record.
        const SessionOutcome s{50, 300 / 86400.0, 10};
        const HistoryPassResult out =
            HistoryPass(record ? HistoryMode::Record : HistoryMode::View, r.cx(), cb, s);
        const QByteArray expected =
            "100,1,best\r" + sessions(firstKept, stored) + (record ? "50,30,22/12/2026\r" : "") + "\r\r\n";
        QCOMPARE(r.file(), expected);
        // Two of the CRs belong to the closing CR CR LF and are taken off; the rest end one record
        // each.
        QCOMPARE(r.file().count('\r') - 2, 201); // the best and 200 sessions
        // The callback sees the stored sessions that are kept, not the one being recorded. They
        // are numbered from 1 after trimming: with session 1 dropped, number 1 carries the 2
        // seconds of session 2.
        QCOMPARE(int(ns.size()), stored - firstKept + 1);
        QCOMPARE(ns.front(), 1);
        QCOMPARE(ns.back(), int(ns.size()));
        QCOMPARE(seconds.front(), firstKept);
        QCOMPARE(out.startDate, "s" + QString::number(firstKept));
        QCOMPARE(out.lastDate, record ? kToday : "s" + QString::number(stored));
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("best");
        QTest::addColumn<QStringList>("sessions");
        QTest::addColumn<int>("damaged");
        QTest::newRow("written form") << QByteArray("70,15,d0\r60,3.5,d1\r\r\r\n") << "70|15|d0"
                                      << QStringList{"60|3.5|d1"} << 0;
        QTest::newRow("placeholder lines") << PlaceholderHistoryBytes("1/2/2003") << "0|0|1/2/2003"
                                           << QStringList{"0|0|1/2/2003"} << 0;
        QTest::newRow("blanks around commas, LF only")
            << QByteArray("  70 , 15 ,  d0\n60,2,d1\n") << "70|15|d0" << QStringList{"60|2|d1"} << 0;
        QTest::newRow("sign and exponent") << QByteArray("+70,1.5E-05,d0\r") << "70|1.5E-05|d0" << QStringList{} << 0;
        QTest::newRow("date ends at a comma") << QByteArray("70,15,d0,extra\r") << "70|15|d0" << QStringList{} << 0;
        QTest::newRow("single precision seconds") << QByteArray("70,3.333333333,d0\r") << "70|3.333333|d0"
                                                  << QStringList{} << 0;
        // Five records are lost here: plain text, an empty seconds field, a missing date, a
        // percent too large for qint16 (40000 against 32767) and seconds that are not finite.
        // Reading goes on after each, so the sound records around them are kept.
        QTest::newRow("damaged middle records are skipped")
            << QByteArray("90,10,d0\r70,12,d1\rgarbage\r60,,d3\r55,5\r40000,1,d5\r50,inf,d6\r80,11,d7\r\r\r\n")
            << "90|10|d0" << QStringList{"70|12|d1", "80|11|d7"} << 5;
        QTest::newRow("two signs, or a D exponent, are damage")
            << QByteArray("90,10,d0\r+-70,12,d1\r70,1D2,d2\r60,-+3,d3\r\r\r\n") << "90|10|d0" << QStringList{} << 3;
        QTest::newRow("end of file inside a record") << QByteArray("90,10,d0\r70,12,d1\r50") << "90|10|d0"
                                                     << QStringList{"70|12|d1"} << 1;
        // The first line keeps its role as the best even when it is unreadable: the parser leaves
        // the best unset and does not promote the next line. Choosing a substitute is the work of
        // the pass.
        QTest::newRow("damaged best line") << QByteArray("oops\r70,12,d1\r\r\r\n") << QString()
                                           << QStringList{"70|12|d1"} << 1;
        // Blank lines are not counted as damage; otherwise the closing CR CR LF would add to the
        // count of every file.
        QTest::newRow("terminators only") << QByteArray("\r\r\n") << QString() << QStringList{} << 0;
        // The same letter comes once as UTF-8 and once as a single byte, and both must read alike,
        // so the encoding is decided for each record and not for the file. The literals are split
        // because the following c is a hex digit and would be taken into the escape.
        QTest::newRow("each record decoded on its own")
            << QByteArray("70,15,22 d\xc3\xa9" "c.\r60,2,23 d\xe9" "c.\r50,2,24 \xd0\xb4\xd0\xb5\xd0\xba\r\r\r\n")
            << "70|15|22 d\u00e9c." << QStringList{"60|2|23 d\u00e9c.", "50|2|24 \u0434\u0435\u043a"} << 0;
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, best);
        QFETCH(QStringList, sessions);
        QFETCH(int, damaged);
        const HistoryContents c = ParseHistory(textfile::decode(bytes));
        QCOMPARE(c.best ? show(*c.best) : QString(), best);
        QStringList got;
        for (const HistoryRecord& r : c.sessions)
            got << show(r);
        QCOMPARE(got, sessions);
        QCOMPARE(c.damaged, damaged);
    }

    void damagedFilesThroughThePass_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("records after a damaged one are kept")
            << QByteArray("90,10,d0\r70,12,d1\rgarbage\r80,11,d3\r\r\r\n")
            << QByteArray("90,10,d0\r70,12,d1\r80,11,d3\r\r\r\n");
        // Sessions d2 and d3 tie at 80 percent and 11 seconds, and the earlier one becomes the
        // best. It is copied to the first line and also stays in the list.
        QTest::newRow("damaged best: the best kept session stands in")
            << QByteArray("oops\r70,12,d1\r80,11,d2\r80,11,d3\r\r\r\n")
            << QByteArray("80,11,d2\r70,12,d1\r80,11,d2\r80,11,d3\r\r\r\n");
        QTest::newRow("nothing readable: a new file")
            << QByteArray("garbage\r") << QByteArray("0,0,22/12/2026\r0,0,22/12/2026\r\r\r\n");
        QTest::newRow("empty file: a new file") << QByteArray() << QByteArray("0,0,22/12/2026\r0,0,22/12/2026\r\r\r\n");
        QTest::newRow("mixed encodings: each date written back once in UTF-8")
            << QByteArray("90,10,1 f\xe9v.\r70,12,2 f\xc3\xa9v.\r80,11,3 f\xe9v.\r\r\r\n")
            << QByteArray("90,10,1 f\xc3\xa9v.\r70,12,2 f\xc3\xa9v.\r80,11,3 f\xc3\xa9v.\r\r\r\n");
    }
    void damagedFilesThroughThePass()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, after);
        HistoryRig r;
        r.write(bytes);
        // A view pass is enough to repair a file: it writes back what it could read, so damaged
        // records are gone afterwards.
        HistoryPass(HistoryMode::View, r.cx());
        QCOMPARE(r.file(), after);
    }

    void storedPercent_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("percent");
        // 0.57 * 100 is slightly below 57 in double precision and would be cut to 56, so the
        // percent cannot be taken straight from the ratio.
        QTest::newRow("57 of 100") << 57 << 100 << 57;
        // The percent is cut, not rounded: 200 / 3 is 66.67 and is stored as 66.
        QTest::newRow("2 of 3") << 2 << 3 << 66;
        QTest::newRow("7 of 10") << 7 << 10 << 70;
        QTest::newRow("1 of 7") << 1 << 7 << 14;
        QTest::newRow("all") << 50 << 50 << 100;
        QTest::newRow("none") << 0 << 9 << 0;
    }
    void storedPercent()
    {
        QFETCH(int, right);
        QFETCH(int, asked);
        QFETCH(int, percent);
        QCOMPARE(int(StoredPercent(double(right) / asked, asked)), percent);
    }

    // The history step only sees the graded session: the count it recovers
    // from the ratio must give the integer percentage for every count.
    void storedPercentFromEveryGradedRatio()
    {
        for (int asked = 1; asked <= 400; ++asked) {
            for (int correct = 0; correct <= asked; ++correct) {
                Session s;
                // GradeSession expects the number of right answers here and turns it into the
                // ratio, so the score must be set anew for each pair.
                s.score = correct;
                s.questionCount = asked;
                GradeSession(s);
                if (StoredPercent(s.score, s.questionCount) != correct * 100 / asked)
                    QFAIL(qPrintable(QStringLiteral("%1 of %2").arg(correct).arg(asked)));
            }
        }
    }

    void secondsPerQuestion_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("written");
        QTest::newRow("150 s, 10") << 150 << 10 << "15";
        QTest::newRow("7 s, 7: no float noise") << 7 << 7 << "1";
        QTest::newRow("9 s, 10: no float noise") << 9 << 10 << "0.9";
        QTest::newRow("5 s, 3") << 5 << 3 << "1.666667";
        QTest::newRow("an hour, 1") << 3600 << 1 << "3600";
    }
    void secondsPerQuestion()
    {
        QFETCH(int, seconds);
        QFETCH(int, asked);
        QFETCH(QString, written);
        // The elapsed time arrives as a single-precision day fraction.
        QCOMPARE(num::general(SecondsPerQuestion(float(seconds / 86400.0), asked)), written);
        // The clock restarts at midnight, so a session across it has a negative elapsed time.
        // Adding a day gives 60 seconds, and 60 over 2 questions is 30.
        QCOMPARE(SecondsPerQuestion(-1 + 60 / 86400.0, 2), 30.0f); // past midnight
        // A count of zero is treated as one question, so the whole 60 seconds are returned.
        QCOMPARE(SecondsPerQuestion(60 / 86400.0, 0), 60.0f);      // never a division by zero
    }

    void unsafeStemIsNeverAPath_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("decoy");
        QTest::newRow("up and out") << "../outside" << "../outside";
        // An absolute path beside the data folder, in the test's own folder.
        QTest::newRow("absolute") << "<absolute>" << "";
        QTest::newRow("the user list") << "users.dat" << "users.dat";
        // The case differs from the planted file on purpose: the name must be refused whatever its
        // case, also where the file system tells the two apart.
        QTest::newRow("a top-three file") << "ttuse2.DAT" << "TTuse2.dat";
        QTest::newRow("empty") << "" << "";
    }
    void unsafeStemIsNeverAPath()
    {
        QFETCH(QString, stem);
        QFETCH(QString, decoy);
        HistoryRig r;
        QVERIFY(QDir().mkpath(r.fx.data.folder.dataRoot()));
        // Lies beside the data root but still inside the rig's own folder, so even a pass that did
        // write there would touch nothing else.
        const QString outside = r.fx.data.dir.filePath("history-probe");
        if (stem == "<absolute>")
            stem = outside;
        const QString decoyPath = r.fx.data.folder.dataRoot() + '/' + decoy;
        if (!decoy.isEmpty())
            QVERIFY(textfile::writeAtomically(decoyPath, "keep"));
        // Level 1 reads the first stem, so this is the one the pass will use.
        r.user.currentStems[0] = stem;
        r.finished(7, 10, 150);
        const HistoryPassResult out = RecordSession(r.cx());
        QVERIFY(!out.saved);
        QCOMPARE(r.fx.prompter.texts(), QStringList{QString::fromUtf8(usertext::kUnsafeStems).arg("Ann")});
        QCOMPARE(r.session.historyPath, QString());
        if (!decoy.isEmpty())
            QCOMPARE(bytesOf(decoyPath), QByteArray("keep"));
        QVERIFY(!QFile::exists(outside));
        // Hidden files are listed too, so a leftover temporary file would fail the check as well
        // as a new history file. A decoy planted above the data root does not appear in this
        // listing.
        const QStringList left = QDir(r.fx.data.folder.dataRoot()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, decoy.isEmpty() || decoy.startsWith("..") ? QStringList{} : QStringList{decoy});
        // The session still stands for the top three.
        QCOMPARE(r.result.resultPercent, qint16(70));
        QCOMPARE(r.result.resultSeconds, 15.0f);
        QCOMPARE(show(out.best), QString("70|15|22/12/2026"));
    }

    // The pupil cannot mend the name from here: told at the first pass of
    // the run only, not at every session and graph.
    void unsafeStemIsToldOncePerRun()
    {
        HistoryRig r;
        // All four stems are bad, so the change of level below meets a different unsafe name and
        // still brings no second message. Only a change of user does, which shows that the notice
        // is remembered for the user and not for the stem.
        r.user.currentStems = {"../a", "../b", "../c", "../d"};
        r.finished(7, 10, 150);
        RecordSession(r.cx());
        RecordSession(r.cx());
        HistoryPass(HistoryMode::View, r.cx());
        r.session.level = 2;
        HistoryPass(HistoryMode::View, r.cx());
        QCOMPARE(r.fx.prompter.texts(), QStringList{QString::fromUtf8(usertext::kUnsafeStems).arg("Ann")});
        r.user.currentUserName = "Ben";
        HistoryPass(HistoryMode::View, r.cx());
        QCOMPARE(r.fx.prompter.texts().size(), 2);
    }

    // A file far larger than any the program writes is not read, never
    // replaced, and told once per run.
    void fileTooLargeIsLeftAloneAndToldOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        QByteArray big = "90,10,d0\r";
        // One record is 9 bytes long, so the division gives about 10 MB of records that are all
        // readable; only the size can be the reason to refuse the file.
        big += QByteArray("70,12,d1\r").repeated(10 * 1024 * 1024 / 9);
        QTest::newRow("10 MB of records") << big << "it is larger than 1 MB";
        QTest::newRow("10 MB on one line") << QByteArray(10 * 1024 * 1024, '7') << "it is larger than 1 MB";
        // This file is far below 1 MB, so the line limit alone has to stop it. The row before
        // breaks both limits and reports the size.
        QTest::newRow("a line over 4096 bytes") << "90,10," + QByteArray(5000, 'd') + "\r\r\r\n"
                                                << "a line of it is longer than 4096 bytes";
    }
    void fileTooLargeIsLeftAloneAndToldOnce()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        HistoryRig r;
        r.write(bytes);
        QVERIFY(!HistoryPass(HistoryMode::View, r.cx()).saved);
        r.finished(7, 10, 150);
        QVERIFY(!RecordSession(r.cx()).saved);
        // The pass before has turned the elapsed time into seconds per question, so the state is
        // set up again for this one.
        r.finished(7, 10, 150);
        QVERIFY(!RecordSession(r.cx()).saved);
        QVERIFY(r.file() == bytes);
        QCOMPARE(r.fx.prompter.shown.size(), std::size_t(1));
        QVERIFY2(r.fx.prompter.shown[0].text.startsWith("The history file of \"Ann\" could not be read (" + why),
                 qPrintable(r.fx.prompter.shown[0].text));
        // The session still stands for the top three.
        QCOMPARE(r.result.resultPercent, qint16(70));
        QCOMPARE(r.result.resultSeconds, 15.0f);
    }

    void noUserIsToldSo()
    {
        HistoryRig r;
        r.user = {};
        HistoryPass(HistoryMode::View, r.cx());
        QCOMPARE(r.fx.prompter.texts(), QStringList{usertext::kNoUserHistory});
    }

    void failedWriteKeepsTheOldFile()
    {
        HistoryRig r;
        // Two hundred sessions take well over 1024 bytes, so the rewritten file cannot fit under
        // the limit set below.
        const QByteArray old = "100,1,best\r" + sessions(1, 200) + "\r\r\n";
        r.write(old);
        r.finished(7, 10, 150);
        HistoryPassResult out;
        {
            // The limit applies to every file the process writes, so the block lifts it before the
            // checks report anything.
            FileSizeLimit full(1024);
            out = RecordSession(r.cx());
        }
        QVERIFY(!out.saved);
        QCOMPARE(r.file(), old);
        QCOMPARE(r.fx.prompter.shown.size(), std::size_t(1));
        QVERIFY(r.fx.prompter.shown[0].text.startsWith("The history file of \"Ann\" could not be saved ("));
        // Waiting in vain for another copy's lock has its own wording; a write that fails must not
        // be reported as that.
        QVERIFY(!r.fx.prompter.shown[0].text.contains("kept the data folder busy"));
        QCOMPARE(r.fx.prompter.shown[0].title, QString("ZEFRO #1"));
        QCOMPARE(r.result.resultPercent, qint16(70));
    }

    void unreadableFileIsLeftAlone()
    {
        HistoryRig r;
        // A folder in place of the history file cannot be read as one, even by root, whom file
        // permissions would not stop. The subfolder keeps it from being empty, so its survival
        // shows that nothing was cleared away.
        QVERIFY(QDir().mkpath(r.path() + "/keep"));
        r.finished(7, 10, 150);
        QVERIFY(!RecordSession(r.cx()).saved);
        QVERIFY(QFileInfo(r.path() + "/keep").isDir());
        QCOMPARE(r.fx.prompter.shown.size(), std::size_t(1));
        QVERIFY(r.fx.prompter.shown[0].text.startsWith("The history file of \"Ann\" could not be read ("));
    }

    void levelPicksTheStem()
    {
        HistoryRig r;
        r.session.level = 3;
        r.finished(1, 1, 4);
        RecordSession(r.cx());
        QVERIFY(QFile::exists(r.fx.data.file("B1")));
        QCOMPARE(QDir(r.fx.data.folder.dataRoot()).entryList(QDir::Files), QStringList{"B1"});
        // Levels run from 1 to 4; level 0 has no stem and gives an empty path instead of reading
        // before the start of the list.
        QCOMPARE(HistoryPathFor(r.user, 0, r.fx.data.folder), QString());
        QCOMPARE(HistoryPathFor(r.user, 4, r.fx.data.folder), r.fx.data.file("T1"));
    }
};

// Runs the tests without a GUI application. The moc file has to be included at the end because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
