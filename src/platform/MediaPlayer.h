#pragma once
#include <QString>

namespace zefro {

// Opens, plays to its end and closes a media file by its local path.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    virtual bool open(const QString& path) = 0;
    virtual void playToEnd(const QString& path) = 0;
    virtual void close(const QString& path) = 0;
};

class NullMediaPlayer final : public MediaPlayer {
public:
    bool open(const QString&) override { return false; }
    void playToEnd(const QString&) override {}
    void close(const QString&) override {}
};

} // namespace zefro
