#include "drill/AnswerRules.h"
#include "drill/QuestionBuild.h"
#include "drill/Session.h"
#include "drill/SessionSetup.h"
#include "fakes/Fakes.h"
#include "forms/CertificateForm.h"
#include "platform/RandomSource.h"
#include "platform/TextFile.h"
#include "results/Certificate.h"
#include "shell/Program.h"
#include "users/FakeUsersView.h"
#include "users/UserOperations.h"
#include "users/UserTexts.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cfloat>

using namespace zefro;
using namespace zefro::test;

namespace {

// The replies every input box of the program is tried with. An empty reply
// is also what Cancel gives.
struct Reply {
    const char* name;
    QString text;
};
const std::vector<Reply>& replies()
{
    static const std::vector<Reply> r = {
        {"empty or Cancel", QString()},
        {"blanks", QStringLiteral("     ")},
        {"40000", QStringLiteral("40000")},
        {"-40000", QStringLiteral("-40000")},
        {"1e400", QStringLiteral("1e400")},
        {"NaN", QStringLiteral("NaN")},
        {"100,000 digits", QString(100000, '9')},
        {"100,000 letters", QString(100000, 'x')},
        {"control characters", QStringLiteral("7\x01\t\x1b")},
        {"not Latin-1", QStringLiteral("Zo\u00eb \u738b\u5c0f\u660e \u0416")},
        {"a comma", QStringLiteral("Lee, Ann")},
        {"a leading quote", QStringLiteral("\"Ann")},
        {"../x", QStringLiteral("../x")},
    };
    return r;
}

const QString kTitle = QStringLiteral("ZEFRO #1");

} // namespace

class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    // The count: the floor of the number the reply starts with, 0 without
    // one; 0 or less is a one-question session, no upper limit.
    void countPrompt_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<double>("total");
        const std::map<QString, double> totals = {
            {"40000", 40000}, {"-40000", -40000}, {"1e400", DBL_MAX}, {"100,000 digits", DBL_MAX},
            {"control characters", 7}};
        for (const Reply& r : replies())
            QTest::newRow(r.name) << r.text << (totals.count(r.name) ? totals.at(r.name) : 0.0);
    }
    void countPrompt()
    {
        QFETCH(QString, reply);
        QFETCH(double, total);
        Session s;
        s.level = 1;
        FakePrompter p;
        p.replies = {reply};
        RunSessionSetup(s, p, kTitle);
        QCOMPARE(s.questionTotal, total);
        // The session it gives: one question when the total is below 1,
        // else it goes on past the first.
        ScriptedRandom random;
        BuildQuestion(s, random);
        QCOMPARE(AdvanceQuestion(s), total <= 1);
    }

    // The bounds: floored, clamped to -999..999 (far outside the 16-bit
    // range too), 0 without a number; the questions then build.
    void boundPrompts_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("bound");
        const std::map<QString, int> bounds = {
            {"40000", 999}, {"-40000", -999}, {"1e400", 999}, {"100,000 digits", 999}, {"control characters", 7}};
        for (const Reply& r : replies())
            QTest::newRow(r.name) << r.text << (bounds.count(r.name) ? bounds.at(r.name) : 0);
    }
    void boundPrompts()
    {
        QFETCH(QString, reply);
        QFETCH(int, bound);
        for (const bool upper : {true, false}) {
            Session s;
            s.level = 4;
            FakePrompter p;
            p.replies = {"20", upper ? reply : "5", upper ? "-5" : reply};
            RunSessionSetup(s, p, kTitle);
            QCOMPARE(int(upper ? s.upperBound : s.lowerBound), bound);
            QCOMPARE(p.shown.size(), std::size_t(3));
            MtRandomSource random;
            for (int i = 0; i < 50; ++i) {
                const QuestionView q = BuildQuestion(s, random);
                QVERIFY(!q.choices[0].isEmpty());
            }
        }
    }

    // The new user's name: refused with its reason and asked again, or
    // stored as typed and read back whole; Cancel changes nothing.
    void newUserPrompt_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("refusal"); // empty: stored
        QTest::addColumn<bool>("added");
        const std::map<QString, const char*> refused = {
            {"blanks", usertext::kNameBlank},       {"control characters", usertext::kNameControl},
            {"a comma", usertext::kNameComma},      {"a leading quote", usertext::kNameQuote}};
        for (const Reply& r : replies()) {
            const bool cancel = r.text.isEmpty();
            QString why = refused.count(r.name) ? QString::fromUtf8(refused.at(r.name)) : QString();
            // A name as long as a page would make a record longer than any
            // line the program reads back from its files.
            if (r.text.size() > kLongestName)
                why = QString::fromUtf8(usertext::kNameTooLong).arg(kLongestName);
            QTest::newRow(r.name) << r.text << why << (!cancel && why.isEmpty());
        }
    }
    void newUserPrompt()
    {
        QFETCH(QString, reply);
        QFETCH(QString, refusal);
        QFETCH(bool, added);
        FakePlatform fx;
        const QString users = fx.data.file("users.dat");
        const QByteArray old = "No name, M-notreg, H-notreg, B-notreg, T-notreg\rAnn, M1, H1, B1, T1";
        QVERIFY(textfile::writeAtomically(fx.data.folder.dataFile("users.dat"), old));
        CurrentUser user;
        qint16 level = 1;
        FakeUsersView view;
        MtRandomSource random;
        Platform pf{fx.clock, random, fx.prompter, fx.data.folder, fx.tones, fx.media, fx.printer, fx.help};
        UserOperations ops(pf, user, level, kTitle, view);
        fx.prompter.replies = {reply, QString()}; // a refused name is asked again: then Cancel
        ops.AddUser();

        std::vector<Prompt> messages;
        int inputs = 0;
        for (const Prompt& p : fx.prompter.shown)
            (p.kind == Prompt::Message ? (void)messages.push_back(p) : (void)++inputs);
        if (!refusal.isEmpty()) {
            QCOMPARE(messages.size(), std::size_t(1));
            QCOMPARE(messages[0].text, refusal);
            QCOMPARE(messages[0].title, kTitle);
            QCOMPARE(inputs, 2);
        } else {
            QCOMPARE(messages.size(), std::size_t(0));
        }
        QFile f(users);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const std::vector<UserRecord> records = ParseUserFile(textfile::decode(f.readAll()));
        if (!added) {
            QCOMPARE(records.size(), std::size_t(2));
            QCOMPARE(user.currentUserName, QString("Ann"));
            return;
        }
        QCOMPARE(records.size(), std::size_t(3));
        QCOMPARE(records.back().name, reply);
        QCOMPARE(user.currentUserName, reply);
        QCOMPARE(view.caption, reply);
        QVERIFY(HasSafeStems(records.back().stems));
        // A name is no file name: nothing appears outside the data folder.
        QCOMPARE(QDir(fx.data.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList({"data"}));
    }

    // F2 on the certificate: the name goes on the printout as typed (the
    // records keep the pupil's own); Cancel or nothing typed prints nothing
    // and asks nothing more.
    void certificateNamePrompt_data()
    {
        QTest::addColumn<QString>("reply");
        for (const Reply& r : replies())
            QTest::newRow(r.name) << r.text;
    }
    void certificateNamePrompt()
    {
        QFETCH(QString, reply);
        FakePlatform fx;
        Program program(fx.platform());
        program.user() = CurrentUser{"Ann", {"M-ann", "H-ann", "B-ann", "T-ann"}};
        program.session().level = 1;
        program.session().questionTotal = program.session().questionCount = 2;
        program.session().score = 1;
        fx.random.push({0.2f, 0.4f, 0.6f});
        CertificateForm* cert = program.openCertificateForm();
        QVERIFY(cert);
        const QString history = fx.data.file("M-ann");
        const QByteArray recorded = *textfile::readBytes(history);

        fx.prompter.replies = {reply};
        fx.prompter.answers = {Answer::No};
        program.NamedPrint(*cert);
        QVERIFY(fx.prompter.shown.size() >= 1);
        QCOMPARE(fx.prompter.shown[0].kind, Prompt::Input);
        QCOMPARE(fx.prompter.shown[0].title, kCertificateNameTitle);
        QCOMPARE(fx.prompter.shown[0].defaultText, QString());
        const bool printed = !reply.isEmpty();
        QCOMPARE(fx.printer.printed.size(), std::size_t(printed ? 1 : 0));
        QCOMPARE(cert->Panel3D7->caption(), printed ? reply : QString("Ann"));
        QCOMPARE(fx.prompter.shown.size(), std::size_t(printed ? 2 : 1));
        QCOMPARE(program.hasEnded(), printed);
        QCOMPARE(program.user().currentUserName, QString("Ann"));
        QCOMPARE(*textfile::readBytes(history), recorded);
    }
};

QTEST_MAIN(TestBadInput)
#include "tst_bad_input.moc"
