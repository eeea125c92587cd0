#pragma once
#include <QString>
#include <vector>

namespace zefro {

struct Session;
class RandomSource;

// A sound a choice click asks for, in the order asked.
enum class DrillSound {
    MediaFile,    // the file kWrongChoiceMediaFile, played to its end
    WrongAnswer,  // one wrong-answer buzz
    RewardTune,   // one reward tune picked at random
};

inline constexpr const char* kWrongChoiceMediaFile = "a:\\m1.mdi";
inline constexpr int kClickedCaptionColour = 12;   // bright red
inline constexpr int kWrongBoxColour = 13;         // bright magenta
inline constexpr int kChoiceCaptionColour = 9;     // bright blue, after NEXT QUESTION

enum class FeedbackImage { StraightFace, SmilingFace };

// What a click on choice k shows and sounds, in this order: the button's
// caption colour; soundsBeforeBox; feedback box k shown with the image on
// the box colour (palette indexes); soundsAfterBox; then text1 set to
// answerText when that is not empty.
struct ChoiceFeedback {
    int button = 0;
    int captionColour = kClickedCaptionColour;
    std::vector<DrillSound> soundsBeforeBox;
    FeedbackImage image = FeedbackImage::StraightFace;
    int boxColour = kWrongBoxColour;
    std::vector<DrillSound> soundsAfterBox;
    QString answerText;
    bool right = false;
};

// Judges a click on choice k (A = 1 .. D = 4). Every click is judged and
// shown; only the first click of a question can raise the score. A right
// click draws the box colour from RANDOM.
ChoiceFeedback ClickChoice(Session& session, int k, RandomSource& random);

// NEXT QUESTION: counts the question as done; true when the session is
// over and the results are to be shown.
bool AdvanceQuestion(Session& session);

} // namespace zefro
