#pragma once
// A player for tests: a video of a set length and frame rate that plays on the game clock
// (Advance), prepares at once or never, and reports its end as the real one does.
#include "engine/media/IVideoPlayer.h"

class FakeVideoPlayer : public IVideoPlayer {
    Q_OBJECT
public:
    double length = 2.0;
    double frameRate = 24.0;
    bool preparesAtOnce = true;
    bool failsToLoad = false;
    QImage picture = QImage(16, 9, QImage::Format_RGB32);

    void SetSource(const QUrl& url) override;
    void Prepare() override;
    bool IsPrepared() const override { return _prepared; }
    bool HasError() const override { return _error; }
    void Play() override { _playing = true; }
    void Pause() override { _playing = false; }
    bool IsPlaying() const override { return _playing; }
    void SetLooping(bool loop) override { _looping = loop; }
    bool IsLooping() const { return _looping; }
    void SetMuted(bool muted) override { _muted = muted; }
    bool IsMuted() const override { return _muted; }
    double Time() const override { return _time; }
    double Length() const override { return _prepared ? length : 0; }
    double FrameRate() const override { return frameRate; }
    void SetTime(double seconds) override;
    QImage CurrentImage() const override { return _prepared ? picture : QImage(); }
    void Advance(double dt) override;

    // Finishes a preparation that did not happen at once.
    void FinishPreparing();
    QUrl Source() const { return _source; }

private:
    QUrl _source;
    bool _prepared = false;
    bool _error = false;
    bool _playing = false;
    bool _looping = false;
    bool _muted = false;
    double _time = 0;
};
