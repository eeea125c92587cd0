#pragma once
// Everything a start form and a certificate need of the cores, over one data
// folder of the test's choosing: the fakes, the shared state of one copy of
// the program, and Ann as its current user.
#include "drill/Session.h"
#include "fakes/Fakes.h"
#include "platform/TextFile.h"
#include "results/PendingResult.h"
#include "users/CurrentUser.h"
#include "users/FakeUsersView.h"
#include "users/KeptResults.h"

#include <QDir>

namespace zefro::test {

inline const QString kRigTitle = QStringLiteral("ZEFRO #1");

// Ann's history of level 1 and the level's top three, as a folder holds
// them before the sessions of a test.
inline const QByteArray kRigHistory = "80,2,01/12/2026\r0,0,01/12/2026\r80,2,01/12/2026\r\r\r\n";
inline const QByteArray kRigTopThree = "Bob,85,3,01/12/2026\rCy,75,2,01/12/2026\r0,0,0,01/12/2026\r\r\n";

// DIR made, with those two files in it.
inline QString SeededFolder(const QString& dir)
{
    QDir().mkpath(dir);
    textfile::writeAtomically(dir + "/M1", kRigHistory);
    textfile::writeAtomically(dir + "/TTuse1.dat", kRigTopThree);
    return dir;
}

struct CoreRig {
    explicit CoreRig(const QString& dir) : data(dir, dir) {}
    Platform platform() { return Platform{fx.clock, fx.random, fx.prompter, data, fx.tones, fx.media, fx.printer, fx.help}; }
    // A session of level 1 ended and saved as the certificate saves it.
    SessionSave end(qint16 percent, int seconds, int questions)
    {
        session.level = 1;
        return SaveSession({session, result, user, platform(), kRigTitle},
                           SessionOutcome{percent, seconds / 86400.0, double(questions)});
    }
    // Message boxes shown, titled with the program's title.
    int told() const
    {
        int n = 0;
        for (const Prompt& p : fx.prompter.shown)
            n += p.kind == Prompt::Message && p.title == kRigTitle && !p.text.isEmpty() ? 1 : 0;
        return n;
    }

    FakePlatform fx;
    DataFolder data;
    Session session;
    PendingResult result;
    CurrentUser user{QStringLiteral("Ann"), {"M1", "H1", "B1", "T1"}};
    FakeUsersView view;
};

} // namespace zefro::test
