#include "fakes/Fakes.h"
#include "platform/TextFile.h"
#include "results/PendingResult.h"
#include "results/TopThree.h"
#include "help/HelpFiles.h"
#include "drill/Session.h"
#include "users/CurrentUser.h"
#include "users/CoreRig.h"
#include "users/FakeUsersView.h"
#include "users/FileLimit.h"
#include "users/History.h"
#include "users/UserOperations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>
#include <optional>
#include <sched.h>
#include <sys/mount.h>

using namespace zefro;
using namespace zefro::test;

namespace {

const QString kTitle = QStringLiteral("ZEFRO #1");
const QByteArray kUsers = "No name, M-notreg, H-notreg, B-notreg, T-notreg\rAnn, M1, H1, B1, T1";
const QByteArray kHistory = "80,2,01/12/2026\r0,0,01/12/2026\r80,2,01/12/2026\r\r\r\n";
const QByteArray kTop = "Ann,80,2,01/12/2026\r0,0,0,01/12/2026\r0,0,0,01/12/2026\r\r\n";

// Mounts of our own, in a mount namespace of our own so that none outlives
// the test: root passes every permission check, a read-only mount stops it.
bool privateMounts()
{
    static const bool ok = unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return ok;
}

using Rig = CoreRig;

using Operation = std::function<bool(Rig&)>; // true when it says it saved

std::map<QString, QByteArray> filesOf(const QString& dir)
{
    std::map<QString, QByteArray> out;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot))
        if (name != "filler") {
            QFile f(dir + '/' + name);
            out[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
        }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Operation)

// Every file the program writes, on a data folder that is read-only and on
// one whose disk is full: the write fails, the pupil is told in a message
// box titled with the program's name, every file stays as it was, and once
// the fault is gone the same operation saves.
class TestDiskFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(zefro_help); }

    void failedWriteIsToldAndHarmless_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("told"); // by a message box; else by its result
        QTest::addColumn<Operation>("op");
        QTest::addColumn<QString>("absent"); // a seed file left out

        const Operation addUser = [](Rig& r) {
            UserOperations ops(r.platform(), r.user, r.session.level, kTitle, r.view);
            r.fx.prompter.replies = {"Cid"};
            ops.AddUser();
            return r.view.entries.contains("Cid");
        };
        const Operation selectUser = [](Rig& r) {
            UserOperations ops(r.platform(), r.user, r.session.level, kTitle, r.view);
            ops.LoadUsers();
            r.view.highlight(0);
            ops.SelectUser();
            return r.user.currentUserName == "No name" && r.view.entries.last() == "No name";
        };
        const Operation loadUsers = [](Rig& r) {
            UserOperations ops(r.platform(), r.user, r.session.level, kTitle, r.view);
            ops.LoadUsers();
            return QFile::exists(r.data.dataFile("users.dat"));
        };
        const Operation record = [](Rig& r) {
            r.session.level = 1;
            return RecordSession({r.session, r.result, r.user, r.platform(), kTitle}, SessionOutcome{90, 0.001, 10}).saved;
        };
        const Operation newHistory = [](Rig& r) {
            r.session.level = 2; // H1 is not there yet
            return RecordSession({r.session, r.result, r.user, r.platform(), kTitle}, SessionOutcome{90, 0.001, 10}).saved;
        };
        const Operation updateTop = [](Rig& r) {
            r.result = PendingResult{95, 1.5f, "22/12/2026"};
            const bool ok = UpdateTopThree(r.platform(), kTitle, 1, "Ann", r.result);
            // Not saved: the pending result is left as it was.
            if (!ok && (r.result.resultPercent != 95 || r.result.resultSeconds != 1.5f))
                QTest::qFail("the pending result changed", __FILE__, __LINE__);
            return ok;
        };
        const Operation newTop = [](Rig& r) { return EnsureTopThree(r.platform(), kTitle, 2); };
        const Operation help = [](Rig& r) {
            QString why;
            const HelpFileState s = EnsureHelpFile(r.data, &why);
            return s == HelpFileState::Written || (s == HelpFileState::NotWritten && why.isEmpty());
        };

        struct Row { const char* name; bool told; Operation op; QString absent = {}; };
        const std::vector<Row> rows = {
            {"users.dat, new user", true, addUser},
            {"users.dat, user selected", true, selectUser},
            {"users.dat, first start", true, loadUsers, "users.dat"},
            {"history, session recorded", true, record},
            {"history, new file", true, newHistory},
            {"TTuse1.dat, update", true, updateTop},
            {"TTuse2.dat, new file", true, newTop},
            // The help viewer tells the pupil about a missing help file when
            // F1 is pressed; the start-up write only reports why.
            {"zef1.HLP, first start", false, help},
        };
        for (const char* fault : {"read-only", "full"})
            for (const Row& r : rows)
                QTest::addRow("%s: %s", fault, r.name) << QString(fault) << r.told << r.op << r.absent;
    }

    void failedWriteIsToldAndHarmless()
    {
        QFETCH(QString, fault);
        QFETCH(bool, told);
        QFETCH(Operation, op);
        QFETCH(QString, absent);
        QTemporaryDir tmp;
        const QString dir = tmp.path() + "/data";
        QVERIFY(QDir().mkpath(dir));
        const bool mounted = privateMounts() && mount("tmpfs", qPrintable(dir), "tmpfs", 0, "size=64k,mode=0755") == 0;
        if (!mounted && fault == "read-only")
            QSKIP("no mount of our own here, and root writes anywhere else");
        auto unmount = qScopeGuard([&] { if (mounted) umount2(qPrintable(dir), MNT_DETACH); });

        for (const auto& [name, bytes] : {std::pair{"users.dat", kUsers}, {"M1", kHistory}, {"TTuse1.dat", kTop}})
            if (absent != name)
                QVERIFY(textfile::writeAtomically(dir + '/' + name, bytes));
        Rig rig(dir);
        std::optional<FileSizeLimit> limit;
        if (fault == "read-only") {
            QVERIFY(mount(nullptr, qPrintable(dir), nullptr, MS_REMOUNT | MS_RDONLY, "size=64k") == 0);
        } else if (mounted) {
            QFile filler(dir + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
            while (filler.write("x", 1) == 1) {
            }
        } else {
            limit.emplace(0); // a full disk in miniature: no write gets a byte out
        }
        const auto before = filesOf(dir);

        const bool saved = op(rig);
        QVERIFY2(!saved, "said it saved on a faulty disk");
        if (told)
            QVERIFY2(rig.told() >= 1, qPrintable(rig.fx.prompter.texts().join(" | ")));
        // The cause in plain words: a folder that cannot be written is not a busy one.
        for (const Prompt& p : rig.fx.prompter.shown) {
            if (p.kind != Prompt::Message)
                continue;
            const QString& text = p.text;
            QVERIFY2(!text.contains("Unknown error") && !text.contains("locked") && !text.contains("busy"), qPrintable(text));
            if (mounted)
                QVERIFY2(text.contains(fault == "read-only" ? "the data folder is on a read-only disk" : "the disk is full"),
                         qPrintable(text));
        }
        auto after = filesOf(dir);
        for (const auto& [name, bytes] : before)
            QVERIFY2(after.count(name) && after[name] == bytes, qPrintable(name + " changed"));
        for (const auto& [name, bytes] : after)
            QVERIFY2(before.count(name), qPrintable(name + " appeared"));

        // The fault gone, the program goes on and the same step saves.
        if (fault == "read-only")
            QVERIFY(mount(nullptr, qPrintable(dir), nullptr, MS_REMOUNT, "size=64k") == 0);
        else if (mounted)
            QVERIFY(QFile::remove(dir + "/filler"));
        else
            limit.reset();
        const int toldBefore = rig.told();
        QVERIFY2(op(rig), qPrintable(rig.fx.prompter.texts().join(" | ")));
        QCOMPARE(rig.told(), toldBefore);
    }
};

QTEST_GUILESS_MAIN(TestDiskFaults)
#include "tst_disk_faults.moc"
