#include "platform/DataFolder.h"
#include "report/ClassReport.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zefro;
using namespace zefro::report;

namespace {

// dir must stay declared before data: members are initialised in that order, and data takes its
// path from dir.
struct Folder {
    QTemporaryDir dir;
    DataFolder data{dir.path(), dir.path()};
    void put(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        // A failed QVERIFY here returns from put only; the test is marked failed, but its caller
        // runs on.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Every file of the folder with its bytes: a read-only pass leaves it so.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::ReadOnly);
            files[name] = f.readAll();
        }
        // The lock file is left out, so its appearing during a read does not count as a change to
        // the pupils' files.
        files.remove(QStringLiteral(".zef1.lock"));
        return files;
    }
};

// A placeholder file as the program starts one, then sessions "p,s,date".
QByteArray history(const QByteArray& best, const QList<QByteArray>& sessions)
{
    // The placeholder line is padded with blanks and ends in CR LF, while the other lines end in a
    // bare CR, so the parser has to cope with both in one file.
    QByteArray out = best + '\r' + " 0             0            12/01/26\r\n";
    for (const QByteArray& s : sessions)
        out += s + '\r';
    return out + "\r\r\n";
}

QString cellText(const LevelCell& c)
{
    QStringList f{StateWord(c.state), QString::number(c.sessions)};
    f << (c.best ? QString::number(c.best->percent) + (c.best->percent == 0 ? '@' + QString::number(c.best->seconds) : "") : "-") << (c.last ? QString::number(c.last->percent) + '@' + c.last->date : "-")
      << (c.lastFiveAverage ? QString::number(*c.lastFiveAverage) : "-");
    QStringList trend;
    for (qint16 p : c.trend)
        trend << QString::number(p);
    f << trend.join(' ');
    return f.join('|');
}

} // namespace

class TestClassReport : public QObject {
    Q_OBJECT
private slots:
    void summariseHistory_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("cell");
        QTest::newRow("placeholder only: no session, no best shown")
            << history("0,0,12/01/26", {}) << "ok|0|-|-|-|";
        QTest::newRow("one session")
            << history("70,15,12/02/26", {"70,15,12/02/26"}) << "ok|1|70|70@12/02/26|70|70";
        QTest::newRow("average of the last five only")
            << history("90,2,12/03/26", {"10,5,a", "90,2,b", "20,3,c", "30,3,d", "40,3,e", "50,3,f"})
            << "ok|6|90|50@f|46|10 90 20 30 40 50";
        QTest::newRow("a real zero session after the placeholder counts")
            << history("0,4,x", {"0,4,x"}) << "ok|1|0@4|0@x|0|0";
        QTest::newRow("damaged line: told, the rest still read")
            << history("60,3,y", {"50,3,x", "garbage", "60,3,y"}) << "damaged|2|60|60@y|55|50 60";
        // The best line outlives the session it came from (the oldest go
        // once the file is full), and the report shows it, not a kept one.
        QTest::newRow("the stored best, of a session no longer kept")
            << history("95,1,11/30/26", {"70,15,a", "80,3,b", "80,2,c"}) << "ok|3|95|80@c|76.6667|70 80 80";
        QTest::newRow("best line lost: the best session stands in")
            << QByteArray("oops\r40,2,a\r80,3,b\r80,2,c\r\r\r\n") << "damaged|3|80|80@c|66.6667|40 80 80";
        QTest::newRow("empty file: empty, neither damaged nor zero") << QByteArray() << "empty|0|-|-|-|";
        QTest::newRow("blank lines only: empty") << QByteArray("\r\n\r\n") << "empty|0|-|-|-|";
        // The best line is still the placeholder: the best session stands in.
        QTest::newRow("only 0 % sessions: no placeholder best")
            << history("0,0,12/01/26", {"0,4,x", "0,3,y"}) << "ok|2|0@3|0@y|0|0 0";
    }
    void summariseHistory()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, cell);
        QCOMPARE(cellText(SummariseHistory(QString::fromUtf8(file))), cell);
    }

    void trendKeepsTheNewest()
    {
        // Percents run 1 to 99 and then 0, twice over, so session 200 has 0. The front must be
        // session 181, which with the size check holds only for a trend of 20: sessions 181 to
        // 200.
        QList<QByteArray> s;
        for (int i = 1; i <= 200; ++i)
            s << QByteArray::number(i % 100) + ",1,d" + QByteArray::number(i);
        const LevelCell c = SummariseHistory(QString::fromUtf8(history("99,1,d99", s)));
        QCOMPARE(c.sessions, 200);
        QCOMPARE(int(c.trend.size()), kTrendLength);
        QCOMPARE(c.trend.front(), qint16(181 % 100));
        QCOMPARE(c.trend.back(), qint16(0));
    }

    // The drill keeps the newest 200 session lines: an old file holding more
    // counts as the drill and the graph would show it, placeholder gone.
    void countsAtMostTheSessionsTheDrillKeeps()
    {
        QList<QByteArray> s;
        for (int i = 1; i <= 229; ++i)
            s << QByteArray::number(i % 100) + ",1,d" + QByteArray::number(i);
        const LevelCell c = SummariseHistory(QString::fromUtf8(history("99,1,d99", s)));
        QCOMPARE(c.sessions, 200);
        QCOMPARE(c.kept.front().date, QString("d30")); // 229 + the placeholder, less 200
        QCOMPARE(c.last->date, QString("d229"));
        s.resize(199);
        QCOMPARE(SummariseHistory(QString::fromUtf8(history("99,1,d99", s))).sessions, 199);
    }

    // A folder with every kind of cell; the report leaves it byte for byte.
    void readsAFolderWithoutWritingIt()
    {
        Folder f;
        // The lines end in CR, in CR LF and, for the last, in nothing; each must still give one
        // pupil. The stem "../x" would lead out of the folder, and its cell is expected as NoName
        // instead of being looked up.
        f.put("users.dat", "Ann, A1,  A2, A3, A4\r"
                           "Jos\xe9, J1, J2, J3, J4\r\n"
                           "Bad, ../x, B2, B3, B4\r"
                           "Zo\xc3\xab, Z1, Z2, Z3, Z4");
        f.put("A1", history("80,2,12/05/26", {"50,4,12/04/26", "80,2,12/05/26"}));
        f.put("A2", "not a history\r");
        // A folder where a history file should be: expected as Unreadable, unlike A4, which is not
        // there at all and is Missing.
        QDir(f.dir.path()).mkdir("A3");
        f.put("J1", history("30,9,12/06/26", {"30,9,12/06/26"}));
        f.put("Z1", QByteArray(2 * 1024 * 1024, '7'));
        // The user list says Z2 but the file is z2, so on a case-sensitive file system it is found
        // only if the lookup ignores case.
        f.put("z2", history("40,3,12/07/26", {"40,3,12/07/26"}));
        const auto before = f.snapshot();

        const ClassReport r = ReadClassReport(f.data);
        QCOMPARE(r.error, QString());
        QCOMPARE(f.snapshot(), before);
        QCOMPARE(int(r.pupils.size()), 4);
        QStringList names;
        for (const PupilRow& p : r.pupils)
            names << p.name;
        // Each line decoded on its own: Windows-1252 beside UTF-8.
        QCOMPARE(names, (QStringList{"Ann", "Jos\u00e9", "Bad", "Zo\u00eb"}));
        QCOMPARE(cellText(r.pupils[0].levels[0]), QString("ok|2|80|80@12/05/26|65|50 80"));
        QCOMPARE(r.pupils[0].levels[1].state, HistoryState::Damaged);
        QCOMPARE(r.pupils[0].levels[2].state, HistoryState::Unreadable);
        QCOMPARE(r.pupils[0].levels[3].state, HistoryState::Missing);
        QCOMPARE(cellText(r.pupils[1].levels[0]), QString("ok|1|30|30@12/06/26|30|30"));
        QCOMPARE(r.pupils[2].levels[0].state, HistoryState::NoName);
        // Far larger than any history the program writes, and a file in
        // capitals as an old installation names them.
        QCOMPARE(r.pupils[3].levels[0].state, HistoryState::Unreadable);
        QCOMPARE(cellText(r.pupils[3].levels[1]), QString("ok|1|40|40@12/07/26|40|40"));
    }

    // Without users.dat the report has no rows and no error, and reading must not create the list
    // as a side effect.
    void missingUserListIsAnEmptyClass()
    {
        Folder f;
        const ClassReport r = ReadClassReport(f.data);
        QCOMPARE(r.error, QString());
        QVERIFY(r.pupils.empty());
        QVERIFY(!QFile::exists(f.dir.filePath("users.dat")));
    }

    // Unlike a missing list, a missing folder is reported, and the message has to name its path.
    void unreadableFolderIsAnError()
    {
        const DataFolder missing("/nonexistent/zef1-report", "/nonexistent/zef1-report");
        QVERIFY(ReadClassReport(missing).error.contains("/nonexistent/zef1-report"));
    }

    // A copy records sessions while the report reads: every read sees a whole
    // file, the counts only grow, and the copy saves every session.
    void readsWhileAnotherCopyRecords()
    {
        Folder f;
        f.put("users.dat", "Ann, M1, H1, B1, T1\r");
        const QString go = f.dir.filePath("go");
        QProcess writer;
        writer.start(HISTORY_WRITER, {f.dir.path(), "M1", "1", "150", go});
        QVERIFY(writer.waitForStarted());
        QFile(go).open(QIODevice::WriteOnly);
        int last = 0, reads = 0;
        bool seen = false;
        QElapsedTimer took;
        took.start();
        while (writer.state() != QProcess::NotRunning || reads == 0) {
            const LevelCell c = ReadClassReport(f.data).pupils.at(0).levels[0];
            ++reads;
            // Missing only until the writer's first save; once there, the
            // file never goes. Every round gives the writer's end a look, so
            // a writer that stopped early ends the loop at once.
            if (c.state != HistoryState::Missing || seen) {
                QCOMPARE(c.state, HistoryState::Kept);
                QVERIFY(c.sessions >= last);
                last = c.sessions;
                seen = true;
            }
            writer.waitForFinished(1);
            QVERIFY2(took.elapsed() < 120000, "the writer did not finish");
        }
        QCOMPARE(writer.exitCode(), 0);
        const QList<QByteArray> passes = writer.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(passes.size(), 150);
        for (const QByteArray& p : passes)
            QVERIFY(p.endsWith(" 1")); // saved
        QCOMPARE(ReadClassReport(f.data).pupils.at(0).levels[0].sessions, 150);
        QVERIFY(reads > 1);
    }

    // Folders as each desktop writes its short dates, read under the five
    // languages, en_US and C: the same days every time. "" marks a date the
    // folder cannot place.
    void folderDateOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("iso");
        QTest::addColumn<QDate>("today");
        const QDate today(2027, 1, 2);
        struct Folder {
            const char* name;
            QStringList stored, iso;
            QDate today;
        };
        const QList<Folder> folders = {
            {"en_US M/d/yy", {"12/3/26", "12/13/26", "11/28/26", "1/2/27"},
             {"2026-12-03", "2026-12-13", "2026-11-28", "2027-01-02"}, today},
            {"en_GB dd/MM/yyyy", {"03/12/2026", "13/12/2026", "01/01/2027"},
             {"2026-12-03", "2026-12-13", "2027-01-01"}, today},
            {"de_DE dd.MM.yy", {"03.12.26", "13.12.26", "02.01.27"}, {"2026-12-03", "2026-12-13", "2027-01-02"}, today},
            // An old installation's four-digit years beside the newer two-digit
            // ones, and an ISO date a script wrote.
            {"old installation", {"12/13/2026", "12/03/26", "2026-12-24", " 12/5/2026"},
             {"2026-12-13", "2026-12-03", "2026-12-24", "2026-12-05"}, today},
            // Only the future tells: 12 January and 1 February are past, 1
            // December is not yet.
            {"decided by today", {"01/12/26", "02/01/26"}, {"2026-01-12", "2026-02-01"}, QDate(2026, 2, 5)},
            // Dots and slashes in one folder: each form keeps its own order.
            {"two desktops", {"13.12.26", "04.12.26", "12/13/26", "12/04/26"},
             {"2026-12-13", "2026-12-04", "2026-12-13", "2026-12-04"}, today},
            {"no date at all", {"s17", "", "12/x/26", "1/2/3/4", "2026-13-01"}, {"", "", "", "", ""}, today},
        };
        const QStringList locales = {"de_DE", "fr_FR", "es_ES", "it_IT", "pt_BR", "en_US", "C"};
        for (const Folder& f : folders)
            for (const QString& l : locales)
                QTest::addRow("%s under %s", f.name, qPrintable(l)) << l << f.stored << f.iso << f.today;
    }
    void folderDateOrder()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, iso);
        QFETCH(QDate, today);
        const FolderDates dates(stored, today, QLocale(locale));
        QStringList placed;
        for (const QString& s : stored)
            placed << dates.place(s).toString(Qt::ISODate);
        QCOMPARE(placed, iso);
    }

    // A folder whose every date reads both ways: the running language's
    // order decides; a locale without one (C, POSIX) places only the dates
    // that read the same either way.
    void folderThatCannotTell_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("iso");
        QTest::newRow("en_US") << "en_US" << QStringList{"2026-12-03", "2026-11-05", "2026-12-12"};
        QTest::newRow("es_ES") << "es_ES" << QStringList{"2026-03-12", "2026-05-11", "2026-12-12"};
        QTest::newRow("de_DE") << "de_DE" << QStringList{"2026-03-12", "2026-05-11", "2026-12-12"};
        QTest::newRow("C") << "C" << QStringList{"", "", "2026-12-12"};
        QTest::newRow("POSIX") << "POSIX" << QStringList{"", "", "2026-12-12"};
    }
    void folderThatCannotTell()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, iso);
        const QStringList stored = {"12/03/26", "11/05/26", "12/12/26"};
        const FolderDates dates(stored, QDate(2027, 1, 2), QLocale(locale));
        QStringList placed;
        for (const QString& s : stored)
            placed << dates.place(s).toString(Qt::ISODate);
        QCOMPARE(placed, iso);
    }

    // The whole folder decides, not each file: a pupil whose own dates all
    // read both ways is placed by the others' dates, under C as well.
    void theFolderPlacesEveryFile()
    {
        Folder f;
        f.put("users.dat", "Ann, A1, A2, A3, A4\rBen, B1, B2, B3, B4\r");
        f.put("A1", history("80,2,12/05/26", {"50,4,12/04/26", "80,2,12/05/26"}));
        f.put("B1", history("60,3,12/20/26", {"60,3,12/20/26"}));
        const ClassReport r = ReadClassReport(f.data, QDate(2027, 1, 2), QLocale::c());
        const LevelCell& ann = r.pupils.at(0).levels[0];
        QCOMPARE(ann.days, (std::vector<QDate>{QDate(2026, 12, 4), QDate(2026, 12, 5)}));
        QCOMPARE(ann.bestDay, QDate(2026, 12, 5));
        QCOMPARE(r.folder, f.dir.path());
        const QByteArray csv = ClassReportCsv(r);
        QVERIFY(csv.contains("Ann,1,ok,2,80,2,2026-12-05,80,2026-12-05,"));
        // Ann's level 1 alone cannot tell: under C it stays marked.
        Folder g;
        g.put("users.dat", "Ann, A1, A2, A3, A4\r");
        g.put("A1", history("80,2,12/05/26", {"50,4,12/04/26", "80,2,12/05/26"}));
        const ClassReport alone = ReadClassReport(g.data, QDate(2027, 1, 2), QLocale::c());
        QVERIFY(ClassReportCsv(alone).contains("Ann,1,ok,2,80,2,12/05/26?,80,12/05/26?,"));
    }

    void dateRangeAndLastWeek()
    {
        LevelCell c = SummariseHistory(QString::fromUtf8(
            history("90,2,b", {"50,4,a", "90,2,b", "70,3,c", "60,3,d", "40,5,e"})));
        c.days = {QDate(2026, 12, 1), QDate(2026, 12, 10), QDate(2026, 12, 20), QDate(), QDate(2026, 12, 30)};
        const LevelCell december = Within(c, QDate(2026, 12, 15), QDate(2026, 12, 31));
        QCOMPARE(december.sessions, 2); // the unplaced one left out
        QCOMPARE(december.best->percent, qint16(70));
        QCOMPARE(december.bestDay, QDate(2026, 12, 20));
        QCOMPARE(december.last->percent, qint16(40));
        QCOMPARE(*december.lastFiveAverage, 55.0);
        QCOMPARE(december.state, c.state);
        QCOMPARE(Within(c, QDate(2027, 1, 1), QDate()).sessions, 0);
        QVERIFY(!Within(c, QDate(2027, 1, 1), QDate()).best);
        QCOMPARE(Within(c, QDate(), QDate(2026, 12, 10)).sessions, 2);

        PupilRow row;
        row.levels[0] = c;
        row.levels[2].days = {QDate(2027, 1, 2), QDate(2026, 12, 26)};
        // 27 Dec to 2 Jan: the 30th, the 2nd; the 26th is a day too early.
        QCOMPARE(SessionsInLastWeek(row, QDate(2027, 1, 2)), 2);
        QCOMPARE(LastDay(row), QDate(2027, 1, 2));
        QCOMPARE(LastDay(PupilRow{}), QDate());
    }

    void spreadsheetSafeCells_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("safe");
        QTest::newRow("formula") << "=HYPERLINK(\"x\")" << "'=HYPERLINK(\"x\")";
        QTest::newRow("plus") << "+1" << "'+1";
        QTest::newRow("minus") << "-2+3" << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
        QTest::newRow("tab") << "\tx" << "'\tx";
        QTest::newRow("carriage return") << "\rx" << "'\rx";
        QTest::newRow("inside is harmless") << "Ann=Bob" << "Ann=Bob";
        QTest::newRow("a name") << QString::fromUtf8("Zoë") << QString::fromUtf8("Zoë");
        QTest::newRow("empty") << "" << "";
    }
    void spreadsheetSafeCells()
    {
        QFETCH(QString, field);
        QFETCH(QString, safe);
        QCOMPARE(SpreadsheetSafe(field), safe);
    }

    void csvBytes()
    {
        ClassReport r;
        PupilRow ann;
        ann.name = "Ann \"the best\", 2b";
        ann.levels[0] = SummariseHistory(QString::fromUtf8(history("80,2.5,12/05/26", {"50,4,12/04/26", "80,2.5,12/05/26"})));
        ann.levels[1].state = HistoryState::Damaged;
        ann.levels[1].damagedLines = 3;
        ann.levels[2].state = HistoryState::Unreadable;
        r.pupils.push_back(ann);
        PupilRow zoe;
        zoe.name = QString::fromUtf8("Zoë");
        r.pupils.push_back(zoe);
        PupilRow formula;
        formula.name = "=cmd|' /C calc'!A0";
        formula.levels[0].state = HistoryState::Empty;
        r.pupils.push_back(formula);
        PlaceDates(r, QLocale("en_US"));
        const QByteArray expected =
            "name,level,status,sessions,best_percent,best_seconds,best_date,last_percent,last_date,average_last_five,damaged_lines\r\n"
            "\"Ann \"\"the best\"\", 2b\",1,ok,2,80,2.5,2026-12-05,80,2026-12-05,65.0,0\r\n"
            "\"Ann \"\"the best\"\", 2b\",2,damaged,0,,,,,,,3\r\n"
            "\"Ann \"\"the best\"\", 2b\",3,unreadable,,,,,,,,\r\n"
            "\"Ann \"\"the best\"\", 2b\",4,missing,,,,,,,,\r\n"
            "Zo\xc3\xab,1,missing,,,,,,,,\r\n"
            "Zo\xc3\xab,2,missing,,,,,,,,\r\n"
            "Zo\xc3\xab,3,missing,,,,,,,,\r\n"
            "Zo\xc3\xab,4,missing,,,,,,,,\r\n";
        const QByteArray formulaRows = "'=cmd|' /C calc'!A0,1,empty,,,,,,,,\r\n"
                                   "'=cmd|' /C calc'!A0,2,missing,,,,,,,,\r\n"
                                   "'=cmd|' /C calc'!A0,3,missing,,,,,,,,\r\n"
                                   "'=cmd|' /C calc'!A0,4,missing,,,,,,,,\r\n";
        QCOMPARE(ClassReportCsv(r), expected + formulaRows);
        // The rows asked for, in their order.
        const QList<QByteArray> two = ClassReportCsv(r, {2, 1}).split('\n');
        QCOMPARE(two.size(), 1 + 8 + 1);
        QVERIFY(two[1].startsWith("'=cmd"));
        QVERIFY(two[5].startsWith("Zo\xc3\xab,1,"));
    }
};

QTEST_GUILESS_MAIN(TestClassReport)
#include "tst_class_report.moc"
