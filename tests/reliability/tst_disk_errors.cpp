// Disk errors at each step of a session's save, injected through the save's
// seam: the pupil is told the real cause in plain words, the old file stays
// whole, and where the fault may pass the session is kept and folded in
// later, ending with the very bytes a clean save writes.
#include "fakes/Fakes.h"
#include "drill/Session.h"
#include "platform/TextFile.h"
#include "results/PendingResult.h"
#include "results/TopThree.h"
#include "users/CoreRig.h"
#include "users/CurrentUser.h"
#include "users/History.h"
#include "users/KeptResults.h"
#include "users/UserTexts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

using namespace zefro;
using namespace zefro::test;

namespace {

const QString kTitle = QStringLiteral("ZEFRO #1");
const QByteArray& kHistory = kRigHistory;
const QByteArray& kTop = kRigTopThree;

struct Fault {
    int error = 0;
    textfile::SaveStep step = textfile::SaveStep::Write;
    QByteArray file; // the end of the path saved; empty: every file
};
Fault fault;

int inject(textfile::SaveStep step, const char* path)
{
    if (fault.error && step == fault.step && QByteArray(path).endsWith(fault.file))
        return fault.error;
    return 0;
}

// Every session here: 90 % at 3 seconds a question.
struct Copy : CoreRig {
    using CoreRig::CoreRig;
    SessionSave end() { return CoreRig::end(90, 30, 10); }
};

QString seeded(QTemporaryDir& tmp, const QString& name) { return SeededFolder(tmp.path() + '/' + name); }

QByteArray bytesOf(const QString& path) { return textfile::readBytes(path).value_or("<missing>"); }

} // namespace

using textfile::SaveStep;
Q_DECLARE_METATYPE(SaveStep)

class TestDiskErrors : public QObject {
    Q_OBJECT
private slots:
    void init() { textfile::setSaveFault(inject); }
    void cleanup()
    {
        fault = {};
        textfile::setSaveFault(nullptr);
    }

    void toldWithItsCauseAndNothingLost_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<SaveStep>("step");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message"); // every message shown, joined by " | "
        QTest::addColumn<bool>("historySaved");
        QTest::addColumn<bool>("topSaved");
        QTest::addColumn<bool>("kept");

        const QString kept = QString::fromUtf8(usertext::kSessionKept);
        const QString history = QString::fromUtf8(usertext::kHistoryWriteFailed);
        const QString top = TopThreeSaveFailedText("%1");
        QTest::newRow("EIO, write, history") << EIO << SaveStep::Write << QByteArray("/M1")
            << kept.arg("Ann", "the disk failed while writing") << false << true << true;
        QTest::newRow("EIO, sync, history") << EIO << SaveStep::Sync << QByteArray("/M1")
            << kept.arg("Ann", "the disk failed while writing") << false << true << true;
        QTest::newRow("EIO, rename, history") << EIO << SaveStep::Rename << QByteArray("/M1")
            << kept.arg("Ann", "the disk failed while writing") << false << true << true;
        QTest::newRow("EIO, write, top three") << EIO << SaveStep::Write << QByteArray("/TTuse1.dat")
            << kept.arg("Ann", "the disk failed while writing") << true << false << true;
        // Every save failing, the kept file's too: both told as they are.
        QTest::newRow("EIO, sync, every file") << EIO << SaveStep::Sync << QByteArray()
            << history.arg("Ann", "the disk failed while writing") + " | " + top.arg("the disk failed while writing")
            << false << false << false;
        // The folder synced after the rename: the new file is in place, and
        // saving it again would count the session twice.
        QTest::newRow("EIO, folder sync") << EIO << SaveStep::SyncFolder << QByteArray()
            << QString() << true << true << false;
        QTest::newRow("disk full") << ENOSPC << SaveStep::Write << QByteArray("/M1")
            << kept.arg("Ann", "the disk is full") << false << true << true;
        QTest::newRow("read-only folder") << EROFS << SaveStep::Create << QByteArray()
            << history.arg("Ann", "the data folder is on a read-only disk") + " | " +
                   top.arg("the data folder is on a read-only disk")
            << false << false << false;
        // chmod 555 on a folder this account does not own (root passes it,
        // so the seam stands in).
        QTest::newRow("folder not writable") << EACCES << SaveStep::Create << QByteArray()
            << history.arg("Ann", "this account may not write in the data folder") + " | " +
                   top.arg("this account may not write in the data folder")
            << false << false << false;
        QTest::newRow("an error without a name") << 4095 << SaveStep::Rename << QByteArray("/M1")
            << kept.arg("Ann", "the system reported error number 4095") << false << true << true;
    }

    void toldWithItsCauseAndNothingLost()
    {
        QFETCH(int, error);
        QFETCH(SaveStep, step);
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QFETCH(bool, historySaved);
        QFETCH(bool, topSaved);
        QFETCH(bool, kept);

        QTemporaryDir tmp;
        Copy clean(seeded(tmp, "clean"));
        QVERIFY(clean.end().topThreeSaved);

        const QString dir = seeded(tmp, "faulty");
        Copy copy(dir);
        fault = {error, step, file};
        const SessionSave s = copy.end();
        fault = {};
        QCOMPARE(copy.fx.prompter.texts().join(" | "), message);
        for (const Prompt& p : copy.fx.prompter.shown)
            QCOMPARE(p.title, kTitle);
        QCOMPARE(s.history.saved, historySaved);
        QCOMPARE(s.topThreeSaved, topSaved);
        QCOMPARE(s.kept, kept);
        // Each file the old one or the new one, whole; nothing left beside them.
        QCOMPARE(bytesOf(dir + "/M1"), historySaved ? bytesOf(clean.data.dataRoot() + "/M1") : kHistory);
        QCOMPARE(bytesOf(dir + "/TTuse1.dat"), topSaved ? bytesOf(clean.data.dataRoot() + "/TTuse1.dat") : kTop);
        QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(".zef1.lock");
        QCOMPARE(names.size(), qsizetype(kept ? 3 : 2));

        // The fault gone, the next pass folds what was kept.
        QVERIFY(FoldAndEnsureTopThree(copy.platform(), kTitle, 1, true));
        if (kept || (historySaved && topSaved)) {
            QCOMPARE(bytesOf(dir + "/M1"), bytesOf(clean.data.dataRoot() + "/M1"));
            QCOMPARE(bytesOf(dir + "/TTuse1.dat"), bytesOf(clean.data.dataRoot() + "/TTuse1.dat"));
        }
        names = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(".zef1.lock");
        QCOMPARE(names, (QStringList{"M1", "TTuse1.dat"}));
    }

    // A history file's name too long for the disk: said so, every time; the
    // longest name the disk takes (255) saves every time.
    void namesTooLongForTheDisk()
    {
        QTemporaryDir tmp;
        for (const int length : {255, 256}) {
            const QString stem = "M" + QString(length - 1, 'x');
            Copy copy(tmp.path());
            copy.user.currentStems[0] = stem;
            for (int round = 0; round < 2; ++round) {
                copy.fx.prompter.shown.clear();
                const SessionSave s = copy.end();
                QVERIFY(!s.kept);
                if (length == 255) {
                    QVERIFY2(s.history.saved, qPrintable(copy.fx.prompter.texts().join(" | ")));
                    QCOMPARE(copy.fx.prompter.shown.size(), std::size_t(0));
                } else {
                    QVERIFY(!s.history.saved);
                    QCOMPARE(copy.fx.prompter.texts(),
                             QStringList{QString::fromUtf8(usertext::kHistoryWriteFailed)
                                             .arg("Ann", "the file name is too long for the disk")});
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestDiskErrors)
#include "tst_disk_errors.moc"
