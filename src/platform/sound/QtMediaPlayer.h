#pragma once
#include "platform/MediaPlayer.h"

#include <QPointer>
#include <QString>
#include <vector>

class QAudioOutput;
class QMediaPlayer;

namespace zefro {

// Turns off Qt Multimedia's warnings (qt.multimedia.*): a failed media
// request is silent by design and must not alarm a user in the terminal.
// Other categories keep their rules. Installed once; safe to call again.
void QuietMultimediaWarnings();

// The real media player over QMediaPlayer. Every wait has its own watchdog
// (some backends never signal the end of a file they could not play), runs
// a local event loop that excludes user input, and fails silently.
class QtMediaPlayer final : public MediaPlayer {
public:
    // OPEN_MS bounds the wait for the file to load; STALL_MS ends a play
    // whose position has not moved for that long.
    explicit QtMediaPlayer(int openMs = 3000, int stallMs = 3000);
    ~QtMediaPlayer() override;

    // The file exists and the backend loaded it without an error.
    bool open(const QString& path) override;
    // Returns at the end of the file, on an error, or when the watchdog
    // finds nothing moving.
    void playToEnd(const QString& path) override;
    void close(const QString& path) override;

private:
    void release();

    int openMs_;
    int stallMs_;
    QString path_;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    // Players handed to the event loop for deletion; one still waiting when
    // this adapter goes (the program is ending) is deleted here, before the
    // media backend is torn down under it.
    std::vector<QPointer<QMediaPlayer>> retired_;
};

} // namespace zefro
