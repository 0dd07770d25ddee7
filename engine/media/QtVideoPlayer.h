#pragma once
// The platform's player: QMediaPlayer (GStreamer underneath) with its sound on a QAudioOutput
// and its pictures through a QVideoSink, all in the media module (MediaModule), loaded with
// the first player. Without the module every source is an error.
#include "engine/media/IVideoBackend.h"
#include "engine/media/IVideoPlayer.h"

#include <memory>

class QtVideoPlayer : public IVideoPlayer {
    Q_OBJECT
public:
    QtVideoPlayer();
    ~QtVideoPlayer() override;

    void SetSource(const QUrl& url) override;
    void Prepare() override;
    bool IsPrepared() const override;
    bool HasError() const override { return _error; }
    void Play() override;
    void Pause() override;
    bool IsPlaying() const override;
    void SetLooping(bool loop) override;
    void SetMuted(bool muted) override;
    bool IsMuted() const override;
    double Time() const override;
    double Length() const override;
    double FrameRate() const override;
    void SetTime(double seconds) override;
    QImage CurrentImage() const override { return _image; }

    QVideoSink* Sink() const { return _backend ? _backend->Sink() : nullptr; }

private:
    void Fail(const QString& message);

    std::unique_ptr<IVideoBackend> _backend;
    QUrl _source;
    QImage _image;
    bool _error = false;
    bool _looping = false;
    bool _muted = false;
};
