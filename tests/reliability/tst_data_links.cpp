// A data folder shared by a school's accounts: a pupil of one account can put
// a symbolic link (or a FIFO, or a folder) where one of the program's files
// belongs. The program must never write, create, rename over or delete
// anything through it, nor read through it; it tells the pupil which file it
// left alone and why, once in a run, and the file outside stays as it was.
#include "drill/Session.h"
#include "fakes/Fakes.h"
#include "help/HelpFiles.h"
#include "platform/TextFile.h"
#include "results/PendingResult.h"
#include "results/TopThree.h"
#include "users/CoreRig.h"
#include "users/CurrentUser.h"
#include "users/FakeUsersView.h"
#include "users/History.h"
#include "users/KeptResults.h"
#include "users/UserOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace zefro;
using namespace zefro::test;

namespace {

const QString kTitle = QStringLiteral("ZEFRO #1");
const QByteArray kOutside = "another account's own file\n";

using Rig = CoreRig;

// Runs what writes (or reads) the file; returns what it said outside any box,
// for the one file that tells nothing itself.
using Operation = std::function<QString(Rig&)>;

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

Q_DECLARE_METATYPE(Operation)

class TestDataLinks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(zefro_help); }

    void nothingIsWrittenOrReadThroughIt_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Operation>("op");

        const Operation users = [](Rig& r) {
            UserOperations ops(r.platform(), r.user, r.session.level, kTitle, r.view);
            ops.LoadUsers();
            r.fx.prompter.replies = {"Cid"};
            ops.AddUser();
            return QString();
        };
        const Operation session = [](Rig& r) {
            r.session.level = 1;
            SaveSession({r.session, r.result, r.user, r.platform(), kTitle}, SessionOutcome{90, 0.001, 10});
            return QString();
        };
        auto topThree = [](int level) {
            return Operation([level](Rig& r) {
                EnsureTopThree(r.platform(), kTitle, level);
                r.session.level = qint16(level);
                SaveSession({r.session, r.result, r.user, r.platform(), kTitle}, SessionOutcome{90, 0.001, 10});
                return QString();
            });
        };
        const Operation help = [](Rig& r) {
            QString why;
            if (EnsureHelpFile(r.data, &why) != HelpFileState::Refused)
                return QStringLiteral("not refused");
            // Told at start, not again at F1 in the same run.
            if (!TellHelpFileRefused(r.platform(), kTitle, why) || TellHelpFileRefused(r.platform(), kTitle, why))
                return QStringLiteral("not told once");
            return HelpFilePath(r.data, {}) == kShippedHelpDocument ? QString() : QStringLiteral("read through it");
        };

        const std::vector<std::pair<QString, Operation>> files = {
            {"users.dat", users},      {"M1", session},          {"TTuse1.dat", topThree(1)},
            {"TTuse2.dat", topThree(2)}, {"TTuse3.dat", topThree(3)}, {"TTuse4.dat", topThree(4)},
            {"zef1.HLP", help},        {".zef1.lock", session},
        };
        for (const auto& [file, op] : files)
            for (const char* kind : {"link outside", "dangling link", "fifo", "folder"})
                QTest::addRow("%s: %s", qPrintable(file), kind) << file << QString(kind) << op;
    }

    void nothingIsWrittenOrReadThroughIt()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(Operation, op);

        QTemporaryDir tmp;
        const QString dir = tmp.path() + "/data";
        const QString outside = tmp.path() + "/outside";
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(QDir().mkpath(outside));
        // The other files are there and sound, so only this one is at fault.
        const std::vector<std::pair<QString, QByteArray>> sound = {
            {"users.dat", "Ann, M1, H1, B1, T1\r"},
            {"M1", "80,2,01/12/2026\r0,0,01/12/2026\r80,2,01/12/2026\r\r\r\n"},
        };
        for (const auto& [name, bytes] : sound)
            if (name != file)
                QVERIFY(textfile::writeAtomically(dir + '/' + name, bytes));

        const QString path = dir + '/' + file;
        const QString target = outside + '/' + file;
        if (kind == "link outside") {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kOutside);
            f.close();
            QVERIFY(QFile::link(target, path));
        } else if (kind == "dangling link") {
            QVERIFY(QFile::link(target, path));
        } else if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
        } else {
            QVERIFY(QDir().mkpath(path + "/inside"));
        }
        const QStringList outsideBefore = QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        Rig rig(dir);
        const QString said = op(rig);
        QVERIFY2(said.isEmpty(), qPrintable(said));

        // Told, in a box titled with the program's title, naming the file and why.
        const QString why = kind.contains("link") ? "is a symbolic link" : kind == "fifo" ? "is not an ordinary file" : "is a folder";
        const QString expected = QStringLiteral("\"%1\" in the data folder %2").arg(file, why);
        int naming = 0;
        for (const Prompt& p : rig.fx.prompter.shown) {
            if (p.kind != Prompt::Message)
                continue;
            QCOMPARE(p.title, kTitle);
            naming += p.text.contains(expected) ? 1 : 0;
        }
        QVERIFY2(naming >= 1, qPrintable(rig.fx.prompter.texts().join(" | ")));
        // Once in a run: the same passes again tell nothing more of it.
        if (file != ".zef1.lock" && file != "zef1.HLP") {
            const std::size_t shown = rig.fx.prompter.shown.size();
            op(rig);
            for (std::size_t i = shown; i < rig.fx.prompter.shown.size(); ++i)
                QVERIFY2(!rig.fx.prompter.shown[i].text.contains(expected), qPrintable(rig.fx.prompter.shown[i].text));
        }

        // What stands at the name is as it was, and nothing outside changed.
        const QFileInfo at(path);
        if (kind.contains("link")) {
            QVERIFY(at.isSymLink());
            QCOMPARE(at.symLinkTarget(), target);
        } else if (kind == "fifo") {
            struct stat st {};
            QVERIFY(::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        } else {
            QVERIFY(at.isDir() && QFileInfo(path + "/inside").isDir());
        }
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), outsideBefore);
        if (kind == "link outside") {
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), kOutside);
        }
        // No temporary file left beside it.
        for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(!textfile::isSaveTemporary(name), qPrintable(name));
    }

    // The writer itself, not only its callers' reads, refuses what is not a
    // regular file at the name: when it is there from the start, and when it
    // is swapped in while the save is under way (looked at again before the
    // rename). It stays as it was, and the reason names it.
    void writerRefusesWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("duringTheSave");
        for (const char* what : {"fifo", "folder", "link"}) {
            QTest::addRow("%s there before", what) << QString(what) << false;
            QTest::addRow("%s swapped in", what) << QString(what) << true;
        }
    }
    void writerRefusesWhatIsNotAFile()
    {
        QFETCH(QString, what);
        QFETCH(bool, duringTheSave);
        QTemporaryDir tmp;
        static QString target;
        static QString kind;
        target = tmp.path() + "/TTuse1.dat";
        kind = what;
        QVERIFY(writeBytes(tmp.path() + "/outside", kOutside));
        static const auto put = [] {
            QFile::remove(target);
            if (kind == "fifo")
                return ::mkfifo(QFile::encodeName(target).constData(), 0666) == 0;
            if (kind == "folder")
                return QDir().mkdir(target);
            return QFile::link(QFileInfo(target).path() + "/outside", target);
        };
        if (duringTheSave) {
            QVERIFY(writeBytes(target, "old\r\n"));
            textfile::setSaveFault([](textfile::SaveStep step, const char*) {
                if (step == textfile::SaveStep::Sync)
                    put();
                return 0;
            });
        } else {
            QVERIFY(put());
        }
        QString error;
        const bool saved = textfile::writeAtomically(target, "new\r\n", &error);
        textfile::setSaveFault(nullptr);
        QVERIFY(!saved);
        const QFileInfo left(target);
        if (what == "fifo")
            QVERIFY(!left.isSymLink() && !left.isFile() && !left.isDir() && left.exists());
        else if (what == "folder")
            QVERIFY(left.isDir());
        else
            QVERIFY(left.isSymLink());
        QCOMPARE(error, textfile::refusal(target));
        QVERIFY(!error.isEmpty());
        QCOMPARE(*textfile::readBytes(tmp.path() + "/outside"), kOutside);
        // No temporary left behind.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), qsizetype(2));
    }

    // What stops every file of the folder alike (a link at the lock file, a
    // file where the folder should be) is told once in a run, naming itself,
    // however many files and passes it stops.
    void aCauseOfTheWholeFolderIsToldOnce_data()
    {
        QTest::addColumn<bool>("lockIsALink");
        QTest::newRow("a link at the lock file") << true;
        QTest::newRow("a file at the folder's name") << false;
    }
    void aCauseOfTheWholeFolderIsToldOnce()
    {
        QFETCH(bool, lockIsALink);
        QTemporaryDir tmp;
        QString dir = tmp.path() + "/data";
        QString cause;
        if (lockIsALink) {
            QVERIFY(QDir().mkpath(dir));
            QVERIFY(writeBytes(tmp.path() + "/outside", kOutside));
            QVERIFY(QFile::link(tmp.path() + "/outside", dir + "/.zef1.lock"));
            cause = textfile::refusal(dir + "/.zef1.lock");
        } else {
            QVERIFY(writeBytes(dir, kOutside));
            cause = "a file stands where the data folder should be";
        }
        Rig rig(dir);
        UserOperations ops(rig.platform(), rig.user, rig.session.level, kTitle, rig.view);
        for (int run = 0; run < 2; ++run) {
            ops.LoadUsers();
            FoldAndEnsureTopThree(rig.platform(), kTitle, 1, true);
            rig.end(90, 30, 10);
        }
        const QStringList told = rig.fx.prompter.texts();
        QCOMPARE(told.filter(cause).size(), qsizetype(1));
        QCOMPARE(*textfile::readBytes(tmp.path() + "/" + (lockIsALink ? "outside" : "data")), kOutside);
    }

    // The data folder itself may be a link: a school's share mounted
    // elsewhere. Saves go through it as through any folder.
    void dataFolderThatIsALinkIsUsed()
    {
        QTemporaryDir tmp;
        QVERIFY(QDir().mkpath(tmp.path() + "/real"));
        QVERIFY(QFile::link(tmp.path() + "/real", tmp.path() + "/data"));
        Rig rig(tmp.path() + "/data");
        rig.session.level = 1;
        const SessionSave s = SaveSession({rig.session, rig.result, rig.user, rig.platform(), kTitle},
                                          SessionOutcome{90, 0.001, 10});
        QVERIFY(s.history.saved && s.topThreeSaved && !s.kept);
        QVERIFY(QFileInfo(tmp.path() + "/real/M1").isFile());
        QVERIFY(QFileInfo(tmp.path() + "/real/TTuse1.dat").isFile());
        QCOMPARE(rig.fx.prompter.shown.size(), std::size_t(0));
    }
};

QTEST_GUILESS_MAIN(TestDataLinks)
#include "tst_data_links.moc"
