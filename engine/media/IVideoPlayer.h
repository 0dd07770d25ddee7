#pragma once
// One video at a time from a local file or an address, with its sound on an output that can
// be muted. Nothing starts by itself: Prepare loads the source, Play and Pause drive it.
// EndReached comes when a non-looping video reaches its end; FrameChanged when a new picture
// is ready (CurrentImage). Positions are in seconds and in frames (duration x frame rate).
#include <QImage>
#include <QObject>
#include <QUrl>

class IVideoPlayer : public QObject {
    Q_OBJECT
public:
    ~IVideoPlayer() override = default;

    virtual void SetSource(const QUrl& url) = 0;
    virtual void Prepare() = 0;
    virtual bool IsPrepared() const = 0;
    // The source could not be loaded (a missing file, an unknown format).
    virtual bool HasError() const = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetLooping(bool loop) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() const = 0;

    virtual double Time() const = 0;    // seconds
    virtual double Length() const = 0;  // seconds; 0 until prepared
    virtual double FrameRate() const = 0;
    qint64 FrameCount() const { return static_cast<qint64>(Length() * FrameRate()); }
    qint64 Frame() const { return FrameRate() > 0 ? static_cast<qint64>(Time() * FrameRate()) : 0; }
    void SetFrame(qint64 frame) { SetTime(FrameRate() > 0 ? frame / FrameRate() : 0); }
    virtual void SetTime(double seconds) = 0;

    virtual QImage CurrentImage() const = 0;

    // Once per frame with the game-time step; players on their own clock ignore it.
    virtual void Advance(double) {}

signals:
    void EndReached();
    void FrameChanged();
    void ErrorOccurred(const QString& message);
};
