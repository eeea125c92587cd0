// A pupil's first clicks through the whole program: what the drill hands
// over, the answer record written with the history at the session's end,
// and what it says after several sessions.
#include "SumsPupil.h"
#include "answers/Answers.h"
#include "forms/SumsTableForm.h"

#include <QAccessible>

using namespace zefro;
using namespace zefro::test;

class TestSumsRecords : public QObject, ProgramFixture<RecordsProgram> {
    Q_OBJECT

    QString file(const QString& name) { return fx->data.file(name); }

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
