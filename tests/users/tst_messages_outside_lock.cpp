// A message box waits for the pupil; while it stands, another copy of the
// program sharing the data folder must still be able to save. So no box may
// be shown while the data lock is held.
#include "fakes/Fakes.h"
#include "platform/TextFile.h"
#include "users/CurrentUser.h"
#include "users/History.h"
#include "users/UserOperations.h"
#include "users/UsersView.h"
#include "drill/Session.h"
#include "results/PendingResult.h"

#include <QDir>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace zefro;
using namespace zefro::test;

namespace {

// Whether another copy could take the data lock right now.
bool lockFree(const DataFolder& data)
{
    const QByteArray path = QFile::encodeName(data.dataRoot() + "/.zef1.lock");
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0666);
    const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0)
        ::close(fd);
    return free;
}

struct ListView final : UsersView {
    void setEntries(const QStringList& n) override { names = n; }
    int highlighted() const override { return row; }
    QString highlightedText() const override { return row >= 0 && row < names.size() ? names[row] : QString(); }
    void setListVisible(bool) override {}
    void setNameBar(const QString& c, Rgb, Rgb) override { caption = c; }
    void setNameBarFontSize(int) override {}
    QString nameBarCaption() const override { return caption; }
    QStringList names;
    int row = -1;
    QString caption;
};

} // namespace

class TestMessagesOutsideLock : public QObject {
    Q_OBJECT

    FakePlatform fx;
    int messages = 0;
    int underLock = 0;

    void watch()
    {
        fx.prompter.onMessage = [this](const Prompt&) {
            ++messages;
            if (!lockFree(fx.data.folder))
                ++underLock;
        };
    }

private slots:
    void init()
    {
        messages = underLock = 0;
        QDir().mkpath(fx.data.folder.dataRoot());
        watch();
    }

    void historyThatCannotBeRead()
    {
        Session session;
        session.level = 1;
        PendingResult result;
        const CurrentUser user{"Ann", {"M1", "H1", "B1", "T1"}};
        const Platform pf = fx.platform();
        QVERIFY(QDir().mkpath(fx.data.file("M1"))); // a folder where the file should be
        HistoryPass(HistoryMode::View, {session, result, user, pf, "ZEFRO #1"});
        QCOMPARE(messages, 1);
        QCOMPARE(underLock, 0);
    }

    void duplicateFoundUnderTheLock()
    {
        // The name is free when typed, but another copy adds it while the
        // prompt stands: the second look, under the lock, finds it.
        QVERIFY(textfile::writeAtomically(fx.data.file("users.dat"), "Bo,M1,H1,B1,T1\r\n"));
        fx.prompter.replies = {"Cy", ""};
        CurrentUser user;
        qint16 level = 1;
        ListView view;
        bool added = false;
        // The other copy's write happens while the first prompt stands.
        struct Hook final : Prompter {
            FakePrompter& inner;
            const QString path;
            bool& added;
            Hook(FakePrompter& i, QString p, bool& a) : inner(i), path(std::move(p)), added(a) {}
            Answer message(const QString& t, const QString& ti, Buttons b, Icon ic) override
            {
                return inner.message(t, ti, b, ic);
            }
            QString input(const QString& pr, const QString& ti, const QString& d) override
            {
                const QString r = inner.input(pr, ti, d);
                if (!added) {
                    added = true;
                    textfile::writeAtomically(path, "Bo,M1,H1,B1,T1\rCy,M2,H2,B2,T2\r\n");
                }
                return r;
            }
        } hook(fx.prompter, fx.data.file("users.dat"), added);
        Platform pf = fx.platform();
        Platform hooked{pf.clock, pf.random, hook, pf.data, pf.tones, pf.media, pf.printer, pf.help};
        UserOperations racing(hooked, user, level, "ZEFRO #1", view);
        racing.AddUser();
        QCOMPARE(messages, 1); // the duplicate, told once
        QCOMPARE(underLock, 0);
    }
};

QTEST_GUILESS_MAIN(TestMessagesOutsideLock)
#include "tst_messages_outside_lock.moc"
