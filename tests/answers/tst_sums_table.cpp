// What the pupil's table of sums says of a record: each cell's state and
// spoken name, the three to practise, and the lines in words.
#include "answers/SumsTable.h"
#include "platform/Language.h"

#include <QTest>

using namespace zefro::answers;

namespace {

// The default of 1000 ms is quick, so a test about slower answers has to pass its own time.
SumAnswer right(int upper, int lower, qint64 ms = 1000) { return {double(upper), double(lower), true, std::nullopt, ms}; }
SumAnswer wrong(int upper, int lower, double choice, qint64 ms = 1000)
{
    return {double(upper), double(lower), false, choice, ms};
}

// Answers go in oldest first; the states look at the last three added.
Record level1(const std::vector<SumAnswer>& answers)
{
    Record r(1);
    for (const SumAnswer& a : answers)
        r.add(a);
    return r;
}

} // namespace

class TestSumsTable : public QObject {
    Q_OBJECT
private slots:
    void emptyRecordShowsEveryCellNew()
    {
        const SumsTable t = TableOf(Record(1));
        QCOMPARE(int(t.cells.size()), 81);
        for (const TableCell& c : t.cells)
            QCOMPARE(c.state, State::New);
        // The same cell as 6 * 9 + 7 = 61: rows go by the upper number, columns by the lower, both
        // from 1.
        QCOMPARE(t.cells[7 * 9 - 9 + 7].label, QString("7 + 8"));
        QCOMPARE(t.cells[0].spoken, QString("1 plus 1: new, not asked yet"));
        QCOMPARE(t.summary, QString("You know 0 of 81 sums. Play a session and the table fills in."));
        QVERIFY(t.wrongLine.isEmpty());
        // Level 1 has a cell per sum; the higher levels have one per kind of sum, five at level 4
        // and four at level 3.
        QCOMPARE(int(TableOf(Record(4)).cells.size()), 5);
        QCOMPARE(TableOf(Record(3)).summary, QString("You know 0 of 4 kinds of sum. Play a session and the table fills in."));
    }

    // Spoken names say the state and why, in the words the screen shows.
    void cellsSayTheirStateAndWhy_data()
    {
        QTest::addColumn<std::vector<SumAnswer>>("answers");
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("asked once") << std::vector{right(7, 8)} << State::New << "7 plus 8: new, asked once";
        QTest::newRow("asked twice") << std::vector{right(7, 8), right(7, 8)} << State::New
                                     << "7 plus 8: new, asked twice";
        // One miss is enough for practise, and with fewer than three answers the wording counts
        // those there are.
        QTest::newRow("one wrong of one") << std::vector{wrong(7, 8, 16)} << State::Practise
                                          << "7 plus 8: practise, 1 of the last 1 wrong";
        // The oldest answer drops out of the last three, leaving wrong, wrong, right; a right
        // answer at the end does not lift the state.
        QTest::newRow("two of the last three") << std::vector{right(7, 8), wrong(7, 8, 16), wrong(7, 8, 14), right(7, 8)}
                                               << State::Practise << "7 plus 8: practise, 2 of the last 3 wrong";
        // The old miss no longer makes the sum one to practise. The median time is 1000 ms, yet
        // with a 5000 ms answer among the last three the state is known, not fluent, so a low
        // median is not enough.
        QTest::newRow("a wrong fourth back") << std::vector{wrong(7, 8, 16), right(7, 8, 5000), right(7, 8), right(7, 8)}
                                             << State::Known << "7 plus 8: known, the last 3 right";
        // 3000 ms exactly still counts as quick.
        QTest::newRow("quick three") << std::vector{right(7, 8, 3000), right(7, 8, 100), right(7, 8, 2999)}
                                     << State::Fluent << "7 plus 8: fluent, the last 3 right and quick";
    }
    void cellsSayTheirStateAndWhy()
    {
        QFETCH(std::vector<SumAnswer>, answers);
        QFETCH(State, state);
        QFETCH(QString, spoken);
        const SumsTable t = TableOf(level1(answers));
        const TableCell& c = t.cells[6 * 9 + 7];
        QCOMPARE(c.state, state);
        QCOMPARE(c.spoken, spoken);
        QCOMPARE(c.label, QString("7 + 8"));
    }

    // The line in words: the known ones count fluent ones too, and the three
    // to practise are the ones most wrong lately, then most wrong in all,
    // then in the table's order.
    void summaryNamesTheThreeMostMissed()
    {
        const Record r = level1({
            right(1, 1), right(1, 1), right(1, 1),                       // known
            right(2, 2, 100), right(2, 2, 100), right(2, 2, 100),        // fluent
            wrong(3, 3, 7), right(3, 3), right(3, 3),                    // 1 of 3 wrong
            wrong(4, 4, 9), wrong(4, 4, 9), right(4, 4),                 // 2 of 3
            wrong(5, 5, 11), wrong(5, 5, 11), wrong(5, 5, 11),           // 3 of 3
            wrong(6, 6, 13), wrong(6, 6, 13), right(6, 6), right(6, 6), wrong(6, 6, 13), // 1 of 3, 3 in all
        });
        const SumsTable t = TableOf(r);
        // 1 + 1 and 2 + 2, each with its last three right.
        QCOMPARE(t.known, 2);
        // 5 + 5 has three recent misses and 4 + 4 two. 6 + 6 and 3 + 3 tie with one, and 6 + 6
        // goes first with three misses in all against one. The values are cell indexes, so 5 + 5
        // is 4 * 9 + 4 = 40.
        QCOMPARE(ToPractise(r), (std::vector<int>{4 * 9 + 4, 3 * 9 + 3, 5 * 9 + 5}));
        QCOMPARE(t.summary, QString("You know 2 of 81 sums. Practise: 5 + 5, 4 + 4, 6 + 6."));
        // Asking for more than there are gives a shorter list: four sums have a recent miss, 3 + 3
        // among them.
        QCOMPARE(ToPractise(r, 5).size(), std::size_t(4));
        // 1 + 2 + 3 + 3 misses, each one above the right sum, such as 7 for 3 + 3.
        QCOMPARE(t.wrongLine, QString("Off by a little: 9 of 9 wrong choices."));
    }

    // The sums to practise are listed with the language's own comma, each
    // sum still written as arithmetic is.
    void thePractiseListTakesTheLanguagesComma_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("separator");
        QTest::newRow("en") << "" << ", ";
        QTest::newRow("de") << "de" << ", ";
        QTest::newRow("ar") << "ar" << QString::fromUtf8("\u060c ");
        QTest::newRow("ja") << "ja" << QString::fromUtf8("\u3001");
        QTest::newRow("zh_CN") << "zh_CN" << QString::fromUtf8("\u3001");
    }
    void thePractiseListTakesTheLanguagesComma()
    {
        QFETCH(QString, language);
        QFETCH(QString, separator);
        QVERIFY(zefro::InstallLanguage(language, {QStringLiteral(ZEFRO_TRANSLATIONS_DIR)}));
        // Three sums with one miss each fill the list, which therefore holds two separators.
        const Record r = level1({wrong(5, 5, 11), wrong(4, 4, 9), wrong(6, 6, 13)});
        const QString summary = TableOf(r).summary;
        // Put back before the checks, because a failing QCOMPARE returns at once and would leave
        // the language installed for the tests that follow.
        zefro::InstallLanguage({});
        QCOMPARE(summary.count(separator), 2);
        // A language may write its own digits, so 5 + 5 is accepted in Western or Arabic-Indic
        // ones, but must appear exactly once.
        QCOMPARE(summary.count(QStringLiteral("5 + 5")) + summary.count(QStringLiteral("\u0665 + \u0665")), 1);
    }

    // Levels 2 to 4: a bar per group, named in words, and the carries told.
    void groupsAndForgottenCarries()
    {
        Record r(2);
        // 27 + 15 is 42, and 32 lacks the ten carried from 7 + 5. Nine of these and one 43 make
        // the ten wrong choices of the line checked below.
        for (int i = 0; i < 9; ++i)
            r.add({27, 15, false, 32, 4000}); // a ten too few: the carry forgotten
        r.add({27, 15, false, 43, 4000});     // a slip
        // 23 + 45 carries nothing, so it lands in cell 0 and leaves the carry group without a
        // right answer.
        r.add({23, 45, true, std::nullopt, 2000});
        const SumsTable t = TableOf(r);
        QCOMPARE(int(t.cells.size()), 4);
        QCOMPARE(t.cells[1].label, QString("a carry into the tens"));
        // Ten misses are on record, but the spoken name looks at the last three; the line of wrong
        // choices counts all ten.
        QCOMPARE(t.cells[1].spoken, QString("a carry into the tens: practise, 3 of the last 3 wrong"));
        QCOMPARE(t.cells[0].spoken, QString("no carry: new, asked once"));
        QCOMPARE(t.summary, QString("You know 0 of 4 kinds of sum. Practise: a carry into the tens."));
        QCOMPARE(t.wrongLine,
                 QString("Off by a little: 1 of 10 wrong choices; forgets the carry: 9 of 10 wrong choices."));
        // Shares run from 0 to 1: one right of one here, none of ten in the next cell.
        QCOMPARE(t.cells[0].rightShare, 1.0);
        QCOMPARE(t.cells[1].rightShare, 0.0);
    }

    void marksDifferForEveryState()
    {
        const QStringList marks{StateMark(State::New), StateMark(State::Practise), StateMark(State::Known),
                                StateMark(State::Fluent)};
        // A set drops duplicates, so a size of 4 means no two states share a mark.
        QCOMPARE(QSet<QString>(marks.begin(), marks.end()).size(), 4);
    }
};

// Runs without a GUI application, so the table's texts must be built without widgets. The moc file
// is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSumsTable)
#include "tst_sums_table.moc"
