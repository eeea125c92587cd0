// No data file is replaced because it could not be read. Each of the four
// kinds of file (the user list, a history, a top three, a kept session) is
// met by each read error: this account may not read it, the disk fails at its
// open or in its read, a folder stands at its name. The file stays byte for
// byte and the pupil is told why; a session that could not go in is kept.
// A file that vanishes between the listing and the read is simply missing.
#include "fakes/Fakes.h"
#include "platform/TextFile.h"
#include "results/TopThree.h"
#include "users/CoreRig.h"
#include "users/KeptResults.h"
#include "users/UserFile.h"
#include "users/UserOperations.h"
#include "users/UserTexts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <unistd.h>

using namespace zefro;
using namespace zefro::test;

namespace {

enum Kind { Users, History, Top, Kept };
enum Fault { NoRead, FailsAtOpen, FailsInRead, Folder, Vanishes };

const QByteArray kUsers = "Ann,M1,H1,B1,T1\r\r\n";
const KeptResult kKept{1766400000000, 1, "M1", "Ann", 55, 2.5f, "02/01/2027", true, true, {}, {}};

// The fault of the running row, on the one file it is about.
QByteArray faultyName;
int faultErrno = 0;
Fault fault = NoRead;

int readFault(textfile::ReadStep step, const char* path)
{
    if (!QByteArray(path).endsWith('/' + faultyName))
        return 0;
    if (fault == Vanishes && step == textfile::ReadStep::Open) {
        ::unlink(path);
        return 0;
    }
    const bool atOpen = fault == NoRead || fault == FailsAtOpen;
    return (atOpen ? step == textfile::ReadStep::Open : step == textfile::ReadStep::Read) ? faultErrno : 0;
}

QByteArray bytesOf(const QString& path) { return textfile::readBytes(path).value_or("<missing>"); }

} // namespace

class TestReadErrors : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { textfile::setReadFault(nullptr); }

    void unreadableFileIsLeftAndTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("faultKind");
        QTest::addColumn<int>("error");
        const std::pair<const char*, Kind> kinds[] = {
            {"users.dat", Users}, {"history", History}, {"top three", Top}, {"kept session", Kept}};
        for (const auto& [name, kind] : kinds) {
            QTest::addRow("%s, EACCES", name) << int(kind) << int(NoRead) << EACCES;
            QTest::addRow("%s, EIO at open", name) << int(kind) << int(FailsAtOpen) << EIO;
            QTest::addRow("%s, EIO in read", name) << int(kind) << int(FailsInRead) << EIO;
            QTest::addRow("%s, EISDIR", name) << int(kind) << int(Folder) << EISDIR;
            QTest::addRow("%s, vanished", name) << int(kind) << int(Vanishes) << ENOENT;
        }
    }
    void unreadableFileIsLeftAndTold()
    {
        QFETCH(int, kind);
        QFETCH(int, faultKind);
        QFETCH(int, error);
        QTemporaryDir tmp;
        const QString dir = SeededFolder(tmp.path() + "/data");
        QVERIFY(textfile::writeAtomically(dir + "/users.dat", kUsers));
        CoreRig rig(dir);
        QVERIFY(KeepResult(rig.data, kKept));
        const QString keptName = QDir(dir).entryList({QString::fromLatin1(kKeptPrefix) + '*'}, QDir::Hidden | QDir::Files).value(0);
        const QString name = kind == Users ? QString("users.dat") : kind == History ? QString("M1")
                           : kind == Top ? QString("TTuse1.dat") : keptName;
        const QString path = dir + '/' + name;
        const QByteArray before = bytesOf(path);
        fault = Fault(faultKind);
        faultErrno = error;
        faultyName = QFile::encodeName(name);
        QString reason = textfile::plainReason(error, false);
        if (fault == Folder) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkdir(path));
            reason = textfile::refusal(path);
        }
        textfile::setReadFault(readFault);

        // A start: the user list, then the fold and the top three; then a
        // session ends; then another start.
        UserOperations ops(rig.platform(), rig.user, rig.session.level, kRigTitle, rig.view);
        ops.LoadUsers();
        QVERIFY(FoldAndEnsureTopThree(rig.platform(), kRigTitle, 1, true) || kind == Top);
        const SessionSave s = rig.end(90, 30, 10);
        ops.LoadUsers();
        FoldAndEnsureTopThree(rig.platform(), kRigTitle, 1, true);
        textfile::setReadFault(nullptr);

        const QStringList told = rig.fx.prompter.texts();
        if (fault == Vanishes) {
            // Gone, and made anew where the program needs it: nothing to tell.
            QVERIFY2(told.isEmpty(), qPrintable(told.join('\n')));
            QVERIFY(s.history.saved && s.topThreeSaved && !s.kept);
            return;
        }
        if (fault == Folder)
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(bytesOf(path), before);
        QVERIFY2(!told.isEmpty() && told.first().contains(reason), qPrintable(told.join('\n') + " / " + reason));
        // Told once however often the file was met; the user list is told
        // at each load, since each is an operation the pupil asked for.
        if (kind != Users)
            QCOMPARE(told.count(told.first()), qsizetype(1));
        // Nothing lost: the session went in, or waits in a kept file until
        // the file reads again (a folder at its name is there to stay).
        if ((kind == History || kind == Top) && fault != Folder)
            QVERIFY(s.kept);
        if (kind == Top && fault != Folder) {
            QCOMPARE(told.first(), QStringLiteral("The top three of level 1 could not be read (%1). It was left as it was.").arg(reason));
            // The sessions wait behind the top three; the history has them.
            QVERIFY(s.history.saved);
            QVERIFY(!QDir(dir).entryList({QString::fromLatin1(kKeptPrefix) + '*'}, QDir::Hidden | QDir::Files).isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestReadErrors)
#include "tst_read_errors.moc"
