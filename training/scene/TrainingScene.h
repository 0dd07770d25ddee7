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
class SwitchRenderCamera;
class Scene;
class TrainingDataStore;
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
// store: the controller's data store (the persistent one when none is given).
Parts Build(Scene& scene, std::shared_ptr<TrainingDataStore> store = nullptr);
}
