/*
 * Plays the answer sounds and media files and stores the pupil's yes or no on sound. The players
 * don't look at session.soundOn, so a caller that honours it must test it first.
 */
#include "tunes/Sound.h"

#include "drill/Session.h"
#include "platform/MediaPlayer.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "tunes/Tunes.h"

namespace zefro {

void WrongAnswerSound(ToneDevice& device) { PlayTune(device, WrongAnswerTune()); }

void PlayRewardTune(ToneDevice& device, RandomSource& random)
{
    random.reseed();
    // The index is drawn before the tune is built, since chords and sweeps reseed this same
    // generator.
    const int x = RewardTuneIndex(random.next());
    PlayTune(device, RewardTune(x, random));
}

void PlayMediaFile(MediaPlayer& player, const QString& localPath)
{
    if (!player.open(localPath))
        return;
    player.playToEnd(localPath);
    player.close(localPath);
}

void AskSound(Session& session, Prompter& prompter, const QString& title)
{
    const Answer a =
        prompter.message(QCoreApplication::translate("Sound", kAskSoundText), title, Buttons::YesNo, Icon::None);
    session.soundOn = a == Answer::Yes ? 1 : 0;
}

} // namespace zefro
