#pragma once
// The platform's player: QMediaPlayer (GStreamer underneath) with its sound on a
// QAudioOutput and its pictures through a QVideoSink.
#include "engine/media/IVideoPlayer.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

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

    QVideoSink* Sink() const { return _sink.get(); }

private:
    std::unique_ptr<QMediaPlayer> _player;
    std::unique_ptr<QAudioOutput> _audio;
    std::unique_ptr<QVideoSink> _sink;
    QUrl _source;
    QImage _image;
    bool _error = false;
    bool _looping = false;
};
