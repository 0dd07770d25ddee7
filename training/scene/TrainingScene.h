#pragma once
// The training scene: the session controller on the real balls, the arena presenter and its
// view. The program installs a view maker that makes the OpenGL view; without one (headless
// tests) the scene draws nothing and the presenter hands its frames to a null view.
#include "engine/render/IArenaView.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class AnaglyphTweaker;
class ArenaBallSet;
class ArenaPresenter;
class ExecuteProtocol;
class ExerciseManager;
class RecordedDataManager;
class SessionEndFlow;
class SessionFlow;
class SwitchRenderCamera;
class Scene;
class TrainingDataStore;
class TransferProbe;
class WarmUpPopup;
class QWidget;

namespace TrainingScene {
// Makes the view as a child of parent; it lives as long as the scene's widgets.
using ViewMaker = std::function<IArenaView*(QWidget* parent)>;
void SetViewMaker(ViewMaker maker);

struct Parts {
    QPointer<ExecuteProtocol> protocol;
    QPointer<ArenaPresenter> presenter;
    QPointer<ExerciseManager> hud;
    QPointer<SwitchRenderCamera> display;
    QPointer<AnaglyphTweaker> tweaker;  // the display set-up's settings screen (set-up modes only)
    QPointer<RecordedDataManager> recorder;
    std::shared_ptr<SessionEndFlow> flow;
    std::shared_ptr<ArenaBallSet> balls;
};
// What the session around the exercise hands it; each one missing takes the controller's
// default (the flow: the scene's own end of a run).
struct SessionParts {
    std::shared_ptr<SessionFlow> flow;
    std::shared_ptr<TransferProbe> probe;
    std::shared_ptr<WarmUpPopup> warmUp;
};
// store: the controller's data store (the persistent one when none is given). The exercise
// runs the exercise data as they are: the launching screen or the scene's entry chose them.
Parts Build(Scene& scene, std::shared_ptr<TrainingDataStore> store = nullptr, SessionParts session = {});
}
