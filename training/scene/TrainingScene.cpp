#include "training/scene/TrainingScene.h"

#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "training/balls/ArenaBallSet.h"
#include "training/controller/DataManagerTrainingStore.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/view/ArenaPresenter.h"
#include "training/view/SceneHud.h"

#include <QGridLayout>
#include <QWidget>

namespace TrainingScene {
namespace {
ViewMaker& Maker()
{
    static ViewMaker maker;
    return maker;
}
}

void SetViewMaker(ViewMaker maker) { Maker() = std::move(maker); }

Parts Build(Scene& scene)
{
    QWidget* root = scene.View();
    root->setObjectName(QStringLiteral("TrainingView"));
    auto* layout = new QGridLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);

    // A program session runs its group's first session mode.
    DataManagerTrainingStore store;
    if (store.TrainingSceneType() == TrainingSceneType::Training) {
        const std::vector<CurrentSessionGroup> groups = store.SessionGroups();
        if (!groups.empty() && groups.front().aVXe && !groups.front().aVXe->empty())
            store.SetUpcomingExercise(groups.front().aVXe->front());
    }

    Parts parts;
    auto* host = new EngineObject(QStringLiteral("ExerciseScene"), scene.Root());
    parts.protocol = Engine::AddComponent<ExecuteProtocol>(host);
    parts.presenter = Engine::AddComponent<ArenaPresenter>(host);
    IArenaView* view = Maker() ? Maker()(root) : nullptr;
    if (view && view->Widget()) {
        layout->addWidget(view->Widget(), 0, 0);
        parts.presenter->SetView(view, view->Widget());
    } else {
        parts.presenter->SetNullView();
    }

    parts.balls = std::make_shared<ArenaBallSet>(*parts.protocol);
    parts.presenter->SetBalls(parts.balls);
    ExecuteProtocolPorts ports;
    ports.balls = parts.balls;
    ports.hud = std::make_shared<SceneHud>(parts.presenter);
    parts.protocol->SetPorts(std::move(ports));
    return parts;
}
}
