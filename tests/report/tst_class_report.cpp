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

struct Folder {
    QTemporaryDir dir;
    DataFolder data{dir.path(), dir.path()};
    void put(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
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
        files.remove(QStringLiteral(".zef1.lock"));
        return files;
    }
};

// A placeholder file as the program starts one, then sessions "p,s,date".
QByteArray history(const QByteArray& best, const QList<QByteArray>& sessions)
{
    QByteArray out = best + '\r' + " 0             0            12/01/26\r\n";
    for (const QByteArray& s : sessions)
        out += s + '\r';
    return out + "\r\r\n";
}

QString cellText(const LevelCell& c)
{
    QStringList f{StateWord(c.state), QString::number(c.sessions)};
    f << (c.best ? QString::number(c.best->percent) : "-") << (c.last ? QString::number(c.last->percent) + '@' + c.last->date : "-")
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
            << history("0,4,x", {"0,4,x"}) << "ok|1|0|0@x|0|0";
        QTest::newRow("damaged line: told, the rest still read")
            << history("60,3,y", {"50,3,x", "garbage", "60,3,y"}) << "damaged|2|60|60@y|55|50 60";
        // The best line outlives the session it came from (the oldest go
        // once the file is full), and the report shows it, not a kept one.
        QTest::newRow("the stored best, of a session no longer kept")
            << history("95,1,11/30/26", {"70,15,a", "80,3,b", "80,2,c"}) << "ok|3|95|80@c|76.6667|70 80 80";
        QTest::newRow("best line lost: the best session stands in")
            << QByteArray("oops\r40,2,a\r80,3,b\r80,2,c\r\r\r\n") << "damaged|3|80|80@c|66.6667|40 80 80";
        QTest::newRow("empty file is damaged, not zero") << QByteArray() << "damaged|0|-|-|-|";
    }
    void summariseHistory()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, cell);
        QCOMPARE(cellText(SummariseHistory(QString::fromUtf8(file))), cell);
    }

    void trendKeepsTheNewest()
    {
        QList<QByteArray> s;
        for (int i = 1; i <= 200; ++i)
            s << QByteArray::number(i % 100) + ",1,d" + QByteArray::number(i);
        const LevelCell c = SummariseHistory(QString::fromUtf8(history("99,1,d99", s)));
        QCOMPARE(c.sessions, 200);
        QCOMPARE(int(c.trend.size()), kTrendLength);
        QCOMPARE(c.trend.front(), qint16(181 % 100));
        QCOMPARE(c.trend.back(), qint16(0));
    }

    // A folder with every kind of cell; the report leaves it byte for byte.
    void readsAFolderWithoutWritingIt()
    {
        Folder f;
        f.put("users.dat", "Ann, A1,  A2, A3, A4\r"
                           "Jos\xe9, J1, J2, J3, J4\r\n"
                           "Bad, ../x, B2, B3, B4\r"
                           "Zo\xc3\xab, Z1, Z2, Z3, Z4");
        f.put("A1", history("80,2,12/05/26", {"50,4,12/04/26", "80,2,12/05/26"}));
        f.put("A2", "not a history\r");
        QDir(f.dir.path()).mkdir("A3");
        f.put("J1", history("30,9,12/06/26", {"30,9,12/06/26"}));
        f.put("Z1", QByteArray(2 * 1024 * 1024, '7'));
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

    void missingUserListIsAnEmptyClass()
    {
        Folder f;
        const ClassReport r = ReadClassReport(f.data);
        QCOMPARE(r.error, QString());
        QVERIFY(r.pupils.empty());
        QVERIFY(!QFile::exists(f.dir.filePath("users.dat")));
    }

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

    void isoDates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("iso");
        QTest::newRow("en_US two-digit year") << "en_US" << "12/24/26" << "2026-12-24";
        QTest::newRow("de_DE") << "de_DE" << "24.12.26" << "2026-12-24";
        QTest::newRow("en_GB four-digit year") << "en_GB" << "24/12/2026" << "2026-12-24";
        QTest::newRow("already ISO") << "en_US" << "2026-12-24" << "2026-12-24";
        QTest::newRow("another form: kept as stored") << "en_US" << "24.12.26" << "24.12.26";
        QTest::newRow("not a date") << "en_US" << "s17" << "s17";
    }
    void isoDates()
    {
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        QFETCH(QString, iso);
        QCOMPARE(IsoDate(stored, QLocale(locale)), iso);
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
        QCOMPARE(ClassReportCsv(r, QLocale("en_US")), expected);
    }
};

QTEST_GUILESS_MAIN(TestClassReport)
#include "tst_class_report.moc"
