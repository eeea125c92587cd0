// Sounds: the wrong-answer buzz, the reward tunes, the media file and the
// sound on/off question.
#include "shell/Program.h"

#include "platform/DataFolder.h"
#include "tunes/Sound.h"

namespace zefro {

void Program::WrongAnswerSound() { zefro::WrongAnswerSound(platform_.tones); }

void Program::PlayRewardTune() { zefro::PlayRewardTune(platform_.tones, platform_.random); }

void Program::PlayMediaFile(const QString& dosPath)
{
    const QString local = platform_.data.map(dosPath);
    if (!local.isEmpty())
        zefro::PlayMediaFile(platform_.media, local);
}

void Program::AskSound() { zefro::AskSound(session_, platform_.prompter, text_.titleText); }

} // namespace zefro
