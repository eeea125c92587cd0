// A pupil's first clicks through the whole program: what the drill hands
// over, the answer record written with the history at the session's end,
// and what it says after several sessions.
#include "SumsPupil.h"
#include "answers/AnswerFile.h"
#include "answers/SumsReport.h"
#include "forms/SumsTableForm.h"

#include <QAccessible>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QProcess>
#include <QProcessEnvironment>
#include <map>

using namespace zefro;
using namespace zefro::test;

namespace {

// One of the scripted pupil's sessions of level 1: every sum of upper number
// 7 missed at the first click, every other one right; 2 + 1 .. 2 + 4 within
// 1.5 s, 2 + 5 .. 2 + 9 in 3.5 s; 3 + 3 only in the first two sessions.
std::vector<AskedSum> scriptedSession(int n)
{
    std::vector<AskedSum> out;
    for (int lower = 1; lower <= 9; ++lower) {
        out.push_back({7, lower, false, 2000});
        out.push_back({2, lower, true, lower <= 4 ? 1500 : 3500});
    }
    if (n < 2)
        out.push_back({3, 3, true, 1000});
    return out;
}

// The rows of CSV text as fields, quotes undone.
std::vector<QStringList> csvRows(const QByteArray& csv)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    const QString text = QString::fromUtf8(csv);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row << field;
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row << field;
            field.clear();
            rows.push_back(row);
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

} // namespace

class TestSumsRecords : public QObject, ProgramFixture<RecordsProgram> {
    Q_OBJECT

    QString file(const QString& name) { return fx->data.file(name); }

    // The program itself, as a teacher runs it on the folder.
    QByteArray sumsCsvOfTheProgram(QString* err)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZEFRO_DATA_DIR", fx->data.folder.dataRoot());
        env.insert("HOME", fx->data.dir.path());
        env.insert("XDG_CONFIG_HOME", fx->data.dir.path() + "/config");
        env.insert("XDG_CONFIG_DIRS", fx->data.dir.path() + "/etc");
        env.remove("DISPLAY");
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ZEFRO1_PROGRAM), {"--report", "--csv", "--sums"});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return "<failed>";
        *err = QString::fromLocal8Bit(p.readAllStandardError());
        return p.readAllStandardOutput();
    }

private slots:
    void initTestCase() { forms::installFontSubstitutions(); }
    void init() { makeProgram(); }
    void cleanup() { dropProgram(); }

    // Only the first click of a question counts, with the numbers as shown,
    // the value of a wrong choice and the time the fake clock gave it, to
    // the millisecond and across midnight.
    void eachQuestionsFirstClickIsHandedOver()
    {
        pushNameBar(fx->random, 1, 14);
        program->start();
        fx->clock.setTime(23, 59, 58);
        fx->clock.advanceMs(500);
        playSums(*program, *fx, {{7, 8, false, 2250}, {3, 9, true, 999}, {9, 1, true, 0}});
        QCOMPARE(answers::AnswerListBytes(program->sessionAnswers()),
                 QByteArray("W,7+8,16,2250\r\n"
                            "R,3+9,,999\r\n"
                            "R,9+1,,0\r\n"));
        // The session's clicks go with the next one's start.
        fx->prompter.replies = {"2"};
        pushQuestion(fx->random, 1, 2, 3, 0);
        trigger(program->startForm(), "Run");
        QVERIFY(program->sessionAnswers().empty());
    }

    // Five sessions of the scripted pupil: exactly the 7 + x sums are to
    // practise, the sums right three times running known, and fluent only
    // where the fake clock kept them under 3 s; the same in the teacher's
    // CSV and in the pupil's table.
    void fiveScriptedSessions()
    {
        QVERIFY(writeBytes(file("users.dat"), "Ann Lee,M1,H1,B1,T1\r\n"));
        pushNameBar(fx->random, 1, 14);
        program->start();
        for (int n = 0; n < 5; ++n)
            playSums(*program, *fx, scriptedSession(n));
        QVERIFY(QFile::exists(file("M1")));
        QVERIFY(QFile::exists(file("M1.sums")));

        const answers::RecordRead read = answers::ReadRecord(fx->data.folder, "M1", 1);
        QVERIFY(read.ok());
        QCOMPARE(read.damaged, 0);
        std::map<QString, QStringList> byState;
        for (int i = 0; i < 81; ++i)
            if (read.record.entry(i).tries > 0)
                byState[answers::StateWord(read.record.stateOf(i))] << read.record.keyOf(i);
        QCOMPARE(byState["practise"], (QStringList{"7+1", "7+2", "7+3", "7+4", "7+5", "7+6", "7+7", "7+8", "7+9"}));
        QCOMPARE(byState["fluent"], (QStringList{"2+1", "2+2", "2+3", "2+4"}));
        QCOMPARE(byState["known"], (QStringList{"2+5", "2+6", "2+7", "2+8", "2+9"}));
        QCOMPARE(byState["new"], QStringList{"3+3"});
        QCOMPARE(read.record.countIn(answers::State::New), 81 - 18);

        QString err;
        const std::vector<QStringList> rows = csvRows(sumsCsvOfTheProgram(&err));
        QCOMPARE(err, QString());
        QCOMPARE(int(rows.size()), 1 + 19);
        QCOMPARE(rows[0].join(','), QString(answers::kSumsCsvHeader));
        std::map<QString, QStringList> bySum;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            QCOMPARE(rows[i].size(), 11);
            QCOMPARE(rows[i][0], QString("Ann Lee"));
            QCOMPARE(rows[i][1], QString("1"));
            bySum[rows[i][2]] = rows[i].mid(3);
        }
        // tries, right_first, last_three, median_ms, state, slips, tens, hundreds
        QCOMPARE(bySum["7+8"], (QStringList{"5", "0", "WWW", "2000", "practise", "5", "0", "0"}));
        QCOMPARE(bySum["2+4"], (QStringList{"5", "5", "RRR", "1500", "fluent", "0", "0", "0"}));
        QCOMPARE(bySum["2+5"], (QStringList{"5", "5", "RRR", "3500", "known", "0", "0", "0"}));
        QCOMPARE(bySum["3+3"], (QStringList{"2", "2", "RR", "1000", "new", "0", "0", "0"}));
        for (const auto& [sum, fields] : bySum)
            QCOMPARE(fields[4] == "practise", sum.startsWith("7+"));

        trigger(program->startForm(), "sums");
        SumsTableForm* table = program->sumsTableForm();
        QVERIFY(table);
        QCOMPARE(table->Summary->text(), QString("You know 9 of 81 sums. Practise: 7 + 1, 7 + 2, 7 + 3."));
        QCOMPARE(table->Mistakes->text(), QString("Off by a little: 45 of 45 wrong choices."));
        QCOMPARE(table->cellAt(6 * 9 + 7)->accessibleName(), QString("7 plus 8: practise, 3 of the last 3 wrong"));
    }

    // A busy folder at the session's end keeps the answers with the rest of
    // the session; the start form's next fold puts them in, once, and the
    // record ends byte for byte as if saved at once.
    void busyFolderKeepsTheAnswersForLater()
    {
        const std::vector<AskedSum> session = {{7, 8, false, 2100}, {2, 3, true, 900}};
        auto run = [&](FakePlatform& f, RecordsProgram& p, bool busy) {
            QVERIFY(writeBytes(f.data.file("users.dat"), "Ann,M1,H1,B1,T1\r\n"));
            pushNameBar(f.random, 1, 14);
            p.start();
            int held = -1;
            if (busy) {
                f.data.folder.setLockWaitMs(100);
                held = ::open(QFile::encodeName(f.data.file(".zef1.lock")).constData(), O_RDWR | O_CREAT, 0666);
                QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
            }
            playSums(p, f, session);
            if (busy)
                ::close(held);
        };
        FakePlatform normal;
        RecordsProgram normalProgram(normal.platform());
        run(normal, normalProgram, false);
        const QByteArray once = fileBytes(normal.data.file("M1.sums"));
        QVERIFY(once.startsWith("zefro1-sums,1,1\r\n"));

        run(*fx, *program, true);
        QVERIFY(fx->prompter.texts().join('\n').contains("It is kept and will be saved later."));
        QCOMPARE(fileBytes(file("M1.sums")), QByteArray("<missing>"));
        // The lock let go, the start form's next opening folds the session in;
        // the one after folds nothing twice.
        for (int i = 0; i < 2; ++i) {
            program->closeStartForm();
            flushDeletes();
            pushNameBar(fx->random, 1, 14);
            QVERIFY(program->openStartForm());
            QCOMPARE(fileBytes(file("M1.sums")), once);
            QCOMPARE(fileBytes(file("M1")), fileBytes(normal.data.file("M1")));
        }
        QVERIFY(QDir(fx->data.folder.dataRoot()).entryList({".zef1-kept-*"}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // A record that is none of the program's files takes no answers and is
    // told once in a run; the history is saved as ever.
    void foreignRecordIsLeftAloneAndToldOnce()
    {
        QVERIFY(writeBytes(file("users.dat"), "Ann,M1,H1,B1,T1\r\n"));
        const QByteArray other = "zefro1-sums,9,1\r\nsomething of a later version\r\n";
        QVERIFY(writeBytes(file("M1.sums"), other));
        pushNameBar(fx->random, 1, 14);
        program->start();
        playSums(*program, *fx, {{4, 4, true, 800}});
        playSums(*program, *fx, {{4, 4, true, 800}});
        QCOMPARE(fileBytes(file("M1.sums")), other);
        QVERIFY(QFile::exists(file("M1")));
        QCOMPARE(fx->prompter.texts().filter("M1.sums").size(), 1);
        QVERIFY(fx->prompter.texts().filter("M1.sums").front().contains("not one of the program's files"));
    }

    // The pupil a first start makes, "No name", keeps a record too.
    void noNameKeepsARecord()
    {
        pushNameBar(fx->random, 1, 14);
        program->start();
        playSums(*program, *fx, {{4, 5, false, 1200}});
        QCOMPARE(fileBytes(file("M-notreg.sums")), QByteArray("zefro1-sums,1,1\r\n4+5,1,0,1,0,0,0,0,0,W1200,1200,\r\n"));
    }

    // A pupil given more time by the teacher counts a sum answered right in
    // 4 s as fluent, in the table and in what the practice round draws from;
    // without the factor it is only known.
    void teachersTimeFactorLengthensTheFluencyTime()
    {
        QVERIFY(writeBytes(file("users.dat"), "Ann,M1,H1,B1,T1\r\n"));
        answers::Record r(1);
        for (int i = 0; i < 3; ++i)
            r.add({4, 5, true, std::nullopt, 4000});
        pushNameBar(fx->random, 1, 14);
        program->start();
        QVERIFY(writeBytes(file("M1.sums"), answers::RecordBytes(r)));
        const int cell = 3 * 9 + 4;
        for (const auto& [factor, spoken] : std::vector<std::pair<QString, QString>>{
                 {"1", "4 plus 5: known, the last 3 right"},
                 {"1.5", "4 plus 5: fluent, the last 3 right and quick"},
             }) {
            program->setAccessSettings({{"TimeFactor", factor}});
            trigger(program->startForm(), "sums");
            SumsTableForm* table = program->sumsTableForm();
            QVERIFY(table);
            QCOMPARE(table->cellAt(cell)->accessibleName(), spoken);
            program->closeSumsTableForm();
            flushDeletes();
        }
    }

    // The table opens from the start form's menu item and its key, for the
    // pupil and level on the start form, reads the record only then, and
    // goes with the keyboard: arrows over the cells, Tab to the buttons,
    // Esc to close. PRINT prints it without its buttons.
    void tableFromTheStartFormByKeyboard()
    {
        QVERIFY(writeBytes(file("users.dat"), "Ann,M1,H1,B1,T1\r\n"));
        answers::Record r(1);
        for (int i = 0; i < 3; ++i)
            r.add({7, 8, i != 1, i != 1 ? std::nullopt : std::optional<double>(16), 1500});
        for (int i = 0; i < 3; ++i)
            r.add({1, 1, true, std::nullopt, 1000});
        pushNameBar(fx->random, 1, 14);
        program->start();
        // Written after the start: the start reads no record.
        QVERIFY(writeBytes(file("M1.sums"), answers::RecordBytes(r)));

        pressKey(program->startForm(), Qt::Key_T); // without Ctrl: nothing
        QCOMPARE(program->sumsTableForm(), nullptr);
        program->startForm()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program->startForm()));
        QTest::keyClick(program->startForm(), Qt::Key_T, Qt::ControlModifier);
        SumsTableForm* table = program->sumsTableForm();
        QVERIFY(table);
        QCOMPARE(table->Heading->text(), QString("Ann: 1 Problems with 1-digit numbers"));
        QCOMPARE(table->Summary->text(), QString("You know 1 of 81 sums. Practise: 7 + 8."));
        QCOMPARE(table->cellAt(6 * 9 + 7)->accessibleName(), QString("7 plus 8: practise, 1 of the last 3 wrong"));
        QCOMPARE(table->cellAt(0)->accessibleName(), QString("1 plus 1: fluent, the last 3 right and quick"));

        table->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(table));
        QCOMPARE(QApplication::focusWidget(), table->cellAt(0));
        const std::pair<Qt::Key, int> moves[] = {
            {Qt::Key_Left, 0}, {Qt::Key_Up, 0}, {Qt::Key_Right, 1}, {Qt::Key_Down, 10}, {Qt::Key_Down, 19},
        };
        for (const auto& [key, at] : moves) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(QApplication::focusWidget(), table->cellAt(at));
        }
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), table->cellAt(73)); // the last row holds
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), table->Print);
        QTest::keyClick(table->Print, Qt::Key_Space);
        QCOMPARE(fx->printer.printed.size(), std::size_t(1));
        QVERIFY(table->Print->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        flushDeletes();
        QCOMPARE(program->sumsTableForm(), nullptr);

        // The menu item opens it too; a record none of the program's is told
        // once and shows as empty.
        QVERIFY(writeBytes(file("M1.sums"), "something else\r\n"));
        trigger(program->startForm(), "sums");
        QVERIFY(program->sumsTableForm());
        QCOMPARE(program->sumsTableForm()->Summary->text(),
                 QString("You know 0 of 81 sums. Play a session and the table fills in."));
        QCOMPARE(fx->prompter.texts().size(), 1);
        QVERIFY(fx->prompter.texts().front().contains("M1.sums"));
        program->closeSumsTableForm();
        trigger(program->startForm(), "sums");
        QCOMPARE(fx->prompter.texts().size(), 1);
    }
};

QTEST_MAIN(TestSumsRecords)
#include "tst_sums_records.moc"
