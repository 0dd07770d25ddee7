// The video backend on QMediaPlayer (GStreamer underneath), its sound on a QAudioOutput and its
// pictures through a QVideoSink.
#include "engine/media/IVideoBackend.h"
#include "engine/media/qt/MediaModuleEntry.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include <memory>

namespace {
// Forwards the backend calls to one QMediaPlayer and turns its signals into the three callbacks in
// Events. The callbacks are copied into the connected lambdas, so the Events object need not
// outlive the constructor.
class QtVideoBackend final : public IVideoBackend {
public:
    explicit QtVideoBackend(Events events)
        : _player(std::make_unique<QMediaPlayer>()),
          _audio(std::make_unique<QAudioOutput>()),
          _sink(std::make_unique<QVideoSink>())
    {
        _player->setAudioOutput(_audio.get());
        _player->setVideoSink(_sink.get());
        // The sink is both sender and context, so this connection ends with it.
        QObject::connect(_sink.get(), &QVideoSink::videoFrameChanged, _sink.get(),
                         [frame = events.frame](const QVideoFrame& picture) {
                             // Invalid frames are dropped, so they are neither converted nor
                             // reported as pictures.
                             if (picture.isValid()) frame(picture.toImage());
                         });
        // The lambda holds a raw pointer; the player is also the connection's context, so the
        // lambda cannot run after it is gone.
        QMediaPlayer* player = _player.get();
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player,
                         [player, ended = events.ended, failed = events.failed](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia) ended();
                             // A bad source may arrive here and through errorOccurred as well, so
                             // the failed callback must bear more than one call.
                             if (status == QMediaPlayer::InvalidMedia) failed(player->errorString());
                         });
        QObject::connect(player, &QMediaPlayer::errorOccurred, player,
                         [failed = events.failed](QMediaPlayer::Error, const QString& message) { failed(message); });
    }

    ~QtVideoBackend() override
    {
        // The player lets go of the sink and the output before they go.
        _player->stop();
        _player->setVideoSink(nullptr);
        _player->setAudioOutput(nullptr);
    }

    // QMediaPlayer loads in the background; IsLoaded or the callbacks tell how it went.
    void SetSource(const QUrl& url) override { _player->setSource(url); }
    void Stop() override { _player->stop(); }
    void Play() override { _player->play(); }
    void Pause() override { _player->pause(); }
    bool IsPlaying() const override { return _player->playbackState() == QMediaPlayer::PlayingState; }

    bool IsLoaded() const override
    {
        const QMediaPlayer::MediaStatus status = _player->mediaStatus();
        // Media that has played to its end still counts as loaded. Loading, stalled, missing and
        // invalid media do not.
        return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
               status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::EndOfMedia;
    }

    // The number is the total of plays, not of repeats: 1 plays once and stops.
    void SetLoops(bool loop) override { _player->setLoops(loop ? QMediaPlayer::Infinite : 1); }
    void SetMuted(bool muted) override { _audio->setMuted(muted); }
    bool IsMuted() const override { return _audio->isMuted(); }
    qint64 Position() const override { return _player->position(); }
    qint64 Duration() const override { return _player->duration(); }

    double FrameRate() const override
    {
        // The rate comes from the media's metadata, so 0.0 means that it is not known, for example
        // before loading.
        const QVariant rate = _player->metaData().value(QMediaMetaData::VideoFrameRate);
        return rate.isValid() ? rate.toDouble() : 0.0;
    }

    void SetPosition(qint64 milliseconds) override { _player->setPosition(milliseconds); }
    QVideoSink* Sink() const override { return _sink.get(); }

private:
    // Members are destroyed in reverse order, so the sink and the output go before the player.
    // That is why the destructor detaches them first.
    std::unique_ptr<QMediaPlayer> _player;
    std::unique_ptr<QAudioOutput> _audio;
    std::unique_ptr<QVideoSink> _sink;
};
}

extern "C" IVideoBackend* vxo_media_new_video_backend(IVideoBackend::Events events)
{
    return new QtVideoBackend(std::move(events));
}
