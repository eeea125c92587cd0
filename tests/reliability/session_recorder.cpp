// Records sessions one after another the way the certificate does: the
// history pass, then the top-three update of the level. One line of output,
// flushed, after each session whose files were all saved:
// "ok SEQ PERCENT USER", or "failed SEQ" when one was not.
//
// session_recorder DATA_DIR ID FIRST_SEQ COUNT [--users] [--go FILE]
//                  [--lock-wait MS] [--hang-in-sync] [--fold] [--answers]
//
// Session SEQ of copy ID has percent SEQ * 2 + ID (so sessions of two copies
// are told apart and interleave in rank) and date "cID-SEQ". Without --users
// every session is Ann's (stems M1 H1 B1 T1); with it each session first adds
// a new user "UID-SEQ" through the New user operation, selects the first user
// of the list and then the new one again, and records the session as the new
// user's. --lock-wait sets how long the data lock is waited for;
// --hang-in-sync makes every save stop for good before it syncs its
// temporary file (for a test to kill it there); --fold first folds the
// results kept in the folder, as the start form does, between the lines
// "folding" and "folded". With --answers each session also has one first
// click, "R,U+ID,,MS" with U = SEQ % 9 + 1 (wrong, "W,U+ID,U+ID+1,MS", when SEQ
// is odd) and MS = SEQ * 100, saved into the answer record beside the
// history; the folds always fold kept answers in.
#include "answers/RecordSink.h"
#include "drill/Session.h"
#include "fakes/Fakes.h"
#include "platform/RandomSource.h"
#include "platform/TextFile.h"
#include "results/PendingResult.h"
#include "results/TopThree.h"
#include "users/CurrentUser.h"
#include "users/History.h"
#include "users/KeptResults.h"
#include "users/UserOperations.h"
#include "users/FakeUsersView.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <cstdio>

using namespace zefro;
using namespace zefro::test;

namespace {

class TaggingClock final : public Clock {
public:
    double timeOfDay() const override { return 0; }
    QDate today() const override { return {2026, 12, 22}; }
    QString shortDate() const override { return tag; }
    QString tag = QStringLiteral("c0-0");
};

// Every message is a failure here: say it on stderr for the test to show.
class LoggingPrompter final : public Prompter {
public:
    Answer message(const QString& text, const QString& title, Buttons, Icon) override
    {
        std::fprintf(stderr, "message [%s]: %s\n", qPrintable(title), qPrintable(text));
        ++shown;
        return Answer::Ok;
    }
    QString input(const QString&, const QString&, const QString&) override { return reply; }
    QString reply;
    int shown = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 5) {
        std::fprintf(stderr, "usage: session_recorder DATA_DIR ID FIRST_SEQ COUNT [--users] [--go FILE]\n");
        return 2;
    }
    const int id = a[2].toInt();
    const int first = a[3].toInt();
    const int count = a[4].toInt();
    const bool users = a.contains(QStringLiteral("--users"));
    if (const qsizetype go = a.indexOf(QStringLiteral("--go")); go > 0 && go + 1 < a.size())
        while (!QFile::exists(a[go + 1]))
            QThread::usleep(200);
    if (a.contains(QStringLiteral("--hang-in-sync")))
        textfile::setSaveFault([](textfile::SaveStep step, const char*) {
            if (step == textfile::SaveStep::Sync)
                for (;;)
                    QThread::sleep(1);
            return 0;
        });

    TaggingClock clock;
    MtRandomSource random;
    LoggingPrompter prompter;
    DataFolder data(a[1], a[1]);
    if (const qsizetype w = a.indexOf(QStringLiteral("--lock-wait")); w > 0 && w + 1 < a.size())
        data.setLockWaitMs(a[w + 1].toInt());
    RecordingAdapters recorded;
    const Platform pf = recorded.over(clock, random, prompter, data);
    const QString title = QStringLiteral("ZEFRO #1");

    Session session;
    session.level = 1;
    PendingResult result;
    CurrentUser user{QStringLiteral("Ann"), {"M1", "H1", "B1", "T1"}};
    FakeUsersView view;
    const answers::RecordSink sink;
    const bool withAnswers = a.contains(QStringLiteral("--answers"));
    UserOperations ops(pf, user, session.level, title, view);

    if (a.contains(QStringLiteral("--fold"))) {
        // The fold's start and end, for a test that kills it in between.
        std::printf("folding\n");
        std::fflush(stdout);
        if (!FoldAndEnsureTopThree(pf, title, 1, true, &sink))
            std::printf("fold failed\n");
        std::printf("folded\n");
        std::fflush(stdout);
    }

    for (int seq = first; seq < first + count; ++seq) {
        clock.tag = QStringLiteral("c%1-%2").arg(id).arg(seq);
        const int shownBefore = prompter.shown;
        if (users) {
            const QString name = QStringLiteral("U%1-%2").arg(id).arg(seq);
            prompter.reply = name;
            ops.AddUser();
            view.highlight(0);
            ops.SelectUser();
            view.highlight(int(view.entries.indexOf(name)));
            ops.SelectUser();
            if (user.currentUserName != name) {
                std::fprintf(stderr, "session %d: current user is '%s'\n", seq, qPrintable(user.currentUserName));
                ++prompter.shown;
            }
        }
        const qint16 percent = qint16(seq * 2 + id);
        const SessionOutcome s{percent, seq / 86400.0, 1};
        SessionAnswers clicks;
        if (withAnswers) {
            const int upper = seq % 9 + 1;
            const bool right = seq % 2 == 0;
            const answers::SumAnswer click{double(upper), double(id), right,
                                           right ? std::nullopt : std::optional<double>(upper + id + 1),
                                           qint64(seq) * 100};
            clicks = answers::SessionAnswersOf(sink, {click});
        }
        const SessionSave saved = SaveSession({session, result, user, pf, title}, s, clicks);
        if (saved.history.saved && saved.topThreeSaved && prompter.shown == shownBefore)
            std::printf("ok %d %d %s\n", seq, int(percent), qPrintable(user.currentUserName));
        else
            std::printf("failed %d\n", seq);
        std::fflush(stdout);
    }
    return prompter.shown == 0 ? 0 : 1;
}
