// The developers' exercise picker on its packaged exercises: the restyling on a choice, the
// description's close, the camera dropdown, the run (untouched: the first exercise) and the
// hidden button.
#include "session/developer/UIManager.h"

#include "core/SceneNames.h"
#include "engine/core/SceneManager.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QStringPrinter.h"
#include "ui/theme/SessionPalette.h"

namespace {
// SetUp starts the data manager on the fixture's exercises and builds the picker over it. Tests
// switch toggles or press buttons, step a frame, and then read the picker's view, the selected
// data or the loaded scene names. The two registered scenes only record their names, so a run can
// be checked without building a training scene.
class UIManagerTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        StartDataManager();
        for (const QString& name : {SceneNames::Training, SceneNames::DeveloperCustomize})
            SceneManager::Get().Register(name, [this, name](Scene&) { loaded << name; });
        picker = DeveloperPickerView::Create(CurrentScene(), data);
        Step();
        // An assertion rather than an expectation: the tests index the toggles directly, so a
        // short list must stop the test here.
        ASSERT_GE(picker->view.toggles.size(), 2u);
    }
    // Returned by value, yet a change made through it reaches the real toggle, since its members
    // are pointers to the widgets. The index is not checked.
    ExerciseToggleView Toggle(std::size_t i) const { return picker->view.toggles[i]->toggleView; }
    bool Shown(QWidget* widget) { return Engine::ActiveSelf(widget); }

    UIManager* picker = nullptr;
    QStringList loaded;
};
}

TEST_F(UIManagerTest, RunningUntouchedRunsTheFirstExercise)
{
    EXPECT_FALSE(Shown(picker->view.descriptionPanel));
    picker->view.run->Press();  // the picker goes with its scene
    Step();
    EXPECT_EQ(loaded, QStringList{SceneNames::Training}) << "position 3 of the scene list";
    // Pins the scene list itself, so a reordering shows up here and not only as a wrong scene
    // loaded.
    EXPECT_EQ(SceneNames::All.value(3), SceneNames::Training);
    // From here on only the data manager is read, because the picker may be gone once the scene
    // has changed.
    const CurrentExerciseData& d = data->CurrentSelectedData;
    EXPECT_EQ(d.sTitle, "Core");
    EXPECT_EQ(d.sSDesc, "Track four targets");
    EXPECT_EQ(d.iObjects, 8);
    EXPECT_EQ(d.iTargets, 4);
    EXPECT_EQ(d.iTrials, 10);
    EXPECT_FLOAT_EQ(d.fTrialDuration, 8);
    EXPECT_FLOAT_EQ(d.fInitial_Speed, 1);
    EXPECT_EQ(d.sTrialMode, "Adaptive");
    EXPECT_EQ(d.sIcon, "core");
    EXPECT_EQ(data->TrainingSceneType, TrainingSceneType::OpenTraining) << "a run, not the set-up's preview";
}

TEST_F(UIManagerTest, AChoiceShowsItsDescriptionAndRestylesTheToggles)
{
    Toggle(1).toggle->SetIsOn(true);
    Step();
    EXPECT_TRUE(Shown(picker->view.descriptionPanel));
    EXPECT_EQ(picker->view.optionTitle->Text(), "DYNAMIC");
    EXPECT_EQ(picker->view.description->Text(), "Targets that change speed");
    EXPECT_EQ(Toggle(1).title->Color(), Palette::PickerOptionChosen());
    EXPECT_EQ(Toggle(1).description->Color(), Palette::PickerOptionChosen());
    // The first option must be idle although an untouched run falls back to it: that fallback is
    // not shown as a choice.
    EXPECT_EQ(Toggle(0).title->Color(), Palette::PickerOptionIdle());
    EXPECT_TRUE(Toggle(1).icon->HasSprite()) << "the clicked icon";
    EXPECT_TRUE(picker->view.descriptionIcon->HasSprite());
    // The choice fills the selected data at once, before the run button is pressed.
    EXPECT_TRUE(data->CurrentSelectedData.bDynamic);

    picker->view.run->Press();
    Step();
    EXPECT_EQ(data->CurrentSelectedData.sTitle, "Dynamic") << "the chosen one runs";
}

TEST_F(UIManagerTest, ClosingTheDescriptionSwitchesTheChoiceOff)
{
    picker->view.closeDescription->Press();  // nothing on: only hides
    Step();
    EXPECT_FALSE(Shown(picker->view.descriptionPanel));

    Toggle(2).toggle->SetIsOn(true);
    Step();
    picker->view.closeDescription->Press();
    Step();
    // Closing must also clear the toggle, not just hide the panel, or the option would stay marked
    // as chosen with no description shown.
    EXPECT_FALSE(Toggle(2).toggle->IsOn());
    EXPECT_FALSE(Shown(picker->view.descriptionPanel));
    EXPECT_EQ(Toggle(2).title->Color(), Palette::PickerOptionIdle());
}

TEST_F(UIManagerTest, TheCameraDropdownPicksTheCameraAndForgetsTheStereoscopicScene)
{
    struct Row {
        int entry;
        bool main, active3D;
    };
    // Entry 2 comes before both 0 and 1, so each of these has to switch back from the 3D camera
    // instead of finding the main one already on.
    const Row rows[] = {{2, false, true}, {0, true, false}, {2, false, true}, {1, true, false}};
    for (const Row& row : rows) {
        // Set again for every row, so each entry has to clear the name itself.
        picker->alternativeSceneName = UIManager::StereoscopicScene;
        picker->RenderModeDropdownValueChanged(row.entry);
        EXPECT_EQ(picker->mainCameraOn, row.main) << row.entry;
        EXPECT_EQ(picker->active3DCameraOn, row.active3D) << row.entry;
        EXPECT_TRUE(picker->alternativeSceneName.isEmpty());
    }
    picker->alternativeSceneName = UIManager::StereoscopicScene;
    // The last row left the name empty, so it is set once more; entry 5 must leave it alone, which
    // also prepares the run below.
    picker->RenderModeDropdownValueChanged(5);
    EXPECT_EQ(picker->alternativeSceneName, UIManager::StereoscopicScene) << "another entry changes nothing";
    LogCapture log;
    // With the stereoscopic name still set, the run loads nothing and leaves a log line naming
    // that scene.
    picker->RunExercise();
    EXPECT_TRUE(loaded.isEmpty()) << "that scene is not part of this client";
    EXPECT_FALSE(log.Lines().filter("StereoCopicTrainingScene 1").isEmpty());
    // Entry 0 clears the name, and the same picker then runs the ordinary training scene, so the
    // refused run left nothing blocked.
    picker->RenderModeDropdownValueChanged(0);
    picker->RunExercise();
    EXPECT_EQ(loaded, QStringList{SceneNames::Training});
}

TEST_F(UIManagerTest, TheHiddenButtonOpensTheCustomisationScene)
{
    picker->view.hidden->Press();
    Step();
    EXPECT_EQ(loaded, QStringList{SceneNames::DeveloperCustomize});
}

TEST_F(UIManagerTest, TheCanvasFollowsTheCamerasHeight)
{
    // With the first argument true the scale is twice the second argument over the screen height:
    // 2 * 5 / 1000 = 0.01. The two zeros play no part.
    EXPECT_FLOAT_EQ(UIManager::CanvasScale(true, 5, 0, 0, 1000), 0.01f);
    // With false, the visible height comes from distance 10 and a 90 degree angle: 2 * 10 *
    // tan(45°) / 1000 = 0.02. The tangent is not exact in floating point, hence the tolerance.
    EXPECT_NEAR(UIManager::CanvasScale(false, 0, 10, 90, 1000), 0.02f, 1e-6);
    // A height of 0 would otherwise be the divisor, so the result falls back to 1.
    EXPECT_FLOAT_EQ(UIManager::CanvasScale(true, 5, 0, 0, 0), 1) << "no screen height: unscaled";
}
