#pragma once
// The one video player of the screens (probe, questionnaires, assessment, tours): plays a
// local file or an address on a surface that keeps the video's aspect ratio, with optional
// backgrounds, a loading icon, fades and a control bar.
#include "core/media/StreamVideoView.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/media/IVideoPlayer.h"

#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

// Where the player takes its source from: an address (a web address or a local path) or a
// clip packaged with the client.
enum class VideoSourceKind { Url, VideoClip };

class StreamVideo : public Behaviour {
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    // Made from the widgets the screen built for it, which it holds for as long as it lives.
    explicit StreamVideo(StreamVideoView built = {});
    const StreamVideoView view;
    bool isPaused = true;
    bool isLooping = false;
    float fadeOutDuration = 0;

    // The player made when the component is made; tests swap in a fake.
    static inline std::function<std::unique_ptr<IVideoPlayer>()> PlayerFactory;
    IVideoPlayer* VideoPlayer() const { return _player.get(); }

    // With decorations; waits at most one second for the player to prepare.
    Task PlayVideo(VideoSourceKind source, QString path, bool enableControls, bool loop, bool showLoadingIcon,
                   bool showBGImage, bool showBGFadeImage, float fadeInDuration, float fadeOutDuration,
                   Callback callback = {});
    // Without decorations; waits until the player is prepared (or reports an error).
    Task PlayVideo(VideoSourceKind source, QString path, bool loop, bool isEnableAudio, Callback callback = {});

    void Hide() { EndReached(); }
    void EndReached();
    void ToggleVideoPause(bool paused);
    void ToggleVideoPause() { ToggleVideoPause(!isPaused); }
    Task FadeIn(float fadeTime);
    Task FadeOut(float fadeTime);
    double GetTimestamp() const;
    double GetDuration() const;

    // A local path becomes a file address; an address stays as it is.
    static QUrl AddressOf(VideoSourceKind source, const QString& path);

protected:
    void Awake() override;
    void Update() override;

private:
    void StartFade(Task fade);
    void ShowPicture();
    void SetSurfaceAlpha(float alpha);
    void LoadSource(VideoSourceKind source, const QString& path, bool loop);

    std::unique_ptr<IVideoPlayer> _player;
    TaskHandle _fade;
    bool _showing = false;  // the surface follows the player's pictures  // one fade at a time: a new one replaces it
};
