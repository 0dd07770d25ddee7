#include "engine/media/QtVideoPlayer.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

QtVideoPlayer::QtVideoPlayer()
    : _player(std::make_unique<QMediaPlayer>()),
      _audio(std::make_unique<QAudioOutput>()),
      _sink(std::make_unique<QVideoSink>())
{
    _player->setAudioOutput(_audio.get());
    _player->setVideoSink(_sink.get());
    connect(_sink.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (!frame.isValid()) return;
        _image = frame.toImage();
        emit FrameChanged();
    });
    connect(_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && !_looping) emit EndReached();
        if (status == QMediaPlayer::InvalidMedia) {
            _error = true;
            emit ErrorOccurred(_player->errorString());
        }
    });
    connect(_player.get(), &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& message) {
        _error = true;
        emit ErrorOccurred(message);
    });
}

QtVideoPlayer::~QtVideoPlayer()
{
    // The player lets go of the sink and the output before they go.
    _player->stop();
    _player->setVideoSink(nullptr);
    _player->setAudioOutput(nullptr);
}

void QtVideoPlayer::SetSource(const QUrl& url)
{
    _source = url;
    _error = false;
    _image = QImage();
    _player->stop();
    _player->setSource(QUrl());
}

void QtVideoPlayer::Prepare() { _player->setSource(_source); }

bool QtVideoPlayer::IsPrepared() const
{
    const QMediaPlayer::MediaStatus status = _player->mediaStatus();
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
           status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::EndOfMedia;
}

void QtVideoPlayer::Play() { _player->play(); }
void QtVideoPlayer::Pause() { _player->pause(); }
bool QtVideoPlayer::IsPlaying() const { return _player->playbackState() == QMediaPlayer::PlayingState; }

void QtVideoPlayer::SetLooping(bool loop)
{
    _looping = loop;
    _player->setLoops(loop ? QMediaPlayer::Infinite : 1);
}

void QtVideoPlayer::SetMuted(bool muted) { _audio->setMuted(muted); }
bool QtVideoPlayer::IsMuted() const { return _audio->isMuted(); }
double QtVideoPlayer::Time() const { return _player->position() / 1000.0; }
double QtVideoPlayer::Length() const { return _player->duration() / 1000.0; }

double QtVideoPlayer::FrameRate() const
{
    const QVariant rate = _player->metaData().value(QMediaMetaData::VideoFrameRate);
    return rate.isValid() ? rate.toDouble() : 0.0;
}

void QtVideoPlayer::SetTime(double seconds) { _player->setPosition(static_cast<qint64>(seconds * 1000.0 + 0.5)); }
