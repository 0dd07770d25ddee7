#pragma once
// "Scenes/TrainingScene" as a session runs it: the training engine's scene with the session's
// flow, probe and warm-up, and the entry that starts what the launch mode asks for. Until the
// entry has picked, the exercise and the screens stay inactive.
#include "session/probe/ProbeScene.h"
#include "session/wizards/SessionWizards.h"
#include "training/scene/TrainingScene.h"

#include <QPointer>
#include <memory>

class DataManager;
class PopupInvalidTraining;
class PostDemo;
class PostDemoPopup;
class PreDemo;
class PreDemoPopup;
class QWidget;
class Scene;
class TrainingSceneMode;
class WarmUp;
namespace Vexora::Assessment {
class AssessmentManager;
}

namespace SessionScene {
// The session's screens that the scene holds; the warm-up and demo popups missing here are
// built with the scene (tests pass fakes).
struct Screens {
    std::shared_ptr<SessionFlow> flow;  // none: the training scene's own end of a run
    std::shared_ptr<TransferProbe> probe;
    std::shared_ptr<WarmUpPopup> warmUp;
    std::shared_ptr<PreDemoPopup> preDemo;
    std::shared_ptr<PostDemoPopup> postDemo;
};

struct Parts {
    TrainingScene::Parts training;
    QPointer<TrainingSceneMode> entry;
    QPointer<QWidget> loader;
    // The session's popups the scene built (none where the screens were given).
    QPointer<WarmUp> warmUp;
    QPointer<PreDemo> preDemo;
    QPointer<PostDemo> postDemo;
    QPointer<PopupInvalidTraining> invalidTraining;
    SessionWizards::Parts wizards;  // none without a data store
    QPointer<Vexora::Assessment::AssessmentManager> assessment;
    std::shared_ptr<SessionFlow> flow;  // what the controller's end of a run reaches
    ProbeScene::Parts probe;        // none without a data store or with a given probe
};

Parts Build(Scene& scene, DataManager* data, Screens screens = {});
}
