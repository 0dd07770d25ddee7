/*
 * Drives one IVideoPlayer and mirrors its state on the widgets of the view. Awake creates the
 * player, so it must run before either PlayVideo task. Both tasks pause and blank the surface,
 * load and prepare the source, then show the picture, start playback and call back. The _showing
 * flag decides whether new frames reach the surface, and Update moves the player on by the frame
 * time. EndReached pauses a video that does not loop and fades it out if asked.
 */
#include "core/media/StreamVideo.h"

#include "core/media/VideoSliderControls.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "engine/media/QtVideoPlayer.h"
#include "engine/widgets/Palette.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

namespace {
void Show(QWidget* widget, bool on)
{
    if (widget) Engine::SetActive(widget, on);
}

QColor WhiteWithAlpha(float alpha)
{
    QColor color = Palette::NoTint();
    color.setAlphaF(std::clamp(alpha, 0.0f, 1.0f));
    return color;
}
}

QUrl StreamVideo::AddressOf(VideoSourceKind source, const QString& path)
{
    if (source == VideoSourceKind::VideoClip) return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    const QUrl url(path);
    // A one-letter scheme is a Windows drive, so C:/clip.mp4 falls through to a local file
    // address.
    if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1) return url;
    return QUrl::fromLocalFile(path);
}

StreamVideo::StreamVideo(StreamVideoView built) : view(std::move(built)) {}

void StreamVideo::Awake()
{
    _player = PlayerFactory ? PlayerFactory() : std::make_unique<QtVideoPlayer>();
    connect(_player.get(), &IVideoPlayer::EndReached, this, [this] { EndReached(); });
    connect(_player.get(), &IVideoPlayer::FrameChanged, this, [this] {
        // Frames that arrive while a source is still being prepared are ignored, so they cannot
        // fill the surface PlayVideo has just cleared.
        if (_showing) ShowPicture();
    });
    // Runs after the player exists so that the button faces, isPaused and the player start in the
    // same state.
    ToggleVideoPause(true);
    if (view.VideoSliderControls) {
        view.VideoSliderControls->VideoPlayer = _player.get();
        view.VideoSliderControls->ProgressBar = view.ProgressBar;
    }
}

void StreamVideo::Update()
{
    if (_player) _player->Advance(Time::DeltaTime());
}

void StreamVideo::LoadSource(VideoSourceKind source, const QString& path, bool loop)
{
    _showing = false;
    isLooping = loop;
    _player->SetLooping(loop);
    _player->SetSource(AddressOf(source, path));
}

Task StreamVideo::PlayVideo(VideoSourceKind source, QString path, bool enableControls, bool loop, bool showLoadingIcon,
                            bool showBGImage, bool showBGFadeImage, float fadeInDuration, float fadeOut,
                            Callback callback)
{
    Show(view.BGImage, showBGImage);
    Show(view.BGFadeImage, showBGFadeImage);
    Show(view.Controls, enableControls);

    ToggleVideoPause(true);
    if (view.RawImage) {
        view.RawImage->ClearTexture();
        view.RawImage->SetColor(Palette::Transparent());
    }
    Show(view.LoadingIcon, showLoadingIcon);

    fadeOutDuration = fadeOut;
    LoadSource(source, path, loop);
    _player->Prepare();

    // One second for the player to get ready; the video plays either way.
    if (!_player->IsPrepared()) co_await WaitSeconds(1.0);

    if (fadeInDuration > 0) {
        // Alpha goes to zero before ShowPicture sets the texture; otherwise the first picture
        // could flash at full strength until the fade's first step.
        if (view.RawImage) view.RawImage->SetColor(WhiteWithAlpha(0));
        StartFade(FadeIn(fadeInDuration));
    } else if (view.RawImage) {
        view.RawImage->SetColor(Palette::NoTint());
    }
    ShowPicture();
    if (showLoadingIcon) Show(view.LoadingIcon, false);
    ToggleVideoPause(false);
    if (callback) callback();
}

Task StreamVideo::PlayVideo(VideoSourceKind source, QString path, bool loop, bool isEnableAudio, Callback callback)
{
    Show(view.BGImage, false);
    Show(view.BGFadeImage, false);
    Show(view.Controls, false);
    ToggleVideoPause(true);
    if (view.RawImage) {
        view.RawImage->ClearTexture();
        view.RawImage->SetColor(Palette::Transparent());
    }
    Show(view.LoadingIcon, false);

    // Clears what an earlier decorated play left, so EndReached pauses without a fade.
    fadeOutDuration = 0;
    LoadSource(source, path, loop);
    _player->SetMuted(!isEnableAudio);
    _player->Prepare();

    // A source that cannot load would hold this wait forever: an error ends it.
    IVideoPlayer* player = _player.get();
    co_await WaitUntil(
        [player] { return player->IsPrepared() || player->HasError(); });  // co_await-capture-ok: a plain pointer
    // A failed source still goes through the steps below, so the caller gets its callback.
    if (_player->HasError())
        qWarning().noquote() << "The video " + path + " could not be prepared; playing without a picture";

    if (view.RawImage) view.RawImage->SetColor(Palette::NoTint());
    ShowPicture();
    ToggleVideoPause(false);
    if (callback) callback();
}

void StreamVideo::ShowPicture()
{
    _showing = true;
    if (!view.RawImage) return;
    const QImage picture = _player->CurrentImage();
    view.RawImage->SetTexture(picture);
    // A null picture keeps the previous ratio and avoids dividing by zero; 1920x1080 gives about
    // 1.78.
    if (!picture.isNull() && picture.height() > 0)
        view.RawImage->SetAspectRatio(static_cast<float>(picture.width()) / static_cast<float>(picture.height()));
}

void StreamVideo::EndReached()
{
    if (isLooping) return;
    // The fade runs as its own task over the last picture, while the player is paused at once.
    if (fadeOutDuration > 0) StartFade(FadeOut(fadeOutDuration));
    ToggleVideoPause(true);
}

void StreamVideo::ToggleVideoPause(bool paused)
{
    isPaused = paused;
    Show(view.PlayBtnImage, paused);
    Show(view.PauseBtnImage, !paused);
    // Before Awake there is no player; the flag and faces are still set.
    if (!_player) return;
    if (paused) _player->Pause();
    else _player->Play();
}

void StreamVideo::StartFade(Task fade)
{
    // Two fades running together would both write the surface's alpha, so the old one stops first.
    _fade.Stop();
    _fade = StartTask(std::move(fade));
}

void StreamVideo::SetSurfaceAlpha(float alpha)
{
    if (!view.RawImage) return;
    QColor color = view.RawImage->Color();
    color.setAlphaF(std::clamp(alpha, 0.0f, 1.0f));
    view.RawImage->SetColor(color);
}

Task StreamVideo::FadeIn(float fadeTime)
{
    float elapsed = 0;
    // With fadeTime 0.5 and frames of 0.2 s the alpha goes 0.4, 0.8, then 1 as 0.6 / 0.5 is
    // clamped; a time of zero skips the loop and its division.
    while (elapsed < fadeTime) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        SetSurfaceAlpha(std::clamp(elapsed / fadeTime, 0.0f, 1.0f));
    }
    SetSurfaceAlpha(1);
}

Task StreamVideo::FadeOut(float fadeTime)
{
    float elapsed = 0;
    while (elapsed < fadeTime) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        SetSurfaceAlpha(1 - std::clamp(elapsed / fadeTime, 0.0f, 1.0f));
    }
    SetSurfaceAlpha(0);
}

// Zero until Awake has made the player.
double StreamVideo::GetTimestamp() const { return _player ? _player->Time() : 0; }
double StreamVideo::GetDuration() const { return _player ? _player->Length() : 0; }
