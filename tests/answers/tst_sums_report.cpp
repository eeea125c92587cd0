// The class's table of sums as CSV, from a folder's pupils and their
// answer records.
#include "answers/AnswerFile.h"
#include "answers/SumsReport.h"
#include "drill/QuestionBuild.h"
#include "fakes/Fakes.h"
#include "platform/DataFolder.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <map>
#include <random>

using namespace zefro;
using namespace zefro::answers;
using namespace zefro::test;

namespace {

// Makes the parent folder first, so a test can write into a data folder that does not exist yet,
// and replaces what the file held. The QFile closes as it leaves scope, so the bytes are on disk
// when the next call reads them. A failed QVERIFY returns from this helper, not from the calling
// test, which runs on.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Takes the time before the choice, while SumAnswer holds them the other way round: said(7, 8,
// false, 5000, 14) becomes {7, 8, false, 14, 5000}. For a right answer the choice is dropped and
// nullopt stored, whatever the caller passed.
answers::SumAnswer said(double upper, double lower, bool right, qint64 ms, double choice = 0)
{
    return {upper, lower, right, right ? std::nullopt : std::optional<double>(choice), ms};
}

// Adds the answers in list order, so the last one in the list counts as the latest. That order
// decides the last_three column and, through it, the state.
QByteArray recordOf(int level, const std::vector<answers::SumAnswer>& list)
{
    Record r(level);
    for (const answers::SumAnswer& a : list)
        r.add(a);
    return RecordBytes(r);
}

// The rows of the CSV as fields (no field of these tests is quoted but the names).
std::vector<QStringList> rowsOf(const QByteArray& csv)
{
    std::vector<QStringList> rows;
    const QString text = QString::fromUtf8(csv);
    // The text is cut at line ends before quotes are looked at, so a quoted field must not hold a
    // line break. Skipping empty parts drops the piece after the final CRLF.
    for (const QString& line : text.split("\r\n", Qt::SkipEmptyParts)) {
        QStringList fields;
        QString field;
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            // A doubled quote inside a quoted field stands for one quote, and the second is
            // skipped so that it does not end the field: "Jo ""JJ"" Smith" reads as Jo "JJ" Smith.
            // This test must come before the one for a single quote.
            if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                fields << field;
                field.clear();
            } else {
                field += c;
            }
        }
        // No comma follows the last field, so it is added here.
        rows.push_back(fields << field);
    }
    return rows;
}

} // namespace

class TestSumsReport : public QObject {
    Q_OBJECT

private slots:
    void rowsOfAFolder()
    {
        TempDataFolder t;
        // After the name come the file stems of the pupil's records for levels 1 to 4. The third
        // pupil's level 1 stem is the name of the pupil file itself, and the fourth has no records
        // on disk, which gives no row and no error.
        put(t.file("users.dat"), "Ann Lee,M1,H1,B1,T1\r\n"
                                 "Jo \"JJ\" Smith,M2,H2,B2,T2\r\n"
                                 "Odd one,users.dat,H3,B3,T3\r\n"
                                 "No name,M-notreg,H-notreg,B-notreg,T-notreg\r\n");
        // 7 + 8 is 15: 14 is off by one and goes under slips, 25 is off by ten and goes under
        // tens. Its tries read WRW, one right of three, and the median of 5000, 2000 and 3000 ms
        // is 3000.
        put(t.file("M1.sums"), recordOf(1, {said(7, 8, false, 5000, 14), said(7, 8, true, 2000), said(7, 8, false, 3000, 25),
                                            said(2, 3, true, 1000), said(2, 3, true, 1200), said(2, 3, true, 3000),
                                            said(4, 4, true, 4000), said(4, 4, true, 4000), said(4, 4, true, 4000),
                                            said(5, 5, true, 900)}));
        // The upper-case extension must be found as well. 58 + 67 is 125 and carries twice; 25 and
        // 225 are each a hundred away, hence 2 under hundreds.
        put(t.file("H1.SUMS"), recordOf(2, {said(58, 67, false, 7000, 25), said(58, 67, false, 7000, 225)}));
        // Not read: another level's record, a link, and a stem that may not be used.
        put(t.file("B1.sums"), recordOf(2, {said(58, 67, true, 7000)}));
        // The link's target is a sound level 4 record, the level T1 stands for, so the link itself
        // is what keeps it out.
        put(t.dir.path() + "/elsewhere", recordOf(4, {said(1, 1, true, 1)}));
        QVERIFY(QFile::link(t.dir.path() + "/elsewhere", t.file("T1.sums")));
        put(t.file("users.dat.sums"), recordOf(1, {said(1, 1, true, 1)}));
        // One bad line does not cost the whole record: the "negative" line after it still gives a
        // row, and the file counts as damaged, not unreadable.
        put(t.file("T2.sums"), "zefro1-sums,1,4\r\nrubbish\r\nnegative,1,0,0,0,0,0,0,1,W10,10,-1+0:1\r\n");

        const SumsCsv out = ClassSumsCsv(t.folder);
        QCOMPARE(out.error, QString());
        QCOMPARE(out.csv, QByteArray("name,level,sum,tries,right_first,last_three,median_ms,state,slips,tens,hundreds\r\n"
                                     "Ann Lee,1,2+3,3,3,RRR,1200,fluent,0,0,0\r\n"
                                     "Ann Lee,1,4+4,3,3,RRR,4000,known,0,0,0\r\n"
                                     "Ann Lee,1,5+5,1,1,R,900,new,0,0,0\r\n"
                                     "Ann Lee,1,7+8,3,1,WRW,3000,practise,1,1,0\r\n"
                                     "Ann Lee,2,two-carries,2,0,WW,7000,practise,0,0,2\r\n"
                                     "\"Jo \"\"JJ\"\" Smith\",4,negative,1,0,W,10,practise,0,0,0\r\n"));
        QCOMPARE(out.unreadable, 2);
        QCOMPARE(out.damaged, 1);

        // The time factor of a later setting: four seconds are fluent at x1.5.
        QVERIFY(ClassSumsCsv(t.folder, 1.5).csv.contains("Ann Lee,1,4+4,3,3,RRR,4000,fluent,0,0,0\r\n"));
        // Nothing was written or created.
        QVERIFY(!QFileInfo::exists(t.file("M-notreg.sums")));
    }

    // The class's view of the same records: known out of asked and the
    // three to practise per pupil and level, how many pupils practise each
    // level-1 sum, and the class's wrong choices by kind.
    void classView()
    {
        TempDataFolder t;
        put(t.file("users.dat"), "Ann,M1,H1,B1,T1\r\nBob,M2,H2,B2,T2\r\nCy,M3,H3,B3,T3\r\n");
        // 2 + 3, right three times, is the one known sum of the three asked. 6 + 9 was missed
        // twice and 7 + 8 once, so 6 + 9 leads the list to practise.
        put(t.file("M1.sums"), recordOf(1, {said(7, 8, false, 900, 16), said(2, 3, true, 800), said(2, 3, true, 800),
                                            said(2, 3, true, 800), said(6, 9, false, 900, 14), said(6, 9, false, 900, 13)}));
        put(t.file("M2.sums"), recordOf(1, {said(7, 8, false, 900, 17), said(7, 8, true, 900)}));
        // 27 + 15 is 42, so 32 is a ten too few and 52 a ten too many.
        put(t.file("H2.sums"), recordOf(2, {said(27, 15, false, 5000, 32), said(27, 15, false, 5000, 52)}));
        put(t.file("M3.sums"), "zefro1-sums,1,3\r\n"); // another level's: left out and counted

        const ClassSums c = ReadClassSums(t.folder);
        QCOMPARE(c.error, QString());
        QCOMPARE(int(c.pupils.size()), 3);
        const LevelSums& ann = c.pupils[0].levels[0];
        QCOMPARE(ann.asked, 3);
        QCOMPARE(ann.known, 1);
        QCOMPARE(ann.toPractise, (QStringList{"6 + 9", "7 + 8"}));
        QCOMPARE(c.pupils[1].levels[1].toPractise, QStringList{"carry-tens"});
        QVERIFY(!c.pupils[2].levels[0].there);
        QCOMPARE(c.unreadable, 1);
        // Row upper - 1, column lower - 1 in a 9 by 9 table: 7 + 8 is at 6 * 9 + 7 = 61.
        const int sevenEight = 6 * 9 + 7;
        QCOMPARE(c.asked[sevenEight], 2);
        QCOMPARE(c.practising[sevenEight], 2);
        QCOMPARE(c.practising[1 * 9 + 2], 0);
        // Pupils are counted here, not tries: Ann answered 2 + 3 three times and counts once.
        QCOMPARE(c.asked[1 * 9 + 2], 1);
        // Ann's 16, 14 and 13 and Bob's 17 each miss 15 by one or two.
        QCOMPARE(c.wrong[0][std::size_t(WrongKind::Slip)], 4);
        QCOMPARE(c.wrong[1][std::size_t(WrongKind::TenTooFew)], 1);
        QCOMPARE(c.wrong[1][std::size_t(WrongKind::TenTooMany)], 1);
    }

    void withoutPupils()
    {
        TempDataFolder t;
        QDir().mkpath(t.folder.dataRoot());
        const QByteArray header = QByteArray(kSumsCsvHeader) + "\r\n";
        QCOMPARE(ClassSumsCsv(t.folder).csv, header);
        QVERIFY(!QFileInfo::exists(t.file("users.dat")));
        // One byte over the limit: the report gives an error but still the header row.
        put(t.file("users.dat"), QByteArray(textfile::kUserFileLimits.fileBytes + 1, 'x'));
        const SumsCsv big = ClassSumsCsv(t.folder);
        QCOMPARE(big.csv, header);
        QVERIFY(!big.error.isEmpty());
    }

    // Five sessions of level 1 in which every sum of upper number 7 is
    // missed at the first click and every other one got, quickly when the
    // lower number is even; saved as a session's end saves them.
    void fiveSessions()
    {
        TempDataFolder t;
        put(t.file("users.dat"), "Pupil,M9,H9,B9,T9\r\n");
        auto random = std::make_unique<ScriptedRandom>();
        std::mt19937 g(7);
        std::uniform_real_distribution<float> u(0.0f, 1.0f);
        // Rounding to float can make a draw come out as 1.0, so it is capped at the largest float
        // below 1. The fixed seed keeps the run repeatable.
        for (int i = 0; i < 40000; ++i)
            random->push(std::min(u(g), 0.99999994f));
        std::map<QString, int> asked;
        for (int session = 0; session < 5; ++session) {
            Session s;
            s.level = 1;
            std::vector<answers::SumAnswer> clicks;
            for (int q = 0; q < 40; ++q) {
                const QuestionView v = BuildQuestion(s, *random);
                const double upper = v.upperNumber.toDouble(), lower = v.lowerNumber.toDouble();
                const bool right = upper != 7;
                // The position counts from 1, so modulo 4 it is the index of the next button: 1
                // gives index 1, the second button, and 4 wraps to index 0.
                const int wrongButton = s.correctPosition % 4; // 0-based index of another choice
                clicks.push_back(said(upper, lower, right, int(lower) % 2 ? 4000 : 2000, v.choices[wrongButton].toDouble()));
                ++asked[v.upperNumber + '+' + v.lowerNumber];
            }
            // Lives for one pass of the loop, so no lock is held when the report is read below.
            const DataLock lock(t.folder);
            const SaveOutcome o = SaveAnswers(t.folder, lock, "M9", 1, clicks);
            QVERIFY(o.saved);
            QCOMPARE(o.counted, 40);
        }
        const std::vector<QStringList> rows = rowsOf(ClassSumsCsv(t.folder).csv);
        QCOMPARE(rows.front().join(','), QString::fromLatin1(kSumsCsvHeader));
        QCOMPARE(rows.size() - 1, asked.size());
        int practise = 0;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const QStringList& f = rows[i];
            QCOMPARE(f.size(), 11);
            const QString sum = f[2];
            const int tries = asked[sum];
            QCOMPARE(f[3].toInt(), tries);
            const bool seven = sum.startsWith("7+");
            const bool even = sum.back().digitValue() % 2 == 0;
            // The order of the tests matters: a missed sum is to practise even after one try, and
            // below three tries a right one is still new whatever its speed.
            const QString state = seven ? "practise" : tries < 3 ? "new" : even ? "fluent" : "known";
            QCOMPARE(f[7], state);
            QCOMPARE(f[4].toInt(), seven ? 0 : tries);
            QCOMPARE(f[5], QString(seven ? "WWW" : "RRR").right(std::min(tries, 3)));
            // A wrong choice falls into exactly one of the three columns, so together they give
            // the number of misses.
            QCOMPARE(f[8].toInt() + f[9].toInt() + f[10].toInt(), seven ? tries : 0);
            practise += state == "practise" ? 1 : 0;
        }
        QVERIFY(practise > 3); // the draws gave several 7 + x sums
    }
};

QTEST_GUILESS_MAIN(TestSumsReport)
#include "tst_sums_report.moc"
