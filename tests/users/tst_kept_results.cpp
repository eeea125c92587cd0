// A session that ends while another process holds the data folder's lock is
// kept, and folded in by the next pass that holds it: the history and the
// top three then hold exactly what saving each session at once would have
// written.
#include "fakes/Fakes.h"
#include "drill/Session.h"
#include "platform/TextFile.h"
#include "results/PendingResult.h"
#include "results/TopThree.h"
#include "users/CoreRig.h"
#include "users/CurrentUser.h"
#include "users/History.h"
#include "users/KeptResults.h"
#include "users/PupilRecords.h"
#include "users/UserTexts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace zefro;
using namespace zefro::test;

namespace {

const QString kTitle = QStringLiteral("ZEFRO #1");
const QByteArray& kHistory = kRigHistory;
const QByteArray& kTop = kRigTopThree;

// The lock as another process (a copy stuck on a network share) holds it.
class HeldLock {
public:
    explicit HeldLock(const QString& dir)
        : fd_(::open(QFile::encodeName(dir + "/.zef1.lock").constData(), O_RDWR | O_CREAT, 0666))
    {
        ::flock(fd_, LOCK_EX);
    }
    ~HeldLock() { release(); }
    void release()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// One copy of the program, which waits a tenth of a second for the lock.
struct Copy : CoreRig {
    explicit Copy(const QString& dir) : CoreRig(dir) { data.setLockWaitMs(100); }
};

QString folderWith(QTemporaryDir& tmp, const QString& name, const QByteArray& history = kHistory)
{
    const QString dir = SeededFolder(tmp.path() + '/' + name);
    textfile::writeAtomically(dir + "/M1", history);
    return dir;
}

// A history at its limit: the best and 200 sessions.
QByteArray fullHistory()
{
    QByteArray out = "95,1,01/12/2026\r";
    for (int i = 0; i < kHistoryLimit; ++i)
        out += QByteArray::number(i % 90) + ',' + QByteArray::number(1 + i / 3.0, 'g', 7) + ",01/12/2026\r";
    return out + "\r\r\n";
}

QStringList keptFiles(const QString& dir)
{
    return QDir(dir).entryList({QString::fromLatin1(kKeptPrefix) + '*'}, QDir::Files | QDir::Hidden);
}

QByteArray bytesOf(const QString& path) { return textfile::readBytes(path).value_or("<missing>"); }

struct Outcome {
    qint16 percent;
    int seconds;
    int questions;
};
// A new best, one into the top three, one that ranks nowhere, one on the
// same percentage in less time.
const std::vector<Outcome> kSessions = {{90, 30, 10}, {80, 50, 10}, {10, 99, 10}, {90, 20, 10}};

} // namespace

class TestKeptResults : public QObject {
    Q_OBJECT
private slots:
    void sessionsEndedUnderAHeldLockAreFoldedAsIfSavedAtOnce_data()
    {
        QTest::addColumn<QByteArray>("history");
        QTest::newRow("a short history") << kHistory;
        QTest::newRow("a full history") << fullHistory();
    }
    void sessionsEndedUnderAHeldLockAreFoldedAsIfSavedAtOnce()
    {
        QFETCH(QByteArray, history);
        QTemporaryDir tmp;
        Copy normal(folderWith(tmp, "normal", history));
        for (const Outcome& o : kSessions) {
            const SessionSave s = normal.end(o.percent, o.seconds, o.questions);
            QVERIFY(s.history.saved && s.topThreeSaved && !s.kept);
        }

        const QString dir = folderWith(tmp, "busy", history);
        {
            HeldLock held(dir);
            Copy busy(dir);
            for (std::size_t i = 0; i < kSessions.size(); ++i) {
                const Outcome& o = kSessions[i];
                const SessionSave s = busy.end(o.percent, o.seconds, o.questions);
                QVERIFY(!s.history.saved && !s.topThreeSaved && s.kept);
                // One box a session, saying it is kept.
                QCOMPARE(busy.fx.prompter.shown.size(), i + 1);
                const Prompt& p = busy.fx.prompter.shown.back();
                QCOMPARE(p.title, kTitle);
                QCOMPARE(p.text, QString::fromUtf8(usertext::kSessionKept)
                                     .arg("Ann", "another copy of the program kept the data folder busy"));
                QThread::msleep(2); // sessions end at least a millisecond apart
            }
            QCOMPARE(bytesOf(dir + "/M1"), history);
            QCOMPARE(bytesOf(dir + "/TTuse1.dat"), kTop);
            QCOMPARE(keptFiles(dir).size(), qsizetype(kSessions.size()));
        }

        // Started again: the start form's pass folds them in.
        Copy restarted(dir);
        QVERIFY(FoldAndEnsureTopThree(restarted.platform(), kTitle, 1, true));
        QCOMPARE(restarted.fx.prompter.shown.size(), std::size_t(0));
        QCOMPARE(bytesOf(dir + "/M1"), bytesOf(normal.data.dataRoot() + "/M1"));
        QCOMPARE(bytesOf(dir + "/TTuse1.dat"), bytesOf(normal.data.dataRoot() + "/TTuse1.dat"));
        QVERIFY(keptFiles(dir).isEmpty());

        // Folded once only.
        QVERIFY(FoldAndEnsureTopThree(restarted.platform(), kTitle, 1, true));
        QCOMPARE(bytesOf(dir + "/M1"), bytesOf(normal.data.dataRoot() + "/M1"));
    }

    // The next session of the same copy folds the kept one in first, so the
    // two stand in the order they ended.
    void nextSessionFoldsTheKeptOneFirst()
    {
        QTemporaryDir tmp;
        Copy normal(folderWith(tmp, "normal"));
        normal.end(90, 30, 10);
        normal.end(80, 50, 10);

        const QString dir = folderWith(tmp, "busy");
        Copy copy(dir);
        {
            HeldLock held(dir);
            QVERIFY(copy.end(90, 30, 10).kept);
        }
        const SessionSave s = copy.end(80, 50, 10);
        QVERIFY(s.history.saved && s.topThreeSaved && !s.kept);
        QCOMPARE(bytesOf(dir + "/M1"), bytesOf(normal.data.dataRoot() + "/M1"));
        QCOMPARE(bytesOf(dir + "/TTuse1.dat"), bytesOf(normal.data.dataRoot() + "/TTuse1.dat"));
        QVERIFY(keptFiles(dir).isEmpty());
        QCOMPARE(copy.fx.prompter.shown.size(), std::size_t(1)); // the kept one's box only
    }

    // Only the part that failed is kept: with the history saved and the top
    // three's file failing for a while, the fold offers the row once.
    void onlyTheUnsavedPartIsKept()
    {
        QTemporaryDir tmp;
        Copy normal(folderWith(tmp, "normal"));
        normal.end(95, 30, 10);

        const QString dir = folderWith(tmp, "faulty");
        Copy copy(dir);
        textfile::setSaveFault([](textfile::SaveStep step, const char* path) {
            return step == textfile::SaveStep::Rename && QByteArray(path).endsWith("/TTuse1.dat") ? EIO : 0;
        });
        const SessionSave s = copy.end(95, 30, 10);
        textfile::setSaveFault(nullptr);
        QVERIFY(s.history.saved && !s.topThreeSaved && s.kept);
        QCOMPARE(bytesOf(dir + "/M1"), bytesOf(normal.data.dataRoot() + "/M1"));
        QCOMPARE(bytesOf(dir + "/TTuse1.dat"), kTop);
        QCOMPARE(copy.fx.prompter.texts(),
                 QStringList{QString::fromUtf8(usertext::kSessionKept).arg("Ann", "the disk failed while writing")});

        QVERIFY(FoldAndEnsureTopThree(copy.platform(), kTitle, 1, false));
        QCOMPARE(bytesOf(dir + "/M1"), bytesOf(normal.data.dataRoot() + "/M1"));
        QCOMPARE(bytesOf(dir + "/TTuse1.dat"), bytesOf(normal.data.dataRoot() + "/TTuse1.dat"));
        QVERIFY(keptFiles(dir).isEmpty());
    }

    void keptFileReadsBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reads");
        const KeptResult r{1766400000123, 3, "B1234567.5", "Zoë", 66, 3.3333333f, "22/12/2026", true, false, {}, {}};
        QTest::newRow("as written") << KeptResultBytes(r) << true;
        QTest::newRow("cut short") << KeptResultBytes(r).left(60) << false;
        QTest::newRow("another header") << QByteArray("zef1 kept result 2\n") + KeptResultBytes(r).mid(19) << false;
        QTest::newRow("level 5") << KeptResultBytes(r).replace("level=3", "level=5") << false;
        QTest::newRow("stem outside") << KeptResultBytes(r).replace("stem=B1234567.5", "stem=../x") << false;
        QTest::newRow("seconds not a number") << KeptResultBytes(r).replace("seconds=3.33333325", "seconds=nan") << false;
        const QByteArray w = KeptResultBytes(r);
        auto with = [&w](const char* from, const char* to) { return QByteArray(w).replace(from, to); };
        // Text that would forge or split a record of the history or the top three.
        QTest::newRow("date with a CR") << with("date=22/12/2026", "date=22/12/2026\r100,0.1,x") << false;
        QTest::newRow("date with a comma") << with("date=22/12/2026", "date=22/12,2026") << false;
        QTest::newRow("date empty") << with("date=22/12/2026", "date=") << false;
        QTest::newRow("date after a blank") << with("date=22/12/2026", "date= 22/12/2026") << false;
        QTest::newRow("name with a comma") << with("name=Zoë", "name=Zoë,100") << false;
        QTest::newRow("name with a CR") << with("name=Zoë", "name=Zoë\r") << false;
        QTest::newRow("percent 101") << with("percent=66", "percent=101") << false;
        QTest::newRow("percent 32767") << with("percent=66", "percent=32767") << false;
        QTest::newRow("percent -5") << with("percent=66", "percent=-5") << false;
        QTest::newRow("percent overflowing") << with("percent=66", "percent=99999") << false;
        QTest::newRow("percent 0") << with("percent=66", "percent=0") << true;
        QTest::newRow("percent 100") << with("percent=66", "percent=100") << true;
        QTest::newRow("seconds 0") << with("seconds=3.33333325", "seconds=0") << true;
        QTest::newRow("seconds -3") << with("seconds=3.33333325", "seconds=-3") << false;
        QTest::newRow("seconds inf") << with("seconds=3.33333325", "seconds=inf") << false;
        QTest::newRow("seconds past single") << with("seconds=3.33333325", "seconds=1e39") << false;
        QTest::newRow("when overflowing") << with("when=1766400000123", "when=99999999999999999999") << false;
        QTest::newRow("a key missing") << with("level=3\n", "") << false;
        QTest::newRow("a key twice") << with("level=3\n", "level=3\nlevel=3\n") << false;
        QTest::newRow("an unknown key") << with("level=3\n", "level=3\ncolour=red\n") << false;
        QTest::newRow("a line without a key") << with("level=3\n", "level=3\nstray\n") << false;
        QTest::newRow("a flag of 2") << with("top=0", "top=2") << false;
        QTest::newRow("no last line end") << w.chopped(1) << false;
        QTest::newRow("a header with a CR") << with("result 1\n", "result 1\r\n") << false;
        QTest::newRow("not UTF-8") << with("name=Zoë", "name=Zo\xEB") << false;
        QTest::newRow("a digest too short") << w + "top-after=abc\n" << false;
    }
    // A fold met midway: the digests it names come back as written.
    void keptFileWithDigestsReadsBack()
    {
        KeptResult r{1766400000123, 1, "M1", "Ann", 70, 2.5f, "02/01/2027", true, true, {}, {}};
        r.historyAfter = QString(64, 'a');
        r.topAfter = QString(64, '0');
        QCOMPARE(ParseKeptResult(KeptResultBytes(r)), std::optional<KeptResult>(r));
    }

    // A damaged kept file is never folded nor deleted: it is put aside under
    // a name of its own, and told once.
    void damagedKeptFileIsPutAsideAndToldOnce()
    {
        QTemporaryDir tmp;
        const QString dir = folderWith(tmp, "data");
        const KeptResult good{1766400000123, 1, "M1", "Bob", 99, 1.0f, "02/01/2027", true, true, {}, {}};
        const QByteArray forged = KeptResultBytes(good).replace("date=02/01/2027", "date=02/01/2027\r100,0.1,x");
        const QString name = QString::fromLatin1(kKeptPrefix) + "0123456789abcdef-1766400000123-00000001";
        QVERIFY(textfile::writeAtomically(dir + '/' + name, forged));
        Copy copy(dir);
        QVERIFY(FoldAndEnsureTopThree(copy.platform(), kTitle, 1, true));
        QVERIFY(FoldAndEnsureTopThree(copy.platform(), kTitle, 1, true));
        const QString aside = QString::fromLatin1(kDamagedKeptPrefix) + name.mid(int(strlen(kKeptPrefix)));
        QCOMPARE(copy.fx.prompter.texts(),
                 QStringList{QStringLiteral("A session kept for later in \"%1\" is damaged and was not saved. "
                                            "It was put aside as \"%2\".").arg(name, aside)});
        QCOMPARE(bytesOf(dir + '/' + aside), forged);
        QVERIFY(keptFiles(dir).isEmpty());
        QCOMPARE(bytesOf(dir + "/M1"), kHistory);
        QCOMPARE(bytesOf(dir + "/TTuse1.dat"), kTop);
    }

    // A fold killed after its rewrites, then a teacher's forget that
    // rewrites the same top three before any fold: the kept session still
    // goes in once, not again.
    void aForgetAfterAKilledFoldKeepsTheSessionOnce()
    {
        QTemporaryDir tmp;
        const QString dir = folderWith(tmp, "data");
        QVERIFY(textfile::writeAtomically(dir + "/users.dat", "Bob,M2,H2,B2,T2\rAnn,M1,H1,B1,T1\r\r\n"));
        Copy copy(dir);
        KeptResult r{1766400000123, 1, "M1", "Ann", 95, 1.0f, "02/01/2027", true, true, {}, {}};
        QVERIFY(KeepResult(copy.data, r));
        const QString keptName = keptFiles(dir).value(0);
        const QByteArray kept = bytesOf(dir + '/' + keptName);
        // The fold, whole, and the kept file put back as a kill before its
        // removal leaves it: naming the files as the fold wrote them.
        QVERIFY(FoldAndEnsureTopThree(copy.platform(), kTitle, 1, false));
        QVERIFY(keptFiles(dir).isEmpty());
        const QByteArray top = bytesOf(dir + "/TTuse1.dat");
        r.historyAfter = QString::fromLatin1(QCryptographicHash::hash(bytesOf(dir + "/M1"), QCryptographicHash::Sha256).toHex());
        r.topAfter = QString::fromLatin1(QCryptographicHash::hash(top, QCryptographicHash::Sha256).toHex());
        QVERIFY(kept != KeptResultBytes(r));
        QVERIFY(textfile::writeAtomically(dir + '/' + keptName, KeptResultBytes(r)));

        QVERIFY2(ForgetPupil(copy.data, "Bob", "02/01/2027").ok, "forget");
        QVERIFY(FoldAndEnsureTopThree(copy.platform(), kTitle, 1, false));
        const TopThreeRead after = ParseTopThree(bytesOf(dir + "/TTuse1.dat"), "x");
        int ann95 = 0;
        for (const TopThreeRow& row : after.rows)
            ann95 += row.name == "Ann" && row.percent == 95;
        QCOMPARE(ann95, 1);
        QCOMPARE(ParseHistory(textfile::decode(bytesOf(dir + "/M1"))).sessions.size(), std::size_t(3)); // two, and its own
    }

    void keptFileReadsBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reads);
        const KeptResult r{1766400000123, 3, "B1234567.5", "Zoë", 66, 3.3333333f, "22/12/2026", true, false, {}, {}};
        const std::optional<KeptResult> back = ParseKeptResult(bytes);
        QCOMPARE(back.has_value(), reads);
        if (reads && bytes == KeptResultBytes(r))
            QCOMPARE(*back, r);
    }
};

QTEST_GUILESS_MAIN(TestKeptResults)
#include "tst_kept_results.moc"
