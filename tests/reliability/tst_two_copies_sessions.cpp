#include "RecorderFiles.h"
#include "users/UserFile.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace zefro;
using namespace zefro::test;

// Two copies of the program share one data folder, as on a school network.
// Each runs whole sessions' worth of file work at once with the other: a new
// user added, the first user of the list selected and then the new one again
// (users.dat rewritten three times), the session recorded in the new user's
// history file and offered to the level's top three. At the end every user
// and every session of both must be there, and no file may be torn.
class TestTwoCopiesSessions : public QObject {
    Q_OBJECT
private slots:
    void everySessionOfBothIsRecorded()
    {
        constexpr int kSessions = 60;
        QTemporaryDir tmp;
        const QString data = tmp.path() + "/data";
        QVERIFY(QDir().mkpath(data));
        const QString go = tmp.path() + "/go";

        QProcess copies[2];
        for (int id = 1; id <= 2; ++id) {
            copies[id - 1].start(SESSION_RECORDER, {data, QString::number(id), "1", QString::number(kSessions),
                                                    "--users", "--go", go});
            QVERIFY(copies[id - 1].waitForStarted());
        }
        QFile(go).open(QIODevice::WriteOnly);

        QMap<QString, int> percentOf; // user -> the percent of the session recorded as theirs
        for (int id = 1; id <= 2; ++id) {
            QProcess& p = copies[id - 1];
            QVERIFY(p.waitForFinished(240000));
            QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), QString());
            QCOMPARE(p.exitCode(), 0);
            const QList<QByteArray> lines = p.readAllStandardOutput().trimmed().split('\n');
            QCOMPARE(lines.size(), kSessions);
            for (int seq = 1; seq <= kSessions; ++seq) {
                const QList<QByteArray> f = lines[seq - 1].split(' ');
                QCOMPARE(f.size(), 4);
                QCOMPARE(f[0], QByteArray("ok"));
                QCOMPARE(f[1].toInt(), seq);
                QCOMPARE(f[3], QStringLiteral("U%1-%2").arg(id).arg(seq).toUtf8());
                percentOf[QString::fromUtf8(f[3])] = f[2].toInt();
            }
        }

        // Every user once, the default record kept, no two sharing a file.
        const auto bytes = fileBytes(data + "/users.dat");
        QVERIFY(bytes);
        const std::vector<UserRecord> records = ParseUserFile(textfile::decode(*bytes));
        QCOMPARE(records.size(), std::size_t(2 * kSessions + 1));
        QSet<QString> names, stems;
        QStringList files{"users.dat", TopThreeFileName(1)};
        for (const UserRecord& r : records) {
            QVERIFY2(!names.contains(r.name), qPrintable(r.name + " twice"));
            names.insert(r.name);
            for (const QString& s : r.stems) {
                QVERIFY2(IsSafeStem(s) && !stems.contains(s.toLower()), qPrintable(s));
                stems.insert(s.toLower());
                files << s;
            }
        }
        QVERIFY(names.contains("No name"));

        // Each user's history: the new file's placeholder, then the session.
        int checked = 0;
        for (const UserRecord& r : records) {
            if (r.name == "No name")
                continue;
            QVERIFY2(percentOf.contains(r.name), qPrintable(r.name));
            const auto h = fileBytes(data + '/' + r.stems[0]);
            QVERIFY2(h, qPrintable(r.name));
            const HistoryContents c = ParseHistory(textfile::decode(*h));
            QCOMPARE(c.damaged, 0);
            QVERIFY(c.best);
            QCOMPARE(int(c.best->percent), percentOf[r.name]);
            QCOMPARE(c.sessions.size(), std::size_t(2));
            QCOMPARE(int(c.sessions[1].percent), percentOf[r.name]);
            const QString seq = r.name.mid(1); // "1-7" of "U1-7"
            QCOMPARE(c.sessions[1].date, "c" + seq);
            ++checked;
        }
        QCOMPARE(checked, 2 * kSessions);

        // The top three: the three best sessions of both copies.
        const auto top = fileBytes(data + '/' + TopThreeFileName(1));
        QVERIFY(top);
        const TopThreeRead t = ParseTopThree(*top, "placeholder");
        QCOMPARE(t.damaged, 0);
        const int best = 2 * kSessions + 2;
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(int(t.rows[k].percent), best - k);
            QCOMPARE(percentOf[t.rows[k].name], best - k);
        }
        QCOMPARE(strayFiles(data, files), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestTwoCopiesSessions)
#include "tst_two_copies_sessions.moc"
