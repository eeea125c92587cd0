#include "platform/sound/QtMediaPlayer.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <cstring>
#include <functional>

namespace zefro {

namespace {

QLoggingCategory::CategoryFilter previousFilter = nullptr;

void multimediaFilter(QLoggingCategory* category)
{
    if (previousFilter)
        previousFilter(category);
    if (std::strncmp(category->categoryName(), "qt.multimedia", 13) == 0) {
        category->setEnabled(QtWarningMsg, false);
        category->setEnabled(QtInfoMsg, false);
        category->setEnabled(QtDebugMsg, false);
    }
}

// Runs a local event loop, without user input, until DONE says so or
// STALLED gives up, both asked every 10 ms. True when DONE ended it.
bool waitUntil(const std::function<bool()>& done, const std::function<bool()>& stalled)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    bool finished = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            finished = true;
            loop.quit();
        } else if (stalled()) {
            loop.quit();
        }
    });
    poll.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}

} // namespace

void QuietMultimediaWarnings()
{
    static const bool installed = [] {
        previousFilter = QLoggingCategory::installFilter(multimediaFilter);
        return true;
    }();
    (void)installed;
}

QtMediaPlayer::QtMediaPlayer(int openMs, int stallMs) : openMs_(openMs), stallMs_(stallMs)
{
    QuietMultimediaWarnings();
}

QtMediaPlayer::~QtMediaPlayer()
{
    release();
    for (const QPointer<QMediaPlayer>& player : retired_)
        delete player.data();
}

bool QtMediaPlayer::open(const QString& path)
{
    release();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    player_ = new QMediaPlayer;
    output_ = new QAudioOutput(player_);
    player_->setAudioOutput(output_);
    player_->setSource(QUrl::fromLocalFile(path));
    QElapsedTimer clock;
    clock.start();
    bool failed = false;
    const bool loaded = waitUntil(
        [&] {
            const auto status = player_->mediaStatus();
            failed = player_->error() != QMediaPlayer::NoError || status == QMediaPlayer::InvalidMedia;
            return failed || status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia
                || status == QMediaPlayer::BufferingMedia;
        },
        [&] { return clock.elapsed() > openMs_; });
    if (!loaded || failed) {
        release();
        return false;
    }
    path_ = path;
    return true;
}

void QtMediaPlayer::playToEnd(const QString& path)
{
    if (!player_ || path != path_)
        return;
    player_->play();
    qint64 lastPosition = -1;
    QElapsedTimer still;
    still.start();
    QElapsedTimer clock;
    clock.start();
    waitUntil(
        [&] {
            return player_->error() != QMediaPlayer::NoError
                || player_->mediaStatus() == QMediaPlayer::EndOfMedia
                || player_->mediaStatus() == QMediaPlayer::InvalidMedia
                || (clock.elapsed() > 100 && player_->playbackState() == QMediaPlayer::StoppedState);
        },
        [&] {
            // A position that stops moving means the backend has gone quiet
            // (one never reports the end of a file it could not play); a
            // known length bounds the whole wait as well.
            const qint64 position = player_->position();
            if (position != lastPosition) {
                lastPosition = position;
                still.restart();
            }
            const qint64 length = player_->duration();
            return still.elapsed() > stallMs_ || (length > 0 && clock.elapsed() > length + stallMs_);
        });
    player_->stop();
}

void QtMediaPlayer::close(const QString& path)
{
    if (path == path_)
        release();
}

void QtMediaPlayer::release()
{
    if (player_) {
        player_->stop();
        // Deleted by the caller's event loop, as the tone device's sinks are:
        // nothing here may deliver a queued click early.
        player_->deleteLater();
        std::erase_if(retired_, [](const QPointer<QMediaPlayer>& p) { return p.isNull(); });
        retired_.emplace_back(player_);
    }
    player_ = nullptr;
    output_ = nullptr;
    path_.clear();
}

} // namespace zefro
