#include "session/entry/SessionScene.h"

#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "session/entry/DataManagerSessionEntryStore.h"
#include "session/entry/TrainingSceneMode.h"
#include "training/controller/DataManagerTrainingStore.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/display/AnaglyphTweaker.h"
#include "ui/builder/Builder.h"
#include "ui/popups/ParentFill.h"

namespace SessionScene {
namespace {
QWidget* BuildLoader(QWidget* parent)
{
    using namespace Builder;
    QWidget* loader = Column{Spacer(),
                             Card(SurfaceStyles::Card(), {Text(QStringLiteral("Loading\u2026"), TextStyles::BodyStrong())})
                                 .Margins(Insets::SceneCard)
                                 .Align(Qt::AlignHCenter),
                             Spacer()}
                          .Name("SceneLoader")
                          .Make(parent);
    ParentFill::Apply(loader);
    loader->setVisible(false);
    return loader;
}
}

Parts Build(Scene& scene, DataManager* data, Screens screens)
{
    Parts parts;
    auto store = std::make_shared<DataManagerTrainingStore>(data);
    parts.training =
        TrainingScene::Build(scene, store, {std::move(screens.flow), std::move(screens.probe), screens.warmUp});
    const TrainingScene::Parts& training = parts.training;

    // Inactive until the entry picks: built here, before the scene's first frame starts them.
    QObject* exercise = training.protocol ? training.protocol->Host() : nullptr;
    if (exercise) Engine::SetActive(exercise, false);
    if (training.tweaker && store->TrainingSceneType() == TrainingSceneType::AnaglyphSettings)
        Engine::SetActive(training.tweaker->view._overlay, false);
    parts.loader = BuildLoader(scene.View());

    auto* host = new EngineObject(QStringLiteral("TrainingSceneMode"), scene.Root());
    auto* entry = Engine::AddComponent<TrainingSceneMode>(host);
    if (data) entry->store = std::make_shared<DataManagerSessionEntryStore>(data);
    entry->_exercise = exercise;
    entry->renderCamera = training.display;
    if (training.tweaker) entry->_anaglyphTweaker = training.tweaker->view._overlay.data();
    entry->_preDemo = std::move(screens.preDemo);
    entry->_postDemo = std::move(screens.postDemo);
    entry->_warmpUp = std::move(screens.warmUp);
    entry->_loader = parts.loader;
    parts.entry = entry;
    return parts;
}
}
