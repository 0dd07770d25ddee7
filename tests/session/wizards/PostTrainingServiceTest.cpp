// The post-session wizard against the fake service, as the training scene builds it over the
// data store: a session sent with its questionnaire results and the dashboard refreshed, one
// questionnaire result refused and sent again alone, and a session kept on the device.
#include "core/SceneNames.h"
#include "core/data/SessionSubmission.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/InputField.h"
#include "records/Json.h"
#include "session/questions/EADQuestionWidget.h"
#include "session/wizards/DataManagerPostTrainingStore.h"
#include "session/wizards/DataManagerWizardStore.h"
#include "session/wizards/PostTraining.h"
#include "session/wizards/SessionWizards.h"
#include "tests/session/questions/QuestionFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/training/controller/TrainingFixture.h"
#include "tests/training/localstore/KeptSessionFixture.h"
#include "training/recording/DataManagerRecordingServices.h"
#include "training/recording/RecordedDataManager.h"
#include "training/submission/PopupHandleFailedSessionSubmit.h"
#include "ui/popups/PopupComment.h"

namespace {
// Runs the wizard with its data-backed stores and recorder over scripted HTTP replies. SetUp signs
// in a profile, fills the recorder with a finished run and leaves the wizard on its results, with
// the first reply already in. The tests then answer both pages and read the outcome from the
// request log, `loaded` and the profile. The session is posted first and each questionnaire result
// after it; success leads to the dashboard, while a failure opens the popup, from which the
// session is sent again or kept.
const std::string kResults = "/api/enduser/SetUserVXoResults";
const std::string kEad = "/api/account/posteadresults";
const std::string kPostSession = "/api/Account/GetPostSessionResults";
const std::string kSuccess = R"({"Data":null,"Result":"Success","Message":""})";

// Makes a questionnaire with one post-session page holding one text question, so each level adds
// exactly one step to the wizard.
EAD PostQuestionnaire(const QString& instance, const QString& question)
{
    EAD ead;
    ead.Instance = instance;
    EADItem page;
    page.Instance = instance + "-page";
    page.Type = QStringLiteral("QA");
    page.Items.push_back(Section({Question(question, QStringLiteral("text"))}));
    ead.Postitems.push_back(page);
    return ead;
}

class PostTrainingServiceTest : public KeptSessionFixture {
protected:
    void SetUp() override
    {
        KeptSessionFixture::SetUp();
        // The reset is static: the submission's state is not tied to this fixture and would
        // otherwise reach from one test into the next.
        SessionSubmission::ResetForTests();
        TrainingFixture::InstallTrainingEnvironment(folder.path());
        UserInfo profile;
        profile.sOrgId = "org-7";
        profile.WeeklyGoalTotal = 5;
        // One session short of the goal of 5, so a single submission takes the count to 5 and the
        // streak from 2 to 3.
        profile.WeeklyGoalCurrent = 4;
        profile.WeeklyGoalStreak = 2;
        data->AllUserInfo = AllUserInfo{};
        data->AllUserInfo->Data = profile;
        data->CurrentSessionID = "session-31";
        data->TrainingSceneType = TrainingSceneType::Training;
        data->PreviousDashPage = DashboardPage::Enduser;
        NextEADInfo program;
        program.Data = PostQuestionnaire("ead-program", "p1");
        data->ProgramEAD = program;
        // The phase gets no questionnaire, so there are two pages to answer and two results to
        // send.
        data->ChosenExerciseEAD = PostQuestionnaire("ead-exercise", "e1");

        // The host widget is a child of the scene's view, which deletes it; the fixture keeps a
        // plain pointer.
        recorder = Engine::AddComponent<RecordedDataManager>(new QWidget(CurrentScene().View()));
        recorder->SetServices(std::make_shared<DataManagerRecordingServices>(data, recorder));
        Step();
        RecordedData controller;
        controller.VXeTemplate = "Core";
        TrialData final;
        final.SessionID = "session-31";
        // Marks the run's final record, the one the comment is written into.
        final.iLastRun = 1;
        controller.recordedTrialsList->push_back(final);
        recorder->SaveTrialData(controller);
        const QDateTime date(QDate(2026, 12, 1), QTime(9, 0));
        // The instances match the questionnaires set above, and there is one call for each level
        // that has one.
        recorder->SaveEADInfo(EADType::Program, "ead-program", "Program", date, "trial", 2, "vxe-1");
        recorder->SaveEADInfo(EADType::Exercise, "ead-exercise", "Mode", date, "trial", 2, "vxe-1");

        // Success is the default for all three routes; tests that need a failure set a fault on
        // top.
        service.SetJsonReply(RouteKey::Exact("POST", kResults), kSuccess);
        service.SetJsonReply(RouteKey::Exact("POST", kEad), kSuccess);
        service.SetJsonReply(RouteKey::Exact("POST", kPostSession),
                             R"({"Data":{"fFinalBaseline":1.0,"Achievements":[]},"Result":"Success","Message":""})");
        // Sender and receiver are both the scene manager, which outlives the fixture, so Qt does
        // not end this connection when the fixture goes. The lambda holds `this`, and TearDown
        // must disconnect it.
        QObject::connect(&SceneManager::Get(), &SceneManager::SceneLoaded, &SceneManager::Get(),
                         [this](const QString& name) { loaded << name; });

        QWidget* view = CurrentScene().View();
        view->resize(1280, 800);
        exercise = new EngineObject(QStringLiteral("Exercise"), CurrentScene().Root());
        // The null argument is the loader, which this fixture leaves out.
        parts = SessionWizards::Build(view, std::make_shared<DataManagerWizardStore>(data), recorder, exercise, nullptr,
                                      std::make_shared<DataManagerPostTrainingStore>(data));
        post = parts.postTraining;
        TrainingResultsData results;
        results.Score = 1.5f;
        post->Show(results);
        // Waits until the results request has been made and no call is running, so the tests start
        // from a quiet log with exactly one such request.
        ASSERT_TRUE(Pump([&] { return service.Log().ForPath(kPostSession).size() == 1 && APIUtils::RunningAPICalls() == 0; }));
    }
    void TearDown() override
    {
        // The null slot removes every connection of this signal to this receiver, since the lambda
        // cannot be named. It comes before the base teardown so that no late scene load reaches
        // the list.
        QObject::disconnect(&SceneManager::Get(), &SceneManager::SceneLoaded, &SceneManager::Get(), nullptr);
        KeptSessionFixture::TearDown();
        TrainingFixture::ResetTrainingEnvironment();
    }
    void Settle()
    {
        // Thirty frames let a page change or popup finish before the next click.
        for (int i = 0; i < 30; ++i) Step();
    }
    void Next()
    {
        // The wizard shows either the wide button or the arrow, depending on the page; the visible
        // one is clicked, as a user would.
        Button* next = post->view._nextPageButton->isVisibleTo(post->view.root) ? post->view._nextPageButton.data()
                                                                                 : post->view._nextPageArrowBtn.data();
        next->onClick.Invoke();
        Settle();
    }
    void Type(const QString& text)
    {
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_FALSE(post->_questionWidgets.empty());
        EADQuestionWidget* question = post->_questionWidgets.front();
        auto* field = qobject_cast<InputField*>(question->GetSelectableInput());
        ASSERT_NE(field, nullptr);
        field->SetText(text);
        question->UpdateValue();
    }
    // Through both pages to the submission, with a comment.
    void AnswerAndSubmit()
    {
        post->_commentButton->onClick.Invoke();
        Settle();
        ASSERT_TRUE(post->_commentPopup->IsOpen());
        // The quotes and the line break have to survive the JSON encoding; the first test compares
        // the parsed comment with this text.
        post->_commentPopup->view._inputField->SetText("Felt \"sharp\",\nthen tired");
        post->_commentPopup->SubmitButton->Press();
        Settle();
        // Three moves: from the results to the program's page, on to the mode's page, and past the
        // end, which submits.
        Next();
        Type("program answer");
        Next();
        Type("mode answer");
        Next();
    }
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> paths;
        // Keeps the two submission routes in the order they were sent and drops the rest, so
        // refresh requests do not disturb the comparison.
        for (const std::string& p : Paths())
            if (p == kResults || p == kEad) paths.push_back(p);
        return paths;
    }

    RecordedDataManager* recorder = nullptr;
    QPointer<QObject> exercise;
    SessionWizards::Parts parts;
    QPointer<PostTraining> post;
    QStringList loaded;
};
}

TEST_F(PostTrainingServiceTest, TheSessionGoesUpWithItsResultsAndTheDashboardComesBackWithFreshData)
{
    // Going forward and back shows the results step a second time, which must not ask the service
    // again.
    post->view._nextPageArrowBtn->onClick.Invoke();
    Settle();
    post->view._previousPageArrowBtn->onClick.Invoke();
    Settle();
    ASSERT_EQ(post->_currentStep, 0);
    EXPECT_EQ(service.Log().ForPath(kPostSession).size(), 1u) << "step 0 again uses the kept reply";

    AnswerAndSubmit();
    ASSERT_TRUE(Pump([&] { return loaded.contains(SceneNames::EndUserDashboard); }, 10000));
    EXPECT_EQ(Sent(), (std::vector<std::string>{kResults, kEad, kEad})) << "the session first, then each result";
    const nlohmann::json session = nlohmann::json::parse(service.Log().ForPath(kResults)[0].body);
    EXPECT_EQ(session["Sessions"].back().value("sComment", ""), "Felt \"sharp\",\nthen tired");
    const auto results = service.Log().ForPath(kEad);
    // `Answers` is a string that itself holds JSON, so it is compared as text. Its key is "post_"
    // and the question's instance, here p1.
    EXPECT_EQ(nlohmann::json::parse(results[0].body).value("Answers", ""), R"({"post_p1":"program answer"})");
    EXPECT_EQ(nlohmann::json::parse(results[1].body).value("Answers", ""), R"({"post_e1":"mode answer"})");
    EXPECT_EQ(CountOf("enduser/GetUserVXoResults"), 1u) << "the refresh before the dashboard";
    ASSERT_TRUE(data->AllUserInfo && data->AllUserInfo->Data);
    EXPECT_EQ(data->AllUserInfo->Data->WeeklyGoalCurrent, 5);
    EXPECT_EQ(data->AllUserInfo->Data->WeeklyGoalStreak, 3) << "the goal is reached by this session";
}

TEST_F(PostTrainingServiceTest, ARefusedResultOpensThePopupAndTheResubmitSendsOnlyIt)
{
    // Only one of the posts to this route fails. The session itself was accepted, so the popup is
    // about a result alone.
    service.SetNextFault(RouteKey::Exact("POST", kEad), Fault::Status(500, R"({"Message":"down"})"));
    AnswerAndSubmit();
    ASSERT_TRUE(Pump([&] { return post->_failedSessionSubmitPopup->IsOpen() && APIUtils::RunningAPICalls() == 0; }, 10000));
    // Measured instead of assumed, so the check after the resubmit is on the difference: exactly
    // one more request.
    const std::size_t firstTry = service.Log().ForPath(kEad).size();
    // After a failure the wizard has to stay usable, with no scene loaded behind the popup.
    EXPECT_TRUE(post->view._nextPageButton->Interactable());
    EXPECT_TRUE(loaded.isEmpty());

    // The service holds the session already and says so; the refused result goes again alone.
    service.SetJsonReply(RouteKey::Exact("POST", kResults), R"({"Data":null,"Result":"Fail","Message":"Session already exists"})");
    post->_failedSessionSubmitPopup->SubmitButton->Press();
    ASSERT_TRUE(Pump([&] { return loaded.contains(SceneNames::EndUserDashboard); }, 10000));
    EXPECT_EQ(service.Log().ForPath(kEad).size(), firstTry + 1) << "only the refused result again";
    EXPECT_EQ(nlohmann::json::parse(service.Log().ForPath(kEad).back().body).value("Instance", ""), "ead-program");
}

TEST_F(PostTrainingServiceTest, KeepingAFailedSessionStoresItAndSignsOut)
{
    // Unlike the one-time fault above, this one stays, so the session cannot get through on a
    // later try.
    service.SetFault(RouteKey::Exact("POST", kResults), Fault::Status(503, R"({"Message":"down"})"));
    AnswerAndSubmit();
    ASSERT_TRUE(Pump([&] { return post->_failedSessionSubmitPopup->IsOpen() && APIUtils::RunningAPICalls() == 0; }, 10000));
    post->_failedSessionSubmitPopup->view._cacheSessionBtn->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return loaded.contains(SceneNames::Login); }, 10000));
    EXPECT_TRUE(FileExists());
    // Results go out only after the session has been accepted, so none may appear in the log here.
    EXPECT_EQ(service.Log().ForPath(kEad).size(), 0u);
}
