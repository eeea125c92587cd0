// A class list added in one step, a pupil forgotten, a pupil's record
// carried to another folder: over real data folders.
#include "fakes/Fakes.h"
#include "forms/StartForm.h"
#include "platform/RandomSource.h"
#include "platform/TextFile.h"
#include "report/ClassReport.h"
#include "results/TopThree.h"
#include "shell/Program.h"
#include "users/KeptResults.h"
#include "users/PupilRecords.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <map>

using namespace zefro;
using namespace zefro::test;

namespace {

// Replaces whatever the file held. The folder must exist already, and a failed check returns from
// this helper only, not from the test that called it.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

// A missing file gives a marker and an empty one gives no bytes, so the two stay apart in
// comparisons.
QByteArray get(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Reads the list from disk again on each call, so a test sees what was really written and not what
// a call reported.
std::vector<UserRecord> users(const DataFolder& d) { return ParseUserFile(textfile::decode(get(d.dataFile("users.dat")))); }

// Every file of the folder (the lock file aside) and its hash.
std::map<QString, QByteArray> snapshot(const QString& root)
{
    // Looks at the top folder only and includes hidden files, so a leftover with a leading dot
    // counts as a change. The lock file is left out because taking the data lock may touch it
    // without any pupil data changing.
    std::map<QString, QByteArray> files;
    for (QDirIterator it(root, QDir::Files | QDir::Hidden); it.hasNext();) {
        const QString path = it.next();
        if (QFileInfo(path).fileName() != kLockFileName)
            files[QFileInfo(path).fileName()] = QCryptographicHash::hash(get(path), QCryptographicHash::Sha256);
    }
    return files;
}

// Keeps the order of the list, which the tests check along with the names.
QStringList names(const std::vector<UserRecord>& records)
{
    QStringList n;
    for (const UserRecord& r : records)
        n << r.name;
    return n;
}

// A folder with Ann, Bob and Cleo, Bob owning a file of every kind and rows
// of the top three at levels 1, 2 and 4.
struct ClassFolder {
    // The data lies in a subfolder, so a test can put an exported record or a second data folder
    // beside it without disturbing the snapshots.
    ClassFolder() : data(dir.path() + "/class", dir.path() + "/class")
    {
        QDir().mkpath(data.dataRoot());
        put(data.dataFile("users.dat"), "Ann, MA1, HA1, BA1, TA1\rBob, M77.5, H77.5, B77.5, T77.5\r"
                                        "Cleo, MC1, HC1, BC1, TC1");
        // Ann has two histories and Cleo one: a stem in the user list need not have a file.
        for (const char* stem : {"MA1", "HA1", "MC1"})
            put(data.dataFile(stem), "90,2,01/02/26\r90,2,01/02/26\r");
        for (const char* stem : {"M77.5", "H77.5", "B77.5", "T77.5"})
            put(data.dataFile(stem), "80,2.5,12/05/26\r0,0,12/01/26\r80,2.5,12/05/26\r");
        // Bob has answer sums for his first and third stems only, so the export has both present
        // and absent ones to carry. Ann's must outlive him.
        for (const char* stem : {"M77.5.sums", "B77.5.sums", "MA1.sums"})
            put(data.dataFile(stem), "sums of the pupil\n");
        put(data.dataFile("M77.5.settings"), "[General]\nScale=2\n");
        // Bob stands first at level 1, second at level 2, nowhere at level 3, and twice at level
        // 4. Forgetting him therefore covers moving rows up, leaving a file alone and removing two
        // rows at once.
        put(data.dataFile("TTuse1.dat"), "Bob,95,2,12/05/26\rAnn,90,2,01/02/26\rCleo,80,3,01/02/26\r\r\n");
        put(data.dataFile("TTuse2.dat"), "Ann,90,2,01/02/26\rBob,85,2,12/05/26\rCleo,80,3,01/02/26\r\r\n");
        put(data.dataFile("TTuse3.dat"), "Ann,90,2,01/02/26\rCleo,80,3,01/02/26\r0,0,0,01/01/26\r\r\n");
        put(data.dataFile("TTuse4.dat"), "Cleo,90,2,01/02/26\rBob,85,2,12/05/26\rBob,80,3,01/03/26\r\r\n");
        KeptResult kept;
        kept.stem = "M77.5";
        kept.name = "Bob";
        kept.date = "12/06/26";
        QVERIFY(KeepResult(data, kept));
        // Cleo's kept result is Bob's with another stem, name and when. It has to remain when
        // Bob's is removed.
        KeptResult other = kept;
        other.stem = "MC1";
        other.name = "Cleo";
        other.when = 1;
        QVERIFY(KeepResult(data, other));
    }
    // Declared before data on purpose: members are built in this order, and the constructor takes
    // data's path from dir.
    QTemporaryDir dir;
    DataFolder data;
};

} // namespace

// The calls under test return a PupilOutcome: ok, an error text for a refusal, and for a class
// list the lines skipped. Where nothing may change, the tests take a snapshot of the folder before
// the call and compare it afterwards.
class TestPupilRecords : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this after each test, even one that stopped at a failed check, so a save fault
    // set by one test cannot reach the next.
    void cleanup() { textfile::setSaveFault(nullptr); }

    // Thirty lines of a teacher's list, with what such lists hold.
    void classListOfThirty()
    {
        QTemporaryDir dir;
        const DataFolder data(dir.path() + "/d", dir.path() + "/d");
        QByteArray list;
        // No user list exists yet, so AddPupils starts from the default one, whose single entry is
        // this name.
        QStringList expected{"No name"};
        std::map<int, QString> skipped; // line -> a word of its reason
        for (int line = 1; line <= 30; ++line) {
            QByteArray l;
            switch (line) {
            case 1: l = "Ann"; break;
            // An empty line is skipped but still counted, so the numbers in the messages match the
            // lines of the teacher's file.
            case 3: l = ""; skipped[line] = "empty"; break;
            case 4: l = "Ann"; skipped[line] = "already"; break;
            case 5: l = QByteArray(201, 'x'); skipped[line] = "longer"; break;
            case 6: l = "\xd9\x85\xd8\xad\xd9\x85\xd8\xaf \xd8\xb9\xd9\x84\xd9\x8a"; break;  // Arabic
            case 7: l = "\xe7\x8e\x8b\xe5\xb0\x8f\xe6\x98\x8e"; break;                      // Chinese
            // The byte EB followed by a blank is not valid UTF-8, so this line has to be read as
            // single-byte text although the lines before it are UTF-8.
            case 8: l = "Zo\xeb Fran\xe7ois"; break;                                         // Windows-1252
            case 10: l = "Smith, John"; skipped[line] = "comma"; break;
            case 12: l = "Ann  "; skipped[line] = "already"; break;
            case 13: l = "\"Quoted\""; skipped[line] = "quote"; break;
            case 14: l = "   "; skipped[line] = "empty"; break;
            case 15: l = "Tab\there"; skipped[line] = "control"; break;
            case 30: l = "\xe7\x8e\x8b\xe5\xb0\x8f\xe6\x98\x8e"; skipped[line] = "already"; break;
            default: l = "Pupil " + QByteArray::number(line);
            }
            list += l + (line % 3 == 0 ? "\r\n" : "\n");
            if (!skipped.count(line))
                expected << textfile::decode(l);
        }
        QCOMPARE(expected[5], QString::fromUtf8("Zo\u00eb Fran\u00e7ois"));
        MtRandomSource random;
        const PupilOutcome out = AddPupils(data, random, list);
        QVERIFY(!out.ok); // some lines were skipped
        // Skipped lines make ok false but are no error: the good names are added all the same.
        QCOMPARE(out.error, QString());
        // Nine of the thirty lines are skipped, which leaves 21 reported names. expected has 22
        // because it also holds the default entry.
        QCOMPARE(out.report.size(), expected.size() - 1);
        QCOMPARE(out.skipped.size(), int(skipped.size()));
        int k = 0;
        const QStringList words{"empty", "already", "longer", "comma", "quote", "control"};
        // The map runs in order of line number, so the messages must come in that order too.
        for (const auto& [line, word] : skipped) {
            const QString& told = out.skipped[k++];
            QVERIFY2(told.startsWith(QStringLiteral("line %1: ").arg(line)), qPrintable(told));
            QVERIFY2(told.contains(word), qPrintable(told));
        }

        // The names in order, each with stems of its own in the New User form.
        const std::vector<UserRecord> records = users(data);
        QCOMPARE(names(records), expected);
        QSet<QString> stems;
        static const QRegularExpression number(QStringLiteral("^M([0-9.]+)$"));
        // Starts at 1 to pass over the default entry. The number after the M of the first stem
        // must lead to the other three through StemsForNumber, and no two new pupils may share it.
        for (std::size_t i = 1; i < records.size(); ++i) {
            const auto m = number.match(records[i].stems[0]);
            QVERIFY2(m.hasMatch(), qPrintable(records[i].stems[0]));
            QCOMPARE(records[i].stems, StemsForNumber(m.captured(1)));
            QVERIFY(!stems.contains(m.captured(1)));
            stems.insert(m.captured(1));
        }
        const QByteArray bytes = get(data.dataFile("users.dat"));
        QVERIFY(bytes.endsWith(",T" + stems.values().first().toLatin1() + "\r") || bytes.contains(",T"));
        // The last pupil's line is written without blanks after the comma, unlike the lines before
        // it, and closed by a CR. mid(1) drops the letter T to leave the number.
        QVERIFY(bytes.endsWith(",T" + records.back().stems[3].mid(1).toUtf8() + "\r"));
        QVERIFY(bytes.contains(",  H")); // the others in the loader form
        QVERIFY(!bytes.contains("\xeb")); // written as UTF-8

        // The start form lists them, the last one added as the current user.
        FakePlatform fx;
        // Puts this test's folder in place of the fake platform's own, so that the program starts
        // from the list just written.
        const Platform pf = fx.over(fx.clock, fx.random, fx.prompter, const_cast<DataFolder&>(data));
        Program program(pf);
        program.start();
        auto* list1 = program.startForm()->findChild<QListWidget*>("List1");
        QVERIFY(list1);
        QStringList shown;
        for (int i = 0; i < list1->count(); ++i)
            shown << list1->item(i)->text();
        QCOMPARE(shown, expected);
        QCOMPARE(program.user().currentUserName, expected.back());
    }

    // The skipped column counts data rows that gave no pupil; the header is not one of them.
    void classListAsCsv_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<int>("skipped");
        // The header is matched whatever its case, and a doubled quote inside a quoted field
        // stands for one quote. The row with an empty name and the row too short to reach the
        // column make the two skipped.
        QTest::newRow("name column") << QByteArray("id,Name,class\r\n1,\"Lee \"\"Jr\"\"\",3a\r\n2,Ana,3a\r\n3,,3a\r\n4\r\n")
                                     << QStringList{"Lee \"Jr\"", "Ana"} << 2;
        // Quoting lets the comma through the CSV reading, but a name with a comma is still
        // refused, as in a plain list.
        QTest::newRow("quoted header, comma in a name") << QByteArray("\"name\"\nBo\n\"Smith, John\"\n")
                                                        << QStringList{"Bo"} << 1;
        // A first line that says just name is a header and not a pupil, and the last row needs no
        // line end.
        QTest::newRow("one column") << QByteArray("name\nBo\nCy") << QStringList{"Bo", "Cy"} << 0;
        // The byte order mark has to come off first, or the header would not match.
        QTest::newRow("BOM") << QByteArray("\xef\xbb\xbfname,age\nBo,7\n") << QStringList{"Bo"} << 0;
    }
    void classListAsCsv()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, added);
        QFETCH(int, skipped);
        QTemporaryDir dir;
        const DataFolder data(dir.path(), dir.path());
        // An empty list already in place keeps the default entry out, so the names read back are
        // just those added.
        put(data.dataFile("users.dat"), "");
        MtRandomSource random;
        const PupilOutcome out = AddPupils(data, random, csv);
        QCOMPARE(out.skipped.size(), skipped);
        // With a list that is otherwise fine, ok means that no row was skipped.
        QCOMPARE(out.ok, skipped == 0);
        QCOMPARE(names(users(data)), added);
    }

    void classListRefusals()
    {
        QTemporaryDir dir;
        const DataFolder data(dir.path(), dir.path());
        MtRandomSource random;
        // Nothing to add: nothing written, not even the default list.
        PupilOutcome out = AddPupils(data, random, "");
        QVERIFY(!out.ok && !out.error.isEmpty());
        QVERIFY(!QFile::exists(data.dataFile("users.dat")));
        // Every line skipped: the list is left as it was.
        put(data.dataFile("users.dat"), "Ann, M1, H1, B1, T1");
        out = AddPupils(data, random, "Ann\n\n");
        // The repeated Ann and the empty line.
        QCOMPARE(out.skipped.size(), 2);
        QCOMPARE(get(data.dataFile("users.dat")), QByteArray("Ann, M1, H1, B1, T1"));
        // A link at the list's name is never written through.
        QFile::remove(data.dataFile("users.dat"));
        // The link points to a name that does not exist yet, so writing through it would create
        // that file, which the check below would see.
        QVERIFY(QFile::link(dir.path() + "/elsewhere", data.dataFile("users.dat")));
        out = AddPupils(data, random, "Bo\n");
        QVERIFY(!out.ok && !out.error.isEmpty());
        QVERIFY(!QFile::exists(dir.path() + "/elsewhere"));
        // A list that would grow past what the program reads back is not written.
        QFile::remove(data.dataFile("users.dat"));
        QByteArray full;
        // Fills the list to one line short of the limit: with 20000 allowed, 19999 are there. Two
        // more names go over and neither is added, while a single one fits exactly.
        for (int i = 0; i < textfile::kUserFileLimits.lines - 1; ++i)
            full += "P" + QByteArray::number(i) + ", M" + QByteArray::number(i) + ", H1, B1, T1\r";
        put(data.dataFile("users.dat"), full);
        out = AddPupils(data, random, "Bo\nCy\n");
        QVERIFY(!out.ok);
        QVERIFY2(out.error.contains("20000"), qPrintable(out.error));
        QCOMPARE(get(data.dataFile("users.dat")), full);
        QVERIFY(AddPupils(data, random, "Bo\n").ok); // one more still fits
        // The lock held by another copy past the wait.
        QFile::remove(data.dataFile("users.dat"));
        // The copy points to the same folder, so it competes for the lock taken through data, but
        // gives up after 50 ms.
        DataFolder impatient = data;
        impatient.setLockWaitMs(50);
        DataLock held(data);
        QVERIFY(held.isLocked());
        out = AddPupils(impatient, random, "Bo\n");
        QVERIFY(!out.ok);
        QVERIFY(out.error.contains("locked"));
    }

    void forgetLeavesNoTraceAndTouchesNoOneElse()
    {
        ClassFolder c;
        // Taken before the call so that the files of the other pupils can be compared by hash at
        // the end.
        const auto before = snapshot(c.data.dataRoot());
        const PupilOutcome out = ForgetPupil(c.data, "Bob", "07/01/27");
        QVERIFY2(out.ok, qPrintable(out.error));

        // No file holds the name or a stem of the pupil's.
        const QStringList traces{"Bob", "77.5"};
        // Looks at file names as well as contents. The number without its letter finds all four
        // stems and the names built on them, such as the sums and settings files.
        for (QDirIterator it(c.data.dataRoot(), QDir::Files | QDir::Hidden); it.hasNext();) {
            const QString path = it.next();
            for (const QString& t : traces) {
                QVERIFY2(!QFileInfo(path).fileName().contains(t), qPrintable(path));
                QVERIFY2(!textfile::decode(get(path)).contains(t), qPrintable(path + " holds " + t));
            }
        }
        // The rows below moved up, a placeholder at the foot; level 3 untouched.
        QCOMPARE(get(c.data.dataFile("TTuse1.dat")),
                 QByteArray("Ann,90,2,01/02/26\rCleo,80,3,01/02/26\r0,0,0,07/01/27\r\r\n"));
        // The date handed to ForgetPupil goes on the new placeholder row; the remaining rows keep
        // their own dates.
        QCOMPARE(get(c.data.dataFile("TTuse2.dat")),
                 QByteArray("Ann,90,2,01/02/26\rCleo,80,3,01/02/26\r0,0,0,07/01/27\r\r\n"));
        // Both of Bob's rows go at once, so two placeholders are needed.
        QCOMPARE(get(c.data.dataFile("TTuse4.dat")),
                 QByteArray("Cleo,90,2,01/02/26\r0,0,0,07/01/27\r0,0,0,07/01/27\r\r\n"));
        QCOMPARE(names(users(c.data)), (QStringList{"Ann", "Cleo"}));
        // Those who stay keep their stems, as these are what ties them to their files.
        QCOMPARE(users(c.data).back().stems[0], QStringLiteral("MC1"));

        // Everyone else's files byte for byte, Cleo's kept result too.
        const auto after = snapshot(c.data.dataRoot());
        int kept = 0;
        for (const auto& [name, hash] : before) {
            // Files that are meant to change or disappear are passed over; their contents were
            // checked above.
            if (name == "users.dat" || name == "TTuse1.dat" || name == "TTuse2.dat" || name == "TTuse4.dat" ||
                name.contains("77.5"))
                continue;
            if (name.startsWith(kKeptPrefix) && !after.count(name))
                continue; // Bob's
            QVERIFY2(after.count(name) && after.at(name) == hash, qPrintable(name));
            // Counts the kept results that survived. Without the check for exactly one, losing
            // Cleo's as well would pass unseen, because the loop skips any missing kept result as
            // Bob's.
            kept += name.startsWith(kKeptPrefix);
        }
        QCOMPARE(kept, 1);
        QCOMPARE(after.size(), before.size() - 8); // 4 histories, 2 answer records, the settings, a kept result
    }

    // The last column is a piece of the error text, which tells apart the reasons for refusing.
    void forgetRefusals_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("word");
        QTest::newRow("no such pupil") << QByteArray("Ann, M1, H1, B1, T1") << "Ben" << "no pupil";
        QTest::newRow("empty name") << QByteArray("Ann, M1, H1, B1, T1") << "  " << "no pupil";
        // The name alone cannot tell which of the two is meant, so neither is removed.
        QTest::newRow("two of the name") << QByteArray("Ann, M1, H1, B1, T1\rAnn, M2, H2, B2, T2") << "Ann" << "more than one";
        // A stem with ../ would lead to files outside the data folder.
        QTest::newRow("unsafe stems") << QByteArray("Ann, ../M1, H1, B1, T1") << "Ann" << "safely";
        // A null byte array means that no user list is written at all, as the isNull() check in
        // forgetRefusals() shows.
        QTest::newRow("no list") << QByteArray() << "Ann" << "no pupil";
    }
    void forgetRefusals()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, name);
        QFETCH(QString, word);
        QTemporaryDir dir;
        const DataFolder data(dir.path(), dir.path());
        if (!list.isNull())
            put(data.dataFile("users.dat"), list);
        // A history under Ann's first stem, so a refusal that had already begun deleting would
        // show in the snapshot.
        put(data.dataFile("M1"), "80,2.5,12/05/26\r");
        const auto before = snapshot(dir.path());
        const PupilOutcome out = ForgetPupil(data, name, "today");
        QVERIFY(!out.ok);
        QVERIFY2(out.error.contains(word), qPrintable(out.error));
        QVERIFY(snapshot(dir.path()) == before);
    }

    // A file that cannot go leaves the pupil listed, so the command can be
    // run again once it is mended.
    void forgetCutShortCanBeRunAgain()
    {
        ClassFolder c;
        // Bob has no sums file for this stem, so the name is free for a folder. With something
        // inside, it cannot be removed the way a file can, and it stands for a file that will not
        // go.
        QVERIFY(QDir().mkpath(c.data.dataFile("H77.5") + ".sums/inside"));
        PupilOutcome out = ForgetPupil(c.data, "Bob", "07/01/27");
        QVERIFY(!out.ok);
        // The message has to name what was in the way and tell the user to run the command again.
        QVERIFY2(out.error.contains("H77.5.sums") && out.error.contains("again"), qPrintable(out.error));
        QVERIFY(names(users(c.data)).contains("Bob"));
        QVERIFY(QDir(c.data.dataFile("H77.5") + ".sums").removeRecursively());
        // The second run must cope with files the first one may already have removed.
        out = ForgetPupil(c.data, "Bob", "07/01/27");
        QVERIFY2(out.ok, qPrintable(out.error));
        QVERIFY(!names(users(c.data)).contains("Bob"));
    }

    void exportThenImportIntoAnEmptyFolder()
    {
        ClassFolder c;
        // A history with single-byte text and a line the reader skips.
        put(c.data.dataFile("H77.5"), "80,2.5,12/05/26\r0,0,caf\xe9\rjunk\n\r\n");
        // An empty history has to arrive as an empty file, not go missing on the way.
        put(c.data.dataFile("B77.5"), "");
        const QString file = c.dir.path() + "/bob.pupil";
        PupilOutcome out = ExportPupil(c.data, "Bob", file);
        QVERIFY2(out.ok, qPrintable(out.error));
        // The record opens with a line giving the format and its version, then the pupil's name.
        QVERIFY(get(file).startsWith("ZEFRO #1 pupil record 1\nname Bob\n"));

        // This folder does not exist yet. The import creates it along with the default list, which
        // is why No name comes ahead of Bob below.
        const DataFolder other(c.dir.path() + "/new", c.dir.path() + "/new");
        MtRandomSource random;
        out = ImportPupil(other, random, get(file));
        QVERIFY2(out.ok, qPrintable(out.error));
        const std::vector<UserRecord> records = users(other);
        QCOMPARE(names(records), (QStringList{"No name", "Bob"}));
        const UserRecord& bob = records.back();
        // The import gives the pupil new stems instead of taking over those of the old folder.
        QVERIFY(bob.stems[0] != "M77.5");
        // In the order of the levels, so that old[level] and bob.stems[level] name the same
        // history in the two folders.
        const std::array<QString, 4> old{"M77.5", "H77.5", "B77.5", "T77.5"};
        for (int level = 0; level < 4; ++level) {
            QCOMPARE(get(other.dataFile(bob.stems[level])), get(c.data.dataFile(old[level])));
            // The graph and the table read the same.
            const report::LevelCell a = report::SummariseHistory(textfile::decode(get(c.data.dataFile(old[level]))));
            const report::LevelCell b = report::SummariseHistory(textfile::decode(get(other.dataFile(bob.stems[level]))));
            QCOMPARE(a.sessions, b.sessions);
            QCOMPARE(a.trend, b.trend);
            // The second and fourth stems have no sums file in the old folder, and the import must
            // not make empty ones for them.
            QCOMPARE(QFile::exists(other.dataFile(SumsFileName(bob.stems[level]))),
                     QFile::exists(c.data.dataFile(SumsFileName(old[level]))));
        }
        QCOMPARE(get(other.dataFile(SumsFileName(bob.stems[2]))), get(c.data.dataFile("B77.5.sums")));
        QCOMPARE(get(other.dataFile(PupilSettingsFileName(bob.stems))), get(c.data.dataFile("M77.5.settings")));

        // Again: refused, then taken under another name.
        const auto before = snapshot(other.dataRoot());
        out = ImportPupil(other, random, get(file));
        QVERIFY(!out.ok);
        // The name is already in the list. The message points to the option for choosing another
        // name, which is the last argument of the next call.
        QVERIFY2(out.error.contains("--as"), qPrintable(out.error));
        QVERIFY(snapshot(other.dataRoot()) == before);
        out = ImportPupil(other, random, get(file), "Bob Two");
        QVERIFY2(out.ok, qPrintable(out.error));
        QCOMPARE(names(users(other)), (QStringList{"No name", "Bob", "Bob Two"}));
        // A name given for the import follows the same rule on commas as one from a class list.
        out = ImportPupil(other, random, get(file), "Bob, Three");
        QVERIFY(!out.ok);
        QVERIFY(out.error.contains("comma"));
    }

    void exportRefusals()
    {
        ClassFolder c;
        PupilOutcome out = ExportPupil(c.data, "Nobody", c.dir.path() + "/x");
        QVERIFY(!out.ok && out.error.contains("no pupil"));
        QVERIFY(!QFile::exists(c.dir.path() + "/x"));
        // The export does not create missing folders for its target.
        out = ExportPupil(c.data, "Bob", c.dir.path() + "/no/such/folder/x");
        QVERIFY(!out.ok && !out.error.isEmpty());
        // A history too large to be the program's is not carried.
        put(c.data.dataFile("T77.5"), QByteArray(kLargestPart + 1, '1'));
        // The fourth history is one byte over the largest part. The whole export is refused,
        // though the other three would fit, so no record is left that lacks a level.
        out = ExportPupil(c.data, "Bob", c.dir.path() + "/x");
        QVERIFY(!out.ok && out.error.contains("T77.5"));
        QVERIFY(!QFile::exists(c.dir.path() + "/x"));
    }

    // A record is a version line, a name line, any parts, and a closing end line. A part is a line
    // with its kind and size, then that many bytes, then an LF.
    void recordFormat_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reads");
        const QByteArray head = "ZEFRO #1 pupil record 1\nname Ann\n";
        QTest::newRow("no parts") << head + "end\n" << true;
        // The size alone decides where a part stops: its four bytes here are CR LF LF CR, and the
        // LF after them closes the part. A part of size 0 is just that closing LF.
        QTest::newRow("parts with line ends inside") << head + "file history-1 4\n\r\n\n\r\nfile settings 0\n\nend\n" << true;
        QTest::newRow("other version") << QByteArray("ZEFRO #1 pupil record 2\nname Ann\nend\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
        // Ten bytes are promised and four are there.
        QTest::newRow("torn") << head + "file history-1 10\n80,2" << false;
        // The part is complete, but without the end line a record cut off between two parts could
        // pass for a whole one.
        QTest::newRow("no end") << head + "file history-1 1\nx\n" << false;
        QTest::newRow("after the end") << head + "end\nmore" << false;
        QTest::newRow("unknown part") << head + "file passwd 1\nx\nend\n" << false;
        QTest::newRow("part twice") << head + "file sums-1 1\nx\nfile sums-1 1\nx\nend\n" << false;
        // Only plain digits count as a size, so a given size has one way of being written.
        QTest::newRow("size not plain") << head + "file sums-1 +1\nx\nend\n" << false;
        QTest::newRow("size too large") << head + "file sums-1 99999999999\nend\n" << false;
        QTest::newRow("negative size") << head + "file sums-1 -1\nend\n" << false;
        // Two bytes take in the x and the closing LF, so an e stands where the LF should be.
        QTest::newRow("size off by one") << head + "file sums-1 2\nx\nend\n" << false;
        QTest::newRow("name with comma") << QByteArray("ZEFRO #1 pupil record 1\nname A,B\nend\n") << false;
        // Unlike a class list, a record does not fall back to single-byte text.
        QTest::newRow("name not UTF-8") << QByteArray("ZEFRO #1 pupil record 1\nname Zo\xeb\nend\n") << false;
        QTest::newRow("no name") << QByteArray("ZEFRO #1 pupil record 1\nname \nend\n") << false;
    }
    void recordFormat()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reads);
        QString why;
        const std::optional<PupilRecord> r = ParsePupilRecord(bytes, &why);
        QCOMPARE(r.has_value(), reads);
        // What is accepted must give the same bytes when written out again, so reading loses
        // nothing. What is refused must come with a reason.
        if (r)
            QCOMPARE(PupilRecordBytes(*r), bytes);
        else
            QVERIFY(!why.isEmpty());
        // An import of what does not read writes nothing at all.
        QTemporaryDir dir;
        const DataFolder data(dir.path(), dir.path());
        MtRandomSource random;
        // Hidden files are counted too, so a refused record leaves neither a default user list nor
        // a lock file behind.
        if (!reads) {
            QVERIFY(!ImportPupil(data, random, bytes).ok);
            QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        }
    }

    // The user list is written last; when it fails, the pupil's files go again.
    void importFailingAtTheListLeavesNothing()
    {
        ClassFolder c;
        const QString file = c.dir.path() + "/bob.pupil";
        QVERIFY(ExportPupil(c.data, "Bob", file).ok);
        const DataFolder other(c.dir.path() + "/new", c.dir.path() + "/new");
        QDir().mkpath(other.dataRoot());
        // The list is there beforehand, so the import has something that must stay as it was.
        put(other.dataFile("users.dat"), "Ann, M1, H1, B1, T1");
        const auto before = snapshot(other.dataRoot());
        // Called for the steps of a save; a value other than 0 makes that step fail with that
        // error. Only putting the new users.dat in place fails, so the pupil's own files are
        // written first and the import has something to take back.
        textfile::setSaveFault([](textfile::SaveStep step, const char* path) {
            return step == textfile::SaveStep::Rename && QByteArray(path).endsWith("users.dat") ? ENOSPC : 0;
        });
        MtRandomSource random;
        const PupilOutcome out = ImportPupil(other, random, get(file));
        // Lifted before the checks. cleanup() would do it as well, but only after the test.
        textfile::setSaveFault(nullptr);
        QVERIFY(!out.ok);
        QVERIFY2(out.error.contains("users.dat"), qPrintable(out.error));
        // The new files are gone and the old list is unchanged, so the import can simply be tried
        // again.
        QVERIFY(snapshot(other.dataRoot()) == before);
    }
};

// The start form and its list are widgets, so unlike tests without windows this one needs a full
// application object.
QTEST_MAIN(TestPupilRecords)
#include "tst_pupil_records.moc"
