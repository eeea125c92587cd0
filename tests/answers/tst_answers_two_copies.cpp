// Two copies of the program save sessions into one answer record at the
// same time: under the lock, no answer is lost and none counted twice.
#include "answers/Answers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zefro;
using namespace zefro::answers;

class TestAnswersTwoCopies : public QObject {
    Q_OBJECT

private slots:
    void everyAnswerOnce()
    {
        constexpr int kCount = 150;
        QTemporaryDir tmp;
        const QString data = tmp.path() + "/data";
        QVERIFY(QDir().mkpath(data));
        const QString go = tmp.path() + "/go";
        QProcess copies[2];
        for (int i = 0; i < 2; ++i) {
            copies[i].start(ANSWERS_WRITER, {data, "M1", QString::number(i + 1), QString::number(kCount), go});
            QVERIFY(copies[i].waitForStarted());
        }
        QFile(go).open(QIODevice::WriteOnly);
        for (QProcess& p : copies) {
            QVERIFY(p.waitForFinished(120000));
            QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), QString());
            QCOMPARE(p.exitCode(), 0);
        }
        QFile file(data + "/M1.sums");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Parsed p = ParseRecord(file.readAll(), 1);
        QCOMPARE(p.status, Parsed::Status::Read);
        QCOMPARE(p.damaged, 0);
        const Entry& e = p.record.entry(*p.record.indexOf(7, 8));
        QCOMPARE(e.tries, 2 * kCount);
        QCOMPARE(e.rightFirst, kCount);
        QCOMPARE(e.slips(), kCount);
        // Nothing left behind but the record and the lock.
        QCOMPARE(QDir(data).entryList(QDir::Files | QDir::Hidden), (QStringList{".zef1.lock", "M1.sums"}));
    }
};

QTEST_GUILESS_MAIN(TestAnswersTwoCopies)
#include "tst_answers_two_copies.moc"
