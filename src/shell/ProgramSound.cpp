// Sounds: the wrong-answer buzz, the reward tunes, the media file and the
// sound on/off question.
#include "shell/Program.h"

#include "platform/Prompter.h"

namespace zefro {

void Program::WrongAnswerSound() {}
void Program::PlayRewardTune() {}
void Program::PlayMediaFile(const QString&) {}

void Program::AskSound()
{
    session.soundOn = platform_.prompter.message(QString::fromLatin1(kSoundQuestion), text.titleText,
                                                 Buttons::YesNo) == Answer::Yes
                          ? 1
                          : 0;
}

} // namespace zefro
