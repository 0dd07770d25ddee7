// The end of a run in the training scene as the program builds it, against the fake service:
// every trial played by pointer picks, then the results step, the one submission of the
// session, the failed-submission popup on a service error, keeping the session and signing
// out, and the upload of the kept session at the next sign-in.
#include "core/data/SessionSubmission.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "records/Json.h"
#include "tests/support/QStringPrinter.h"
#include "tests/training/controller/TrainingFixture.h"
#include "tests/training/localstore/KeptSessionFixture.h"
#include "training/balls/ArenaBallSet.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/hud/ExerciseManager.h"
#include "training/recording/RecordedDataManager.h"
#include "training/scene/SessionEndFlow.h"
#include "training/scene/TrainingScene.h"
#include "training/states/IProtocolTrialStates.h"
#include "training/submission/PopupHandleFailedSessionSubmit.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDir>

namespace {
// The same path string sets the scripted reply or fault and looks up the request log, so the
// counts in the tests cover exactly the route they script.
const std::string kResults = "/api/enduser/SetUserVXoResults";
const std::string kPostSession = "/api/Account/GetPostSessionResults";
const std::string kSuccess = R"({"Data":null,"Result":"Success","Message":""})";

// Plays a whole run in the built scene on top of the kept-session fixture. Each test first scripts
// how the service answers the submission, then calls PlayEveryTrial, and only then uses Flow().
class SessionEndFlowTest : public KeptSessionFixture {
protected:
    static constexpr double Frame = 0.25;  // the game-time steps of a trial (exact in binary)

    void SetUp() override
    {
        // The base set-up comes first because the lines below use its folder, data and service.
        KeptSessionFixture::SetUp();
        SessionSubmission::ResetForTests();
        TrainingFixture::InstallTrainingEnvironment(folder.path());
        UserInfo profile;
        profile.sOrgId = "org-7";
        data->AllUserInfo = AllUserInfo{};
        data->AllUserInfo->Data = profile;
        data->CurrentSessionID = "session-31";
        data->TrainingSceneType = TrainingSceneType::Training;
        data->PreviousDashPage = DashboardPage::Enduser;
        CurrentExerciseData e;
        e.sPlayMode = "Full";
        e.sTrialMode = "FixedAdaptive";
        e.VXeTemplate = "Sustain";
        e.fInitial_Speed = 1;
        e.iTargets = 2;
        e.iObjects = 5;
        // The trial count must match the loop in PlayEveryTrial. It also fixes the record count
        // the tests expect: 2 trials + 1 final record = 3.
        e.iTrials = 2;
        e.fTrialDuration = 1;
        e.fIndexDuration = 1;
        // The waits in PlayEveryTrial allow 400 steps of 0.25 s, that is 100 s of game time, which
        // leaves room for this 30 s setting.
        e.fAnswerDuration = 30;
        data->CurrentSelectedData = e;
        // Replies that every test needs. The results route gets none here, since each test chooses
        // between success and a 500.
        service.SetJsonReply(RouteKey::Exact("POST", "/api/enduser/SetUserVXoInProgress"), kSuccess);
        service.SetJsonReply(RouteKey::Exact("POST", kPostSession),
                             R"({"Data":{"fFinalBaseline":1.0,"Achievements":[]},"Result":"Success","Message":""})");
        // The context object is the scene manager, not the fixture, so Qt does not drop this
        // connection when the fixture dies. TearDown has to remove it, or a later scene load would
        // call into a destroyed object.
        QObject::connect(&SceneManager::Get(), &SceneManager::SceneLoaded, &SceneManager::Get(),
                         [this](const QString& name) { loaded << name; });
    }
    void TearDown() override
    {
        // The null slot matches every connection of this signal to this receiver, which is needed
        // because a lambda cannot be named in a disconnect.
        QObject::disconnect(&SceneManager::Get(), &SceneManager::SceneLoaded, &SceneManager::Get(), nullptr);
        KeptSessionFixture::TearDown();
        // The theme is applied to the whole application, so the font captured when the fixture was
        // constructed is put back for the tests that follow.
        QApplication::setFont(savedFont);
        TrainingFixture::ResetTrainingEnvironment();
    }

    QString State() const
    {
        // Gives "none" before the scene is built or while no state is current, so a wait can poll
        // it at any time.
        return parts.protocol && parts.protocol->CurrentState() ? parts.protocol->CurrentState()->Name() : "none";
    }
    void Key(Qt::Key key)
    {
        // Press and release fall in separate frames, so one frame runs with the key down before it
        // goes up.
        Input::InjectKeyDown(key);
        Step(1.0 / 60);
        Input::InjectKeyUp(key);
        Step(1.0 / 60);
    }
    // The trainee points at a ball and presses, straight through the front of the arena.
    void Pick(int ball)
    {
        ArenaBallSet& arena = *parts.balls;
        const QVector3D at = arena.TargetAt(ball).Position();
        const QVector3D camera = arena.Geometry().cameraPosition;
        // If another ball lies in front on the line from the camera, the ray reports that ball's
        // index and a press would pick it instead. The wanted ball's own handler is then called
        // directly.
        if (arena.Raycast(camera, at - camera) == ball) arena.PointerDown(camera, at - camera);
        else arena.TargetAt(ball).OnPointerDown();
        Step(1.0 / 60);
    }
    // From the idle cube through every trial, each answered with the right balls.
    void PlayEveryTrial()
    {
        Theme::Apply(*qApp);
        CurrentScene().View()->window()->resize(1280, 720);
        CurrentScene().View()->resize(1280, 720);
        parts = TrainingScene::Build(CurrentScene());
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // line.
        ASSERT_TRUE(parts.flow && parts.recorder);
        Step(1.0 / 60);
        Key(Qt::Key_A);
        for (int trial = 0; trial < 2; ++trial) {
            ASSERT_TRUE(StepUntil([&] { return State() == "TrialAnswerState"; }, 400, Frame)) << "trial " << trial;
            for (int ball : parts.protocol->SelectedTargetsList()) Pick(ball);
            Key(Qt::Key_Return);
        }
        // isVisibleTo the window asks whether the step would show once its window does, so the
        // check also holds when the window itself was never shown.
        ASSERT_TRUE(StepUntil([&] { return Flow().ResultsStep() && Flow().ResultsStep()->isVisibleTo(Flow().ResultsStep()->window()); },
                              400, Frame));
    }
    // Saved to screenshots/<name>.png in the build tree for a person to look at.
    void Shot(const QString& name)
    {
        QWidget* window = CurrentScene().View()->window();
        // Runs 20 steps of 0.05 s, one second of game time, and handles pending Qt events so the
        // picture shows a settled layout.
        for (int i = 0; i < 20; ++i) {
            Step(0.05);
            QCoreApplication::processEvents();
        }
        const QString dir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(window->grab().toImage().save(dir + "/" + name + ".png"));
    }
    // Valid only after PlayEveryTrial has filled parts.
    SessionEndFlow& Flow() { return *parts.flow; }

    TrainingScene::Parts parts;
    QStringList loaded;
    const QFont savedFont = QApplication::font();
};
}

TEST_F(SessionEndFlowTest, TheRunEndsOnTheResultsAndTheSessionIsSentOnceThenContinueReturnsToTheDashboard)
{
    // Set before play starts, because the flow submits by itself when the run ends.
    service.SetJsonReply(RouteKey::Exact("POST", kResults), kSuccess);
    PlayEveryTrial();
    ASSERT_TRUE(Pump([&] { return Flow().IsSent(); }, 10000));
    ASSERT_EQ(service.Log().ForPath(kResults).size(), 1u);
    const nlohmann::json sent = nlohmann::json::parse(service.Log().ForPath(kResults)[0].body);
    ASSERT_EQ(sent["Sessions"].size(), 3u) << "two trials and the final record";
    // The fallback values here and below differ from the expected ones, so a missing key fails the
    // check.
    EXPECT_EQ(sent["Sessions"][2].value("iLastRun", 0), 1);
    EXPECT_EQ(sent["Sessions"][0].value("bIsSuccess", false), true) << "the right balls were picked";
    EXPECT_EQ(sent.value("VXeTemplate", ""), "Sustain");
    EXPECT_EQ(service.Log().ForPath(kPostSession).size(), 1u) << "the results step asked for its figures";
    EXPECT_FALSE(Flow().FailedPopup());
    ASSERT_TRUE(Flow().ContinueButton()->Interactable());
    Shot("training-session-end-results");

    Flow().ContinueButton()->Press();
    ASSERT_TRUE(Pump([&] { return !loaded.isEmpty(); }, 10000));
    EXPECT_EQ(loaded, QStringList{"EndUserDashBoardScene"});
    // Counted again after the dashboard has loaded, so a second submission made on leaving would
    // show up.
    EXPECT_EQ(service.Log().ForPath(kResults).size(), 1u) << "sent once";
}

TEST_F(SessionEndFlowTest, AServiceErrorOpensThePopupAndTryAgainSendsOnceMore)
{
    service.SetFault(RouteKey::Exact("POST", kResults), Fault::Status(500));
    PlayEveryTrial();
    ASSERT_TRUE(Pump([&] { return Flow().FailedPopup() && Flow().FailedPopup()->IsOpen(); }, 10000));
    EXPECT_FALSE(Flow().IsSent());
    EXPECT_FALSE(Flow().ContinueButton()->Interactable()) << "nothing leaves the results before the session is safe";
    EXPECT_EQ(service.Log().ForPath(kResults).size(), 1u);
    Shot("training-session-end-failed");

    service.ClearFaults();
    service.SetJsonReply(RouteKey::Exact("POST", kResults), kSuccess);
    Flow().FailedPopup()->SubmitButton->Press();
    // Checked before any pumping: the press itself closes the popup, without waiting for the
    // reply.
    EXPECT_FALSE(Flow().FailedPopup()->IsOpen());
    ASSERT_TRUE(Pump([&] { return Flow().IsSent(); }, 10000));
    // One failed request plus one retry.
    EXPECT_EQ(service.Log().ForPath(kResults).size(), 2u);
    EXPECT_FALSE(Flow().FailedPopup()->IsOpen());
    EXPECT_TRUE(Flow().ContinueButton()->Interactable());
}

TEST_F(SessionEndFlowTest, KeepAndSignOutKeepsTheFileAndTheNextSignInUploadsIt)
{
    service.SetFault(RouteKey::Exact("POST", kResults), Fault::Status(500));
    PlayEveryTrial();
    ASSERT_TRUE(Pump([&] { return Flow().FailedPopup() && Flow().FailedPopup()->IsOpen(); }, 10000));
    Flow().FailedPopup()->view._cacheSessionBtn->Press();
    // The file is written and the sign-in data cleared within the press itself; only the scene
    // change needs pumping.
    EXPECT_TRUE(FileExists());
    EXPECT_FALSE(data->UserAuthData);
    ASSERT_TRUE(Pump([&] { return !loaded.isEmpty(); }, 10000));
    EXPECT_EQ(loaded, QStringList{"LoginScene"});

    service.ClearFaults();
    SignInAs("trainee-1");
    UploadAtSignIn();
    ASSERT_EQ(intake->Sessions().size(), 1u);
    const nlohmann::json kept = nlohmann::json::parse(intake->Sessions()[0]);
    // The organisation set in SetUp was stored with the session, so it comes back in the upload
    // after signing out and in again.
    EXPECT_EQ(kept.value("OrgId", ""), "org-7");
    EXPECT_EQ(kept["CapturedData"]["Sessions"].size(), 3u);
    // Once uploaded, the kept file is gone, so a further sign-in finds nothing to send.
    EXPECT_FALSE(FileExists());
}
