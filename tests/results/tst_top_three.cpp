/*
 * Checks how a level's top-three file is read, mended, updated and shown, against real files in
 * the data folder of a FakePlatform. A test writes the file's bytes, calls UpdateTopThree,
 * ShowTopThree or EnsureTopThree, and compares the bytes then on disk and the messages the fake
 * prompter collected. An update ranks the offered PendingResult among the three stored rows and
 * leaves in it whatever did not stay in the file, so the tests follow that object too. The later
 * tests make saving fail or wait, through a folder that is a plain file, a file size limit and a
 * held data lock, and check that stored rows and the pending result survive.
 */
#include "fakes/Fakes.h"
#include "platform/TextFile.h"
#include "results/PendingResult.h"
#include "results/TopThree.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
#include <sys/resource.h>

using namespace zefro;
using namespace zefro::test;

namespace {

// Pending results carry this date and placeholder rows made from the fake clock show it too, so
// both can be compared with fixed text.
const QString kToday = QStringLiteral("22/12/2026");  // FakeClock's date
// The padded layout of a newly made file: blanks between the columns and CR LF after each row. An
// update reads it as zero rows and writes it back in the comma layout.
const QByteArray kPlaceholderLine = " 0             0             0            22/12/2026\r\n";
const QByteArray kPlaceholders = kPlaceholderLine + kPlaceholderLine + kPlaceholderLine;
const QByteArray kPlaceholderRow = "0,0,0,22/12/2026\r";

// Rows in the comma layout, closed as the update closes a file.
QByteArray rows(std::initializer_list<const char*> lines)
{
    // Each row ends in a bare CR and one CR LF closes the file, so rows({"a", "b"}) gives a, CR,
    // b, CR, CR, LF.
    QByteArray out;
    for (const char* l : lines)
        out += QByteArray(l) + '\r';
    return out + "\r\n";
}

// A file that cannot be read comes back as a marker text, so a comparison with an empty file still
// fails and shows why.
QByteArray fileBytes(const QString& path)
{
    return textfile::readBytes(path).value_or("<missing>");
}

// Opening with WriteOnly empties an existing file, so a test can call this again to put the same
// starting bytes back. A failed QVERIFY returns from this helper only; the calling test runs on,
// already marked as failed.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The same text fileBytes gives for an unreadable file. In the table of update() it means that no
// file is made beforehand.
const QByteArray kMissing = "<missing>";

} // namespace

// QTest runs the private slots as tests; a slot ending in _data fills a table first, and its
// partner then runs once for each row. The tests make a FakePlatform of their own, so files and
// messages do not pass from one to the next.
class TestTopThree : public QObject {
    Q_OBJECT
private slots:
    // Making the file of level 3 must not bring one into being for another level.
    void placeholderFile()
    {
        FakePlatform fx;
        QVERIFY(WriteTopThreePlaceholders(fx.data.folder, 3, kToday));
        QCOMPARE(fileBytes(fx.data.file("TTuse3.dat")), kPlaceholders);
        QVERIFY(!QFile::exists(fx.data.file("TTuse1.dat")));
    }

    // The carried columns are what the PendingResult holds after the update: the row pushed out of
    // third place, or the offered result itself when it did not get in.
    void update_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("percent");
        QTest::addColumn<float>("seconds");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("carriedPercent");
        QTest::addColumn<float>("carriedSeconds");

        const QByteArray three = rows({"Cy,90,2.5,01/03/2026", "Di,80,3.5,02/03/2026", "Ed,70,4.25,03/03/2026"});
        // A missing file counts as three placeholder rows. Ann's 80% goes on top and the last zero
        // row is pushed out, hence 0% and 0 seconds carried.
        QTest::newRow("no file, 80% at 3.2 s")
            << kMissing << "Ann" << 80 << 3.2f
            << rows({"Ann,80,3.2,22/12/2026", "0,0,0,22/12/2026", "0,0,0,22/12/2026"}) << 0 << 0.0f;
        // 85 lies between 90 and 80, so Ann becomes second, Di moves to third and Ed's 70% at 4.25
        // s is carried.
        QTest::newRow("85% between 90 and 80: 70 falls off")
            << three << "Ann" << 85 << 3.0f
            << rows({"Cy,90,2.5,01/03/2026", "Ann,85,3,22/12/2026", "Di,80,3.5,02/03/2026"}) << 70 << 4.25f;
        // On equal percent the fewer seconds win: 2 s goes above 2.5 s.
        QTest::newRow("same percent as row 1, fewer seconds")
            << three << "Ann" << 90 << 2.0f
            << rows({"Ann,90,2,22/12/2026", "Cy,90,2.5,01/03/2026", "Di,80,3.5,02/03/2026"}) << 70 << 4.25f;
        // On a full tie the stored row keeps its place. This is also what lets a carried result be
        // offered again without moving anything.
        QTest::newRow("same percent and seconds as row 1 goes below it")
            << three << "Ann" << 90 << 2.5f
            << rows({"Cy,90,2.5,01/03/2026", "Ann,90,2.5,22/12/2026", "Di,80,3.5,02/03/2026"}) << 70 << 4.25f;
        // 60 is under the third row's 70, so Ann's own result is carried. The file is written all
        // the same: 2.50 becomes 2.5 and 4.250 becomes 4.25.
        QTest::newRow("below all three: rows stay, seconds written anew")
            << rows({"Cy,90,2.50,01/03/2026", "Di,80,3.50,02/03/2026", "Ed,70,4.250,03/03/2026"})
            << "Ann" << 60 << 1.0f << three << 60 << 1.0f;
        // Ann ties with the placeholders on percent, but her 4 s is more than their 0 s, so she
        // stays out. The file still goes from the padded to the comma layout.
        QTest::newRow("0% with a time never enters placeholder rows")
            << kPlaceholders << "Ann" << 0 << 4.0f
            << rows({"0,0,0,22/12/2026", "0,0,0,22/12/2026", "0,0,0,22/12/2026"}) << 0 << 4.0f;
        // A name that is wholly a number is rewritten as one: 007 becomes 7 and +1.50 becomes 1.5.
        // Only the first three rows count, so Zo's 99% is neither ranked nor kept, and row 12 with
        // 30% at 4 s is the one carried.
        QTest::newRow("numeric names written back in decimal, extra rows ignored")
            << QByteArray("007,50,2,d1\r+1.50,40,3,d2\r 12 , 30 , 4 , d3\rZo,99,1,d4\r\r\n")
            << "Ann" << 45 << 1.0f
            << rows({"7,50,2,d1", "Ann,45,1,22/12/2026", "1.5,40,3,d2"}) << 30 << 4.0f;
        QTest::newRow("names that only start like a number stay text")
            << rows({"3 Kings,90,2,d1", "2nd,80,2,d2", "-,70,2,d3"}) << "Ann" << 10 << 1.0f
            << rows({"3 Kings,90,2,d1", "2nd,80,2,d2", "-,70,2,d3"}) << 10 << 1.0f;
        // A comma would split the name into two fields when read back, so a blank takes its place;
        // with the blank already there, two stand between Lee and Ann.
        QTest::newRow("a comma in the name is not written")
            << kMissing << "Lee, Ann" << 50 << 2.0f
            << rows({"Lee  Ann,50,2,22/12/2026", "0,0,0,22/12/2026", "0,0,0,22/12/2026"}) << 0 << 0.0f;
        // Ten thirds as a float is written with seven significant digits, 3.333333, not with the
        // longer digits of a double.
        QTest::newRow("seconds in general form from the single value")
            << kMissing << "Ann" << 33 << float(10.0 / 3.0)
            << rows({"Ann,33,3.333333,22/12/2026", "0,0,0,22/12/2026", "0,0,0,22/12/2026"}) << 0 << 0.0f;
        // The first row is UTF-8 and the second single-byte, where E9 must become C3 A9. The third
        // mixes both and falls off, so it only has to be readable. The literal is split before the
        // c because it would otherwise be taken as a further hex digit of the escape.
        QTest::newRow("each row decoded on its own, all written back in UTF-8")
            << QByteArray("Zo\xc3\xab,90,2,d1\rJos\xe9,80,2,d2\r\xd0\x90\xd0\xbd\xd0\xbd\xd0\xb0,70,2,d\xe9" "c\r\r\n")
            << "Ann" << 85 << 1.0f
            << rows({"Zo\xc3\xab,90,2,d1", "Ann,85,1,22/12/2026", "Jos\xc3\xa9,80,2,d2"}) << 70 << 2.0f;
        // Rows may end in LF or CR LF as well as CR, and blanks before a field are dropped. Ann's
        // 75% pushes out Ed's 70%.
        QTest::newRow("LF-only and CR LF line ends, blanks before fields")
            << QByteArray("  Cy, 90, 2.5,d1\nDi,80,3.5,d2\r\nEd,70,4.25,d3\n")
            << "Ann" << 75 << 1.0f
            << rows({"Cy,90,2.5,d1", "Di,80,3.5,d2", "Ann,75,1,22/12/2026"}) << 70 << 4.25f;
    }
    void update()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, name);
        QFETCH(int, percent);
        QFETCH(float, seconds);
        QFETCH(QByteArray, after);
        QFETCH(int, carriedPercent);
        QFETCH(float, carriedSeconds);

        FakePlatform fx;
        const QString path = fx.data.file("TTuse2.dat");
        // QFile does not create missing folders, so the data root has to exist before writeFile.
        QDir().mkpath(fx.data.folder.dataRoot());
        if (before != kMissing)
            writeFile(path, before);
        PendingResult pending{qint16(percent), seconds, kToday};
        QVERIFY(UpdateTopThree(fx.platform(), "ZEFRO #1", 2, name, pending));
        // Compared as raw bytes, so the line ends and the number layout are checked along with the
        // ranking.
        QCOMPARE(fileBytes(path), after);
        QCOMPARE(int(pending.resultPercent), carriedPercent);
        QCOMPARE(pending.resultSeconds, carriedSeconds);
        // The date is not carried with the row: when Ed's result of 03/03/2026 drops out, his
        // percent and seconds move into pending while the date stays today's.
        QCOMPARE(pending.resultDate, kToday);
        QVERIFY(fx.prompter.shown.empty());

        // What the update leaves behind changes nothing when offered again.
        QVERIFY(UpdateTopThree(fx.platform(), "ZEFRO #1", 2, name, pending));
        // The carried result ranks no higher than the third row, such as 70% under Di's 80%, or 0%
        // at 0 s tied with a placeholder, so the second update finds no place for it.
        QCOMPARE(fileBytes(path), after);
        QCOMPARE(int(pending.resultPercent), carriedPercent);
        QCOMPARE(pending.resultSeconds, carriedSeconds);
    }

    // A row that cannot be read costs that row only: the rows that read keep
    // their order and placeholder rows fill the rest, for the update and for
    // the display alike.
    void damagedFiles_data()
    {
        // Both mended and updated are reached from before, not one from the other: damagedFiles()
        // puts the damaged bytes back ahead of each call.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("mended");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("updated");  // after offering Ann 85% 3 s

        // The display gives seconds two decimals and no zero ahead of the point, so nothing reads
        // as .00.
        const QString placeholderLine = "0, 0%, .00 second(s), DATE: 22/12/2026";
        // The file is one row short, so a placeholder with today's date fills third place. Ann's
        // 85% then goes in at second and pushes that placeholder out.
        QTest::newRow("two rows")
            << rows({"Cy,90,2.5,d1", "Di,80,4,d2"})
            << rows({"Cy,90,2.5,d1", "Di,80,4,d2", "0,0,0,22/12/2026"})
            << QStringList{"Cy, 90%, 2.50 second(s), DATE: d1", "Di, 80%, 4.00 second(s), DATE: d2", placeholderLine}
            << rows({"Cy,90,2.5,d1", "Ann,85,3,22/12/2026", "Di,80,4,d2"});
        // Di's percent is not a number, so that row goes and Ed moves up to second. His 0.5 is
        // shown as .50 but stays 0.5 in the file.
        QTest::newRow("letters in a percent field")
            << rows({"Cy,90,2.5,d1", "Di,eighty,4,d2", "Ed,70,0.5,d3"})
            << rows({"Cy,90,2.5,d1", "Ed,70,0.5,d3", "0,0,0,22/12/2026"})
            << QStringList{"Cy, 90%, 2.50 second(s), DATE: d1", "Ed, 70%, .50 second(s), DATE: d3", placeholderLine}
            << rows({"Cy,90,2.5,d1", "Ann,85,3,22/12/2026", "Ed,70,0.5,d3"});
        // An empty file is treated like a missing one and gets the padded placeholder layout; an
        // update writes the comma layout instead.
        QTest::newRow("empty file")
            << QByteArray() << kPlaceholders << QStringList{placeholderLine, placeholderLine, placeholderLine}
            << rows({"Ann,85,3,22/12/2026", "0,0,0,22/12/2026", "0,0,0,22/12/2026"});
        // Cy's row lacks two fields, and 99999 is above 32767, the most a qint16 can hold. Ed is
        // left alone on top with two placeholders under him.
        QTest::newRow("a short row and a percent out of range")
            << QByteArray("Cy,90\rDi,99999,4,d2\rEd,70,4,d3\r\r\n")
            << rows({"Ed,70,4,d3", "0,0,0,22/12/2026", "0,0,0,22/12/2026"})
            << QStringList{"Ed, 70%, 4.00 second(s), DATE: d3", placeholderLine, placeholderLine}
            << rows({"Ann,85,3,22/12/2026", "Ed,70,4,d3", "0,0,0,22/12/2026"});
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, mended);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, updated);

        FakePlatform fx;
        const QString path = fx.data.file("TTuse1.dat");
        QDir().mkpath(fx.data.folder.dataRoot());
        writeFile(path, before);
        // Showing a damaged file also mends it on disk; d.saved tells whether that write
        // succeeded.
        const TopThreeDisplay d = ShowTopThree(fx.platform(), 1);
        QCOMPARE(d.heading, QString("TOP THREE USERS LEVEL #1"));
        QCOMPARE(QStringList(d.lines.begin(), d.lines.end()), lines);
        QVERIFY(d.saved);
        QCOMPARE(fileBytes(path), mended);

        writeFile(path, before);
        PendingResult pending{85, 3.0f, kToday};
        QVERIFY(UpdateTopThree(fx.platform(), "ZEFRO #1", 1, "Ann", pending));
        QCOMPARE(fileBytes(path), updated);

        writeFile(path, before);
        // The same repair as the display makes, byte for byte, and without a message to the user.
        QVERIFY(EnsureTopThree(fx.platform(), "ZEFRO #1", 1));
        QCOMPARE(fileBytes(path), mended);
        QVERIFY(fx.prompter.shown.empty());
    }

    void display()
    {
        FakePlatform fx;
        // First start: no file; the placeholder file is made for that level only.
        TopThreeDisplay d = ShowTopThree(fx.platform(), 3);
        QCOMPARE(d.heading, QString("TOP THREE USERS LEVEL #3"));
        for (const QString& line : d.lines)
            QCOMPARE(line, QString("0, 0%, .00 second(s), DATE: 22/12/2026"));
        QCOMPARE(fileBytes(fx.data.file("TTuse3.dat")), kPlaceholders);
        for (int other : {1, 2, 4})
            QVERIFY(!QFile::exists(fx.data.file(TopThreeFileName(other))));

        // Stored seconds are rounded for the display only: 3.333333 shows as 3.33 and 0.004 as
        // .00. A percent below zero is still a readable row.
        writeFile(fx.data.file("TTuse3.dat"), rows({"Ann,100,12.5,d1", "7,90,3.333333,d2", "Bo,-5,0.004,d3"}));
        d = ShowTopThree(fx.platform(), 3);
        QCOMPARE(d.lines[0], QString("Ann, 100%, 12.50 second(s), DATE: d1"));
        QCOMPARE(d.lines[1], QString("7, 90%, 3.33 second(s), DATE: d2"));
        QCOMPARE(d.lines[2], QString("Bo, -5%, .00 second(s), DATE: d3"));
    }

    // The start form and the graph form only make sure the file is there and
    // whole: a 0 % pass never puts the current user above a stored 0 % row.
    void ensureNeverAddsARow()
    {
        FakePlatform fx;
        QVERIFY(EnsureTopThree(fx.platform(), "ZEFRO #1", 4));
        QCOMPARE(fileBytes(fx.data.file("TTuse4.dat")), kPlaceholders);

        // A whole file with nothing but 0% rows, where an offered 0% result with a short time
        // would climb to the top.
        const QByteArray stored = rows({"Cy,0,5,d1", "Di,0,6,d2", "0,0,0,d3"});
        writeFile(fx.data.file("TTuse4.dat"), stored);
        const QDateTime before = QFileInfo(fx.data.file("TTuse4.dat")).lastModified();
        QVERIFY(EnsureTopThree(fx.platform(), "ZEFRO #1", 4));
        QCOMPARE(fileBytes(fx.data.file("TTuse4.dat")), stored);
        // Equal bytes could also come from writing the same rows again; the unchanged time of
        // modification shows that a whole file is left alone.
        QCOMPARE(QFileInfo(fx.data.file("TTuse4.dat")).lastModified(), before);
        QVERIFY(fx.prompter.shown.empty());
    }

    void unwritableFolder()
    {
        // Root ignores permissions; a data folder that is a regular file
        // stops anyone.
        FakePlatform fx;
        const QString notAFolder = fx.data.dir.path() + "/plain";
        writeFile(notAFolder, "x");
        DataFolder data(notAFolder, notAFolder);
        Platform p = fx.platform();
        // All but the data folder comes from fx, so the messages of the broken platform still land
        // in fx.prompter.
        Platform broken{p.clock, p.random, p.prompter, data, p.tones, p.media, p.printer, p.help};

        PendingResult pending{80, 3.0f, kToday};
        QVERIFY(!UpdateTopThree(broken, "ZEFRO #1", 1, "Ann", pending));
        // After a failed save the result is not swapped for the row it would have pushed out: 80%
        // at 3 s stays in pending and can be offered again.
        QCOMPARE(int(pending.resultPercent), 80);
        QCOMPARE(pending.resultSeconds, 3.0f);
        QCOMPARE(fx.prompter.shown.size(), std::size_t(1));
        QCOMPARE(fx.prompter.shown[0].title, QString("ZEFRO #1"));
        QVERIFY2(fx.prompter.shown[0].text.startsWith("The top-three file could not be saved: "),
                 qPrintable(fx.prompter.shown[0].text));
        // Said as it is, and once: it stops every file of the folder alike.
        QCOMPARE(fx.prompter.shown[0].text,
                 QString("The top-three file could not be saved: a file stands where the data folder should be"));

        // These fail too, for the same level and for another, but the count of messages must stay
        // at one.
        QVERIFY(!EnsureTopThree(broken, "ZEFRO #1", 1));
        QVERIFY(!EnsureTopThree(broken, "ZEFRO #1", 2));
        QCOMPARE(fx.prompter.shown.size(), std::size_t(1));

        // The display still shows placeholder rows and leaves the telling to
        // the start form's own pass.
        const TopThreeDisplay d = ShowTopThree(broken, 1);
        // The display reports its failure in saved and error instead of asking the prompter.
        QVERIFY(!d.saved);
        QVERIFY(!d.error.isEmpty());
        QCOMPARE(d.lines[0], QString("0, 0%, .00 second(s), DATE: 22/12/2026"));
        QCOMPARE(fx.prompter.shown.size(), std::size_t(1));
    }

    void fullDiskKeepsTheOldFile()
    {
        FakePlatform fx;
        const QString path = fx.data.file("TTuse1.dat");
        QDir().mkpath(fx.data.folder.dataRoot());
        const QByteArray stored = rows({"Cy,90,2.5,d1", "Di,80,4,d2", "Ed,70,4,d3"});
        writeFile(path, stored);

        // A file size limit stands for a full disk: every write past a few
        // bytes fails, for root too.
        rlimit old{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
        // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write return an error the program can handle.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = old;
        // Only the soft limit is lowered, so it can be raised again without special rights. The
        // first two rows of the new file alone take 33 bytes, well past 16.
        tiny.rlim_cur = 16;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &tiny) == 0);
        PendingResult pending{85, 3.0f, kToday};
        const bool ok = UpdateTopThree(fx.platform(), "ZEFRO #1", 1, "Ann", pending);
        // The limit holds for the whole process. It is lifted before any check runs, as a failing
        // check returns at once and would leave it on for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(fileBytes(path), stored);
        QVERIFY(!ok);
        QCOMPARE(fx.prompter.shown.size(), std::size_t(1));
        QVERIFY(fx.prompter.shown[0].text.startsWith("The top-three file could not be saved: "));
        QCOMPARE(int(pending.resultPercent), 85);
        // No temporary file is left beside it.
        QCOMPARE(QDir(fx.data.folder.dataRoot()).entryList({"TTuse1.dat*"}, QDir::Files),
                 QStringList{"TTuse1.dat"});
    }

    // Another copy holding the data lock past the wait: the file is left to
    // it rather than written over, and the pupil is told.
    void lockHeldElsewhereWritesNothing()
    {
        FakePlatform fx;
        // A short wait keeps the test quick, and the elapsed time below is measured against it.
        fx.data.folder.setLockWaitMs(300);
        const QString path = fx.data.file("TTuse1.dat");
        QDir().mkpath(fx.data.folder.dataRoot());
        const QByteArray stored = rows({"Cy,90,2.5,d1", "Di,80,4,d2", "Ed,70,4,d3"});
        writeFile(path, stored);
        // The lock shuts out a second taker within the same process as well, so no other program
        // is needed to play the other copy.
        const DataLock other(fx.data.folder);
        QVERIFY(other.isLocked());
        PendingResult pending{85, 3.0f, kToday};
        QElapsedTimer waited;
        waited.start();
        QVERIFY(!UpdateTopThree(fx.platform(), "ZEFRO #1", 1, "Ann", pending));
        // Shows that the update waited its full time before giving up, rather than failing on the
        // first try.
        QVERIFY2(waited.elapsed() >= 300, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(fileBytes(path), stored);
        QCOMPARE(fx.prompter.shown.size(), std::size_t(1));
        QCOMPARE(fx.prompter.shown[0].title, QString("ZEFRO #1"));
    }

    // A lock let go while the update waits for it is taken: the update goes
    // through as if nothing had held it.
    void lockLetGoDuringTheWaitIsTaken()
    {
        FakePlatform fx;
        const QString path = fx.data.file("TTuse1.dat");
        QDir().mkpath(fx.data.folder.dataRoot());
        writeFile(path, rows({"Cy,90,2.5,d1", "Di,80,4,d2", "Ed,70,4,d3"}));
        // Held in an optional so that the other thread can end the lock with reset() while this
        // function is still running.
        std::optional<DataLock> other(std::in_place, fx.data.folder);
        QVERIFY(other->isLocked());
        std::atomic<bool> released = false;
        std::thread holder([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            other.reset();
            released = true;
        });
        PendingResult pending{85, 3.0f, kToday};
        const bool saved = UpdateTopThree(fx.platform(), "ZEFRO #1", 1, "Ann", pending);
        // Read before the join, because after it the flag would be true whether or not the update
        // had waited.
        const bool waitedForIt = released;
        // Joined ahead of the checks: a failing check returns, and destroying a thread that is
        // still joinable ends the program.
        holder.join();
        QVERIFY(waitedForIt);
        QVERIFY(saved);
        QCOMPARE(fileBytes(path), rows({"Cy,90,2.5,d1", "Ann,85,3,22/12/2026", "Di,80,4,d2"}));
        QVERIFY(fx.prompter.shown.empty());
    }
};

// These tests open no windows, so an application object without a display is enough.
QTEST_GUILESS_MAIN(TestTopThree)
#include "tst_top_three.moc"
