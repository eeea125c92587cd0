// The class's table of sums over a whole school: 1,000 pupils, each with a
// full answer record at each of the four levels (every sum and group asked
// thousands of times, five tries, fifteen times and eight missed sums kept).
// And a session's end into a full record: read, counted, written and synced.
#include "answers/AnswerFile.h"
#include "answers/SumsReport.h"
#include "platform/DataFolder.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zefro;
using namespace zefro::answers;

namespace {

// A record of LEVEL with every entry full.
Record fullRecord(int level)
{
    Record r(level);
    const int n = level == 1 ? 81 : level == 4 ? 40 : 32;
    for (int round = 0; round < 300; ++round) {
        for (int i = 0; i < n; ++i) {
            double upper, lower;
            if (level == 1) {
                upper = Record::upperOf(i);
                lower = Record::lowerOf(i);
            } else {
                // Sums of every group, several of each, negatives at level 4.
                upper = 10 + (i * 37 + round) % 90;
                lower = 10 + (i * 53 + round * 7) % 90;
                if (level == 4 && i % 5 == 0)
                    lower = -lower;
            }
            const bool right = (round + i) % 3 != 0;
            r.add({upper, lower, right, right ? std::nullopt : std::optional<double>(upper + lower - 10), 1000 + (round * 97 + i) % 6000});
        }
    }
    return r;
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace

class BenchSums : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        std::array<QByteArray, 4> records;
        for (int level = 1; level <= 4; ++level)
            records[level - 1] = RecordBytes(fullRecord(level));
        QByteArray users;
        for (int i = 0; i < 1000; ++i) {
            const QByteArray key = QByteArray::number(1000000 + i) + ".25";
            users += "Pupil " + QByteArray::number(i) + ",M" + key + ",H" + key + ",B" + key + ",T" + key + "\r\n";
            for (int level = 1; level <= 4; ++level)
                put(dir.path() + '/' + "MHBT"[level - 1] + key + ".sums", records[level - 1]);
        }
        put(dir.path() + "/users.dat", users);
        qInfo("record sizes: %lld, %lld, %lld, %lld bytes", qint64(records[0].size()), qint64(records[1].size()),
              qint64(records[2].size()), qint64(records[3].size()));
    }
    void classCsv()
    {
        const DataFolder data(dir.path(), dir.path());
        QBENCHMARK {
            const SumsCsv out = ClassSumsCsv(data);
            QVERIFY(out.error.isEmpty() && out.unreadable == 0);
            QVERIFY(out.csv.count('\n') > 1000 * 81);
        }
    }
    // The answers of a session of 40 questions into a full level 1 record.
    void sessionSave()
    {
        const DataFolder data(dir.path(), dir.path());
        std::vector<SumAnswer> session;
        for (int q = 0; q < 40; ++q)
            session.push_back({double(q % 9 + 1), double(q * 7 % 9 + 1), q % 4 != 0, std::optional<double>(5), 2500});
        QBENCHMARK {
            const DataLock lock(data);
            QVERIFY(SaveAnswers(data, lock, "M1000000.25", 1, session).saved);
        }
    }
};

QTEST_GUILESS_MAIN(BenchSums)
#include "bench_sums.moc"
