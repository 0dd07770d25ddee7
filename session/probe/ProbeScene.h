#pragma once
// The training scene's probe: the picture over the arena, the next-up and question popups
// and the manager, with the controller's port over it. The scene sets the controller and the
// recorder once the exercise is built.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class DataManager;
class IAudioPlayer;
class Image;
class PopupVXTA;
class ProbeMedia;
class StreamVideo;
class TransferProbe;
class VXTAManager;
struct EAD;

namespace ProbeScene {
struct Parts {
    QPointer<VXTAManager> manager;
    QPointer<PopupVXTA> question, nextUp;
    QPointer<Image> picture;
    QPointer<StreamVideo> video;
    std::shared_ptr<TransferProbe> port;
};

struct Sources {
    std::function<std::optional<EAD>()> chosenEAD;
    std::shared_ptr<ProbeMedia> media;          // none: the media helper's
    std::shared_ptr<IAudioPlayer> audio;        // none: a player of the probe's own
};

// Over `view` (the scene's view), the manager on an object under `root`.
Parts Build(QWidget* view, QObject* root, Sources sources);
// The data store's chosen session mode questionnaire.
std::function<std::optional<EAD>()> ChosenEADOf(DataManager* data);
}
