// What a choice click does to the session and asks the window to show and sound.
#include "drill/AnswerRules.h"
#include "drill/Session.h"
#include "fakes/Fakes.h"

#include <QTest>

using namespace zefro;
using zefro::test::ScriptedRandom;

// QTest keeps column values as meta types, so the vector has to be declared before addColumn and
// QFETCH can carry it. The macro specialises a Qt template and so stays outside any namespace.
Q_DECLARE_METATYPE(std::vector<DrillSound>)

namespace {
const auto M = DrillSound::MediaFile;
const auto W = DrillSound::WrongAnswer;
const auto R = DrillSound::RewardTune;
} // namespace

// The table drives ClickChoice through right and wrong clicks on a fresh Session, comparing the
// returned feedback and the session left behind. Two smaller tests pin the colour range and the
// end of a session.
class TestAnswerRules : public QObject {
    Q_OBJECT
private slots:
    void clicks_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("soundOn");
        QTest::addColumn<int>("answered");
        QTest::addColumn<std::vector<DrillSound>>("before");
        QTest::addColumn<std::vector<DrillSound>>("after");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("boxColour");
        // The right choice is C (3); score starts at 2; the draw is 0.5.
        using V = std::vector<DrillSound>;
        // A first right click takes the score from 2 to 3, and the tune belongs after the box, not
        // before it.
        QTest::newRow("right first") << 3 << 1 << 0 << V{} << V{R} << 3.0 << 8;
        // With answered already 1 the tune and the colour are the same, but the score stays at 2.
        QTest::newRow("right again") << 3 << 1 << 1 << V{} << V{R} << 2.0 << 8;
        QTest::newRow("right, sound off") << 3 << 0 << 0 << V{} << V{} << 3.0 << 8;
        // Wrong clicks get the fixed colour 13 and make no draw, with the sound on or off.
        QTest::newRow("wrong A") << 1 << 1 << 0 << V{W, W} << V{} << 2.0 << 13;
        QTest::newRow("wrong D asks for the media file") << 4 << 1 << 0 << V{M, W, W} << V{} << 2.0 << 13;
        QTest::newRow("wrong D, sound off") << 4 << 0 << 0 << V{} << V{} << 2.0 << 13;
    }
    void clicks()
    {
        QFETCH(int, k);
        QFETCH(int, soundOn);
        QFETCH(int, answered);
        QFETCH(std::vector<DrillSound>, before);
        QFETCH(std::vector<DrillSound>, after);
        QFETCH(double, score);
        QFETCH(int, boxColour);
        Session s;
        s.correctPosition = 3;
        // A negative sum that matches no choice number shows that the answer text comes from the
        // sum, sign included.
        s.currentSum = -12;
        s.score = 2;
        s.soundOn = static_cast<qint16>(soundOn);
        s.answered = answered;
        ScriptedRandom random{0.5f};
        const ChoiceFeedback fb = ClickChoice(s, k, random);
        const bool right = k == 3;
        QCOMPARE(fb.right, right);
        QCOMPARE(fb.captionColour, 12);
        QVERIFY(fb.soundsBeforeBox == before);
        QVERIFY(fb.soundsAfterBox == after);
        QCOMPARE(fb.image, right ? FeedbackImage::SmilingFace : FeedbackImage::StraightFace);
        QCOMPARE(fb.boxColour, boxColour);
        QCOMPARE(fb.answerText, right ? QString("-12") : QString());
        QCOMPARE(s.score, score);
        // A wrong click sets answered too, so a later right click on the same question no longer
        // scores.
        QCOMPARE(s.answered, 1);
        QCOMPARE(random.taken, right ? 1 : 0);  // only a right click draws
    }

    void boxColourCoversTheWholePalette()
    {
        // The pairs fit 15 times the draw, rounded: 0.1 gives 1.5 and so 2, 0.5 gives 7.5 and so
        // 8. Cutting 16 * 0.1 = 1.6 down would give 1 instead.
        for (auto [draw, colour] : {std::pair{0.0f, 0}, {0.9999f, 15}, {0.5f, 8}, {0.1f, 2}}) {
            Session s;
            s.correctPosition = 1;
            ScriptedRandom random{draw};
            QCOMPARE(ClickChoice(s, 1, random).boxColour, colour);
        }
    }

    void advanceEndsAtTheTotal()
    {
        Session s;
        s.questionTotal = 2;
        QVERIFY(!AdvanceQuestion(s));
        QVERIFY(AdvanceQuestion(s));
        QCOMPARE(s.questionCount, 2.0);
        // The count reaches 1 and is already past the total, so a test for equality would miss the
        // end.
        Session none;  // a total of 0 still poses one question
        QVERIFY(AdvanceQuestion(none));
        QCOMPARE(none.questionCount, 1.0);
    }
};

QTEST_MAIN(TestAnswerRules)
#include "tst_answer_rules.moc"
