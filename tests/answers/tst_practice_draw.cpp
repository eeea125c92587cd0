// The practice round's draw, under seeded random sources.
#include "answers/PracticeDraw.h"
#include "drill/QuestionBuild.h"
#include "fakes/Fakes.h"

#include <QTest>
#include <functional>
#include <random>
#include <set>

using namespace zefro;
using namespace zefro::answers;
using namespace zefro::test;

namespace {

std::unique_ptr<ScriptedRandom> seeded(unsigned seed, int draws = 200000)
{
    auto r = std::make_unique<ScriptedRandom>();
    std::mt19937 g(seed);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (int i = 0; i < draws; ++i)
        r->push(std::min(u(g), 0.99999994f));
    return r;
}

Session sessionAt(int level, qint16 lower = 0, qint16 upper = 0)
{
    Session s;
    s.level = static_cast<qint16>(level);
    s.lowerBound = lower;
    s.upperBound = upper;
    return s;
}

answers::SumAnswer click(const PracticePair& p, bool right, qint64 ms = 2000)
{
    return {p.upper, p.lower, right, right ? std::nullopt : std::optional<double>(p.upper + p.lower + 1), ms};
}

// Level 1: 7+8, 6+9 and 8+6 missed once; the sums 1+x known; the rest new.
Record levelOneRecord()
{
    Record r(1);
    for (auto [u, l] : {std::pair{7, 8}, {6, 9}, {8, 6}})
        r.add({double(u), double(l), false, double(u + l - 1), 4000});
    for (int l = 1; l <= 9; ++l)
        for (int k = 0; k < 3; ++k)
            r.add({1, double(l), true, std::nullopt, 1000});
    return r;
}

const std::set<std::pair<double, double>> kWeak{{7, 8}, {6, 9}, {8, 6}};
bool inWeak(const PracticePair& p) { return kWeak.count({p.upper, p.lower}) > 0; }

// Plays a round of N questions; PUPIL says whether a first click is right.
std::vector<PracticePair> play(PracticeDraw& draw, int n, const std::function<bool(const PracticePair&)>& pupil)
{
    std::vector<PracticePair> round;
    for (int i = 0; i < n; ++i) {
        const PracticePair p = draw.next();
        round.push_back(p);
        draw.answered(click(p, pupil(p)));
    }
    return round;
}

void checkSpacing(const std::vector<PracticePair>& round, int minimumGap)
{
    for (std::size_t i = 0; i < round.size(); ++i)
        for (std::size_t j = i + 1; j < round.size() && j < i + std::size_t(minimumGap); ++j)
            QVERIFY2(!(round[i] == round[j]),
                     qPrintable(QString("%1+%2 at %3 and %4").arg(round[i].upper).arg(round[i].lower).arg(i).arg(j)));
}

} // namespace

class TestPracticeDraw : public QObject {
    Q_OBJECT

private slots:
    // The practice build is the designed one with the two numbers given: the
    // same question from the same draws, less those of the numbers.
    void buildWithGivenNumbers()
    {
        for (int level = 1; level <= 4; ++level) {
            for (unsigned seed = 1; seed <= 50; ++seed) {
                auto designed = seeded(seed, 64);
                Session a = sessionAt(level, -50, 500);
                const QuestionView v = BuildQuestion(a, *designed);

                // The draws of the numbers: those DrawNumber takes after the background's three.
                std::vector<float> all;
                auto copy = seeded(seed, 64);
                while (copy->remaining())
                    all.push_back(copy->next());
                ScriptedRandom numbers;
                for (std::size_t i = 3; i < all.size(); ++i)
                    numbers.push(all[i]);
                Session probe = sessionAt(level, -50, 500);
                const double lower = DrawNumber(probe, numbers);
                const double upper = DrawNumber(probe, numbers);
                const auto taken = static_cast<std::size_t>(numbers.taken);

                ScriptedRandom rest;
                for (std::size_t i = 0; i < all.size(); ++i)
                    if (i < 3 || i >= 3 + taken)
                        rest.push(all[i]);
                Session b = sessionAt(level, -50, 500);
                const QuestionView w = BuildQuestionFor(b, rest, upper, lower);
                QCOMPARE(w.upperNumber, v.upperNumber);
                QCOMPARE(w.lowerNumber, v.lowerNumber);
                QCOMPARE(w.choices, v.choices);
                QCOMPARE(w.background.r, v.background.r);
                QCOMPARE(b.correctPosition, a.correctPosition);
                QCOMPARE(b.questionTable, a.questionTable);
                QCOMPARE(rest.taken + int(taken), designed->taken);
            }
        }
    }

    // While three sums stay weak, at least 40 % of any round asks them; the
    // rest is new sums mostly, and known ones now and then.
    void weakShare_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<bool>("getsThem");
        for (int length : {10, 20, 50})
            for (unsigned seed : {1u, 2u, 3u, 4u})
                for (bool getsThem : {false, true})
                    QTest::addRow("%d questions, seed %u, %s", length, seed, getsThem ? "gets them" : "misses them")
                        << length << seed << getsThem;
    }
    void weakShare()
    {
        QFETCH(int, length);
        QFETCH(unsigned, seed);
        QFETCH(bool, getsThem);
        auto random = seeded(seed);
        PracticeDraw draw(levelOneRecord(), sessionAt(1), *random);
        QVERIFY(draw.hasWeak());
        // A pupil who misses the weak sums (or gets them) and gets the others.
        int askedWhileWeak = 0;
        const std::vector<PracticePair> round = play(draw, length, [&](const PracticePair& p) {
            askedWhileWeak += inWeak(p) && draw.isWeak(p) ? 1 : 0;
            return getsThem || !inWeak(p);
        });
        const auto weak = std::count_if(round.begin(), round.end(), inWeak);
        if (getsThem) {
            // Three right each and they are known: nine questions, 40 % of
            // a round of 20 and more of a shorter one.
            QVERIFY2(weak * 10 >= std::min(length, 20) * 4, qPrintable(QString("%1 of %2").arg(weak).arg(length)));
            if (length == 50) {
                QCOMPARE(askedWhileWeak, 9); // known after, they come back only now and then
                QCOMPARE(draw.record().countIn(State::Practise), 0);
            }
        } else {
            QVERIFY2(weak * 10 >= length * 4, qPrintable(QString("%1 of %2").arg(weak).arg(length)));
        }
        int known = 0, fresh = 0;
        for (const PracticePair& p : round) {
            known += p.upper == 1 ? 1 : 0;
            fresh += !inWeak(p) && p.upper != 1 ? 1 : 0;
        }
        if (length == 50) {
            QVERIFY2(fresh > known, qPrintable(QString("%1 new, %2 known").arg(fresh).arg(known)));
            QVERIFY(known > 0);
        }
        // Spaced while sums are weak; once none is, the level's draw, never
        // twice in a row.
        checkSpacing(round, getsThem ? 2 : PracticeDraw::kRepeatFrom);
        QCOMPARE(random->overruns, 0);
    }

    // Every sum missed comes back within five questions, never sooner than
    // the third (two others between).
    void missesComeBack_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {5u, 6u, 7u, 8u, 9u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void missesComeBack()
    {
        QFETCH(unsigned, seed);
        auto random = seeded(seed);
        PracticeDraw draw(levelOneRecord(), sessionAt(1), *random);
        // Misses every sum the first time it comes in the round, then gets it.
        std::set<std::pair<double, double>> seen;
        std::vector<bool> missed;
        const std::vector<PracticePair> round = play(draw, 50, [&](const PracticePair& p) {
            const bool first = seen.insert({p.upper, p.lower}).second;
            missed.push_back(first);
            return !first;
        });
        for (std::size_t i = 0; i + PracticeDraw::kRepeatWithin < round.size(); ++i) {
            if (!missed[i])
                continue;
            bool back = false;
            for (int d = PracticeDraw::kRepeatFrom; d <= PracticeDraw::kRepeatWithin; ++d)
                back |= round[i + d] == round[i];
            QVERIFY2(back, qPrintable(QString("%1+%2 missed at %3").arg(round[i].upper).arg(round[i].lower).arg(i)));
        }
        checkSpacing(round, PracticeDraw::kRepeatFrom);
    }

    // Three right first clicks running, and a weak sum is known: it leaves
    // the weak ones and the round moves on to others.
    void leavesTheWeakSetAfterThreeRight()
    {
        auto random = seeded(11);
        Record r(1);
        r.add({7, 8, false, 14, 4000});
        PracticeDraw draw(r, sessionAt(1), *random);
        std::vector<int> whileWeak;
        int slot = 0;
        play(draw, 30, [&](const PracticePair& p) {
            if (draw.isWeak(p))
                whileWeak.push_back(slot);
            ++slot;
            return true;
        });
        // Asked at once and then every third question while it was weak.
        QCOMPARE(whileWeak, (std::vector<int>{0, 3, 6}));
        QVERIFY(!draw.isWeak({7, 8}));
        QCOMPARE(draw.record().stateOf(*draw.record().indexOf(7, 8)), State::Fluent);
        QCOMPARE(draw.record().entry(*draw.record().indexOf(7, 8)).lastThree(), QStringLiteral("RRR"));
    }

    // A pupil with no record, or none weak, gets the level's draw, never the
    // same sum twice in a row.
    void noWeakSums_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("level 1") << 1 << 1.0 << 9.0;
        QTest::newRow("level 2") << 2 << 10.0 << 99.0;
        QTest::newRow("level 3") << 3 << 50.0 << 949.0;
        QTest::newRow("level 4, -5 to 5") << 4 << -5.0 << 5.0;
        QTest::newRow("level 4, 1 to 2") << 4 << 1.0 << 2.0;
    }
    void noWeakSums()
    {
        QFETCH(int, level);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        auto random = seeded(12);
        PracticeDraw draw(Record(level), sessionAt(level, qint16(lowest), qint16(highest)), *random);
        QVERIFY(!draw.hasWeak());
        const std::vector<PracticePair> round = play(draw, 50, [](const PracticePair&) { return true; });
        std::set<std::pair<double, double>> distinct;
        for (std::size_t i = 0; i < round.size(); ++i) {
            for (double n : {round[i].upper, round[i].lower})
                QVERIFY2(n >= lowest && n <= highest, qPrintable(QString::number(n)));
            if (i > 0)
                QVERIFY(!(round[i] == round[i - 1]));
            distinct.insert({round[i].upper, round[i].lower});
        }
        QVERIFY(distinct.size() >= std::min<std::size_t>(4, std::size_t((highest - lowest + 1) * (highest - lowest + 1))));
        QCOMPARE(random->overruns, 0);
        // A record of another level is no record of this one.
        PracticeDraw other(levelOneRecord(), sessionAt(level == 1 ? 2 : level, qint16(lowest), qint16(highest)), *random);
        QCOMPARE(other.hasWeak(), false);
    }

    // At levels 2 to 4 a weak group is practised with fresh sums of it.
    void groups_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("lowerBound");
        QTest::addColumn<int>("upperBound");
        QTest::addColumn<Group>("weak");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("level 2, carry into the tens") << 2 << 0 << 0 << Group::CarryTens << 10.0 << 99.0;
        QTest::newRow("level 2, no carry") << 2 << 0 << 0 << Group::NoCarry << 10.0 << 99.0;
        QTest::newRow("level 3, two carries") << 3 << 0 << 0 << Group::TwoCarries << 50.0 << 949.0;
        QTest::newRow("level 4, negative") << 4 << -20 << 20 << Group::Negative << -20.0 << 20.0;
        QTest::newRow("level 4, carry into the hundreds") << 4 << 0 << 300 << Group::CarryHundreds << 0.0 << 300.0;
    }
    void groups()
    {
        QFETCH(int, level);
        QFETCH(int, lowerBound);
        QFETCH(int, upperBound);
        QFETCH(Group, weak);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const Session s = sessionAt(level, qint16(lowerBound), qint16(upperBound));
        // A record whose one weak group is WEAK: find a sum of it to miss.
        auto finder = seeded(99);
        PracticePair sample;
        do {
            sample.lower = DrawNumber(s, *finder);
            sample.upper = DrawNumber(s, *finder);
        } while (GroupOf(sample.upper, sample.lower) != weak);
        Record r(level);
        for (int k = 0; k < 5; ++k)
            r.add(click(sample, false));

        auto random = seeded(13);
        PracticeDraw draw(r, s, *random);
        QVERIFY(draw.hasWeak());
        // The pupil misses each sum of the group when it first comes, and
        // gets it when it comes back, and gets the rest.
        std::set<std::pair<double, double>> seen;
        const std::vector<PracticePair> round = play(draw, 40, [&](const PracticePair& p) {
            return GroupOf(p.upper, p.lower) != weak || !seen.insert({p.upper, p.lower}).second;
        });
        std::set<std::pair<double, double>> fresh;
        int inGroup = 0;
        for (std::size_t i = 0; i < round.size(); ++i) {
            const PracticePair& p = round[i];
            for (double n : {p.upper, p.lower})
                QVERIFY2(n >= lowest && n <= highest, qPrintable(QString::number(n)));
            if (GroupOf(p.upper, p.lower) == weak) {
                ++inGroup;
                fresh.insert({p.upper, p.lower});
            }
            if (i > 0)
                QVERIFY(!(p == round[i - 1]));
        }
        QVERIFY2(inGroup * 10 >= 40 * 4, qPrintable(QString::number(inGroup)));
        // Fresh sums: each new one but for its one return.
        QVERIFY2(fresh.size() * 2 >= std::size_t(inGroup), qPrintable(QString::number(fresh.size())));
        QCOMPARE(random->overruns, 0);
    }

    // A group the bounds cannot give (a negative sum between 1 and 9) falls
    // back to the level's draw instead of hanging.
    void aGroupTheBoundsCannotGive()
    {
        Record r(4);
        r.add({-3, 1, false, -1, 1000});
        auto random = seeded(14);
        PracticeDraw draw(r, sessionAt(4, 1, 9), *random);
        const std::vector<PracticePair> round = play(draw, 20, [](const PracticePair&) { return true; });
        for (const PracticePair& p : round)
            QVERIFY(p.upper >= 1 && p.upper <= 9 && p.lower >= 1 && p.lower <= 9);
        QCOMPARE(random->overruns, 0);
    }

    void theSameSeedGivesTheSameRound()
    {
        auto once = [](unsigned seed) {
            auto random = seeded(seed);
            PracticeDraw draw(levelOneRecord(), sessionAt(1), *random);
            return play(draw, 30, [](const PracticePair& p) { return !inWeak(p) || p.lower == 9; });
        };
        QVERIFY(once(21) == once(21));
        QVERIFY(!(once(21) == once(22)));
    }
};

QTEST_GUILESS_MAIN(TestPracticeDraw)
#include "tst_practice_draw.moc"
