/*
 * Assembles the probe's widgets over the scene's view and wires them into a VXTAManager. Build
 * makes the picture layer, two separate popups and a video layer, then puts the manager on an
 * object under root and hands it pointers to them. Media and audio come from the caller or fall
 * back to defaults made here. The caller gets back the parts and a port that wraps the manager.
 */
#include "session/probe/ProbeScene.h"

#include "core/data/DataManager.h"
#include "core/media/VideoPlayerView.h"
#include "engine/core/EngineObject.h"
#include "engine/media/MediaModule.h"
#include "engine/widgets/Image.h"
#include "session/probe/PopupVXTA.h"
#include "session/probe/ProbeMedia.h"
#include "session/probe/VXTAManager.h"
#include "session/probe/VXTAProbePort.h"
#include "ui/builder/Builder.h"
#include "ui/popups/ParentFill.h"
#include "ui/popups/PopupFrame.h"

namespace ProbeScene {
namespace {
// The picture over the arena and its HUD, under the session's popups; the popups above the
// wizards' panel, where the trainee answers them.
constexpr int PictureOrder = 55;
constexpr int PopupOrder = 75;

// The layer that holds the picture (the view's child above it).
QWidget* PictureLayerOf(QWidget* picture)
{
    QWidget* w = picture;
    while (w && w->objectName() != QStringLiteral("ProbeMedia")) w = w->parentWidget();
    return w;
}

// The sound device is opened at the first probe sound, not with every training scene.
class OnDemandAudioPlayer final : public IAudioPlayer {
public:
    void Play(const AudioClip& clip, float volume) override { Player().Play(clip, volume); }
    void Stop() override
    {
        // Stopping does not create a player: if nothing has played yet, there is nothing to stop.
        if (_player) _player->Stop();
    }
    void SetListenerVolume(float volume) override
    {
        // Kept even without a player, so a volume set before the first sound is not lost; Player()
        // passes it on when it creates one.
        _volume = volume;
        if (_player) _player->SetListenerVolume(volume);
    }
    float ListenerVolume() const override { return _volume; }

private:
    IAudioPlayer& Player()
    {
        if (!_player) {
            _player = MediaModule::NewAudioPlayer();
            _player->SetListenerVolume(_volume);
        }
        return *_player;
    }
    std::unique_ptr<IAudioPlayer> _player;
    float _volume = 1;
};

Image* BuildPicture(QWidget* view)
{
    using namespace Builder;
    QWidget* layer = PopupFrame::Layer(view, PictureOrder, QStringLiteral("ProbeMedia"));
    // Clicks pass through the picture to whatever lies beneath it.
    layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPointer<Image> picture;
    Column{Picture().Name("ProbePicture").Stretch(1).Bind(picture)}.Margins(Insets::SceneCard).Fill(layer);
    // Stays hidden until the manager switches it on for a trial.
    if (picture) picture->setVisible(false);
    return picture;
}
}

std::function<std::optional<EAD>()> ChosenEADOf(DataManager* data)
{
    // The returned function may be called after the data store is destroyed. The QPointer is null
    // by then and the result is simply no questionnaire.
    QPointer<DataManager> store(data);
    return [store]() -> std::optional<EAD> { return store ? store->ChosenExerciseEAD : std::nullopt; };
}

Parts Build(QWidget* view, QObject* root, Sources sources)
{
    Parts parts;
    // Without a view or a root nothing is built and every part is null, so callers must check the
    // parts before using them.
    if (!view || !root) return parts;
    parts.picture = BuildPicture(view);
    parts.nextUp = PopupVXTAView::Create(PopupFrame::Layer(view, PopupOrder, QStringLiteral("ProbeNextUpLayer")),
                                         QStringLiteral("PopupVXTANextUp"));
    parts.question = PopupVXTAView::Create(PopupFrame::Layer(view, PopupOrder, QStringLiteral("ProbeQuestionLayer")),
                                           QStringLiteral("PopupVXTA"));

    // The manager lives on its own object under root, not on the view, while the widgets it drives
    // belong to the view. It therefore holds them by QPointer.
    auto* host = new EngineObject(QStringLiteral("VXTAManager"), root);
    auto* manager = Engine::AddComponent<VXTAManager>(host);
    manager->_image = parts.picture;
    manager->_imageLayer = PictureLayerOf(parts.picture);
    manager->_popupVXTA = parts.question;
    manager->_popupVXTANextUp = parts.nextUp;
    manager->chosenEAD = std::move(sources.chosenEAD);
    manager->media = sources.media ? std::move(sources.media) : std::make_shared<MediaHelperProbeMedia>();
    manager->_audioSource = sources.audio ? std::move(sources.audio) : std::make_shared<OnDemandAudioPlayer>();
    // The probe's own player over the arena, shown while a probe video plays.
    QWidget* videoLayer = PopupFrame::Layer(view, PictureOrder, QStringLiteral("ProbeVideo"));
    videoLayer->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* videoHost = new QWidget(videoLayer);
    videoHost->setObjectName(QStringLiteral("ProbeVideoHost"));
    ParentFill::Apply(videoHost);
    QPointer<StreamVideo> player = BuildVideoPlayer(videoHost).video;
    parts.video = player;
    manager->_videoLayer = videoLayer;
    // Captures a QPointer, so the manager gets null rather than a dangling player once the video
    // widget is gone.
    manager->videoPlayer = [player] { return player; };
    parts.manager = manager;
    parts.port = std::make_shared<VXTAProbePort>(manager);
    return parts;
}
}
