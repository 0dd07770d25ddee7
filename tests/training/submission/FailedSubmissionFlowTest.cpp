// What the post-session step does with the submission's flag, against the fake service: the
// failed-submission popup, a resubmission that shows it again on a new failure, and keeping
// the session and signing out, then the next sign-ins of the same and of another user.
#include "core/SceneNames.h"
#include "core/data/SessionSubmission.h"
#include "core/net/ApiHooks.h"
#include "engine/core/EngineObject.h"
#include "records/Json.h"
#include "tests/support/QStringPrinter.h"
#include "tests/training/localstore/KeptSessionFixture.h"
#include "training/recording/DataManagerRecordingServices.h"
#include "training/recording/RecordedDataManager.h"
#include "training/submission/FailedSessionSubmitView.h"
#include "training/submission/KeepSessionAndSignOut.h"
#include "training/submission/PopupHandleFailedSessionSubmit.h"

#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace {
// The tests decide a save's outcome through the reply or fault set for this path. The other path,
// kEad, gets a success reply in SetUp and no test changes it.
const std::string kResults = "/api/enduser/SetUserVXoResults";
const std::string kEad = "/api/account/posteadresults";
const std::string kSuccess = R"({"Data":null,"Result":"Success","Message":""})";
}

// Starts each test with a recorder that already holds one session and its answers, ready to be
// sent, and a popup that has not been shown. Save() ties the two together, and outcomes records
// how the attempts ended.
class FailedSubmissionFlowTest : public KeptSessionFixture {
protected:
    void SetUp() override
    {
        KeptSessionFixture::SetUp();
        // The call is static, so the submission's state does not belong to the fixture and is
        // cleared before anything is recorded.
        SessionSubmission::ResetForTests();
        UserInfo profile;
        // This organisation comes back as OrgId in the session that is uploaded after the next
        // sign-in.
        profile.sOrgId = "org-7";
        data->AllUserInfo = AllUserInfo{};
        data->AllUserInfo->Data = profile;
        // The same id is given to the recorded trial below, so the session in progress and the
        // trial agree.
        data->CurrentSessionID = "session-31";
        // The popup needs a parent to lie in. Being a child of the scene's view, the overlay is
        // deleted with it by Qt.
        auto* overlay = new QWidget(CurrentScene().View());
        overlay->hide();
        popup = FailedSessionSubmitView::Create(overlay);
        recorder = Engine::AddComponent<RecordedDataManager>(new QWidget(CurrentScene().View()));
        recorder->SetServices(std::make_shared<DataManagerRecordingServices>(data, recorder));
        // One engine frame passes after the components are added and before the recorder is given
        // any data.
        Step();
        RecordedData controller;
        // The template name marks this recording: the kept-session test looks for "Sustain" in the
        // uploaded CapturedData.
        controller.VXeTemplate = "Sustain";
        TrialData final;
        final.SessionID = "session-31";
        final.iLastRun = 1;
        controller.recordedTrialsList->push_back(final);
        recorder->SaveTrialData(controller);
        recorder->SaveEADInfo(EADType::Exercise, "ead-exercise", "After", QDateTime(QDate(2026, 12, 1), QTime(9, 0)),
                              "trial", 2, "vxe-1");
        // Filed under the same type as the entry saved just before. The map is sent as JSON text,
        // so one answer becomes {"post_q1":"3"}.
        recorder->SavePostEADAnswers(EADType::Exercise, {{"post_q1", "3"}});
        service.SetJsonReply(RouteKey::Exact("POST", kEad), kSuccess);
    }

    // The post-session step's save: on failure it opens the popup with its two actions.
    void Save()
    {
        // The callback runs when the attempt has ended and uses the fixture, so a test has to wait
        // with SaveEnded before it finishes. On failure both actions are set before the popup is
        // shown. They are assigned and not added, so a second failure replaces them.
        // ResubmitSession calls Save() again, which makes another failure follow the same path.
        recorder->SubmitRecordedData([this](bool ok) {
            outcomes.push_back(ok);
            if (ok) return;
            popup->ResubmitSession = [this] { Save(); };
            popup->CacheSession = [this] { SessionKeeping::KeepSessionAndSignOut(recorder); };
            popup->ShowPopup();
        });
    }
    // The count covers the whole test and not the latest attempt: after a resubmission the caller
    // waits for 2, then 3. Waiting for the running calls to reach zero as well means the service's
    // log is complete when a test reads it.
    bool SaveEnded(size_t count)
    {
        return Pump([&] { return outcomes.size() >= count && APIUtils::RunningAPICalls() == 0; }, 10000);
    }

    PopupHandleFailedSessionSubmit* popup = nullptr;
    RecordedDataManager* recorder = nullptr;
    // One entry for each ended attempt, in order, with true for success.
    std::vector<bool> outcomes;
};

TEST_F(FailedSubmissionFlowTest, SuccessNeedsNoPopup)
{
    service.SetJsonReply(RouteKey::Exact("POST", kResults), kSuccess);
    Save();
    ASSERT_TRUE(SaveEnded(1));
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_FALSE(popup->IsOpen());
    ASSERT_EQ(service.Log().ForPath(kEad).size(), 1u);
    // Answers is a string that itself holds JSON, so it is compared as text and not as an object.
    EXPECT_EQ(nlohmann::json::parse(service.Log().ForPath(kEad)[0].body).value("Answers", ""), R"({"post_q1":"3"})");
}

TEST_F(FailedSubmissionFlowTest, ResubmitHidesThePopupSendsAgainAndShowsItOnceMoreOnANewFailure)
{
    // This reply has the same shape as kSuccess, and its Result makes the save fail. The later
    // tests fail the same request with an HTTP status instead.
    service.SetJsonReply(RouteKey::Exact("POST", kResults), R"({"Data":null,"Result":"Fail","Message":"Invalid"})");
    Save();
    ASSERT_TRUE(SaveEnded(1));
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->view._cacheSessionBtn->onClick.ListenerCount(), 1);

    popup->SubmitButton->Press();
    // No waiting comes before this check, so the press itself must hide the popup. Were it still
    // open, the check after the second failure would prove nothing.
    EXPECT_FALSE(popup->IsOpen()) << "hidden before the new attempt";
    ASSERT_TRUE(SaveEnded(2));
    EXPECT_TRUE(popup->IsOpen());
    // The popup has now been shown twice. A listener added at each showing would give 2 here, and
    // one press would keep the session twice.
    EXPECT_EQ(popup->view._cacheSessionBtn->onClick.ListenerCount(), 1) << "the keep button is bound once";
    EXPECT_EQ(service.Log().ForPath(kResults).size(), 2u);

    service.SetJsonReply(RouteKey::Exact("POST", kResults), kSuccess);
    popup->SubmitButton->Press();
    ASSERT_TRUE(SaveEnded(3));
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(popup->IsOpen());
    // Three attempts made a single post of the answers, so resubmitting the results does not send
    // the answers again.
    EXPECT_EQ(service.Log().ForPath(kEad).size(), 1u);
}

TEST_F(FailedSubmissionFlowTest, KeepAndSignOutThenTheSameUserSignsInAndTheSessionGoesUp)
{
    service.SetFault(RouteKey::Exact("POST", kResults), Fault::Status(503, R"({"Message":"down"})"));
    Save();
    ASSERT_TRUE(SaveEnded(1));
    ASSERT_TRUE(popup->IsOpen());
    // An admin sign-in, two dashboard pages other than Home and a stopped clock are set up so that
    // the sign-out has something to reset in each check below.
    data->AdminUserAuthData = Auth("owner-1", "ORG_ADMIN", "owner-token");
    data->PreviousEnduserDashPage = EnduserDashboardPage::IndividualStats;
    data->PreviousOrgDashPage = OrgDashboardPage::Stats;
    Time::SetTimeScale(0);

    popup->view._cacheSessionBtn->Press();
    // The file and the cleared sign-in data are checked before any frame has run, so keeping and
    // signing out both happen within the press.
    EXPECT_TRUE(FileExists()) << "kept before the sign-out";
    EXPECT_FALSE(data->UserAuthData);
    EXPECT_FALSE(data->AdminUserAuthData);
    EXPECT_TRUE(data->AccessToken.isEmpty());
    EXPECT_EQ(data->PreviousEnduserDashPage, EnduserDashboardPage::Home);
    EXPECT_EQ(data->PreviousOrgDashPage, OrgDashboardPage::Home);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    // The change to the login scene shows only after a frame.
    Step();
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::Login);

    service.ClearFaults();
    SignInAs("trainee-1");
    UploadAtSignIn();
    // Exactly one session arrives, read from the file that the sign-out left behind.
    ASSERT_EQ(intake->Sessions().size(), 1u);
    const nlohmann::json kept = nlohmann::json::parse(intake->Sessions()[0]);
    // The sign-out cleared the user data, so these values can only come from the file: the
    // organisation from the profile, the template from the recording and the answers from the post
    // step, all set in SetUp.
    EXPECT_EQ(kept.value("UserId", ""), "trainee-1");
    EXPECT_EQ(kept.value("OrgId", ""), "org-7");
    EXPECT_EQ(kept["CapturedData"].value("VXeTemplate", ""), "Sustain");
    EXPECT_EQ(kept["ExerciseEAD"].value("Answers", ""), R"({"post_q1":"3"})");
    // An uploaded session leaves no file, so a later sign-in has nothing to send twice.
    EXPECT_FALSE(FileExists());
}

TEST_F(FailedSubmissionFlowTest, KeepAndSignOutThenAnotherUserSignsInAndTheFileStays)
{
    service.SetFault(RouteKey::Exact("POST", kResults), Fault::Status(500));
    Save();
    ASSERT_TRUE(SaveEnded(1));
    popup->view._cacheSessionBtn->Press();
    Step();
    const QString text = FileText();
    // Without this check the comparison at the end could pass with two empty texts.
    ASSERT_FALSE(text.isEmpty());

    SignInAs("trainee-2");
    UploadAtSignIn();
    // The kept session belongs to trainee-1. A sign-in by trainee-2 must neither send it nor
    // change the file, which still waits for its owner.
    EXPECT_EQ(Uploads(), 0u);
    EXPECT_EQ(FileText(), text);
}

// Signing out without the session on the device would lose it.
TEST_F(FailedSubmissionFlowTest, ASessionThatCannotBeKeptKeepsTheTraineeSignedIn)
{
    // A plain file stands where a folder is needed, so the data folder below it cannot be created,
    // whatever rights the test runs with.
    QFile blocker(folder.path() + "/not-a-folder");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LocalSessionManager::SetDataFolderForTests(folder.path() + "/not-a-folder/data");
    service.SetFault(RouteKey::Exact("POST", kResults), Fault::Status(500));
    Save();
    ASSERT_TRUE(SaveEnded(1));
    // Drops earlier toasts, so that the single one expected below comes from the press.
    toasts.clear();
    int scenesLoaded = 0;
    QObject counter;  // the connection ends with this test
    QObject::connect(&SceneManager::Get(), &SceneManager::SceneLoaded, &counter, [&] { ++scenesLoaded; });
    popup->view._cacheSessionBtn->Press();
    Step();
    EXPECT_TRUE(data->UserAuthData);
    EXPECT_TRUE(popup->IsOpen());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, SessionKeeping::NotKeptText);
    // The step before gave a pending scene change its frame, so zero means that no sign-out was
    // begun.
    EXPECT_EQ(scenesLoaded, 0);
}

// Saved to screenshots/training-failed-submit.png in the build tree for a person to look at.
TEST_F(FailedSubmissionFlowTest, Screenshot)
{
    // The font belongs to the application and would carry over into later tests, so it is put back
    // at the end.
    const QFont savedFont = QApplication::font();
    Theme::Apply(*qApp);
    QWidget* window = CurrentScene().View()->window();
    window->resize(1000, 640);
    CurrentScene().View()->resize(1000, 640);
    // The popup's parent is stretched over the whole window, so the picture shows the popup in its
    // full surroundings.
    popup->PopupWidget()->parentWidget()->setGeometry(0, 0, 1000, 640);
    popup->ShowPopup();
    // Twenty frames of 0.02 s give the popup 0.4 s of engine time, and the event loop runs after
    // each so that Qt can lay out and paint.
    for (int i = 0; i < 20; ++i) {
        Step(0.02);
        QCoreApplication::processEvents();
    }
    const QImage shot = window->grab().toImage();
    const QString dir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../screenshots");
    // QImage::save does not create folders, so the path is made first.
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + "/training-failed-submit.png"));
    QApplication::setFont(savedFont);
}
