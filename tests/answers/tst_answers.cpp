// The record of a pupil's answers: its groups, the kinds of wrong choice,
// the four states, its text and its file.
#include "answers/AnswerFile.h"
#include "answers/Answers.h"
#include "answers/FirstClick.h"
#include "drill/QuestionBuild.h"
#include "drill/Session.h"
#include "fakes/Fakes.h"
#include "platform/TextFile.h"
#include "users/UserFile.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <random>

using namespace zefro;
using namespace zefro::answers;
using namespace zefro::test;

// The data tables carry these types through QVariant. The macro specialises a Qt template, so it
// stands outside every namespace and the types are named in full.
Q_DECLARE_METATYPE(zefro::answers::Group)
Q_DECLARE_METATYPE(zefro::answers::WrongKind)
Q_DECLARE_METATYPE(zefro::answers::State)

namespace {

// A file that cannot be opened gives a marker instead of empty bytes, so a comparison can tell it
// from an empty file.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Makes the parent folder first, as a test may call this before anything else has created the data
// folder. A failed QVERIFY in here leaves only this helper, not the calling test; the file is
// flushed and closed when F goes out of scope.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

answers::SumAnswer right(double upper, double lower, qint64 ms = 2000) { return {upper, lower, true, std::nullopt, ms}; }
// The choice is the value clicked, not its position. A right answer carries none, which is why the
// two helpers differ in their arguments.
answers::SumAnswer wrong(double upper, double lower, double choice, qint64 ms = 4000) { return {upper, lower, false, choice, ms}; }

// A random source that plays a seeded generator, for the designed build.
std::unique_ptr<ScriptedRandom> seeded(unsigned seed, int draws)
{
    auto r = std::make_unique<ScriptedRandom>();
    std::mt19937 g(seed);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    // The values are pushed beforehand, so a fixed seed replays the same questions in each run.
    // The distribution can round up to exactly 1.0f; the bound, the largest float below 1, keeps
    // every value in the half-open range.
    for (int i = 0; i < draws; ++i)
        r->push(std::min(u(g), 0.99999994f));
    return r;
}

// The four values of a built question's choices (A..D).
std::array<double, 4> choicesOf(const QuestionView& v)
{
    // The view holds its choices as text; they are turned back into numbers so that a test judges
    // what the pupil is shown.
    std::array<double, 4> out{};
    for (int i = 0; i < 4; ++i)
        out[i] = v.choices[i].toDouble();
    return out;
}

} // namespace

// Each private slot is one case, and a slot ending in _data fills the table that its namesake runs
// through row by row. The cases share no members: each builds its own record or temporary folder,
// so they can run alone or in another order.
class TestAnswers : public QObject {
    Q_OBJECT

private slots:
    // The group follows from which columns carry. A single carry out of the units is CarryTens, a
    // single one further left is CarryHundreds, and two or more are TwoCarries; a negative number
    // on either row overrides this. A carry handed on counts too: 95 + 5 makes ten in the units,
    // and that one makes ten in the tens.
    void groups_data()
    {
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("lower");
        QTest::addColumn<Group>("group");
        QTest::newRow("no carry") << 23.0 << 45.0 << Group::NoCarry;
        QTest::newRow("units to 9, no carry") << 24.0 << 15.0 << Group::NoCarry;
        QTest::newRow("units carry") << 27.0 << 15.0 << Group::CarryTens;
        QTest::newRow("units make exactly ten") << 25.0 << 15.0 << Group::CarryTens;
        QTest::newRow("tens carry") << 51.0 << 72.0 << Group::CarryHundreds;
        QTest::newRow("tens make exactly a hundred") << 10.0 << 90.0 << Group::CarryHundreds;
        QTest::newRow("carry ripples into the hundreds") << 95.0 << 5.0 << Group::TwoCarries;
        QTest::newRow("both columns carry") << 58.0 << 67.0 << Group::TwoCarries;
        QTest::newRow("99 + 1") << 99.0 << 1.0 << Group::TwoCarries;
        QTest::newRow("three carries") << 456.0 << 544.0 << Group::TwoCarries;
        // A lone carry out of the hundreds has no group of its own and shares that of the tens.
        QTest::newRow("hundreds carry only") << 500.0 << 600.0 << Group::CarryHundreds;
        QTest::newRow("three digits, no carry") << 123.0 << 456.0 << Group::NoCarry;
        QTest::newRow("level 3's lowest") << 50.0 << 50.0 << Group::CarryHundreds;
        QTest::newRow("zeros") << 0.0 << 0.0 << Group::NoCarry;
        QTest::newRow("a negative number, positive sum") << 8.0 << -3.0 << Group::Negative;
        QTest::newRow("upper negative") << -5.0 << 3.0 << Group::Negative;
        QTest::newRow("both negative") << -7.0 << -8.0 << Group::Negative;
        QTest::newRow("level 4 bounds, no carry") << 32767.0 << 1.0 << Group::NoCarry;
        QTest::newRow("level 4 bounds, carries") << 32767.0 << 33.0 << Group::TwoCarries;
    }
    void groups()
    {
        QFETCH(double, upper);
        QFETCH(double, lower);
        QFETCH(Group, group);
        QCOMPARE(GroupOf(upper, lower), group);
        QCOMPARE(GroupOf(lower, upper), group); // the order of the rows never matters
        // The name is what the record's file holds, so it has to lead back to the same group.
        QCOMPARE(GroupNamed(GroupName(group)), std::optional<Group>(group));
        // A negative sum is no kind of sum at levels 2 and 3.
        for (int level = 2; level <= 4; ++level) {
            const std::optional<int> index = Record(level).indexOf(upper, lower);
            QCOMPARE(index.has_value(), group != Group::Negative || level == 4);
            // Other tests reach an entry by casting its group to int, which holds only while index
            // and enum value agree.
            if (index)
                QCOMPARE(*index, int(group));
        }
    }

    void levelOneEntries()
    {
        const Record r(1);
        QCOMPARE(r.entryCount(), 81);
        // Nine lower numbers for each upper one: (7 - 1) * 9 + (8 - 1) = 61.
        QCOMPARE(r.indexOf(7, 8), std::optional<int>(6 * 9 + 7));
        QCOMPARE(r.keyOf(*r.indexOf(7, 8)), QStringLiteral("7+8"));
        QCOMPARE(r.keyOf(*r.indexOf(8, 7)), QStringLiteral("8+7")); // upper number first: two sums
        for (int i = 0; i < 81; ++i)
            QCOMPARE(r.indexOfKey(r.keyOf(i)), std::optional<int>(i));
        // Both numbers must be whole and from 1 to 9; NaN has to be refused as well, although
        // comparisons with it are false.
        for (auto [u, l] : {std::pair{0.0, 5.0}, {10.0, 1.0}, {5.0, 5.5}, {qQNaN(), 1.0}})
            QVERIFY(!r.indexOf(u, l));
        // A key is matched exactly: no blanks, no number outside 1 to 9, no group name at this
        // level, and a number on both sides of the plus.
        for (const char* key : {"0+1", "7+10", "7 + 8", "7+8 ", "no-carry", "+78"})
            QVERIFY2(!r.indexOfKey(QString::fromLatin1(key)), key);
    }

    // The kind depends on the distance from the sum. One to four either way is a slip, one to four
    // whole tens or hundreds is a wrong ten or hundred, and the rest is Other. So 97, which is 40
    // over, still counts as tens, while 107, which is 50 over, does not.
    void kindsOfWrong_data()
    {
        QTest::addColumn<double>("choice");
        QTest::addColumn<WrongKind>("kind");
        // The sum is 57.
        QTest::newRow("one more") << 58.0 << WrongKind::Slip;
        QTest::newRow("four fewer") << 53.0 << WrongKind::Slip;
        QTest::newRow("five fewer") << 52.0 << WrongKind::Other;
        QTest::newRow("a ten too few") << 47.0 << WrongKind::TenTooFew;
        QTest::newRow("two tens too few") << 37.0 << WrongKind::TenTooFew;
        QTest::newRow("four tens too many") << 97.0 << WrongKind::TenTooMany;
        QTest::newRow("five tens") << 107.0 << WrongKind::Other;
        QTest::newRow("a hundred too many") << 157.0 << WrongKind::HundredTooMany;
        QTest::newRow("a hundred too few, negative") << -43.0 << WrongKind::HundredTooFew;
        QTest::newRow("four hundreds too many") << 457.0 << WrongKind::HundredTooMany;
        QTest::newRow("five hundreds") << 557.0 << WrongKind::Other;
        QTest::newRow("eleven away") << 68.0 << WrongKind::Other;
        QTest::newRow("not whole") << 57.5 << WrongKind::Other;
        QTest::newRow("the sum itself") << 57.0 << WrongKind::Other;
    }
    void kindsOfWrong()
    {
        QFETCH(double, choice);
        QFETCH(WrongKind, kind);
        QCOMPARE(KindOfWrong(57, choice), kind);
        // With no choice known there is no distance to judge.
        QCOMPARE(KindOfWrong(57, std::nullopt), WrongKind::Other);
    }

    // Every wrong sum the designed build offers, at every level, has the
    // kind of its layout's step: none is Other.
    void everyDesignedWrongSumHasItsKind()
    {
        auto random = seeded(29, 200000);
        for (int level = 1; level <= 4; ++level) {
            Session s;
            s.level = static_cast<qint16>(level);
            s.lowerBound = -120;
            s.upperBound = 700;
            for (int q = 0; q < 2000; ++q) {
                const QuestionView v = BuildQuestion(s, *random);
                const std::array<double, 4> c = choicesOf(v);
                int steps[3] = {0, 0, 0}; // slips, tens, hundreds
                for (int i = 0; i < 4; ++i) {
                    // The correct position counts from 1 and the array from 0. The right choice is
                    // skipped because a distance of zero would be reported as Other.
                    if (i + 1 == s.correctPosition)
                        continue;
                    switch (KindOfWrong(s.currentSum, c[i])) {
                    case WrongKind::Slip: ++steps[0]; break;
                    case WrongKind::TenTooFew:
                    case WrongKind::TenTooMany: ++steps[1]; break;
                    case WrongKind::HundredTooFew:
                    case WrongKind::HundredTooMany: ++steps[2]; break;
                    // QFAIL returns from the whole test, so the first offending question is the
                    // one reported.
                    case WrongKind::Other: QFAIL(qPrintable(QString("level %1: %2 for %3").arg(level).arg(c[i]).arg(s.currentSum)));
                    }
                }
                // One layout per question: all three of one kind.
                QVERIFY(steps[0] == 3 || steps[1] == 3 || steps[2] == 3);
            }
        }
        // The 8000 questions share the 200000 pushed values, 25 each on average. Should a change
        // to the build use more values for a question, the number pushed at the top must grow with
        // it.
        QCOMPARE(random->overruns, 0);
    }

    // A pupil who, whenever a choice a ten too few is there, picks it, and
    // otherwise the sum: the wrong choices are counted as forgotten carries.
    void aPupilWhoForgetsTheCarry()
    {
        auto random = seeded(30, 100000);
        Session s;
        s.level = 2;
        Record record(2);
        int offered = 0;
        for (int q = 0; q < 3000; ++q) {
            const QuestionView v = BuildQuestion(s, *random);
            const std::array<double, 4> c = choicesOf(v);
            std::optional<double> pick;
            // A choice 10 below always wins, one 20 below only while nothing is picked. For a sum
            // of 120 with choices 100 and 110 in that order, 100 is taken first and then replaced
            // by 110.
            for (double value : c)
                if (value == s.currentSum - 10 || (!pick && value == s.currentSum - 20))
                    pick = value;
            answers::SumAnswer a{v.upperNumber.toDouble(), v.lowerNumber.toDouble(), !pick, pick, 3000};
            offered += pick ? 1 : 0;
            // Every sum of level 2 must have an entry; one that was refused would go missing from
            // the totals below.
            QVERIFY(record.add(a));
        }
        qint64 wrong = 0, forgotten = 0;
        for (int g = 0; g < record.entryCount(); ++g) {
            wrong += record.entry(g).wrongTotal();
            forgotten += record.entry(g).wrongOf(WrongKind::TenTooFew);
        }
        QVERIFY2(offered > 200, qPrintable(QString::number(offered))); // the layouts offer it often enough to count
        // Each wrong pick is counted exactly once, under one kind and in one group.
        QCOMPARE(wrong, qint64(offered));
        // Nine tenths, written as a product to stay in whole numbers: of 500 wrong picks at least
        // 450 must be tens too few.
        QVERIFY2(forgotten * 10 >= wrong * 9, qPrintable(QString("%1 of %2").arg(forgotten).arg(wrong)));
        // Only sums over 99 have the layouts of tens, so no sum without a
        // carry out of the tens is ever missed this way.
        QCOMPARE(record.entry(int(Group::NoCarry)).wrongTotal() + record.entry(int(Group::CarryTens)).wrongTotal(), 0);
    }

    // The last three tries decide. A wrong one among them gives Practise, even when fewer than
    // three exist; fewer than three and all right is New. Three right are Fluent when each is
    // within the time limit, otherwise Known. The rows fit a limit of 3 seconds at level 1 and 6
    // above it, times the factor: with 1.5 at level 1 it is 4.5 seconds, so 4 passes.
    void states_data()
    {
        QTest::addColumn<QString>("tries"); // R/W and seconds: "R2 W5 R3"
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("factor");
        QTest::addColumn<State>("state");
        QTest::newRow("never asked") << "" << 1 << 1.0 << State::New;
        QTest::newRow("two right") << "R1 R1" << 1 << 1.0 << State::New;
        QTest::newRow("one wrong") << "W1" << 1 << 1.0 << State::Practise;
        QTest::newRow("right then wrong") << "R1 W1" << 1 << 1.0 << State::Practise;
        QTest::newRow("wrong two back") << "R1 W1 R1 R1" << 1 << 1.0 << State::Practise;
        QTest::newRow("wrong three back") << "W1 R1 R1 R1" << 1 << 1.0 << State::Fluent;
        QTest::newRow("three right, fast") << "R3 R3 R3" << 1 << 1.0 << State::Fluent;
        QTest::newRow("three right, one slow") << "R3 R4 R3" << 1 << 1.0 << State::Known;
        // The slow try is the fourth from the end, so it no longer counts.
        QTest::newRow("slow one, four back") << "R9 R1 R1 R1" << 1 << 1.0 << State::Fluent;
        QTest::newRow("six seconds at level 2") << "R6 R6 R6" << 2 << 1.0 << State::Fluent;
        QTest::newRow("seven seconds at level 4") << "R6 R7 R6" << 4 << 1.0 << State::Known;
        QTest::newRow("factor 1.5") << "R4 R4 R4" << 1 << 1.5 << State::Fluent;
        QTest::newRow("factor 3 at level 3") << "R18 R18 R18" << 3 << 3.0 << State::Fluent;
        QTest::newRow("factor 2, still slow") << "R7 R1 R1" << 1 << 2.0 << State::Known;
        QTest::newRow("a factor below 1 is 1") << "R3 R3 R3" << 1 << 0.5 << State::Fluent;
        // The 4 seconds of the middle try make this row tell: they are too slow only if NaN is
        // taken as 1.
        QTest::newRow("a factor that is no number is 1") << "R3 R4 R3" << 1 << qQNaN() << State::Known;
    }
    void states()
    {
        QFETCH(QString, tries);
        QFETCH(int, level);
        QFETCH(double, factor);
        QFETCH(State, state);
        Record r(level);
        // Each level needs a sum it has an entry for: 7 + 8 at level 1, and 27 + 15, which falls
        // in CarryTens, at the others.
        const double upper = level == 1 ? 7 : 27, lower = level == 1 ? 8 : 15;
        for (const QString& t : tries.split(' ', Qt::SkipEmptyParts)) {
            const qint64 ms = t.mid(1).toLongLong() * 1000;
            // A wrong try picks one less than the sum. The state looks only at right or wrong and
            // the time, so any wrong value would do.
            QVERIFY(r.add(t[0] == 'R' ? right(upper, lower, ms) : wrong(upper, lower, upper + lower - 1, ms)));
        }
        const int index = *r.indexOf(upper, lower);
        QCOMPARE(r.stateOf(index, factor), state);
        // All tries go to one entry and the rest stay New. That gives a count of 1 for the other
        // states, and of all entries when the tried one is New as well.
        QCOMPARE(r.countIn(state, factor), state == State::New ? r.entryCount() : 1);
    }

    // However long a pupil plays, an entry keeps five tries, fifteen times
    // and eight missed sums; counts still add up, and the sum missed most
    // stays on top through many sums missed once.
    void staysBounded()
    {
        Record r(2);
        // The uppers 21 to 29 with 19 carry out of the units only, as 27 + 15 does, so everything
        // lands in one entry. That makes ten different sums for eight places, and some must be
        // pushed out again and again.
        for (int i = 0; i < 20000; ++i) {
            if (i % 3 == 0)
                QVERIFY(r.add(wrong(27, 15, 32, i)));       // the same one, again and again
            else
                QVERIFY(r.add(wrong(21 + (i / 3) % 9, 19, 0, i))); // nine others in turn
        }
        const Entry& e = r.entry(int(Group::CarryTens));
        QCOMPARE(e.tries, 20000);
        // The totals go on counting after old tries, times and sums have been dropped from the
        // lists.
        QCOMPARE(e.tries, e.rightFirst + e.wrongTotal());
        QCOMPARE(e.last.size(), std::size_t(kLastTries));
        QCOMPARE(e.times.size(), std::size_t(kTimesKept));
        // The newest try is at the back; the last turn, 19999, was a wrong one.
        QCOMPARE(e.last.back(), (Try{false, 19999}));
        QCOMPARE(e.missed.size(), std::size_t(kMissedKept));
        // Every third turn from 0 to 19998 makes 6667. The count is exact only if this sum was
        // never pushed out and started afresh.
        QCOMPARE(e.missed.front(), (Missed{27, 15, 6667}));
        QVERIFY(RecordBytes(r).size() < 1024);
        QCOMPARE(ParseRecord(RecordBytes(r), 2).record, r);

        // Times are kept within an hour, and never negative.
        Record t(1);
        // Times outside the range are pulled to its nearer end and the try still counts, whereas
        // the reader treats such a time in a file as damage.
        t.add(right(1, 1, -5));
        t.add(right(1, 1, 100000000));
        QCOMPARE(t.entry(0).times, (std::vector<qint64>{0, kLongestMs}));
    }

    void medianAndLastThree()
    {
        Record r(1);
        for (qint64 ms : {5000, 1000, 3000, 2000})
            r.add(right(2, 3, ms));
        r.add(wrong(2, 3, 4, 9000));
        // A reference into the record, so the checks after the next add see the new try without
        // fetching the entry again.
        const Entry& e = r.entry(*r.indexOf(2, 3));
        // Wrong tries count for the median too: 1000 2000 3000 5000 9000 has 3000 in the middle.
        QCOMPARE(e.medianMs(), std::optional<qint64>(3000));
        QCOMPARE(e.lastThree(), QStringLiteral("RRW"));
        r.add(right(2, 3, 1500));
        // An even number of times has two in the middle; their mean is (2000 + 3000) / 2.
        QCOMPARE(e.medianMs(), std::optional<qint64>(2500)); // 1000 1500 2000 | 3000 5000 9000
        QCOMPARE(e.lastThree(), QStringLiteral("RWR"));
        QCOMPARE(Entry{}.medianMs(), std::nullopt);
    }

    // The text as the program writes it: docs/answers.md shows this file.
    void writtenText()
    {
        Record r(1);
        r.add(right(7, 8, 2100));
        r.add(wrong(7, 8, 14, 5400));
        r.add(wrong(7, 8, 25, 3000));
        r.add(right(1, 2, 800));
        // Lines follow the entries' order, not that of the answers, so 1+2 comes first though it
        // was added last. The first two numbers are tries and right answers, then come six counts
        // by kind: 14 for 15 is a slip and fills the first, 25 is a ten too many and fills the
        // third. The last field stays empty at level 1.
        QCOMPARE(RecordBytes(r), QByteArray("zefro1-sums,1,1\r\n"
                                            "1+2,1,1,0,0,0,0,0,0,R800,800,\r\n"
                                            "7+8,3,1,1,0,1,0,0,0,R2100 W5400 W3000,2100 5400 3000,\r\n"));
        Record g(4);
        g.add(wrong(-5, 3, -3, 7000));
        g.add(wrong(-5, 3, -1, 7000));
        g.add(wrong(8, -9, -2, 100));
        g.add(right(27, 15, 4000));
        // The last field lists the missed sums with their counts, the most missed first. A
        // negative lower number keeps its sign behind the plus, as in 8+-9, so the reader must not
        // split at the minus.
        QCOMPARE(RecordBytes(g), QByteArray("zefro1-sums,1,4\r\n"
                                            "carry-tens,1,1,0,0,0,0,0,0,R4000,4000,\r\n"
                                            "negative,3,0,3,0,0,0,0,0,W7000 W7000 W100,7000 7000 100,-5+3:2 8+-9:1\r\n"));
        for (const Record& rec : {r, g}) {
            const Parsed back = ParseRecord(RecordBytes(rec), rec.level());
            QCOMPARE(back.status, Parsed::Status::Read);
            QCOMPARE(back.damaged, 0);
            QCOMPARE(back.record, rec);
        }
    }

    // Each line is meant to fail for the reason in its name. A line has twelve fields: the key,
    // tries, right answers, six counts by kind, the last tries, the times and the missed sums.
    // When the format changes these lines must change too, or they will be refused for another
    // reason and no longer test their own.
    void damagedLines_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("a field short") << 1 << QByteArray("7+8,1,1,0,0,0,0,0,0,R800,800");
        QTest::newRow("a field more") << 1 << QByteArray("7+8,1,1,0,0,0,0,0,0,R800,800,,");
        QTest::newRow("counts do not add up") << 1 << QByteArray("7+8,2,1,0,0,0,0,0,0,R800 R9,800 9,");
        QTest::newRow("right beyond tries") << 1 << QByteArray("7+8,1,2,0,0,0,0,0,0,R800,800,");
        QTest::newRow("no tries") << 1 << QByteArray("7+8,0,0,0,0,0,0,0,0,,,");
        QTest::newRow("a leading zero") << 1 << QByteArray("7+8,01,1,0,0,0,0,0,0,R800,800,");
        QTest::newRow("a plus sign") << 1 << QByteArray("7+8,+1,1,0,0,0,0,0,0,R800,800,");
        QTest::newRow("a blank") << 1 << QByteArray("7+8, 1,1,0,0,0,0,0,0,R800,800,");
        // The -1 and the 1 cancel out, so the counts still add up and only the sign is left to
        // refuse.
        QTest::newRow("a negative count") << 1 << QByteArray("7+8,1,1,-1,0,0,0,0,1,R800,800,");
        // The lists are full, five tries and fifteen times, so the size of the count is all that
        // is wrong.
        QTest::newRow("beyond the count limit") << 1 << QByteArray("7+8,1000000000,1000000000,0,0,0,0,0,0,R1 R1 R1 R1 R1,1 1 1 1 1 1 1 1 1 1 1 1 1 1 1,");
        QTest::newRow("fewer last tries than tries") << 1 << QByteArray("7+8,2,2,0,0,0,0,0,0,R800,800 800,");
        QTest::newRow("six last tries") << 1 << QByteArray("7+8,6,6,0,0,0,0,0,0,R1 R1 R1 R1 R1 R1,1 1 1 1 1 1,");
        QTest::newRow("fewer times than tries") << 1 << QByteArray("7+8,2,2,0,0,0,0,0,0,R1 R1,1,");
        QTest::newRow("a try neither R nor W") << 1 << QByteArray("7+8,1,1,0,0,0,0,0,0,X800,800,");
        QTest::newRow("a time past an hour") << 1 << QByteArray("7+8,1,1,0,0,0,0,0,0,R3600001,3600001,");
        QTest::newRow("two blanks between tries") << 1 << QByteArray("7+8,2,2,0,0,0,0,0,0,R1  R1,1 1,");
        QTest::newRow("a sum of no level 1 entry") << 1 << QByteArray("7+10,1,1,0,0,0,0,0,0,R800,800,");
        QTest::newRow("a group at level 1") << 1 << QByteArray("no-carry,1,1,0,0,0,0,0,0,R800,800,");
        // An entry of level 1 is a single sum already, so a list of missed sums has no place
        // there.
        QTest::newRow("missed sums at level 1") << 1 << QByteArray("7+8,1,0,1,0,0,0,0,0,W800,800,7+8:1");
        QTest::newRow("a sum at level 2") << 2 << QByteArray("7+8,1,1,0,0,0,0,0,0,R800,800,");
        QTest::newRow("negative at level 2") << 2 << QByteArray("negative,1,1,0,0,0,0,0,0,R800,800,");
        QTest::newRow("a group in capitals") << 2 << QByteArray("NO-CARRY,1,1,0,0,0,0,0,0,R800,800,");
        // 27 + 15 carries out of the units and so belongs to carry-tens.
        QTest::newRow("a missed sum of another group") << 2 << QByteArray("no-carry,1,0,1,0,0,0,0,0,W800,800,27+15:1");
        QTest::newRow("more misses than wrong") << 2 << QByteArray("no-carry,1,0,1,0,0,0,0,0,W800,800,23+45:2");
        QTest::newRow("a missed sum twice") << 2 << QByteArray("no-carry,2,0,2,0,0,0,0,0,W1 W1,1 1,23+45:1 23+45:1");
        // The order is part of the format: a higher count may not follow a lower one.
        QTest::newRow("missed out of order") << 2 << QByteArray("no-carry,3,0,3,0,0,0,0,0,W1 W1 W1,1 1 1,23+45:1 11+11:2");
        QTest::newRow("a missed sum without count") << 2 << QByteArray("no-carry,1,0,1,0,0,0,0,0,W1,1,23+45");
        QTest::newRow("a count of none") << 2 << QByteArray("no-carry,1,0,1,0,0,0,0,0,W1,1,23+45:0");
        // The literal is split because a hex escape takes in every hex digit that follows;
        // unsplit, the 0 would become part of the escape before it.
        QTest::newRow("bytes not ASCII") << 1 << QByteArray("7+8,1,1,0,0,0,0,0,0,R800,8\xc3\xa9" "0,");
    }
    void damagedLines()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, line);
        const QByteArray good = level == 1 ? "1+1,1,1,0,0,0,0,0,0,R5,5," : "carry-tens,1,1,0,0,0,0,0,0,R5,5,";
        const QByteArray header = "zefro1-sums,1," + QByteArray::number(level) + "\r\n";
        // The bad line comes before the good one, so the test also shows that reading goes on
        // after damage.
        const Parsed p = ParseRecord(header + line + "\r\n" + good + "\r\n", level);
        QCOMPARE(p.status, Parsed::Status::Read);
        QCOMPARE(p.damaged, 1);
        // The good line is read all the same, and the bad one is nowhere.
        Record expected(level);
        // The expected record is built with add, not parsed, so a fault in the reader cannot hide
        // on both sides of the comparison.
        expected.add(level == 1 ? right(1, 1, 5) : right(27, 15, 5));
        QCOMPARE(p.record, expected);
    }

    void secondLineOfAnEntry()
    {
        // The two lines of 7+8 are each well formed; the second is damage only because the entry
        // is already filled. Neither the bare LF between them nor the blank line at the end is
        // counted.
        const Parsed p = ParseRecord("zefro1-sums,1,1\r\n7+8,1,1,0,0,0,0,0,0,R5,5,\n7+8,1,0,1,0,0,0,0,0,W5,5,\r\n\r\n", 1);
        QCOMPARE(p.damaged, 1);
        QCOMPARE(p.record.entry(*p.record.indexOf(7, 8)).rightFirst, 1); // the first stands
    }

    // The header has to match in full: its name, the version, the level, and nothing before or
    // after. One that does not match makes the whole file foreign, even when the lines below it
    // would read well, as in the row with version 2.
    void foreignText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("another level") << QByteArray("zefro1-sums,1,2\r\n");
        QTest::newRow("a later version") << QByteArray("zefro1-sums,2,1\r\n7+8,1,1,0,0,0,0,0,0,R5,5,\r\n");
        QTest::newRow("no header") << QByteArray("7+8,1,1,0,0,0,0,0,0,R5,5,\r\n");
        QTest::newRow("a history file") << QByteArray("80,2.5,22/12/2026\r75,3,22/12/2026\r\n");
        QTest::newRow("a byte-order mark") << QByteArray("\xef\xbb\xbfzefro1-sums,1,1\r\n");
        QTest::newRow("header with more") << QByteArray("zefro1-sums,1,1,x\r\n");
    }
    void foreignText()
    {
        QFETCH(QByteArray, bytes);
        const Parsed p = ParseRecord(bytes, 1);
        QCOMPARE(p.status, Parsed::Status::Foreign);
        QVERIFY(p.record.empty());
        // The empty record still has the level asked for, so a caller can use it without looking
        // at the status first.
        QCOMPARE(p.record.level(), 1);
    }

    void answerFileNames()
    {
        for (const char* stem : {"M-notreg.sums", "x.SUMS", "x.Sums"})
            QVERIFY2(!IsSafeStem(QLatin1String(stem)), stem);
        // Only the ending counts, with its dot and to the last letter; ".sums" in the middle of a
        // name does no harm.
        for (const char* stem : {"M-notreg", "sums", "x.sum", "x.sumsy", "x.sums.txt"})
            QVERIFY2(IsSafeStem(QLatin1String(stem)), stem);
        QCOMPARE(AnswerFileName("M-notreg"), QStringLiteral("M-notreg.sums"));
        TempDataFolder t;
        QCOMPARE(AnswerFilePath(t.folder, "M-notreg"), t.file("M-notreg.sums"));
        // A stem that leads out of the data folder gets an empty path, and reading it reports
        // NoName, not a missing file.
        QCOMPARE(AnswerFilePath(t.folder, "../x"), QString());
        QCOMPARE(ReadRecord(t.folder, "../x", 1).status, RecordRead::Status::NoName);
        // Found whatever its letter case, as the history is.
        put(t.file("M-NOTREG.SUMS"), RecordBytes(Record(1)));
        // The path comes back in the spelling found on disk, so a save goes to that file and does
        // not start a second one beside it.
        QCOMPARE(AnswerFilePath(t.folder, "M-notreg"), t.file("M-NOTREG.SUMS"));
    }

    // A new user's number leaves a stem alone whose answer record a deleted
    // user left behind.
    void newStemsAvoidLeftRecords()
    {
        TempDataFolder t;
        ScriptedRandom first{0.5f};
        const QString taken = DrawNumberText(first);
        // Only the third of the four stems has a file, which must be enough to refuse the number
        // for all of them.
        put(t.file(AnswerFileName(StemsForNumber(taken)[2])), "x");
        ScriptedRandom again{0.5f, 0.25f};
        const QString n = DrawFreeNumberText(again, {}, t.folder);
        QVERIFY(n != taken);
        // Two values used: 0.5 gave the taken number and was refused, 0.25 gave the free one.
        QCOMPARE(again.taken, 2);
    }

    void saveAndRead()
    {
        TempDataFolder t;
        // Held to the end of the test. SaveAnswers is handed the lock and does not take one
        // itself, so a single lock can cover several saves.
        const DataLock lock(t.folder);
        QVERIFY(lock.isLocked());
        QCOMPARE(ReadRecord(t.folder, "M-notreg", 1).status, RecordRead::Status::Missing);

        SaveOutcome o = SaveAnswers(t.folder, lock, "M-notreg", 1, {right(7, 8), wrong(7, 8, 14), right(9, 9)});
        QVERIFY(o.saved);
        QCOMPARE(o.counted, 3);
        // An answer with no entry at this level is passed over without failing the save; the count
        // tells how many went in.
        o = SaveAnswers(t.folder, lock, "M-notreg", 1, {right(7, 8), right(10, 1) /* no sum of level 1 */});
        QVERIFY(o.saved);
        QCOMPARE(o.counted, 1);

        const RecordRead r = ReadRecord(t.folder, "M-notreg", 1);
        QCOMPARE(r.status, RecordRead::Status::Read);
        const Entry& e = r.record.entry(*r.record.indexOf(7, 8));
        QCOMPARE(e.tries, 3);
        // Right and wrong from the first save, right from the second: a save adds to what the file
        // holds.
        QCOMPARE(e.lastThree(), QStringLiteral("RWR"));
        QCOMPARE(bytesOf(t.file("M-notreg.sums")), RecordBytes(r.record));
        // Nothing but the record in the folder: no temporary left.
        QCOMPARE(QDir(t.folder.dataRoot()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QString::fromLatin1(kLockFileName), "M-notreg.sums"}));

        // A session of no answers writes nothing.
        QVERIFY(SaveAnswers(t.folder, lock, "H-notreg", 2, {}).saved);
        // No file is made for an empty session, so a missing record keeps meaning that nothing was
        // answered.
        QVERIFY(!QFileInfo::exists(t.file("H-notreg.sums")));
    }

    void damagedLinesGoAtTheNextSave()
    {
        TempDataFolder t;
        put(t.file("S.sums"), "zefro1-sums,1,1\r\nrubbish\r\n7+8,1,1,0,0,0,0,0,0,R5,5,\r\n");
        QCOMPARE(ReadRecord(t.folder, "S", 1).damaged, 1);
        const DataLock lock(t.folder);
        const SaveOutcome o = SaveAnswers(t.folder, lock, "S", 1, {right(7, 8, 6)});
        QVERIFY(o.saved);
        // The save reports the damage as well, since the line is gone from the file afterwards.
        QCOMPARE(o.damaged, 1);
        // The good line is carried over and added to: one try becomes two, and its time of 5 is
        // followed by 6.
        QCOMPARE(bytesOf(t.file("S.sums")), QByteArray("zefro1-sums,1,1\r\n7+8,2,2,0,0,0,0,0,0,R5 R6,5 6,\r\n"));
    }

    // What is not the program's record is read as no record, and never
    // written over.
    void leftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<RecordRead::Status>("status");
        // A single byte above the limit, so the limit itself is what is tested.
        QTest::newRow("too large") << QByteArray(kAnswerFileLimits.fileBytes + 1, 'x') << RecordRead::Status::TooLarge;
        QTest::newRow("a line too long") << "zefro1-sums,1,1\r\n" + QByteArray(2000, '1') << RecordRead::Status::TooLarge;
        QTest::newRow("a later version") << QByteArray("zefro1-sums,2,1\r\n") << RecordRead::Status::Foreign;
        QTest::newRow("another level") << QByteArray("zefro1-sums,1,3\r\n") << RecordRead::Status::Foreign;
    }
    void leftAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(RecordRead::Status, status);
        TempDataFolder t;
        put(t.file("S.sums"), bytes);
        const RecordRead r = ReadRecord(t.folder, "S", 1);
        QCOMPARE(r.status, status);
        QVERIFY(r.leftAlone());
        QVERIFY(r.record.empty());
        const DataLock lock(t.folder);
        const SaveOutcome o = SaveAnswers(t.folder, lock, "S", 1, {right(7, 8)});
        QVERIFY(!o.saved);
        QVERIFY(o.leftAlone);
        // Unlike a busy lock or a failed write, this will not get better by waiting, so the caller
        // is told not to keep the answers for another attempt.
        QVERIFY(!o.mayPass);
        QCOMPARE(bytesOf(t.file("S.sums")), bytes);
    }

    void neverThroughALink()
    {
        TempDataFolder t;
        const QString target = t.dir.path() + "/elsewhere.sums";
        // The target is a valid record of the right level, so its contents give no cause for
        // refusal and only the link can.
        put(target, RecordBytes(Record(1)));
        // The link is made directly and not through put, so the folder has to be created here.
        QDir().mkpath(t.folder.dataRoot());
        QVERIFY(QFile::link(target, t.file("S.sums")));
        QCOMPARE(ReadRecord(t.folder, "S", 1).status, RecordRead::Status::Refused);
        const DataLock lock(t.folder);
        const SaveOutcome o = SaveAnswers(t.folder, lock, "S", 1, {right(7, 8)});
        QVERIFY(!o.saved);
        QVERIFY(o.leftAlone);
        // Still a link: an atomic save that renamed a new file over the name would have replaced
        // it and left the target unchanged, which the next check alone would not notice.
        QVERIFY(QFileInfo(t.file("S.sums")).isSymLink());
        QCOMPARE(bytesOf(target), RecordBytes(Record(1)));
    }

    void withoutTheLockNothingIsWritten()
    {
        TempDataFolder t;
        DataFolder other = t.folder;
        // Both objects stand for the same folder. The short wait lets the second lock give up
        // after 50 ms instead of holding up the test.
        other.setLockWaitMs(50);
        const DataLock held(t.folder);
        const DataLock mine(other);
        QVERIFY(!mine.isLocked());
        const SaveOutcome o = SaveAnswers(other, mine, "S", 1, {right(7, 8)});
        QVERIFY(!o.saved);
        QVERIFY(o.mayPass); // busy: keep the answers for later
        QVERIFY(!QFileInfo::exists(t.file("S.sums")));
    }

    void aFailedWriteLeavesTheOldFile()
    {
        TempDataFolder t;
        const DataLock lock(t.folder);
        QVERIFY(SaveAnswers(t.folder, lock, "S", 1, {right(7, 8)}).saved);
        const QByteArray before = bytesOf(t.file("S.sums"));
        // The hook is asked at each step of a save and returns an error number, or 0 to let the
        // step go on; here only the writing fails.
        textfile::setSaveFault([](textfile::SaveStep step, const char*) { return step == textfile::SaveStep::Write ? EIO : 0; });
        const SaveOutcome o = SaveAnswers(t.folder, lock, "S", 1, {right(7, 8)});
        // Taken out before the checks, because a failed check returns at once and the hook, which
        // outlives this test, would then break the saves of later ones.
        textfile::setSaveFault(nullptr);
        QVERIFY(!o.saved);
        QVERIFY(o.mayPass);
        QVERIFY(!o.reason.isEmpty());
        QCOMPARE(bytesOf(t.file("S.sums")), before);
    }

    // A first click as the drill hands it over: the numbers as shown, the
    // clicked choice's value when it is wrong.
    void firstClicks()
    {
        auto random = seeded(31, 1000);
        Session s;
        s.level = 4;
        s.lowerBound = -30;
        s.upperBound = 30;
        for (int q = 0; q < 40; ++q) {
            const QuestionView v = BuildQuestion(s, *random);
            // Each of the four choices is clicked on the same question, so right and wrong clicks
            // are both covered whatever the position of the sum.
            for (int choice = 0; choice < 4; ++choice) {
                const answers::SumAnswer a = FirstClick(v, s, choice, 1234);
                QCOMPARE(a.upper + a.lower, s.currentSum);
                QCOMPARE(a.upper, v.upperNumber.toDouble());
                QCOMPARE(a.ms, 1234);
                QCOMPARE(a.right, v.choices[choice].toDouble() == s.currentSum);
                // A right click leaves the choice empty, since its value would only repeat the
                // sum.
                QCOMPARE(a.choice, a.right ? std::nullopt : std::optional<double>(v.choices[choice].toDouble()));
                if (!a.right)
                    QVERIFY(KindOfWrong(s.currentSum, a.choice) != WrongKind::Other);
            }
        }
        // Times are fractions of a day, so 2.5 seconds are 2.5 / 86400.
        QCOMPARE(MsBetween(0.5, 0.5 + 2.5 / 86400), 2500);
        // From one second before midnight to two after it. The end is the smaller number, so a day
        // has to be added to get 3000 and not a negative time.
        QCOMPARE(MsBetween(1 - 1.0 / 86400, 2.0 / 86400), 3000); // past midnight
    }

    void answerLists()
    {
        // The third answer is wrong with no choice known; its third field stays empty, as for a
        // right one, so the letter in front has to tell them apart.
        const std::vector<answers::SumAnswer> list{right(7, 8, 2100), wrong(-5, 3, -3, 7000), {27, 15, false, std::nullopt, 10}};
        const QByteArray bytes = AnswerListBytes(list);
        QCOMPARE(bytes, QByteArray("R,7+8,,2100\r\nW,-5+3,-3,7000\r\nW,27+15,,10\r\n"));
        QCOMPARE(ParseAnswerList(bytes), std::optional(list));
        // Empty bytes are a list of no answers, which differs from the empty optional returned for
        // text that cannot be read.
        QCOMPARE(ParseAnswerList({}), std::optional(std::vector<answers::SumAnswer>{}));
        // One bad line refuses the whole list, even after a good one, while ParseRecord drops only
        // the line. The others are a right answer with a choice, a sum without a plus, a negative
        // time and a field too many.
        for (const char* bad : {"R,7+8,,2100\r\nX,7+8,,1\r\n", "R,7+8,9,2100", "R,78,,1", "R,7+8,,-1", "R,7+8,,1,"})
            QVERIFY2(!ParseAnswerList(bad), bad);
    }
};

// Runs the cases with a QCoreApplication, so no display is needed. The class is declared in this
// source file, so its moc output is included right after.
QTEST_GUILESS_MAIN(TestAnswers)
#include "tst_answers.moc"
