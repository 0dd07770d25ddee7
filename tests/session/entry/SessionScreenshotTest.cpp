// The training scene drawn as the session enters it in open training, saved as
// build/screenshots/session-*.png for a person to look at: the run starts at once, with no
// loading indicator, tweaker or wizard over it.
#include "core/SceneNames.h"
#include "session/entry/SessionScene.h"
#include "tests/training/scene/DrawnSceneFixture.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/hud/ExerciseManager.h"
#include "training/states/IProtocolTrialStates.h"
#include "training/view/ArenaPresenter.h"

#include <QUuid>

namespace {
// Takes the training scene from the open-training hand-over to a moving trial and saves an image
// at both points. SetUp only registers the builder; it runs when the test loads the scene, and its
// result lands in parts. Until then parts holds nothing to look at, which is why State and Shown
// check for null. The test must therefore fill the shared data first, load second and read parts
// last.
class SessionScreenshotTest : public DrawnSceneFixture {
protected:
    void SetUp() override
    {
        DrawnSceneFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so this one
        // has to stop by itself.
        if (IsSkipped() || HasFatalFailure()) return;
        SceneManager::Get().Register(SceneNames::Training,
                                     [this](Scene& scene) { parts = SessionScene::Build(scene, data); });
    }
    QString State() const
    {
        const ExecuteProtocol* p = parts.training.protocol;
        return p && p->CurrentState() ? p->CurrentState()->Name() : "none";
    }
    // The visible region is empty when other widgets cover this one entirely, a case isVisibleTo
    // alone would still call visible.
    bool Shown(QWidget* w) const { return w && w->isVisibleTo(window) && !w->visibleRegion().isEmpty(); }

    SessionScene::Parts parts;
};
}

TEST_F(SessionScreenshotTest, OpenTrainingStartsTheRunAtOnce)
{
    // The open-training page's hand-over: a session mode and the launch mode.
    const VXe& mode = data->NextSessionInfo->Data->CurrentSessionGroup.front().aVXe->front();
    data->SetUpcomingExercise(mode);
    data->TrainingSceneType = TrainingSceneType::OpenTraining;
    data->ConfigData.RenderingMode = "2D";
    window = CurrentScene().View()->window();
    window->resize(1280, 720);
    window->show();
    SceneManager::Get().LoadScene(SceneNames::Training);
    Frames(6);
    ASSERT_TRUE(parts.training.protocol && parts.training.hud && parts.loader);
    EXPECT_EQ(data->CurrentSessionID.size(), 36);
    EXPECT_FALSE(QUuid::fromString(data->CurrentSessionID).isNull());
    EXPECT_TRUE(parts.training.protocol->IsSpinningCubeActive()) << "the exercise runs";
    EXPECT_FALSE(Shown(parts.loader));
    const QImage idle = Shot("session-open-training-idle");
    EXPECT_TRUE(Shown(parts.training.hud->view._spinningCubeCaption));

    Input::InjectKeyDown(Qt::Key_Space);
    Frames(1);
    Input::InjectKeyUp(Qt::Key_Space);
    // The limit of 2000 frames turns a run that never reaches the movement into a failed assertion
    // below instead of an endless loop.
    for (int i = 0; i < 2000 && State() != "TrialMovementState"; ++i) Frames(1);
    ASSERT_EQ(State(), "TrialMovementState");
    Frames(20);
    const QImage moving = Shot("session-open-training-movement");
    EXPECT_NE(idle, moving);
    const auto& frame = parts.training.presenter->BuildFrame();
    EXPECT_EQ(static_cast<int>(frame.spheres.size()), data->CurrentSelectedData.iObjects);
}
