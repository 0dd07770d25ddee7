// The training scene as the session runs it, against the demo service: the display set-up and
// the demo close into the session, a questionnaire that fails leaves its level out, and the
// quits reach the dashboards with game time running.
#include "core/SceneNames.h"
#include "core/tours/TourTriggers.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "session/assessment/AssessmentManager.h"
#include "session/assessment/AssessmentSequence.h"
#include "session/demo/PopupInvalidTraining.h"
#include "session/demo/PreDemo.h"
#include "session/entry/SessionScene.h"
#include "session/entry/TrainingSceneMode.h"
#include "session/questionnaires/EADAnswerList.h"
#include "session/wizards/PreTraining.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoService.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/hud/DataManagerTrainingExitStore.h"
#include "training/hud/ExerciseManager.h"
#include "training/scene/SessionEndFlow.h"
#include "ui/popups/PopupConfirm.h"

#include <QFile>

namespace {
const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";
const std::string kPreset = "/api/Account/PutUserRenderingSettings";

class SessionSceneTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        TrainingExitPort::Install(std::make_shared<DataManagerTrainingExitStore>());
        ASSERT_TRUE(DemoService::Install(service, kDemo).Ok());
        StartDataManager();
        SceneManager::Get().Register(SceneNames::Training, [this](Scene& scene) {
            parts = SessionScene::Build(scene, data);
            entered.push_back(data->TrainingSceneType);
        });
        QObject::connect(&SceneManager::Get(), &SceneManager::SceneLoaded, &SceneManager::Get(),
                         [this](const QString& name) {
                             loaded << name;
                             timeScaleWhenLoaded = Time::TimeScale();
                         });
    }
    void TearDown() override
    {
        QObject::disconnect(&SceneManager::Get(), &SceneManager::SceneLoaded, &SceneManager::Get(), nullptr);
        Time::SetTimeScale(1);
        TrainingExitPort::Reset();
        DataFixture::TearDown();
    }
    // Signs in as a demo account and reads its data as the sign-in does.
    void SignIn(const QString& userId, const QString& role)
    {
        data->SetAuthUserData(Auth(userId, role, "demo-access-" + userId));
        bool fetched = false;
        data->RunTask(data->FetchUserData(true, [&] { fetched = true; }));
        ASSERT_TRUE(Pump([&] { return fetched; }, 10000));
        ASSERT_TRUE(data->AllUserInfo && data->AllUserInfo->Data);
    }
    // The demo waits at its pre-demo popup: its start runs the trial, and the post-demo
    // popup's continue advances the tour, which ends it.
    void FinishDemo()
    {
        if (!parts.preDemo || !parts.preDemo->IsOpen()) return;
        EXPECT_EQ(data->TrainingSceneType, TrainingSceneType::Demo);
        parts.preDemo->SubmitFlow();
        EXPECT_TRUE(Started()) << "the pre-demo popup's start runs the demo trial";
        TourTriggersPort::Get().NextStep();
        StepFrames(4);
    }
    // The Training mode opens the pre-session wizard: the trainee chooses the first mode and
    // finishes it, which starts the run (an assessment program starts it at once).
    bool FinishWizard()
    {
        PreTraining* wizard = parts.wizards.preTraining;
        if (wizard && Engine::ActiveInHierarchy(wizard->view.root)) {
            wizard->SelectExercise(0);
            wizard->SetStep(wizard->_totalSteps);
            StepFrames(1);
        }
        return Started();
    }
    bool Started() const
    {
        const ExecuteProtocol* protocol = parts.training.protocol;
        return protocol && Engine::ActiveInHierarchy(protocol->Host());
    }

    SessionScene::Parts parts;
    std::vector<TrainingSceneType> entered;
    QStringList loaded;
    float timeScaleWhenLoaded = -1;
};
}

// Without the tour engine each tour plays its actions and closes: the set-up saves the preset
// and opens the demo for a newcomer at position 1, the demo (once its trial is through) opens
// the session.
TEST_F(SessionSceneTest, TheSetUpCloseSavesThePresetAndOpensTheDemoOrTheSession)
{
    struct Row {
        const char* name;
        int sessions;
        int position;
        std::vector<TrainingSceneType> entered;
    };
    using T = TrainingSceneType;
    const Row rows[] = {
        {"newcomer at position 1", 0, 1, {T::InitialSetup, T::Demo, T::Training}},
        {"newcomer at position 3", 0, 3, {T::InitialSetup, T::Training}},
        {"trained before, position 1", 1, 1, {T::InitialSetup, T::Training}},
        {"trained before, position 3", 1, 3, {T::InitialSetup, T::Training}},
    };
    SignIn("usr-1002", "END_USER");  // riley.newcomer: no preset, no session
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        entered.clear();
        service.Log().Clear();
        data->AllUserInfo->Data->AnaglyphPreset.clear();
        AllSessionsData sessions;
        sessions.Sessions.resize(static_cast<std::size_t>(row.sessions));
        data->SetSessionsData(sessions);
        data->NextSessionInfo->Data->CurrentProgramInfo->iCurrentVXP = row.position;
        data->ConfigData.RenderingMode = "Active 3D";
        data->TrainingSceneType = TrainingSceneType::InitialSetup;
        Time::SetTimeScale(0);  // a tour may close while the game time stands
        SceneManager::Get().LoadScene(SceneNames::Training);
        StepFrames(4);
        FinishDemo();
        EXPECT_EQ(entered, row.entered);
        EXPECT_EQ(timeScaleWhenLoaded, 1.0f) << "each reload runs at time scale 1";
        EXPECT_EQ(data->TrainingSceneType, TrainingSceneType::Training);
        EXPECT_TRUE(FinishWizard()) << "the pre-session wizard starts the run";
        EXPECT_TRUE(Started()) << "the session runs";
        EXPECT_EQ(data->AllUserInfo->Data->AnaglyphPreset, "VXO Anaglyph");
        EXPECT_EQ(data->ConfigData.RenderingMode, "Active 3D") << "closing writes no display mode";
        ASSERT_TRUE(Pump([&] { return !service.Log().ForPath(kPreset).empty(); }));
        const auto puts = service.Log().ForPath(kPreset);
        ASSERT_EQ(puts.size(), 1u);
        EXPECT_EQ(puts.front().verb, "PUT");
        EXPECT_EQ(puts.front().body, R"({"AnaglyphPreset":"VXO Anaglyph"})");
    }
}

TEST_F(SessionSceneTest, AFailedPresetSaveStillReloadsAndIsLogged)
{
    SignIn("usr-1002", "END_USER");
    service.SetFault(RouteKey::Exact("PUT", kPreset), Fault::Status(500));
    LogCapture log;
    data->TrainingSceneType = TrainingSceneType::InitialSetup;
    SceneManager::Get().LoadScene(SceneNames::Training);
    StepFrames(4);
    FinishDemo();
    EXPECT_EQ(entered, (std::vector<TrainingSceneType>{TrainingSceneType::InitialSetup, TrainingSceneType::Demo,
                                                        TrainingSceneType::Training}));
    EXPECT_TRUE(FinishWizard());
    EXPECT_TRUE(Started());
    ASSERT_TRUE(Pump([&] { return !log.Lines().filter("PutUserRenderingSettings").isEmpty(); }))
        << log.Lines().join('\n').toStdString();
    EXPECT_TRUE(toasts.empty()) << "the preset's failure shows no toast";
}

TEST_F(SessionSceneTest, AQuestionnaireThatFailsLeavesItsLevelOutAndTheSessionStarts)
{
    // The first session mode's questionnaire answers 500; the others as the demo has them.
    service.SetRoute(RouteKey::Exact("GET", "/api/account/GetEAD"), [](const RecordedRequest& request) {
        const std::string id = request.QueryValue("Instance");
        if (id == "ead-core") return FakeReply::Json(R"({"Message":"An error has occurred."})", 500);
        QFile file(QString::fromStdString(kDemo + "/eads/" + id + ".json"));
        if (!file.open(QIODevice::ReadOnly)) return FakeReply::Json(R"({"Data":null,"Result":"Fail"})");
        return FakeReply::Json(file.readAll().toStdString());
    });
    SignIn("usr-1001", "END_USER");
    ASSERT_TRUE(Pump([&] { return CountOf("account/GetEAD") >= 4 && data->ExerciseEADs &&
                                  EADAnswerList::IsPresent((*data->ExerciseEADs)[1]); }));
    ASSERT_TRUE(Pump([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts.front().level, ToastLevel::ERROR);
    EXPECT_TRUE(EADAnswerList::IsPresent(data->ProgramEAD));
    EXPECT_TRUE(EADAnswerList::IsPresent(data->PhaseEAD));
    ASSERT_EQ(data->ExerciseEADs->size(), 2u);
    EXPECT_FALSE(EADAnswerList::IsPresent((*data->ExerciseEADs)[0])) << "that level is absent";

    data->TrainingSceneType = TrainingSceneType::Training;
    SceneManager::Get().LoadScene(SceneNames::Training);
    StepFrames(2);
    ASSERT_TRUE(parts.wizards.preTraining);
    PreTraining& wizard = *parts.wizards.preTraining;
    wizard.SelectExercise(0);
    EXPECT_EQ(wizard._totalSteps, 5) << "the exercise choice, three program pages, one phase page and none of the mode's";
    EXPECT_EQ(toasts.size(), 1u) << "the wizard adds no toast";
    EXPECT_TRUE(FinishWizard());
    EXPECT_TRUE(Started());
    EXPECT_EQ(data->SelectedVXeInstance, "vxe-core-4");
    EXPECT_TRUE(Pump([&] { return CountOf("enduser/SetUserVXoInProgress") == 1; }));
}

TEST_F(SessionSceneTest, QuittingReachesTheDashboardTheSessionCameFromAtTimeScaleOne)
{
    struct Row {
        const char* name;
        QString userId;
        QString role;
        DashboardPage from;
        QString dashboard;
    };
    const Row rows[] = {
        {"trainee", "usr-1001", "END_USER", DashboardPage::Enduser, SceneNames::EndUserDashboard},
        {"owner", "usr-2001", "ORG_SUADMIN", DashboardPage::Organization, SceneNames::OrganizationDashboard},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SignIn(row.userId, row.role);
        loaded.clear();
        data->PreviousDashPage = row.from;
        data->TrainingSceneType = TrainingSceneType::OpenTraining;
        SceneManager::Get().LoadScene(SceneNames::Training);
        StepFrames(2);
        ASSERT_TRUE(Started());
        ASSERT_TRUE(parts.training.hud);
        Time::SetTimeScale(0);  // quitting from the pause
        parts.training.hud->ExitExerciseIncomplete();
        ASSERT_TRUE(parts.training.hud->view._popupConfirm && parts.training.hud->view._popupConfirm->IsOpen());
        parts.training.hud->view._popupConfirm->SubmitButton->Press();
        ASSERT_TRUE(Pump([&] { return loaded.size() > 1; }, 10000));
        EXPECT_EQ(loaded.back(), row.dashboard);
        EXPECT_EQ(timeScaleWhenLoaded, 1.0f);
        EXPECT_EQ(Time::TimeScale(), 1.0f);
    }
}

// The run's notices (an assessment's phase notice, the end of a warm-up) open the HUD's
// confirmation through the scene's flow, and a notice's way out reaches the dashboard with
// game time running again.
TEST_F(SessionSceneTest, TheRunsNoticesOpenTheHudsConfirmationAndTheirWayOutReachesTheDashboard)
{
    SignIn("usr-1001", "END_USER");
    loaded.clear();
    data->PreviousDashPage = DashboardPage::Enduser;
    data->TrainingSceneType = TrainingSceneType::Training;
    SceneManager::Get().LoadScene(SceneNames::Training);
    StepFrames(2);
    ASSERT_TRUE(FinishWizard());
    ASSERT_TRUE(Started());
    ASSERT_TRUE(parts.training.flow && parts.training.hud);
    SessionFlow& flow = *parts.training.flow;
    PopupConfirm* popup = parts.training.hud->view._popupConfirm;
    ASSERT_TRUE(popup);

    Time::SetTimeScale(0);  // the run stands while a notice shows
    int continued = 0;
    ConfirmNotice phase;
    phase.text = QStringLiteral("Overload Phase");
    phase.icon = WarningColor::Hidden;
    phase.button = QStringLiteral("Continue");
    phase.hideCancel = true;
    phase.onContinue = [&] { ++continued; };
    flow.ShowConfirm(phase);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_TRUE(flow.IsConfirmShowing());
    EXPECT_EQ(popup->view.InfoText->Text(), "Overload Phase");
    EXPECT_TRUE(popup->view.CancelBtn->isHidden());
    popup->SubmitButton->Press();
    StepFrames(1);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(flow.IsConfirmShowing());
    EXPECT_EQ(loaded.size(), 1) << "the session goes on";

    ConfirmNotice end;
    end.text = QStringLiteral("You've reached the end of the demo. You will now return to the dashboard.");
    end.button = QStringLiteral("Return");
    end.hideCancel = true;
    end.onContinue = [&flow] { flow.ReturnToDashboard(); };
    flow.ShowConfirm(end);
    ASSERT_TRUE(popup->IsOpen());
    popup->SubmitButton->Press();
    ASSERT_TRUE(Pump([&] { return loaded.size() > 1; }, 10000));
    EXPECT_EQ(loaded.back(), SceneNames::EndUserDashboard);
    EXPECT_EQ(timeScaleWhenLoaded, 1.0f);
}

// The controller's end of a run reaches the session's own screens in the scene: the
// assessment's result screen and the invalid run's popup.
TEST_F(SessionSceneTest, TheRunsEndReachesTheAssessmentScreenAndTheInvalidRunPopup)
{
    SignIn("usr-1002", "END_USER");
    data->TrainingSceneType = TrainingSceneType::Training;
    SceneManager::Get().LoadScene(SceneNames::Training);
    StepFrames(2);
    ASSERT_TRUE(parts.flow && parts.assessment && parts.invalidTraining);
    parts.flow->ShowAssessmentResult(2, 6, 2.5f);
    Step();
    EXPECT_TRUE(parts.assessment->view.root->isVisibleTo(CurrentScene().View()));
    EXPECT_EQ(parts.assessment->view._speedText->Text(), "2.50");
    EXPECT_TRUE(parts.assessment->view._assessmentSequence->SequenceVideoUrl.endsWith(
        "/content/assessment-explainer.mp4"));

    bool tried = false;
    parts.flow->ShowInvalidRun([] {}, [&tried] { tried = true; });
    Step();
    ASSERT_TRUE(parts.invalidTraining->IsOpen());
    parts.invalidTraining->SubmitFlow();
    EXPECT_TRUE(tried);
}

// Once the run is over the post-session wizard is the only way on: the HUD's Quit goes with
// the run's figures, so nothing leaves with the session neither sent nor kept.
TEST_F(SessionSceneTest, ThePostSessionWizardTakesTheHudsQuitAway)
{
    SignIn("usr-1002", "END_USER");
    data->TrainingSceneType = TrainingSceneType::Training;
    SceneManager::Get().LoadScene(SceneNames::Training);
    StepFrames(2);
    ASSERT_TRUE(parts.flow && parts.training.hud);
    auto* quit = parts.training.hud->view._topRightButtons->findChild<QWidget*>(QStringLiteral("QuitButton"));
    ASSERT_TRUE(quit);
    parts.training.hud->ShowSpeedAndButtons(true, true);
    ASSERT_TRUE(quit->isVisibleTo(CurrentScene().View()));
    parts.flow->ShowPostTraining(TrainingResultsData{});
    Step();
    EXPECT_FALSE(quit->isVisibleTo(CurrentScene().View()));
}
