// The pre-session wizard in the training scene against the demo service: alex's next session
// offers two modes over the demo questionnaires; a questionnaire the service fails once leaves
// its level without pages, with one toast, and the wizard goes on.
#include "core/SceneNames.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "session/entry/SessionScene.h"
#include "session/questionnaires/EADAnswerList.h"
#include "session/wizards/PreTraining.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoService.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/hud/DataManagerTrainingExitStore.h"
#include "training/recording/RecordedDataManager.h"

namespace {
// Takes the whole path from sign-in to a started exercise. SignInAlex fetches the user's data and
// waits for the questionnaires, then OpenWizard loads the training scene, whose registered builder
// fills `parts`; before that `parts` is empty. The order matters because the wizard counts its
// steps from the questionnaires that have arrived. Choosing a mode adds that mode's pages, and
// setting the step one past the last page starts the protocol, after which the recorder holds the
// results for each level that had a questionnaire.
const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";

class DemoWizardTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        // The port is global, so TearDown has to reset it before the next test.
        TrainingExitPort::Install(std::make_shared<DataManagerTrainingExitStore>());
        // The demo routes are in place before the data manager starts, so its requests find their
        // answers.
        ASSERT_TRUE(DemoService::Install(service, kDemo).Ok());
        StartDataManager();
        // The builder runs when the scene is loaded, not here; `parts` gets its pointers then.
        SceneManager::Get().Register(SceneNames::Training, [this](Scene& scene) { parts = SessionScene::Build(scene, data); });
    }
    void TearDown() override
    {
        TrainingExitPort::Reset();
        DataFixture::TearDown();
    }
    // The levels whose questionnaire arrived.
    int PresentLevels() const
    {
        // Counts the program, the phase and each exercise reply. The exercise list is optional and
        // adds nothing until it exists, so for alex the result runs from 0 to 4.
        int present = int(EADAnswerList::IsPresent(data->ProgramEAD)) + int(EADAnswerList::IsPresent(data->PhaseEAD));
        if (data->ExerciseEADs)
            for (const NextEADInfo& reply : *data->ExerciseEADs) present += int(EADAnswerList::IsPresent(reply));
        return present;
    }
    // Signs alex in and waits until `levels` questionnaires are in (a failed one never comes).
    void SignInAlex(int levels = 4)
    {
        data->SetAuthUserData(Auth("usr-1001", "END_USER", "demo-access-usr-1001"));
        bool fetched = false;
        data->RunTask(data->FetchUserData(true, [&] { fetched = true; }));
        ASSERT_TRUE(Pump([&] { return fetched; }, 10000));
        // Both conditions are needed. With one failure expected, three levels could be present
        // while the fourth request has not been made; the count of four requests rules that out.
        ASSERT_TRUE(Pump([&] { return CountOf("account/GetEAD") >= 4 && PresentLevels() == levels; }, 10000));
    }
    PreTraining* OpenWizard()
    {
        // Set before the load because the scene type decides whether the wizard opens.
        data->TrainingSceneType = TrainingSceneType::Training;
        SceneManager::Get().LoadScene(SceneNames::Training);
        StepFrames(30);
        return parts.wizards.preTraining;
    }
    bool Started() const
    {
        // Without a built scene the protocol is null and the answer is false; afterwards an active
        // host object is the sign that the exercise began.
        const ExecuteProtocol* protocol = parts.training.protocol;
        return protocol && Engine::ActiveInHierarchy(protocol->Host());
    }
    SessionScene::Parts parts;
};
}

TEST_F(DemoWizardTest, TheDemoQuestionnairesGiveTheStepsTheDualTasksAndTheRecordedLevels)
{
    SignInAlex();
    PreTraining* wizard = OpenWizard();
    ASSERT_TRUE(wizard);
    ASSERT_TRUE(Engine::ActiveInHierarchy(wizard->view.root)) << "the Training mode opens the wizard";
    EXPECT_EQ(wizard->view._headerText->Text(), "Your Exercise");
    EXPECT_FALSE(Started());
    ASSERT_EQ(wizard->ExercisesAvailableList.size(), 2u);
    EXPECT_EQ(wizard->ExercisesAvailableList[0].Name, "Core tracking");
    // The page for choosing the mode is the remaining step: 1 + 3 + 1 = 5. No mode's own page is
    // counted before a row is switched on.
    EXPECT_EQ(wizard->_totalSteps, 5) << "three program pages and the phase's one beside its dual-task page";
    wizard->_preTrainingExerciseSelect->view._sessionRows.At(1)->toggle->SetIsOn(true);
    StepFrames(2);
    EXPECT_EQ(wizard->_totalSteps, 6) << "the sustained mode's own page";
    EXPECT_EQ(data->SelectedVXeInstance, "vxe-sustain-3");
    const auto& rows = wizard->_preTrainingExerciseSelect->view._dtRows;
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows.At(1)->label->Text(), "Counting backwards");
    // Row 2 is "Naming animals", as the description and the recorded answer checked below show.
    rows.At(2)->toggle->SetIsOn(true);
    // Steps count from 0, so with 6 steps the last page is 5 and step 6 lies past the end, which
    // finishes the wizard without visiting the pages between.
    wizard->SetStep(wizard->_totalSteps);
    StepFrames(2);
    EXPECT_TRUE(Started());
    EXPECT_EQ(data->DualTaskDescription, "Naming animals");
    const RecordedData& recorded = parts.training.recorder->Recorded();
    ASSERT_TRUE(recorded.ProgramEADResults && recorded.PhaseEADResults && recorded.ExerciseEADResults);
    EXPECT_EQ(recorded.PhaseEADResults->VXP, "vxp-foundations");
    EXPECT_EQ(recorded.PhaseEADResults->VXE, "vxe-sustain-3");
    // Asserted because back() on an empty vector is undefined. The dual task chosen on the first
    // page is recorded as the phase's last answer.
    ASSERT_FALSE(recorded.PhaseEADPreAnswers.empty());
    EXPECT_EQ(recorded.PhaseEADPreAnswers.back().Instance, "q-dualtask");
    EXPECT_EQ(recorded.PhaseEADPreAnswers.back().Answer, "Naming animals");
}

TEST_F(DemoWizardTest, AQuestionnaireTheServiceFailsOnceLeavesItsLevelWithoutPagesAndTheWizardGoesOn)
{
    // The fault hits one GetEAD request only. The test does not assume which level that is, so the
    // flags below find out and the later expectations are worked out from them.
    service.SetNextFault(RouteKey::Exact("GET", "/api/account/GetEAD"), Fault::Status(500));
    SignInAlex(3);
    ASSERT_TRUE(Pump([&] { return !toasts.empty(); }));
    const bool program = EADAnswerList::IsPresent(data->ProgramEAD);
    const bool phase = EADAnswerList::IsPresent(data->PhaseEAD);
    const bool core = EADAnswerList::IsPresent((*data->ExerciseEADs)[0]);
    const bool sustain = EADAnswerList::IsPresent((*data->ExerciseEADs)[1]);
    ASSERT_EQ(int(program) + int(phase) + int(core) + int(sustain), 3) << "one level failed";
    PreTraining* wizard = OpenWizard();
    ASSERT_TRUE(wizard);
    wizard->_preTrainingExerciseSelect->view._sessionRows.At(1)->toggle->SetIsOn(true);
    StepFrames(2);
    // If the program's questionnaire failed, this gives 1 + 0 + 1 + 1 = 3. If the core mode's
    // failed, it stays at 6, because that mode is not the one chosen.
    EXPECT_EQ(wizard->_totalSteps, 1 + (program ? 3 : 0) + (phase ? 1 : 0) + (sustain ? 1 : 0));
    EXPECT_EQ(toasts.size(), 1u);
    wizard->SetStep(wizard->_totalSteps);
    StepFrames(2);
    EXPECT_TRUE(Started());
    // A level without a questionnaire must have no result record at all, not an empty one.
    EXPECT_EQ(bool(parts.training.recorder->Recorded().ProgramEADResults), program);
    EXPECT_EQ(bool(parts.training.recorder->Recorded().PhaseEADResults), phase);
}
