#pragma once
// The part of the platform's video player that sits on Qt Multimedia, made by the media module
// (MediaModule) so that the library and the sound libraries under it load on the first video
// rather than at start. The player (QtVideoPlayer) keeps the state and the signals.
#include <QImage>
#include <QString>
#include <QUrl>
#include <functional>

class QVideoSink;

class IVideoBackend {
public:
    struct Events {
        std::function<void(const QImage&)> frame;        // a new picture
        std::function<void()> ended;                     // the source's end (each loop too)
        std::function<void(const QString&)> failed;      // the source could not be played
    };

    virtual ~IVideoBackend() = default;
    virtual void SetSource(const QUrl& url) = 0;  // an empty address unloads
    virtual void Stop() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsLoaded() const = 0;  // loaded, buffering or at the end
    virtual void SetLoops(bool loop) = 0;  // true: over and over
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() const = 0;
    virtual qint64 Position() const = 0;  // milliseconds
    virtual qint64 Duration() const = 0;  // milliseconds
    virtual double FrameRate() const = 0;
    virtual void SetPosition(qint64 milliseconds) = 0;
    virtual QVideoSink* Sink() const = 0;
};
