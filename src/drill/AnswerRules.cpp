/*
 * Applies a clicked answer to the session and gathers the sounds, image, colour and text for the
 * caller to present. Moving on is a separate call, which counts the question and tells whether the
 * total is reached.
 */
#include "drill/AnswerRules.h"

#include "drill/QuestionBuild.h"
#include "drill/Session.h"
#include "platform/Numbers.h"
#include "platform/RandomSource.h"

namespace zefro {

ChoiceFeedback ClickChoice(Session& s, int k, RandomSource& random)
{
    ChoiceFeedback fb;
    fb.button = k;
    fb.right = s.correctPosition == k;
    const bool soundOn = s.soundOn == 1;
    if (!fb.right && soundOn) {
        if (k == 4)
            fb.soundsBeforeBox.push_back(DrillSound::MediaFile);
        fb.soundsBeforeBox.push_back(DrillSound::WrongAnswer);
        fb.soundsBeforeBox.push_back(DrillSound::WrongAnswer);
    }
    if (fb.right) {
        fb.image = FeedbackImage::SmilingFace;
        fb.boxColour = static_cast<int>(num::nearestEven(static_cast<double>(random.next()) * 15.0));
        if (soundOn)
            fb.soundsAfterBox.push_back(DrillSound::RewardTune);
        fb.answerText = NumberText(s.currentSum);
    }
    // Only the first click scores: after a wrong one, a right click still gets its feedback but no
    // point.
    if (s.answered == 0) {
        s.answered = 1;
        if (fb.right)
            s.score += 1;
    }
    return fb;
}

bool AdvanceQuestion(Session& s)
{
    s.questionCount += 1;
    return s.questionCount >= s.questionTotal;
}

} // namespace zefro
