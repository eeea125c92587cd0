#pragma once
#include <QCoreApplication>
#include <QString>

namespace zefro {

class MediaPlayer;
class Prompter;
class RandomSource;
class ToneDevice;
struct Session;

// The question of the "&Sound" menu items.
inline constexpr const char* kAskSoundText = QT_TRANSLATE_NOOP("Sound", "Do you want to turn the sound on?");

// The wrong-answer buzz: two passes of three low notes. Synchronous.
void WrongAnswerSound(ToneDevice& device);

// Reseeds, draws the tune from the reward table and plays it. Synchronous.
void PlayRewardTune(ToneDevice& device, RandomSource& random);

// Opens, plays to its end and closes a media file. A file that will not
// open is dropped without a word; the outcome is never reported.
void PlayMediaFile(MediaPlayer& player, const QString& localPath);

// Yes turns the answer sounds on, No turns them off.
void AskSound(Session& session, Prompter& prompter, const QString& title);

} // namespace zefro
