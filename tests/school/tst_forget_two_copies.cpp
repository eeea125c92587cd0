// One copy of the program ends session after session while the teacher
// forgets another pupil from the same folder: each waits for the other at
// the data lock, so no session is lost and nothing of the forgotten pupil
// comes back.
#include "platform/TextFile.h"
#include "results/TopThree.h"
#include "users/History.h"
#include "users/UserFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zefro;

namespace {

QByteArray get(const QString& path) { return textfile::readBytes(path).value_or("<missing>"); }

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestForgetTwoCopies : public QObject {
    Q_OBJECT
private slots:
    void forgetWhileAnotherCopyEndsSessions()
    {
        constexpr int kSessions = 400;
        QTemporaryDir tmp;
        const QString data = tmp.path() + "/data";
        QVERIFY(QDir().mkpath(data));
        // Ann's sessions are recorded by the other copy (stems M1 H1 B1 T1).
        put(data + "/users.dat", "Ann, M1, H1, B1, T1\rGone, M9.25, H9.25, B9.25, T9.25\rBob, M3, H3, B3, T3");
        for (const char* stem : {"M9.25", "H9.25", "M9.25.sums", "M9.25.settings"})
            put(data + '/' + stem, "100,1,01/01/26\r");
        put(data + "/M3", "98,1,01/01/26\r");
        put(data + "/TTuse1.dat", "Gone,100,1,01/01/26\rGone,99,1,01/01/26\rBob,98,1,01/01/26\r\r\n");

        QProcess copy;
        copy.start(SESSION_RECORDER, {data, "1", "1", QString::number(kSessions)});
        QVERIFY(copy.waitForStarted());
        QVERIFY(copy.waitForReadyRead(30000)); // its first session is in

        QProcess teacher;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZEFRO_DATA_DIR", data);
        teacher.setProcessEnvironment(env);
        teacher.start(ZEFRO_PROGRAM, {"--forget", "Gone"});
        QVERIFY(teacher.waitForFinished(60000));
        QCOMPARE(QString::fromLocal8Bit(teacher.readAllStandardError()), QString());
        QCOMPARE(teacher.exitCode(), 0);
        const bool overlapped = copy.state() == QProcess::Running;

        QVERIFY(copy.waitForFinished(240000));
        QCOMPARE(QString::fromLocal8Bit(copy.readAllStandardError()), QString());
        QCOMPARE(copy.exitCode(), 0);
        if (!overlapped)
            QSKIP("the sessions were over before the forget ran; nothing overlapped");

        // Ann's newest sessions, as many as a history keeps, none missing.
        const HistoryContents ann = ParseHistory(textfile::decode(get(data + "/M1")));
        QCOMPARE(ann.damaged, 0);
        QCOMPARE(int(ann.sessions.size()), kHistoryLimit);
        for (int i = 0; i < kHistoryLimit; ++i)
            QCOMPARE(int(ann.sessions[i].percent), (kSessions - kHistoryLimit + 1 + i) * 2 + 1);
        // The top three: Ann's three best (a session's percent here is 2 SEQ + 1).
        const TopThreeRead top = ParseTopThree(get(data + "/TTuse1.dat"), "x");
        QCOMPARE(top.damaged, 0);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(top.rows[k].name, QStringLiteral("Ann"));
            QCOMPARE(int(top.rows[k].percent), kSessions * 2 + 1 - 2 * k);
        }
        // Nothing of Gone's.
        for (const QString& name : QDir(data).entryList(QDir::Files | QDir::Hidden)) {
            QVERIFY2(!name.contains("9.25"), qPrintable(name));
            const QByteArray bytes = get(data + '/' + name);
            QVERIFY2(!bytes.contains("Gone") && !bytes.contains("9.25"), qPrintable(name));
        }
        QCOMPARE(ParseUserFile(textfile::decode(get(data + "/users.dat"))).size(), std::size_t(2));
    }
};

QTEST_GUILESS_MAIN(TestForgetTwoCopies)
#include "tst_forget_two_copies.moc"
