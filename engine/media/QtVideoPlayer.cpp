/*
 * Forwards playback calls to a backend from the media module and turns its callbacks into signals.
 * The source, last picture, error and looping flag are kept here. Without a backend the calls do
 * nothing, the queries return false or 0, and Prepare reports the error.
 */
#include "engine/media/QtVideoPlayer.h"

#include "engine/media/MediaModule.h"


QtVideoPlayer::QtVideoPlayer()
{
    // The backend's events come on this object's thread while it lives: it owns the backend.
    IVideoBackend::Events events;
    events.frame = [this](const QImage& image) {
        // Stored before the signal, so a listener that asks for CurrentImage gets the new picture.
        _image = image;
        emit FrameChanged();
    };
    events.ended = [this] {
        // The backend reports the end of each loop too, which is no end for a looping video.
        if (!_looping) emit EndReached();
    };
    events.failed = [this](const QString& message) { Fail(message); };
    _backend = MediaModule::NewVideoBackend(std::move(events));
}

QtVideoPlayer::~QtVideoPlayer()
{
    _backend.reset();  // what it reports while it stops finds this player whole
}

void QtVideoPlayer::Fail(const QString& message)
{
    _error = true;
    emit ErrorOccurred(message);
}

void QtVideoPlayer::SetSource(const QUrl& url)
{
    _source = url;
    _error = false;
    _image = QImage();
    if (!_backend) return;
    _backend->Stop();
    // Only unloads the old video; the new address reaches the backend in Prepare.
    _backend->SetSource(QUrl());
}

void QtVideoPlayer::Prepare()
{
    if (!_backend) {
        // Reported here rather than in the constructor, where no listener could be connected yet.
        Fail(QStringLiteral("Video playback is not available: ") + MediaModule::LoadError());
        return;
    }
    _backend->SetSource(_source);
}

bool QtVideoPlayer::IsPrepared() const { return _backend && _backend->IsLoaded(); }
void QtVideoPlayer::Play()
{
    if (_backend) _backend->Play();
}
void QtVideoPlayer::Pause()
{
    if (_backend) _backend->Pause();
}
bool QtVideoPlayer::IsPlaying() const { return _backend && _backend->IsPlaying(); }

void QtVideoPlayer::SetLooping(bool loop)
{
    _looping = loop;
    if (_backend) _backend->SetLoops(loop);
}

void QtVideoPlayer::SetMuted(bool muted)
{
    // Remembered so that IsMuted can answer without a backend.
    _muted = muted;
    if (_backend) _backend->SetMuted(muted);
}

bool QtVideoPlayer::IsMuted() const { return _backend ? _backend->IsMuted() : _muted; }
double QtVideoPlayer::Time() const { return _backend ? _backend->Position() / 1000.0 : 0.0; }
double QtVideoPlayer::Length() const { return _backend ? _backend->Duration() / 1000.0 : 0.0; }
double QtVideoPlayer::FrameRate() const { return _backend ? _backend->FrameRate() : 0.0; }

void QtVideoPlayer::SetTime(double seconds)
{
    // Adding 0.5 rounds to the nearest millisecond: 1.0006 s becomes 1001, where the bare cast
    // would give 1000.
    if (_backend) _backend->SetPosition(static_cast<qint64>(seconds * 1000.0 + 0.5));
}
