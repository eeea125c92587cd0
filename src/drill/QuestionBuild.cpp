/*
 * Builds an addition question: two numbers, their sum, three wrong sums near it, and the order in
 * which the four appear as choices. Both public builders run the same code and differ only in
 * where the two numbers come from. The session's questionTable is working space whose slots are
 * reused, first for the numbers and then for the candidates, so the order of the steps matters. So
 * does the order of the draws, since each one advances the shared random source.
 */
#include "drill/QuestionBuild.h"

#include "platform/Numbers.h"
#include "platform/RandomSource.h"

#include <QCoreApplication>
#include <cmath>

namespace zefro {

namespace {

double draw(RandomSource& random, double times) { return std::floor(static_cast<double>(random.next()) * times); }

// A zero draw is repeated a limited number of times, which makes the lowest value rarer without
// ruling it out. The number of draws taken therefore varies from call to call.
double drawNumber(const Session& s, RandomSource& random)
{
    switch (s.level) {
    case 1: {
        double r = draw(random, 9);
        if (r == 0)
            r = draw(random, 9);
        if (r == 0)
            r = draw(random, 9);
        return r + 1;
    }
    case 2: {
        double r = draw(random, 90);
        if (r == 0)
            r = draw(random, 90);
        return r + 10;
    }
    case 3: {
        double r = draw(random, 900);
        if (r == 0)
            r = draw(random, 900);
        return r + 50;
    }
    default: {
        // The width is 16-bit arithmetic and used as it comes out, so bounds
        // given the wrong way round draw from upper + 1 .. lower.
        const auto width = static_cast<qint16>(s.upperBound - s.lowerBound + 1);
        // The retries below test the number itself here, not an offset, so it is zero that becomes
        // rare. With bounds -9 to 9 the width is 19, and a random value of 0.5 gives floor(9.5 -
        // 9) = 0, which is drawn again.
        auto once = [&] {
            return std::floor(width * static_cast<double>(random.next()) + s.lowerBound);
        };
        double r = once();
        if (r == 0)
            r = once();
        if (r == 0)
            r = once();
        return r;
    }
    }
}

int step(RandomSource& random) { return static_cast<int>(draw(random, 2)) + 1; }

} // namespace

QString NumberText(double value) { return num::shownDigits(num::general(value)); }

QString ScoreLine(const Session& s)
{
    return QCoreApplication::translate("Drill", "Scored %1 over %2")
        .arg(num::shownDigits(num::general(s.score)), num::shownDigits(num::general(s.questionCount + 1)));
}

namespace {

struct GivenPair {
    double upper;
    double lower;
};

QuestionView build(Session& s, RandomSource& random, const GivenPair* given)
{
    QuestionView view;
    // Comes before the first draw, so that the colours, numbers and choices all follow from the
    // new seed.
    random.reseed();
    //: The progress line of the drill: question 3 OF 20.
    view.progress = QCoreApplication::translate("Drill", "%1 OF %2")
                        .arg(num::shownDigits(num::general(s.questionCount + 1)),
                             num::shownDigits(num::general(s.questionTotal)));
    view.scoreLine = ScoreLine(s);
    view.background.r = static_cast<int>(num::nearestEven(random.next() * 255.0));
    view.background.g = static_cast<int>(num::nearestEven(random.next() * 255.0));
    view.background.b = static_cast<int>(num::nearestEven(random.next() * 255.0));

    auto& t = s.questionTable;
    // The lower number is drawn first and the upper second; swapping these lines would swap the
    // two for the same seed.
    t[1] = given ? given->lower : drawNumber(s, random);
    t[3] = given ? given->upper : drawNumber(s, random);
    t[0] = t[1] + t[3];
    view.upperNumber = NumberText(t[3]);
    view.operatorText = QStringLiteral("+");
    view.lowerNumber = NumberText(t[1]);
    s.currentSum = t[0];

    // Slot 3 held the upper number, whose text is already made. Sums up to 99, negative ones
    // included, get layout 0 or 1 and so wrong sums a few units off; larger sums may also be off
    // by tens or hundreds.
    t[3] = s.currentSum <= 99 ? draw(random, 2) : draw(random, 6);
    const int layout = static_cast<int>(t[3]);
    const double m = layout < 2 ? 1 : layout < 4 ? 10 : 100;
    const double sum = t[0];
    t[1] = sum;
    // Each wrong sum lies one or two units m beyond the sum or beyond the last one on its side, so
    // all four differ. Layout 0 with sum 15 and steps 1, 2, 1 gives 16, 13 and 12; layout 1 gives
    // 16, 13 and 17.
    t[2] = sum + m * step(random);
    if (layout == 3) {
        t[3] = t[2] + m * step(random);
        t[4] = sum - m * step(random);
    } else {
        t[3] = sum - m * step(random);
        const bool belowThird = layout % 2 == 0; // layouts 0, 2, 4
        t[4] = belowThird ? t[3] - m * step(random) : t[2] + m * step(random);
    }
    s.correctColumn = 1;

    // The choices start at slot rotation + 1 and wrap after 4, and the position undoes that shift
    // for slot 1. With rotation 1 they show slots 2, 3, 4, 1, and 1 - 1 = 0 becomes 4, so D is
    // right.
    int rotation = static_cast<int>(draw(random, 4));
    int position = static_cast<int>(s.correctColumn) - rotation;
    if (position == 0)
        position = 4;
    else if (position < 0)
        position += 4;
    s.correctPosition = static_cast<qint16>(position);
    for (auto& choice : view.choices) {
        if (++rotation > 4)
            rotation = 1;
        choice = NumberText(t[rotation]);
    }
    // Opens the new question for its first choice, the only one that can score.
    s.answered = 0;
    return view;
}

} // namespace

QuestionView BuildQuestion(Session& s, RandomSource& random) { return build(s, random, nullptr); }

QuestionView BuildQuestionFor(Session& s, RandomSource& random, double upper, double lower)
{
    const GivenPair given{upper, lower};
    return build(s, random, &given);
}

double DrawNumber(const Session& s, RandomSource& random) { return drawNumber(s, random); }

} // namespace zefro
