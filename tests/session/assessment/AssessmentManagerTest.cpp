// The assessment result screen on the demo service: the figures and meters, the pages and their
// circles, the explainer video cached and played with its timeline on a fake clock, the
// submission with its failure popup, and the insiders' export.
#include "session/assessment/AssessmentManager.h"
#include "session/assessment/AssessmentSequence.h"

#include "core/SceneNames.h"
#include "core/data/BetaTesterFlag.h"
#include "core/media/StreamVideo.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/media/FakeVideoPlayer.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Opener.h"
#include "engine/widgets/CanvasGroup.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoService.h"
#include "training/hud/DataManagerTrainingExitStore.h"
#include "training/recording/RecordedDataManager.h"
#include "training/submission/PopupHandleFailedSessionSubmit.h"
#include "ui/popups/PopupFrame.h"
#include "ui/steps/StepCircle.h"
#include "ui/theme/SessionPalette.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Vexora::Assessment;

namespace {
const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";
// Used as the address of the video and also as the route for faults and log lookups, so both refer
// to the same request.
const std::string kVideo = "/content/assessment-explainer.mp4";
const std::string kResults = "/api/enduser/SetUserVXoResults";

// The answer is read from a plain member, so a test can turn the flag on after the object has been
// installed.
class Insider : public BetaTesterFlag {
public:
    bool on = false;
    bool IsBetaTester() const override { return on; }
};

// Puts the screen on a scene backed by the demo service, with a fake video player and a fake
// tester flag. SetUp installs the replacements before it creates the screen. The tests then drive
// it through Show, button presses and steps of the clock, and look at its widgets, the service's
// log and the list of loaded scenes. The replacements are held in static hooks, so TearDown has to
// clear them for the next test.
class AssessmentManagerTest : public DataFixture {
protected:
    void SetUp() override
    {
        // Runs first because the lines below use what the base fixture provides, such as service
        // and data.
        DataFixture::SetUp();
        // Set before the data manager starts, so that files written to the data folder end up in
        // the temporary one.
        AppFolders::SetDataFolderOverride(folder.path() + "/data");
        insider = std::make_shared<Insider>();
        BetaTesterPort::Install(insider);
        TrainingExitPort::Install(std::make_shared<DataManagerTrainingExitStore>());
        // Installed before the screen exists, so the player it creates is a fake one. Player()
        // relies on this for its cast.
        StreamVideo::PlayerFactory = [] { return std::make_unique<FakeVideoPlayer>(); };
        ASSERT_TRUE(DemoService::Install(service, kDemo).Ok());
        StartDataManager();
        data->SetAuthUserData(Auth("usr-1002", "END_USER", "demo-access-usr-1002"));
        // The dashboard is not built; loading it just notes its name, which is how the tests see
        // that the screen was left.
        SceneManager::Get().Register(SceneNames::EndUserDashboard, [this](Scene&) { loaded << SceneNames::EndUserDashboard; });
        QWidget* view = CurrentScene().View();
        view->resize(1280, 800);
        view->show();
        auto* host = new EngineObject("Exercise", CurrentScene().Root());
        recorder = Engine::AddComponent<RecordedDataManager>(host);
        layer = new QWidget(view);
        screen = AssessmentView::Create(layer, PopupFrame::Layer(view, 90, "AssessmentPopups"), recorder);
        sequence = screen->view._assessmentSequence;
        // Points the sequence at the demo service's own copy of the video, so the download shows
        // up in the service's log.
        sequence->SequenceVideoUrl = QString::fromStdString(service.BaseUrl() + kVideo);
    }
    void TearDown() override
    {
        // The hooks and folder overrides are cleared before the base class takes down what they
        // were used with.
        StreamVideo::PlayerFactory = {};
        Opener::SetLauncher({});
        BetaTesterPort::Reset();
        TrainingExitPort::Reset();
        AppFolders::SetDataFolderOverride({});
        AppFolders::SetDownloadsFolderOverride({});
        DataFixture::TearDown();
    }
    // The extra step gives the screen one frame to settle before a test looks at it.
    void Show(int targets, int duration, float speed)
    {
        screen->ShowPopup(targets, duration, speed);
        Step();
    }
    // The static cast is valid only while PlayerFactory makes FakeVideoPlayer objects, and there
    // must already be a player.
    FakeVideoPlayer* Player() { return static_cast<FakeVideoPlayer*>(sequence->_video->VideoPlayer()); }
    // Asks whether the widget is visible up to the scene's view, so a hidden parent in between
    // counts as hidden. A null widget counts as not shown.
    bool Shown(QWidget* widget) { return widget && widget->isVisibleTo(CurrentScene().View()); }
    // Counts the requests that reached the service, including those it answered with an error.
    size_t Uploads() { return service.Log().ForPath(kResults).size(); }

    QTemporaryDir folder;
    std::shared_ptr<Insider> insider;
    RecordedDataManager* recorder = nullptr;
    QWidget* layer = nullptr;
    AssessmentManager* screen = nullptr;
    AssessmentSequence* sequence = nullptr;
    QStringList loaded;
};
}

TEST_F(AssessmentManagerTest, TheResultsShowAsFiguresAndMeters)
{
    struct Row {
        int targets, duration;
        float speed;
        const char *targetsText, *durationText, *speedText;
        float targetsFill, durationFill;
    };
    // The meters run to 4 targets and 8 seconds with 0.1 free at each end: 2 of 4 gives 0.1 + 0.5
    // * 0.8 = 0.5, and 6 of 8 gives 0.7. The same screen is shown three times without closing, so
    // each call must replace the earlier figures.
    const Row rows[] = {{2, 6, 2.5f, "2", "6", "2.50", 0.5f, 0.7f}, {1, 7, 2.0f, "1", "7", "2", 0.3f, 0.8f},
                        {4, 8, 1.234f, "4", "8", "1.23", 0.9f, 0.9f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.speedText);
        Show(row.targets, row.duration, row.speed);
        EXPECT_EQ(screen->view._targetsText->Text(), row.targetsText);
        EXPECT_EQ(screen->view._durationText->Text(), row.durationText);
        EXPECT_EQ(screen->view._speedText->Text(), row.speedText);
        EXPECT_NEAR(screen->view._targetsMeter->FillAmount(), row.targetsFill, 1e-6);
        EXPECT_NEAR(screen->view._durationMeter->FillAmount(), row.durationFill, 1e-6);
    }
    EXPECT_EQ(screen->view._continue->Text(), "Get Started with your Training Program");
    EXPECT_EQ(screen->view._programReadyDescription->Text(), "Your personally optimized training program is now ready.");
    EXPECT_EQ(screen->view._programListHeading->Text(),
              "During your upcoming training program, you will learn to enhance your:");
    EXPECT_EQ(screen->view._pages[2].Title, "Your Training Program Awaits");
}

TEST_F(AssessmentManagerTest, PagesCrossFadeOnUnscaledTimeAndTheCirclesFollow)
{
    Show(2, 6, 2.5f);
    // One circle for each page. An ASSERT, because the lines below index into the list.
    ASSERT_EQ(screen->_stepCircles.size(), 3u);
    EXPECT_TRUE(screen->_stepCircles[0]->_isActive);
    EXPECT_EQ(screen->view._title->Text(), "Your Assessment Results");
    EXPECT_FALSE(Shown(screen->view._previousPageButton));
    EXPECT_TRUE(Shown(screen->view._nextPageButton));

    Time::SetTimeScale(0);  // the screen fades even while the game stands
    screen->view._nextPageButton->Press();
    // One short step lands in the middle of the fade-out, while the old page is still on screen
    // but already paler.
    Step(0.03);
    EXPECT_TRUE(screen->IsFadingPage());
    EXPECT_LT(CanvasGroup::On(screen->view._canvasGroup)->Alpha(), 1);
    EXPECT_EQ(screen->view._title->Text(), "Your Assessment Results") << "the swap waits for the fade-out";
    // Six more steps add 0.18 s, which is enough for the rest of the fade-out, the swap and the
    // fade-in.
    for (int i = 0; i < 6; ++i) Step(0.03);
    EXPECT_FALSE(screen->IsFadingPage());
    EXPECT_EQ(CanvasGroup::On(screen->view._canvasGroup)->Alpha(), 1);
    EXPECT_EQ(screen->_currentPage, 1);
    EXPECT_EQ(screen->view._title->Text(), screen->view._pages[1].Title);
    EXPECT_TRUE(screen->_stepCircles[1]->_isActive);
    EXPECT_FALSE(screen->_stepCircles[0]->_isActive);
    EXPECT_TRUE(Shown(screen->view._previousPageButton));
    Time::SetTimeScale(1);

    screen->SetPage(1, true);  // the current page's circle
    EXPECT_FALSE(screen->IsFadingPage());
    // The pages run from 0 to 2, so 7 and -1 are ignored and page 1 stays.
    screen->SetPage(7, true);
    screen->SetPage(-1, true);
    EXPECT_EQ(screen->_currentPage, 1);
    // Without a fade the page changes within the call, so the checks follow without a step. The
    // last page has Continue in place of the next button.
    screen->SetPage(2, false);
    EXPECT_EQ(screen->view._title->Text(), "Your Training Program Awaits");
    EXPECT_FALSE(Shown(screen->view._nextPageButton));
    EXPECT_TRUE(Shown(screen->view._continue));
}

TEST_F(AssessmentManagerTest, TheExplainerPlaysFromTheCacheAndItsTimelineFollowsTheVideo)
{
    Show(2, 6, 2.5f);
    // The download starts when the screen is shown, not when the video page opens, so the path
    // appears while page 0 is still up.
    ASSERT_TRUE(Pump([&] { return !screen->CachedSequenceVideoUrl.isEmpty(); }));
    EXPECT_EQ(screen->CachedSequenceVideoUrl, screen->_mediaCacheDir + "assessment-explainer.mp4");
    EXPECT_TRUE(QFile::exists(screen->CachedSequenceVideoUrl));

    // Must be set before the video page opens, because the sequence takes its _videoDuration from
    // the player when it starts.
    Player()->length = 12;
    screen->SetPage(1, false);
    ASSERT_TRUE(StepUntil([&] { return sequence->HasStarted(); }, 60, 0.05));
    EXPECT_EQ(Player()->Source(), QUrl::fromLocalFile(screen->CachedSequenceVideoUrl));
    EXPECT_EQ(sequence->_videoDuration, 12);
    EXPECT_EQ(sequence->_currentSequenceIndex, 0);
    EXPECT_EQ(sequence->_sequences[1].Capsule->Color(), Palette::CapsuleInactive());

    // Five seconds lies in the second item. The steps that follow add up to 0.3 s, so the 0.1 s
    // cross-fade is over when the colours are compared.
    Player()->SetTime(5);
    StepFrames(6, 0.05);
    EXPECT_EQ(sequence->_currentSequenceIndex, 1);
    EXPECT_EQ(sequence->_sequences[1].Capsule->Color(), Palette::CapsuleActive()) << "cross-faded in 0.1 s";
    EXPECT_EQ(sequence->_sequences[0].Label->Color(), Palette::TimelineLabelInactive());
    EXPECT_FALSE(sequence->_isFadingOverlay);

    // With a length of 12 s this leaves 0.4 s, inside the last half second where the overlay
    // starts to fade in.
    Player()->SetTime(11.6);
    StepFrames(4, 0.05);
    EXPECT_EQ(sequence->_currentSequenceIndex, 2);
    EXPECT_TRUE(sequence->_isFadingOverlay) << "the overlay comes over the last half second";

    Player()->SetTime(0.05);  // the video starts over
    StepFrames(4, 0.05);
    EXPECT_EQ(sequence->_currentSequenceIndex, 0);
    EXPECT_FALSE(sequence->_isFadingOverlay);
    EXPECT_EQ(sequence->_sequences[0].Arrow->Color(), Palette::TimelineArrowActive());

    // Hidden, the screen leaves no video behind.
    Engine::SetActive(screen->view.root, false);
    Step();
    EXPECT_TRUE(screen->CachedSequenceVideoUrl.isEmpty());
    EXPECT_TRUE(QDir(screen->_mediaCacheDir).entryList(QDir::Files).isEmpty());
}

TEST_F(AssessmentManagerTest, AVideoThatDoesNotDownloadIsStreamedFromItsAddress)
{
    // Set before Show, because showing the screen starts the download.
    service.SetNextFault(RouteKey::Exact("GET", kVideo), Fault::Status(500, "{}"));
    Show(2, 6, 2.5f);
    // Waits for both signs: the request has been logged and no call is still running. Checking the
    // empty path earlier would prove nothing, since it is also empty during a download.
    ASSERT_TRUE(Pump([&] { return service.Log().ForPath(kVideo).size() == 1 && APIUtils::RunningAPICalls() == 0; }));
    StepFrames(3);
    EXPECT_TRUE(screen->CachedSequenceVideoUrl.isEmpty());
    screen->SetPage(1, false);
    ASSERT_TRUE(StepUntil([&] { return sequence->HasStarted(); }, 60, 0.05));
    // The source is the remote address and not a local file: the failed download costs the cache
    // but not the video.
    EXPECT_EQ(Player()->Source(), QUrl(sequence->SequenceVideoUrl));
}

TEST_F(AssessmentManagerTest, AFailedUploadOffersToSendAgainAndTheSecondTryReachesTheDashboard)
{
    // Only the first upload is made to fail, so the second attempt meets the normal answer of the
    // demo service.
    service.SetNextFault(RouteKey::Exact("POST", kResults), Fault::Status(500, "{}"));
    Show(2, 6, 2.5f);
    screen->view._continue->Press();
    // Checked without a step in between: the press itself shows the icon and locks the close
    // button, which leaves no moment for a second submission.
    EXPECT_TRUE(Shown(screen->view._loadingIcon));
    EXPECT_FALSE(screen->view._close->IsInteractable());
    // The popup pointer can still be null while the upload runs, so it is tested before IsOpen is
    // called.
    ASSERT_TRUE(Pump([&] { return screen->_failedSessionSubmitPopup && screen->_failedSessionSubmitPopup->IsOpen(); }));
    EXPECT_EQ(Uploads(), 1u);
    EXPECT_FALSE(Shown(screen->view._loadingIcon));
    EXPECT_TRUE(screen->view._continue->IsInteractable()) << "no dead end behind the popup";
    EXPECT_TRUE(loaded.isEmpty());

    // Sends the same results again from the popup; the dashboard loads only after this attempt.
    screen->_failedSessionSubmitPopup->SubmitButton->Press();
    ASSERT_TRUE(Pump([&] { return loaded.contains(SceneNames::EndUserDashboard); }));
    EXPECT_EQ(Uploads(), 2u);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(AssessmentManagerTest, ClosingSubmitsTooAndOnlyOnce)
{
    Show(1, 7, 2.0f);
    screen->view._close->Press();
    // The second press comes before the first upload has been answered and must not start another
    // one.
    screen->view._close->Press();
    ASSERT_TRUE(Pump([&] { return loaded.contains(SceneNames::EndUserDashboard); }));
    EXPECT_EQ(Uploads(), 1u);
}

TEST_F(AssessmentManagerTest, OnlyInsidersExport)
{
    // The flag is off by default, so this is the view of an ordinary user. The next test turns it
    // on.
    Show(2, 6, 2.5f);
    EXPECT_FALSE(Shown(screen->view._exportData));
}

// The export under a temporary HOME: into its Downloads folder, else the data folder, else
// nowhere (a file stands where each folder would be).
TEST_F(AssessmentManagerTest, TheExportGoesToDownloadsElseTheDataFolderAndSaysWhere)
{
    // Kept so that the real value can be put back at the end, because the environment is shared
    // with the tests that follow.
    const QByteArray home = qgetenv("HOME");
    QTemporaryDir temp;
    qputenv("HOME", temp.path().toUtf8());
    qunsetenv("XDG_DOWNLOAD_DIR");
    qputenv("XDG_CONFIG_HOME", (temp.path() + "/.config").toUtf8());
    AppFolders::SetDataFolderOverride(temp.path() + "/data");
    QStringList opened;
    // Records what would be opened instead of starting a program. It refers to the local list
    // opened, so it must not outlive this test; TearDown removes it.
    Opener::SetLauncher([&](const QString&, const QStringList& args) {
        opened << args;
        return true;
    });
    // Turned on before Show, so that the screen comes up with the export button.
    insider->on = true;
    Show(2, 6, 2.5f);
    ASSERT_TRUE(Shown(screen->view._exportData));

    struct Row {
        const char* name;
        bool downloadsBlocked, dataBlocked;
        QString folder, toast;
    };
    const QString downloads = temp.path() + "/Downloads";
    const QString dataFolder = temp.path() + "/data";
    // The row with both folders blocked has to stay last: the loop clears the Downloads path each
    // time but never removes the file put in place of the data folder.
    const Row rows[] = {
        {"Downloads", false, false, downloads, AssessmentManager::DownloadsSavedText},
        {"Downloads taken by a file", true, false, dataFolder, AssessmentManager::DataFolderSavedText.arg(dataFolder)},
        {"both taken", true, true, QString(), QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Whichever the previous row left there is removed: the first call deletes a folder, the
        // second a file.
        QDir(downloads).removeRecursively();
        QFile::remove(downloads);
        if (row.downloadsBlocked) {
            // A file with the folder's name prevents a folder from being created or written to at
            // that path.
            QFile blocker(downloads);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        if (row.dataBlocked) {
            QDir(dataFolder).removeRecursively();
            QFile blocker(dataFolder);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        toasts.clear();
        opened.clear();
        screen->view._exportData->Press();
        Step();
        // The button has to come back after a failed save as well, so this is checked before the
        // rows part ways.
        EXPECT_TRUE(screen->view._exportData->IsInteractable());
        EXPECT_FALSE(Shown(screen->view._loadingIcon));
        ASSERT_EQ(toasts.size(), 1u);
        if (row.folder.isEmpty()) {
            EXPECT_EQ(toasts[0].level, ToastLevel::ERROR);
            EXPECT_TRUE(toasts[0].text.startsWith("The export could not be saved")) << toasts[0].text.toStdString();
            EXPECT_TRUE(opened.isEmpty());
            continue;
        }
        EXPECT_EQ(toasts[0].text, row.toast);
        // The name contains the time of the export, so the file is found by its fixed start and
        // its ending. Finding exactly one also shows that a single press writes a single file.
        const QStringList saved = QDir(row.folder).entryList({"VXO-Assessment-Export-*.csv"}, QDir::Files);
        ASSERT_EQ(saved.size(), 1) << row.folder.toStdString();
        EXPECT_EQ(opened, QStringList{row.folder + "/" + saved[0]});
    }
    qputenv("HOME", home);
    qunsetenv("XDG_CONFIG_HOME");
}
