// Appends COUNT sessions to one history file through the record pass, one
// line of output per pass: "id seq predecessorPercent predecessorSeconds saved".
// Session SEQ of copy ID has percent ID and SEQ seconds, so the last session
// a pass found in the file (its predecessor) names the pass that wrote it.
//
// history_writer DATA_DIR STEM ID COUNT GO_FILE: starts when GO_FILE exists.
#include "drill/Session.h"
#include "fakes/Fakes.h"
#include "results/PendingResult.h"
#include "users/CurrentUser.h"
#include "users/History.h"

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
    QString tag;
};

class FailingPrompter final : public Prompter {
public:
    Answer message(const QString& text, const QString&, Buttons, Icon) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        ++shown;
        return Answer::Ok;
    }
    QString input(const QString&, const QString&, const QString&) override { return {}; }
    int shown = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 6) {
        std::fprintf(stderr, "usage: history_writer DATA_DIR STEM ID COUNT GO_FILE\n");
        return 2;
    }
    const int id = a[3].toInt();
    const int count = a[4].toInt();
    while (!QFile::exists(a[5]))
        QThread::usleep(200);

    TaggingClock clock;
    ScriptedRandom random;
    FailingPrompter prompter;
    DataFolder data(a[1], a[1]);
    RecordingAdapters recorded;
    const Platform pf = recorded.over(clock, random, prompter, data);
    Session session;
    session.level = 1;
    PendingResult result;
    const CurrentUser user{QStringLiteral("Ann"), {a[2], a[2], a[2], a[2]}};

    for (int seq = 1; seq <= count; ++seq) {
        clock.tag = QStringLiteral("p%1-%2").arg(id).arg(seq);
        int predPercent = -1;
        int predSeconds = -1;
        const auto last = [&](int, qint16 p, float s) {
            predPercent = p;
            predSeconds = int(s);
        };
        const SessionOutcome s{qint16(id), seq / 86400.0, 1};
        const HistoryPassResult out = HistoryPass(HistoryMode::Record, {session, result, user, pf, "t"}, last, s);
        std::printf("%d %d %d %d %d\n", id, seq, predPercent, predSeconds, out.saved ? 1 : 0);
        // A pause between sessions gives the other copy its turns; without
        // one, a copy finishes before the other wakes from its first wait
        // for the lock.
        QThread::usleep(1000);
    }
    return prompter.shown == 0 ? 0 : 1;
}
