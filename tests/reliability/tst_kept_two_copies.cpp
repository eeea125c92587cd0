// Two copies end their sessions while a third process holds the data lock:
// both keep them. Once the lock is free, both start again at the same moment
// and fold at once. Every session is then in the history and ranked in the
// top three exactly once, each copy's in the order it played them, and each
// session's answer in the answer record once.
#include "RecorderFiles.h"
#include "answers/AnswerFile.h"
#include "platform/DataFolder.h"
#include "users/KeptResults.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/file.h>
#include <unistd.h>

using namespace zefro;
using namespace zefro::test;

class TestKeptTwoCopies : public QObject {
    Q_OBJECT
private slots:
    void bothFoldEverySessionOnce()
    {
        constexpr int kSessions = 6;
        QTemporaryDir tmp;
        const QString data = tmp.path() + "/data";
        QVERIFY(QDir().mkpath(data));

        const int held = ::open(QFile::encodeName(data + "/.zef1.lock").constData(), O_RDWR | O_CREAT, 0666);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        QProcess copies[2];
        for (int id = 1; id <= 2; ++id)
            copies[id - 1].start(SESSION_RECORDER, {data, QString::number(id), "1", QString::number(kSessions),
                                                    "--lock-wait", "50", "--answers"});
        for (int id = 1; id <= 2; ++id) {
            QProcess& p = copies[id - 1];
            QVERIFY(p.waitForFinished(60000));
            const QString err = QString::fromLocal8Bit(p.readAllStandardError());
            QCOMPARE(err.count("could not be saved yet (another copy of the program kept the data folder busy). "
                               "It is kept and will be saved later."),
                     qsizetype(kSessions));
            QCOMPARE(p.readAllStandardOutput().count("failed"), qsizetype(kSessions));
        }
        QCOMPARE(QDir(data).entryList({QString::fromLatin1(kKeptPrefix) + '*'}, QDir::Files | QDir::Hidden).size(),
                 qsizetype(2 * kSessions));
        QVERIFY(!QFile::exists(data + "/M1"));
        QVERIFY(!QFile::exists(data + "/M1.sums"));
        ::close(held);

        const QString go = tmp.path() + "/go";
        for (int id = 1; id <= 2; ++id)
            copies[id - 1].start(SESSION_RECORDER, {data, QString::number(id), "1", "0", "--fold", "--go", go});
        QFile(go).open(QIODevice::WriteOnly);
        for (QProcess& p : copies) {
            QVERIFY(p.waitForFinished(60000));
            QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), QString());
            QCOMPARE(p.exitCode(), 0);
        }
        QVERIFY(QDir(data).entryList({QString::fromLatin1(kKeptPrefix) + '*'}, QDir::Files | QDir::Hidden).isEmpty());

        // Session SEQ of copy ID has percent SEQ * 2 + ID and date cID-SEQ.
        const auto hist = fileBytes(data + "/M1");
        QVERIFY(hist);
        const HistoryContents c = ParseHistory(textfile::decode(*hist));
        QCOMPARE(c.damaged, 0);
        QCOMPARE(c.sessions.size(), std::size_t(2 * kSessions + 1)); // and the placeholder first
        std::map<int, int> lastSeq; // copy -> its last session seen
        std::set<QString> dates;
        for (std::size_t i = 1; i < c.sessions.size(); ++i) {
            const HistoryRecord& r = c.sessions[i];
            const int id = r.percent % 2 == 1 ? 1 : 2;
            const int seq = (r.percent - id) / 2;
            QCOMPARE(r.date, QStringLiteral("c%1-%2").arg(id).arg(seq));
            QVERIFY2(seq == lastSeq[id] + 1, qPrintable(QStringLiteral("copy %1: %2 after %3").arg(id).arg(seq).arg(lastSeq[id])));
            lastSeq[id] = seq;
            dates.insert(r.date);
        }
        QCOMPARE(dates.size(), std::size_t(2 * kSessions));
        QCOMPARE(int(c.best->percent), kSessions * 2 + 2);

        const auto top = fileBytes(data + "/" + TopThreeFileName(1));
        QVERIFY(top);
        const TopThreeRead t = ParseTopThree(*top, "placeholder");
        QCOMPARE(t.damaged, 0);
        const std::vector<int> best = {kSessions * 2 + 2, kSessions * 2 + 1, kSessions * 2};
        for (int k = 0; k < 3; ++k)
            QCOMPARE(int(t.rows[k].percent), best[k]);

        // Session SEQ of copy ID answered (SEQ % 9 + 1) + ID, right when SEQ is even.
        const DataFolder folder(data, data);
        const answers::RecordRead read = answers::ReadRecord(folder, "M1", 1);
        QVERIFY(read.ok());
        QCOMPARE(read.damaged, 0);
        qint64 tries = 0;
        for (int i = 0; i < read.record.entryCount(); ++i)
            tries += read.record.entry(i).tries;
        QCOMPARE(tries, qint64(2 * kSessions));
        for (int id = 1; id <= 2; ++id)
            for (int seq = 1; seq <= kSessions; ++seq) {
                const answers::Entry& e = read.record.entry(*read.record.indexOf(seq % 9 + 1, id));
                QCOMPARE(e.tries, qint64(1));
                QCOMPARE(e.rightFirst, qint64(seq % 2 == 0 ? 1 : 0));
                QCOMPARE(e.times, std::vector<qint64>{qint64(seq) * 100});
            }
    }
};

QTEST_GUILESS_MAIN(TestKeptTwoCopies)
#include "tst_kept_two_copies.moc"
