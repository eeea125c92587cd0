// The practice round through the whole program: a pupil's weak sums asked
// in the drill form, counted into the answer record, and nothing of the
// level's history, top three or user list touched.
#include "RecordsTest.h"
#include "answers/AnswerFile.h"
#include "answers/SumsReport.h"
#include "forms/CertificateForm.h"
#include "forms/DrillForm.h"
#include "forms/StartForm.h"

#include <QMenu>
#include <fcntl.h>
#include <random>
#include <set>
#include <sys/file.h>
#include <unistd.h>

using namespace zefro;
using namespace zefro::test;

namespace {

const QString kNothingToPractiseText =
    QStringLiteral("You have no sums to practise yet, so this round asks sums from the whole level.");

// The answers library's table of sums, as `--report --csv --sums` writes it:
// the fields of each row but the header, by "name,level,sum".
QMap<QString, QStringList> sumsRows(const DataFolder& data)
{
    QMap<QString, QStringList> rows;
    const QStringList lines = QString::fromUtf8(answers::ClassSumsCsv(data).csv).split("\r\n", Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(',');
        rows.insert(f.mid(0, 3).join(','), f);
    }
    return rows;
}

// The record of No name at level 1 before the rounds: 7+8, 6+9 and 8+6 each
// missed once (practise), 1+1 .. 1+9 right three times (known).
QByteArray weakRecord()
{
    answers::Record r(1);
    for (auto [u, l] : {std::pair{7, 8}, {6, 9}, {8, 6}})
        r.add({double(u), double(l), false, double(u + l - 1), 5000});
    for (int l = 1; l <= 9; ++l)
        for (int k = 0; k < 3; ++k)
            r.add({1, double(l), true, std::nullopt, 4000});
    return answers::RecordBytes(r);
}

} // namespace

class TestPracticeRound : public QObject, ProgramFixture<RecordsProgram> {
    Q_OBJECT

    QString file(const QString& name) { return fx->data.file(name); }
    StartForm* start() { return program->startForm(); }

    // The data files and their bytes, less the lock file and the answer records.
    QMap<QString, QByteArray> dataFiles()
    {
        QMap<QString, QByteArray> out;
        for (const QString& name : QDir(fx->data.folder.dataRoot()).entryList(QDir::Files | QDir::Hidden))
            if (name != ".zef1.lock" && !name.endsWith(".sums"))
                out.insert(name, fileBytes(file(name)));
        return out;
    }

    void seedDraws(unsigned seed)
    {
        std::mt19937 g(seed);
        std::uniform_real_distribution<float> u(0.0f, 1.0f);
        for (int i = 0; i < 20000; ++i)
            fx->random.push(std::min(u(g), 0.99999994f));
    }

    struct Asked {
        int upper, lower;
        bool operator==(const Asked&) const = default;
    };

    // Plays the session or round that ITEM of the start form starts, COUNT
    // questions, each answered after 4 s at the first click by WRONG's
    // choice when it says so, else by the right one; up to the certificate.
    std::vector<Asked> play(const char* item, int count, const std::function<bool(const Asked&)>& wrong = {})
    {
        std::vector<Asked> asked;
        fx->prompter.replies.push_back(QString::number(count));
        trigger(start(), item);
        for (int q = 0; q < count; ++q) {
            DrillForm* drill = program->drillForm();
            if (!drill)
                return asked;
            const Asked a{drill->Label1->text().toInt(), drill->Label7->text().toInt()};
            asked.push_back(a);
            const QString sum = QString::number(a.upper + a.lower);
            const bool miss = wrong && wrong(a);
            int k = 1;
            while (k <= 4 && (drill->choiceLabel(k)->text() == sum) == miss)
                ++k;
            fx->clock.advance(4);
            QTest::mouseClick(drill->choiceButton(k), Qt::LeftButton);
            QTest::mouseClick(drill->Command3D5, Qt::LeftButton);
        }
        return asked;
    }

    // The certificate's NEXT, and Yes: back to the start form.
    void backToStart()
    {
        CertificateForm* cert = program->certificateForm();
        QVERIFY(cert);
        fx->prompter.answers.push_back(Answer::Yes);
        QTest::mouseClick(cert->Panel3D1, Qt::LeftButton);
        flushDeletes();
        QVERIFY(start());
    }

    // The start form anew: its opening folds what was kept.
    void backToStartOrOpen()
    {
        if (program->certificateForm()) {
            backToStart();
            return;
        }
        program->closeStartForm();
        flushDeletes();
        QVERIFY(program->openStartForm());
    }

    QString topLine() { return program->certificateForm() ? program->certificateForm()->Panel3D5->caption() : "none"; }

private slots:
    void initTestCase() { forms::installFontSubstitutions(); }
    void init()
    {
        makeProgram();
        seedDraws(7);
    }
    void cleanup()
    {
        dropProgram();
        flushDeletes();
    }

    // Three rounds that get every weak sum right turn them known; the
    // history, top three and user list stay byte for byte as they were.
    void threeRoundsTurnTheWeakSumsKnown()
    {
        program->start();
        play("Run", 3);
        backToStart();
        QVERIFY(writeBytes(file("M-notreg.sums"), weakRecord()));
        const QMap<QString, QByteArray> before = dataFiles();
        QCOMPARE(before.keys(), (QStringList{"M-notreg", "TTuse1.dat", "users.dat"}));
        const QStringList weak{"No name,1,7+8", "No name,1,6+9", "No name,1,8+6"};
        for (const QString& key : weak)
            QCOMPARE(sumsRows(fx->data.folder).value(key).value(7), QString("practise"));

        int tries = 0;
        for (const QStringList& row : sumsRows(fx->data.folder))
            tries += row[3].toInt();
        for (int round = 1; round <= 3; ++round) {
            fx->prompter.shown.clear();
            const std::vector<Asked> asked = play("practise", 10);
            QCOMPARE(int(asked.size()), 10);
            QCOMPARE(topLine(), QString("ZEFRO #1 LEVEL 1 PRACTICE"));
            // The prompts of a session, and no word of the history or the top three.
            QCOMPARE(fx->prompter.shown.back().text,
                     QString("Please enter the total number of questions that you want to do, from 1 to 50."));
            backToStart();
            QCOMPARE(dataFiles(), before);
            // Each round's ten first clicks went into the record.
            int now = 0;
            for (const QStringList& row : sumsRows(fx->data.folder))
                now += row[3].toInt();
            QCOMPARE(now, tries + 10);
            tries = now;
        }

        const QMap<QString, QStringList> rows = sumsRows(fx->data.folder);
        for (const QString& key : weak) {
            QCOMPARE(rows.value(key).value(5), QString("RRR"));
            QCOMPARE(rows.value(key).value(7), QString("known")); // 4 s a click: not fluent at level 1
        }
        for (const QStringList& row : rows)
            QVERIFY2(row[7] != "practise", qPrintable(row.join(',')));

        // The next session from Run is the level's own again, and recorded.
        play("Run", 2);
        QCOMPARE(topLine(), QString("ZEFRO #1 LEVEL 1"));
        QVERIFY(dataFiles().value("M-notreg") != before.value("M-notreg"));
    }

    // With no record, the pupil is told so in one line before the prompts,
    // and gets a round of the level's sums, never one twice in a row; its
    // answers start the record. The item answers its access key.
    void aPupilWithNothingToPractiseIsToldSo()
    {
        program->start();
        const QMap<QString, QByteArray> before = dataFiles();
        QMenu* levels = start()->Option;
        QCOMPARE(QKeySequence::mnemonic(start()->practise->text()), QKeySequence(Qt::ALT | Qt::Key_P));
        QCOMPARE(levels->actions().constLast(), start()->practise);

        fx->prompter.replies.push_back("12");
        levels->popup(start()->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(levels));
        QTest::keyClick(levels, Qt::Key_P);
        QTRY_VERIFY(program->drillForm());
        QCOMPARE(fx->prompter.shown.size(), std::size_t(2));
        QCOMPARE(fx->prompter.shown[0].text, kNothingToPractiseText);
        QCOMPARE(fx->prompter.shown[0].kind, Prompt::Message);
        QCOMPARE(fx->prompter.shown[0].title, QString("ZEFRO #1"));
        QCOMPARE(fx->prompter.shown[1].kind, Prompt::Input);

        // The round is under way: the rest of its twelve questions.
        std::vector<Asked> asked;
        for (int q = 0; q < 12; ++q) {
            DrillForm* drill = program->drillForm();
            QVERIFY(drill);
            asked.push_back({drill->Label1->text().toInt(), drill->Label7->text().toInt()});
            QCOMPARE(drill->Label10->text(), QString("%1 OF 12").arg(q + 1));
            QTest::mouseClick(drill->Command3D1, Qt::LeftButton);
            QTest::mouseClick(drill->Command3D5, Qt::LeftButton);
        }
        for (std::size_t i = 0; i < asked.size(); ++i) {
            QVERIFY(asked[i].upper >= 1 && asked[i].upper <= 9 && asked[i].lower >= 1 && asked[i].lower <= 9);
            if (i > 0)
                QVERIFY(!(asked[i] == asked[i - 1]));
        }
        QCOMPARE(topLine(), QString("ZEFRO #1 LEVEL 1 PRACTICE"));
        backToStart();
        QCOMPARE(dataFiles(), before); // no history file begun, the top three as it was
        const answers::RecordRead read = answers::ReadRecord(fx->data.folder, "M-notreg", 1);
        QVERIFY(read.ok());
        qint64 tries = 0;
        for (int i = 0; i < read.record.entryCount(); ++i)
            tries += read.record.entry(i).tries;
        QCOMPARE(tries, qint64(12));
    }

    // Left by a level on the drill form's menu, a round ends unrecorded, and
    // the session that follows is the level's own.
    void aRoundLeftForALevelIsNotRecorded()
    {
        program->start();
        QVERIFY(writeBytes(file("M-notreg.sums"), weakRecord()));
        fx->prompter.replies = {"3"};
        trigger(start(), "practise");
        QVERIFY(program->inPracticeRound());
        QTest::mouseClick(program->drillForm()->Command3D1, Qt::LeftButton);
        QTest::mouseClick(program->drillForm()->Command3D5, Qt::LeftButton);
        fx->prompter.replies = {"1"};
        trigger(program->drillForm(), "LEVEL_2");
        QVERIFY(!program->inPracticeRound());
        QTest::mouseClick(program->drillForm()->Command3D5, Qt::LeftButton);
        QCOMPARE(topLine(), QString("ZEFRO #1 LEVEL 2"));
        QCOMPARE(fileBytes(file("M-notreg.sums")), weakRecord());
        QVERIFY(QFile::exists(file("H-notreg")));
    }

    // At level 4 the round asks the bounds as the level does and draws
    // within them. Questions skipped are no first clicks: the record stays
    // as it was.
    void levelFourAsksTheBoundsAndKeepsWithinThem()
    {
        program->start();
        trigger(start(), "LEVEL_4");
        answers::Record r(4);
        r.add({-3, 2, false, -2, 5000});
        QVERIFY(writeBytes(file("T-notreg.sums"), answers::RecordBytes(r)));
        fx->prompter.replies = {"20", "5", "-5"};
        trigger(start(), "practise");
        QCOMPARE(fx->prompter.shown.size(), std::size_t(3)); // the count and the two bounds
        std::vector<Asked> asked;
        for (int q = 0; q < 20; ++q) {
            DrillForm* drill = program->drillForm();
            QVERIFY(drill);
            asked.push_back({drill->Label1->text().toInt(), drill->Label7->text().toInt()});
            QTest::mouseClick(drill->Command3D5, Qt::LeftButton);
        }
        for (const Asked& a : asked)
            QVERIFY(a.upper >= -5 && a.upper <= 5 && a.lower >= -5 && a.lower <= 5);
        QCOMPARE(topLine(), QString("ZEFRO #1 LEVEL 4 PRACTICE"));
        QVERIFY(!QFile::exists(file("T-notreg")));
        QCOMPARE(fileBytes(file("T-notreg.sums")), answers::RecordBytes(r));
    }
    // A record that is none of the program's (another level's header here)
    // is told once in a run, read as no record and left byte for byte.
    void aForeignRecordIsToldOnceAndLeftAlone()
    {
        program->start();
        const QByteArray foreign = "zefro1-sums,1,2\r\nno-carry,1,0,1,0,0,0,0,0,W5000,5000,\r\n";
        QVERIFY(writeBytes(file("M-notreg.sums"), foreign));
        for (int round = 1; round <= 2; ++round) {
            fx->prompter.shown.clear();
            play("practise", 2);
            QCOMPARE(topLine(), QString("ZEFRO #1 LEVEL 1 PRACTICE"));
            QStringList messages;
            for (const Prompt& p : fx->prompter.shown)
                if (p.kind == Prompt::Message)
                    messages << p.text;
            QStringList wanted{kNothingToPractiseText};
            if (round == 1)
                wanted.prepend(QString("The answer record \"%1\" is not one of this program's files, so it was left as it is.")
                                   .arg(file("M-notreg.sums")));
            QCOMPARE(messages, wanted);
            backToStart();
            QCOMPARE(fileBytes(file("M-notreg.sums")), foreign);
        }
    }
    // A round that ends while another copy holds the data lock keeps its
    // answers for later, and the start form's next fold puts them in, once;
    // no history or top three is begun or changed on the way.
    void aBusyFolderKeepsTheRoundsAnswersForLater()
    {
        program->start();
        QVERIFY(writeBytes(file("M-notreg.sums"), weakRecord()));
        const QMap<QString, QByteArray> before = dataFiles();
        fx->data.folder.setLockWaitMs(100);
        const int held = ::open(QFile::encodeName(file(".zef1.lock")).constData(), O_RDWR | O_CREAT, 0666);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        play("practise", 4);
        ::close(held);
        QCOMPARE(topLine(), QString("ZEFRO #1 LEVEL 1 PRACTICE"));
        QVERIFY(fx->prompter.texts().join('\n').contains("It is kept and will be saved later."));
        QCOMPARE(fileBytes(file("M-notreg.sums")), weakRecord());
        for (int i = 0; i < 2; ++i) {
            backToStartOrOpen();
            const answers::RecordRead read = answers::ReadRecord(fx->data.folder, "M-notreg", 1);
            QVERIFY(read.ok());
            qint64 tries = 0;
            for (int e = 0; e < read.record.entryCount(); ++e)
                tries += read.record.entry(e).tries;
            QCOMPARE(tries, qint64(3 + 27 + 4));
        }
        QCOMPARE(dataFiles(), before); // the kept file gone, nothing else written
    }
};

QTEST_MAIN(TestPracticeRound)
#include "tst_practice_round.moc"
