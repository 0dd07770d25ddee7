// The training scene headless: the HUD's pause rules and records, the quit texts, the
// tracker sprites, the display mode chosen at each reset and the presenter's one frame per
// engine frame (to a null view).
#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "core/tours/TourEscape.h"
#include "core/tours/TourTriggers.h"
#include "tests/training/controller/TrainingFixture.h"
#include "training/display/SwitchRenderCamera.h"
#include "training/hud/ExerciseManager.h"
#include "training/scene/TrainingScene.h"
#include "training/states/IProtocolTrialStates.h"
#include "training/view/ArenaPresenter.h"
#include "ui/popups/PopupConfirm.h"
#include "engine/core/SceneManager.h"
#include "engine/render/IArenaView.h"
#include "engine/widgets/Button.h"
#include "training/display/AnaglyphTweaker.h"
#include "ui/cursor/PointerCursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

namespace {
// Builds the whole training scene on a fake data store and drives it by keys, events and direct
// calls, checking what the HUD shows and what the protocol records. Build fills the store, builds
// the scene and keeps its parts; the tests then step frames until the protocol reaches a named
// phase and act there. Launch mode, pause flag, time scale and cursor are the state these checks
// turn on. A derived fixture further down replaces the null arena view with a real widget in a
// shown window, so that focus and clicks take their true route.
class ExerciseHudTest : public TrainingFixture {
protected:
    // The core-plus trial is given by its place counted from 1, and 0 means none: with 1 the first
    // trial is the core-plus one, with 2 it is the mark at index 1. The short phases keep the
    // number of stepped frames low. A test may call this more than once to get a scene with other
    // settings.
    void Build(TrainingSceneType mode, int corePlusTrial = 0, const char* trialMode = "FixedAdaptive")
    {
        // The store has to be filled before TrainingScene::Build, since the scene and its tracker
        // are made from these settings.
        store->mode = mode;
        store->exercise.sPlayMode = "Full";
        store->exercise.fInitial_Speed = 1;
        store->exercise.sTrialMode = trialMode;
        store->exercise.iTargets = 2;
        store->exercise.iObjects = 5;
        store->exercise.fTrialDuration = 2;
        store->exercise.fIndexDuration = 1;
        store->exercise.fAnswerDuration = 5;
        store->exercise.iTrials = 3;
        store->exercise.iCorePlusTrial = corePlusTrial;
        store->exercise.fCorePlusDuration = 2;
        parts = TrainingScene::Build(CurrentScene(), store);
        protocol = parts.protocol;
        Step(Frame);
    }
    // From the idle cube to the first trial's phase.
    void Begin() { PressKey(Qt::Key_A); }
    void Escape() { PressKey(Qt::Key_Escape); }
    ExerciseManager& Hud() { return *parts.hud; }

    // Shared with the scene, so a test can change the mode or the configured display here after
    // Build and have the HUD act on the new value.
    std::shared_ptr<FakeDataStore> store = std::make_shared<FakeDataStore>();
    TrainingScene::Parts parts;
};
}

TEST_F(ExerciseHudTest, EscapeByStateAndLaunchMode)
{
    Build(TrainingSceneType::Training);
    Escape();
    EXPECT_FALSE(Hud().IsPaused) << "at the idle cube there is no phase yet";
    Begin();
    ASSERT_TRUE(StepUntilState("TrialPresentationState"));
    Escape();
    EXPECT_TRUE(Hud().IsPaused) << "outside movement the pause toggles";
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // isVisibleTo asks whether the menu would show if its parent did. It therefore gives the
    // menu's own state even when the window itself is not on screen, where isVisible would be
    // false.
    EXPECT_TRUE(Hud().view._pauseMenu->isVisibleTo(Hud().view._pauseMenu->parentWidget()));
    Escape();
    EXPECT_FALSE(Hud().IsPaused);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    ASSERT_TRUE(StepUntilState("TrialMovementState"));
    Escape();
    EXPECT_FALSE(Hud().IsPaused) << "an ordinary trial cannot be paused while the balls move";

    // Opening the confirmation does not stop the trial, which still has to reach the answer phase
    // under it. Escape would pause in that phase, so the open confirmation is what blocks it here.
    Hud().ExitExerciseIncomplete();
    ASSERT_TRUE(StepUntilState("TrialAnswerState"));
    Escape();
    EXPECT_FALSE(Hud().IsPaused) << "not while the quit confirmation is open";

    // Ends the session by its event alone, without playing the remaining trials.
    protocol->Events().TriggerEvent("OnExerciseEnd");
    EXPECT_FALSE(Hud().CanUseKeyboardControls());
}

TEST_F(ExerciseHudTest, EscapeOnATourClosesTheTourOnly)
{
    // A tour whose playing state the test switches by hand, so no real tour sequence has to run.
    struct PlayingTour : TourTriggers {
        bool playing = true;
        bool IsSequenceActive() const override { return playing; }
    };
    auto tour = std::make_shared<PlayingTour>();
    // The port is static and outlives the test, which is why the last line resets it; otherwise
    // later tests would still find this tour playing.
    TourTriggersPort::Install(tour);
    Build(TrainingSceneType::Training);
    Begin();
    ASSERT_TRUE(StepUntilState("TrialPresentationState"));
    Escape();
    EXPECT_FALSE(Hud().IsPaused) << "a tour plays over the exercise";
    // The tour's popup took the key and closed the tour before the frame read it.
    tour->playing = false;
    // With playing already false, only this mark tells the HUD that the key was used up. Without
    // it the next Escape would look like an ordinary one and pause the exercise.
    TourEscape::Take();
    Escape();
    EXPECT_FALSE(Hud().IsPaused);
    // The mark must not last: after two frames Escape belongs to the exercise again.
    StepFrames(2);
    Escape();
    EXPECT_TRUE(Hud().IsPaused) << "a later Escape pauses again";
    TourTriggersPort::Reset();
}

TEST_F(ExerciseHudTest, CorePlusMovementPausesAndTwoPausesGiveTwoRecords)
{
    // Makes the first trial the core-plus one, so the first movement phase reached is one that can
    // be paused.
    Build(TrainingSceneType::Training, 1);
    Begin();
    ASSERT_TRUE(StepUntilState("TrialMovementState"));
    ASSERT_TRUE(protocol->IsCorePlusTrialNow());
    // Pause times are counted from the protocol's start, so this value is needed to turn the real
    // time now into an upper bound for them.
    const double start = protocol->StartTime;
    Escape();
    ASSERT_TRUE(Hud().IsPaused) << "the core-plus trial pauses while the balls move";
    Step(Frame);
    Step(Frame);
    Escape();
    ASSERT_FALSE(Hud().IsPaused);
    ASSERT_TRUE(StepUntilState("TrialAnswerState", 200));
    // Pauses and resumes at once in the answer phase, which closes the second record.
    Escape();
    Escape();
    ASSERT_EQ(protocol->PauseData.size(), 2u);
    const PauseData& first = protocol->PauseData[0];
    // The two steps above give two frames of the pause and the key handling gives the third. Game
    // time stands still meanwhile, so a record kept in game time would show a length of 0.
    EXPECT_NEAR(first.fResumeTime - first.fPauseTime, 3 * Frame, 1e-4) << "real time runs on in a pause";
    EXPECT_GT(first.fPauseTime, 0);
    EXPECT_LT(first.fPauseTime, Time::RealtimeSinceStartup() - start);
    // The records are in order and do not overlap: the second pause starts no earlier than the
    // first one ended.
    EXPECT_GE(protocol->PauseData[1].fPauseTime, first.fResumeTime);
    EXPECT_GT(protocol->PauseData[1].fResumeTime, protocol->PauseData[1].fPauseTime);
}

TEST_F(ExerciseHudTest, DemoIgnoresEscapeAndSetUpAsksToQuit)
{
    Build(TrainingSceneType::Demo);
    // Waits for a running phase first. Without one Escape is ignored in a training too, and the
    // check would say nothing about the demo.
    ASSERT_TRUE(StepUntil([&] { return protocol->CurrentState() != nullptr; }, 50, Frame));
    Escape();
    EXPECT_FALSE(Hud().IsPaused);
    EXPECT_FALSE(Hud().view._popupConfirm->IsOpen());
}

TEST_F(ExerciseHudTest, QuitTextsByLaunchMode)
{
    // The flag tells whether closing the confirmation also hides the screen under it: true for the
    // two training modes and the warm-up, false for the set-up modes, the demo and the preview.
    const struct {
        TrainingSceneType mode;
        const char* text;
        bool hideParent;
    } rows[] = {
        {TrainingSceneType::AnaglyphSettings,
         "Are you sure you want to quit? Your anaglyph settings will not be saved.", false},
        {TrainingSceneType::Training, "Are you sure you want to quit? Your session will not be saved.", true},
        {TrainingSceneType::OpenTraining, "Are you sure you want to quit? Your session will not be saved.", true},
        {TrainingSceneType::WarmUp, "Are you sure you want to exit the demo?", true},
        {TrainingSceneType::Demo, "Are you sure you want to quit?", false},
        {TrainingSceneType::InitialSetup, "Are you sure you want to quit?", false},
        {TrainingSceneType::EADPreview, "Are you sure you want to quit?", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.mode));
        store->mode = row.mode;
        // Only the first row builds the scene. Later rows just change the mode in the store, so
        // the text and the flag have to be chosen anew at each call and not once at build time.
        if (!parts.hud) Build(row.mode);
        Hud().ExitExerciseIncomplete();
        EXPECT_TRUE(Hud().IsShowingQuitPopup());
        EXPECT_EQ(Hud().view._popupConfirm->view.InfoText->Text(), row.text);
        EXPECT_EQ(Hud().view._popupConfirm->IsHideParentAfterClose(), row.hideParent);
        EXPECT_EQ(Hud().view._popupConfirm->ParentPopup(), nullptr);
        // The caption may sit in a child label or be the button's own text, so the label is asked
        // first and the button only if there is none.
        EXPECT_EQ(Hud().view._popupConfirm->SubmitButton->findChild<Label*>()
                      ? Hud().view._popupConfirm->SubmitButton->findChild<Label*>()->Text()
                      : Hud().view._popupConfirm->SubmitButton->Text(),
                  "YES");
        EXPECT_TRUE(Engine::ActiveSelf(Hud().view._popupConfirm->view.CancelBtn)) << "with a cancel button";
        EXPECT_TRUE(Engine::ActiveSelf(Hud().view._popupConfirm->view.BackgroundFade)) << "over the background fade";
        // Closes the confirmation as CANCEL would, so that the next row opens it from a closed
        // state.
        Hud().view._popupConfirm->OnCancel.Invoke();
        EXPECT_FALSE(Hud().IsShowingQuitPopup());
    }
}

TEST_F(ExerciseHudTest, EscapeInTheAnaglyphSettingsOpensTheQuitConfirmation)
{
    Build(TrainingSceneType::AnaglyphSettings);
    // The same key that pauses a training asks to quit here, with no pause in between.
    Escape();
    EXPECT_TRUE(Hud().view._popupConfirm->IsOpen());
    EXPECT_EQ(Hud().view._popupConfirm->view.InfoText->Text(),
              "Are you sure you want to quit? Your anaglyph settings will not be saved.");
}

TEST_F(ExerciseHudTest, QuitReturnsToTheTraineeDashboard)
{
    int loads = 0;
    // Registers a counter as the dashboard's loader, so the scene change is counted without
    // building a dashboard.
    SceneManager::Get().Register(SceneNames::EndUserDashboard, [&](Scene&) { ++loads; });
    if (DataManager* d = DataManager::Instance()) d->PreviousDashPage = DashboardPage::Enduser;
    Build(TrainingSceneType::Training);
    // Game time stands still as it does in a pause. Quitting has to set it running again, or the
    // next scene would start frozen.
    Time::SetTimeScale(0);
    Hud().ExitExerciseIncomplete();
    Hud().view._popupConfirm->OnContinue.Invoke();
    Step(Frame);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(ExerciseHudTest, CheckAnswerIsIgnoredWhilePaused)
{
    Build(TrainingSceneType::Training);
    int checks = 0;
    protocol->Events().StartListening("OnCheckAnswer", {this, "n"}, [&] { ++checks; });
    // Sets the flag directly, leaving time scale and menu alone, so the flag by itself must be
    // enough to hold the answer back.
    Hud().IsPaused = true;
    Hud().CheckAnswer();
    EXPECT_EQ(checks, 0);
    Hud().IsPaused = false;
    Hud().CheckAnswer();
    EXPECT_EQ(checks, 1);
}

TEST(ExerciseHudSprites, TrackerSpriteByResult)
{
    using S = ExerciseManager::Sprite;
    // Without a second result the status picks the mark within the first group: success gives
    // Circle1_1, fail gives Circle1_2. With one, the status picks the group and the second result
    // the mark in it, so success with fail gives Circle2_2. An unknown word in either place gives
    // None, even next to a valid one.
    const struct {
        const char* status;
        const char* vxta;
        S sprite;
    } rows[] = {{"success", "", S::Circle1_1},
                {"fail", "", S::Circle1_2},
                {"success", "success", S::Circle2_1},
                {"success", "fail", S::Circle2_2},
                {"fail", "success", S::Circle3_1},
                {"fail", "fail", S::Circle3_2},
                {"other", "", S::None},
                {"success", "maybe", S::None}};
    for (const auto& r : rows)
        EXPECT_EQ(ExerciseManager::LoadAssetForEvaluation(r.status, r.vxta), r.sprite) << r.status << r.vxta;
    EXPECT_EQ(ExerciseManager::GetStaminaFailSprite(), S::Circle1_3);
}

TEST_F(ExerciseHudTest, TrackerHasOneMarkPerTrialAndHidesTheCorePlusOne)
{
    Build(TrainingSceneType::Training, 2);
    ASSERT_EQ(int(Hud().TrialTracker.size()), protocol->TrialTrackerCount());
    // Trial 2 is the core-plus one, so its mark sits at index 1. It exists and counts in the
    // tracker's size but stays hidden, which keeps each index in step with its trial.
    EXPECT_FALSE(Hud().TrialTracker[1]->isVisibleTo(Hud().view._trialResultContainer));
    EXPECT_TRUE(Hud().TrialTracker[0]->isVisibleTo(Hud().view._trialResultContainer));
}

TEST_F(ExerciseHudTest, DisplayModeChosenAtEachReset)
{
    // The set-up modes use anaglyph and the demo and the preview use 2D whatever is configured.
    // The training modes and the warm-up follow the configured text.
    const struct {
        TrainingSceneType mode;
        const char* configured;
        RenderingMode expected;
    } rows[] = {
        {TrainingSceneType::AnaglyphSettings, "2D", RenderingMode::Anaglyph},
        {TrainingSceneType::InitialSetup, "Active 3D", RenderingMode::Anaglyph},
        {TrainingSceneType::Training, "Active 3D", RenderingMode::Active3D},
        {TrainingSceneType::OpenTraining, "Anaglyph", RenderingMode::Anaglyph},
        {TrainingSceneType::WarmUp, "2D", RenderingMode::Standard2D},
        {TrainingSceneType::Demo, "Anaglyph", RenderingMode::Standard2D},
        {TrainingSceneType::EADPreview, "Active 3D", RenderingMode::Standard2D},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.mode));
        store->mode = row.mode;
        store->rendering = row.configured;
        if (!parts.hud) Build(row.mode);
        QStringList written;
        // Collects what would be written as the configured mode, so the rows can count the writes.
        parts.display->WriteConfigMode = [&](const QString& t) { written << t; };
        // Each row starts from 2D. A row that ends in 2D is then no change and must write nothing,
        // while the others must write exactly once.
        parts.display->CurrentRenderingMode = RenderingMode::Standard2D;
        // Init is the session reset, and it has to read the store again: after the first row
        // nothing else brings the new mode to the display.
        Hud().Init();
        EXPECT_EQ(parts.display->CurrentRenderingMode, row.expected);
        EXPECT_EQ(written.size(), row.expected == RenderingMode::Standard2D ? 0 : 1);
    }
}

TEST_F(ExerciseHudTest, PresenterHandsOneFramePerEngineFrame)
{
    Build(TrainingSceneType::Training);
    IArenaView* view = parts.presenter->View();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Widget(), nullptr) << "headless: the null view";
    // Build has already stepped a frame, so the count is taken as a difference and not from zero.
    const int before = view->PresentCount();
    StepFrames(5, Frame);
    EXPECT_EQ(view->PresentCount() - before, 5);
    // With no view maker set the view is the null one, which keeps the last frame handed to it;
    // the cast relies on that. The frame is copied because later steps replace it.
    const ArenaFrame idle = static_cast<NullArenaView*>(view)->last;
    EXPECT_TRUE(idle.spheres.empty()) << "the idle cube shows no balls";
    Begin();
    ASSERT_TRUE(StepUntilState("TrialMovementState"));
    // One more frame, so that the last one handed over is sure to come from the movement phase.
    Step(Frame);
    const ArenaFrame moving = static_cast<NullArenaView*>(view)->last;
    // One sphere for each of the 5 objects set in Build, targets included.
    EXPECT_EQ(moving.spheres.size(), 5u);
    EXPECT_TRUE(moving.wallsOpaque) << "opaque walls while the balls move";
}

TEST_F(ExerciseHudTest, KeyHelpFitsTheSession)
{
    // A session with a core-plus trial has to start with the sustain help; the normal help takes
    // its place once the toggle is turned off, and the two are not shown together.
    Build(TrainingSceneType::Training, 2);
    const KeyboardControlsOverlay& keys = Hud().view._keyboaradControlsOverlay;
    EXPECT_TRUE(keys._sustainControls->isVisibleTo(keys._sustainControls->parentWidget()));
    EXPECT_FALSE(keys._normalControls->isVisibleTo(keys._normalControls->parentWidget()));
    keys.ToggleSustainControls(false);
    EXPECT_TRUE(keys._normalControls->isVisibleTo(keys._normalControls->parentWidget()));
    EXPECT_FALSE(keys._sustainControls->isVisibleTo(keys._sustainControls->parentWidget()));
}

TEST_F(ExerciseHudTest, EscapeIsHonouredFromTheStartUntilTheSessionEndsAndAgainAfterAReset)
{
    // Made on its own without scene, protocol or Init, so these are the values the members start
    // with.
    ExerciseManager fresh;
    EXPECT_TRUE(fresh.CanUseKeyboardControls()) << "before any session reset";
    EXPECT_FALSE(fresh.IsPaused);

    // The anaglyph settings are used because Escape opens the confirmation there, which makes an
    // ignored key easy to tell from an honoured one.
    Build(TrainingSceneType::AnaglyphSettings);
    protocol->Events().TriggerEvent("OnExerciseEnd");
    Escape();
    EXPECT_FALSE(Hud().view._popupConfirm->IsOpen()) << "after the session end Escape does nothing";
    Hud().Init();
    EXPECT_TRUE(Hud().CanUseKeyboardControls());
    Escape();
    EXPECT_TRUE(Hud().view._popupConfirm->IsOpen());
}

// In every launch mode: a training screen left hidden after CANCEL was a blank window.
TEST_F(ExerciseHudTest, CancellingTheQuitShowsTheScreenAgain)
{
    const struct {
        TrainingSceneType mode;
        bool shownAgain;
    } rows[] = {{TrainingSceneType::AnaglyphSettings, true},
                {TrainingSceneType::InitialSetup, true},
                {TrainingSceneType::Training, true},
                {TrainingSceneType::WarmUp, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.mode));
        store->mode = row.mode;
        if (!parts.hud) Build(row.mode);
        PopupConfirm& popup = *Hud().view._popupConfirm;
        Hud().ExitExerciseIncomplete();
        QWidget* parent = popup.PopupWidget()->parentWidget();
        ASSERT_NE(parent, nullptr);
        // Hidden by hand, so that only CANCEL can bring the screen back.
        parent->setVisible(false);
        ASSERT_TRUE(Engine::ActiveSelf(popup.view.BackgroundFade));
        popup.OnCancel.Invoke();
        EXPECT_FALSE(Hud().IsShowingQuitPopup());
        // isHidden gives the widget's own flag, so the result does not depend on whether the
        // windows above it are shown. The background fade has to go at the same time, or it would
        // lie over the returned screen.
        EXPECT_EQ(!parent->isHidden(), row.shownAgain);
        EXPECT_EQ(Engine::ActiveSelf(popup.view.BackgroundFade), !row.shownAgain);
        // The scene is shared by all rows, so the next one must start with a visible parent
        // whatever this row did.
        parent->setVisible(true);
    }
}

TEST_F(ExerciseHudTest, PauseKeepsTheTimeScaleAndTheCursorAndGivesThemBack)
{
    Build(TrainingSceneType::Training);
    Begin();
    ASSERT_TRUE(StepUntilState("TrialPresentationState"));
    PointerCursor& cursor = *PointerCursor::Instance();
    // Hand cursor, hidden pointer and a time scale of 0.5 all differ from the usual values. A
    // resume that set defaults instead of giving back the remembered state would fail each check
    // below.
    cursor.SetCursor(PointerCursor::Type::HandHold);
    protocol->ShowCursor(false);
    ASSERT_FALSE(Hud().CursorVisible);
    Time::SetTimeScale(0.5f);

    Escape();
    ASSERT_TRUE(Hud().IsPaused);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(cursor.CurrentCursor(), PointerCursor::Type::Default);
    ASSERT_EQ(protocol->PauseData.size(), 1u);
    // A resume time of 0 marks a record whose pause is still running; the second Escape fills it
    // in.
    EXPECT_EQ(protocol->PauseData[0].fResumeTime, 0) << "open while the pause lasts";
    Step(Frame);
    Step(Frame);
    EXPECT_TRUE(Hud().CursorVisible) << "the pause shows the cursor";

    Escape();
    EXPECT_FALSE(Hud().IsPaused);
    EXPECT_EQ(Time::TimeScale(), 0.5f) << "the time scale from before the pause";
    EXPECT_EQ(cursor.CurrentCursor(), PointerCursor::Type::HandHold);
    EXPECT_FALSE(Hud().CursorVisible) << "hidden again, as before the pause";
    EXPECT_NEAR(protocol->PauseData[0].fResumeTime - protocol->PauseData[0].fPauseTime, 3 * Frame, 1e-4);
    // The time scale is static, so half speed would carry over into later tests.
    Time::SetTimeScale(1);
}

TEST(ExerciseHudCanvas, FitUIToCamera)
{
    // The scale is the height the camera sees divided by the screen height. Orthographic, that is
    // 2 * size, so size 5 gives 10 / 1080 and neither angle nor distance counts. In perspective it
    // is 2 * distance * tan(fov / 2): for 60 degrees at 100 the tangent of 30 degrees gives 2 *
    // 100 * 0.57735 / 1080, and the size does not count.
    const struct {
        bool orthographic;
        float size, fov, distance, screenHeight, scale;
    } rows[] = {
        {true, 5, 60, 100, 1080, 10.f / 1080},
        {true, 0.5f, 90, 3, 500, 1.f / 500},
        {false, 5, 60, 100, 1080, 2 * 100 * 0.57735027f / 1080},
        {false, 5, 90, 1, 500, 2.f / 500},
        {false, 5, 40, 10, 1080, 2 * 10 * 0.36397023f / 1080},
    };
    for (const auto& r : rows) {
        const QVector3D s = ExerciseManager::FitUIToCamera(r.orthographic, r.size, r.fov, r.distance, r.screenHeight);
        EXPECT_NEAR(s.x(), r.scale, 1e-6) << r.orthographic << " " << r.fov;
        EXPECT_EQ(s.y(), s.x());
        // The canvas is flat: x and y share one scale, and z is 0, not 1.
        EXPECT_EQ(s.z(), 0);
    }
}

TEST_F(ExerciseHudTest, TrackerCountsTrialsOrLives)
{
    using S = ExerciseManager::Sprite;
    // Fixed trials start with one empty mark each, 3 here and 4 with the core-plus trial. In
    // stamina mode the marks do not follow the 3 trials set in Build: there are 13, and they all
    // start as Circle1_1.
    const struct {
        const char* trialMode;
        int corePlus;
        int marks;
        S sprite;
    } rows[] = {{"FixedAdaptive", 0, 3, S::None},
                {"FixedAdaptive", 2, 4, S::None},  // the core-plus trial comes on top
                {"stamina", 0, 2 + 11, S::Circle1_1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.trialMode);
        // The tracker's marks are made from the settings, so each row needs a new scene and not
        // just a changed store.
        Build(TrainingSceneType::Training, row.corePlus, row.trialMode);
        ASSERT_EQ(int(Hud().TrialTracker.size()), row.marks);
        for (S sprite : Hud().TrialTrackerSprites) EXPECT_EQ(sprite, row.sprite);
        int shown = 0;
        for (const QPointer<Image>& mark : Hud().TrialTracker) shown += mark->isVisibleTo(Hud().view._trialResultContainer);
        // Only the core-plus mark is hidden: the second row has 4 marks and shows 3, the other
        // rows show all of theirs.
        EXPECT_EQ(shown, row.marks - (row.corePlus > 0 ? 1 : 0));
    }
}

TEST_F(ExerciseHudTest, SpeedPanelShowsScoreAndDurationOnlyWhenAsked)
{
    Build(TrainingSceneType::Training);
    const auto shown = [](const auto& w) { return Engine::ActiveSelf(w); };
    const struct {
        bool score, duration;
    } rows[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& row : rows) {
        Hud().ShowSpeedAndButtons(row.score, row.duration);
        EXPECT_TRUE(shown(Hud().view._topRightButtons));
        EXPECT_TRUE(shown(Hud().view._speedText));
        EXPECT_EQ(shown(Hud().view._overloadScoreGroup), row.score);
        EXPECT_EQ(shown(Hud().view._durationText), row.duration);
        Hud().HideSpeedAndButtons();
        // Hiding must clear all four parts, also the score and duration that only some rows turned
        // on. The casts give the list a single element type.
        for (QWidget* w : {Hud().view._topRightButtons.data(), static_cast<QWidget*>(Hud().view._speedText.data()),
                           Hud().view._overloadScoreGroup.data(), static_cast<QWidget*>(Hud().view._durationText.data())})
            EXPECT_FALSE(shown(w));
    }
    // The bar takes the share that has passed: 1.5 / 6 = 0.25.
    Hud().UpdateProgressBar(1.5f, 6);
    EXPECT_FLOAT_EQ(Hud().view._progressBar->Value(), 0.25f);
}

namespace {
// A plain widget as the arena's view: presses land on the HUD's controls or on the arena, as
// in the program, without drawing anything.
class WidgetArenaView final : public QWidget, public IArenaView {
public:
    // The Qt parent owns the view and deletes it with the rest of the scene's widgets.
    explicit WidgetArenaView(QWidget* parent) : QWidget(parent) {}
    void Present(const ArenaFrame&) override { ++_presents; }
    // Returning a widget is what sets this view apart from the null one: the HUD's controls can be
    // found under it and it can take clicks.
    QWidget* Widget() override { return this; }
    int PresentCount() const override { return _presents; }

private:
    int _presents = 0;
};

// The HUD in a shown, active window that receives keys and clicks as a person gives them:
// keys go to whatever holds the focus and to the exercise, clicks to what lies under them.
class ExerciseKeysTest : public ExerciseHudTest {
protected:
    void SetUp() override
    {
        ExerciseHudTest::SetUp();
        // Has to be set before Build runs, since the scene makes its view while it is being built.
        TrainingScene::SetViewMaker([](QWidget* parent) -> IArenaView* { return new WidgetArenaView(parent); });
        // The scene manager outlives each test. With watch as the context object Qt drops the
        // connection when the fixture is destroyed, so the lambda cannot be called with a dead
        // this.
        QObject::connect(&SceneManager::Get(), &SceneManager::SceneLoaded, &watch,
                         [this](const QString& name) { loaded << name; });
    }
    void TearDown() override
    {
        // The maker is static; an empty one puts the default view back for the tests that follow.
        TrainingScene::SetViewMaker({});
        ExerciseHudTest::TearDown();
    }
    // The window is shown and activated before the scene is built, because focus only moves among
    // widgets of an active window. Events are processed once before and once after Build, so that
    // activation, layout and focus have settled before the first key.
    void Open(TrainingSceneType mode)
    {
        window = CurrentScene().View()->window();
        window->resize(1000, 700);
        window->show();
        window->activateWindow();
        QCoreApplication::processEvents();
        Build(mode);
        QCoreApplication::processEvents();
    }
    // One full key stroke. The event goes to the native window, so Qt itself picks the focused
    // widget, and a button holding the focus would be pressed by Space. The frames after press and
    // release let the exercise see both, so a stroke takes two inputStep of game time.
    void WindowKey(Qt::Key key)
    {
        // Space and Return carry the text a real keyboard sends with them, since widgets may look
        // at the text as well as at the key.
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : key == Qt::Key_Return ? QStringLiteral("\r") : QString();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window->windowHandle(), &down);
        Step(inputStep);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window->windowHandle(), &up);
        Step(inputStep);
        QCoreApplication::processEvents();
    }
    // Clicks the middle of the target through the window, so whatever lies on top at that point
    // gets the press. A control covered by something else is not reached. The target must be
    // visible, or the test fails here.
    void WindowClick(QWidget* target)
    {
        ASSERT_TRUE(target && target->isVisible());
        const QPointF at = target->mapTo(window, target->rect().center());
        const QPointF global = window->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->windowHandle(), &press);
        Step(inputStep);
        // On a release the button is named as the cause but is no longer among those held down, as
        // Qt reports it.
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window->windowHandle(), &release);
        Step(inputStep);
        QCoreApplication::processEvents();
    }
    // The HUD's controls are descendants of the arena's widget and are found by object name. An
    // unknown name gives null, which WindowClick reports as a failure.
    Button* HudButton(const char* name) const { return parts.presenter->View()->Widget()->findChild<Button*>(name); }
    QWidget* ArenaView() const { return parts.presenter->View()->Widget(); }
    // True only for a Button inside the arena's widget. The confirmation's own buttons are left
    // out, as they may hold the focus while it is open.
    bool FocusOnAHudButton() const
    {
        auto* focused = qobject_cast<Button*>(QApplication::focusWidget());
        return focused && focused->parentWidget() && ArenaView()->isAncestorOf(focused) &&
               !Hud().view._popupConfirm->PopupWidget()->isAncestorOf(focused);
    }
    ExerciseManager& Hud() const { return *parts.hud; }
    void KeysNeverQuitThroughATrial(TrainingSceneType mode);

    double inputStep = Frame;  // game time of each press and release
    // Becomes null by itself when the window is destroyed, which matters in tests that tear down
    // and set up again between rows.
    QPointer<QWidget> window;
    QObject watch;
    // Names of the scenes loaded so far; it stays empty as long as nobody leaves the exercise.
    // Tests that set up more than once clear it for each row.
    QStringList loaded;
};
}

// Space and Return, with Tab moving the focus wherever the window puts it, in each phase of a
// trial: the session never quits and the confirmation never opens.
void ExerciseKeysTest::KeysNeverQuitThroughATrial(TrainingSceneType mode)
{
    store->mode = mode;
    Open(mode);
    auto keysDoNoHarm = [&](const char* where) {
        SCOPED_TRACE(where);
        // Tab comes first, so that Space and Return would hit a HUD button if the focus could move
        // to one. The second Tab tries the next place in the focus order.
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Return}) {
            if (key == Qt::Key_Return && StateName() == "TrialAnswerState") continue;  // it confirms there
            WindowKey(key);
            EXPECT_FALSE(FocusOnAHudButton()) << "no HUD control holds the keys";
            EXPECT_FALSE(Hud().view._popupConfirm->IsOpen());
            EXPECT_TRUE(loaded.isEmpty()) << "the session goes on";
        }
    };
    ASSERT_TRUE(protocol->IsSpinningCubeActive());
    WindowKey(Qt::Key_Tab);
    EXPECT_FALSE(FocusOnAHudButton());
    WindowKey(Qt::Key_Space);
    EXPECT_FALSE(protocol->IsSpinningCubeActive()) << "Space starts the exercise";
    EXPECT_FALSE(Hud().view._popupConfirm->IsOpen());
    // The phases are visited in the order a trial runs through them, and the same keys are tried
    // in each.
    for (const char* state : {"TrialPresentationState", "TrialMovementState", "TrialAnswerState"}) {
        ASSERT_TRUE(StepUntilState(state));
        keysDoNoHarm(state);
    }
    // The inherited Click works on the arena member, so it has to point at this scene's balls
    // first. All targets are selected so that Return has a complete answer to confirm.
    arena = parts.balls;
    for (int ball : protocol->SelectedTargetsList()) Click(ball);
    WindowKey(Qt::Key_Return);
    EXPECT_NE(StateName(), "TrialAnswerState") << "Return confirms the answer";
    keysDoNoHarm("after the answer");
    ASSERT_TRUE(StepUntilState("TrialPresentationState"));
    keysDoNoHarm("the next trial");
}

TEST_F(ExerciseKeysTest, SpaceAndReturnNeverQuitATraining) { KeysNeverQuitThroughATrial(TrainingSceneType::Training); }

TEST_F(ExerciseKeysTest, SpaceAndReturnNeverQuitAnOpenTraining)
{
    KeysNeverQuitThroughATrial(TrainingSceneType::OpenTraining);
}

// The launch modes without an answer to give here: a warm-up (from its idle cube), the demo and
// the set-up modes. In every phase they pass through, the keys a person presses to start or to
// confirm (and Tab) neither open the confirmation nor leave the scene.
TEST_F(ExerciseKeysTest, KeysOtherThanEscapeNeverQuitAWarmUpADemoOrASetUp)
{
    for (TrainingSceneType mode : {TrainingSceneType::WarmUp, TrainingSceneType::Demo,
                                   TrainingSceneType::InitialSetup, TrainingSceneType::AnaglyphSettings}) {
        SCOPED_TRACE(int(mode));
        // Gives each mode a new fixture by hand. The calls pair up with those of the test
        // framework, which sets up before the body and tears down after it.
        TearDown();
        SetUp();
        store->mode = mode;
        Open(mode);
        loaded.clear();
        QStringList seen;
        // Tries the keys once in each new phase and stops after three phases or 400 frames,
        // whichever comes first, so a mode that stays in one phase cannot loop for ever.
        for (int frame = 0; frame < 400 && seen.size() < 3; ++frame) {
            // The idle cube has no trial state of its own and is counted under a name of its own.
            // A state name of none means that nothing runs yet, and no keys are sent then.
            const QString phase = protocol->IsSpinningCubeActive() ? QStringLiteral("idle") : StateName();
            if (phase != "none" && !seen.contains(phase)) {
                seen << phase;
                SCOPED_TRACE(phase.toStdString());
                for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Space}) {
                    WindowKey(key);
                    EXPECT_FALSE(FocusOnAHudButton()) << "no HUD control holds the keys";
                    EXPECT_FALSE(Hud().view._popupConfirm->IsOpen());
                    EXPECT_TRUE(loaded.isEmpty()) << "the run goes on";
                }
            }
            Step(Frame);
        }
        // Without this a run that never reached a phase would pass with no key tried.
        EXPECT_GE(seen.size(), 2) << "the run went through its phases: " << seen.join(", ").toStdString();
    }
}

TEST_F(ExerciseKeysTest, QuitAtTheIdleCubeOpensTheConfirmationWithoutStartingTheTrial)
{
    Open(TrainingSceneType::Training);
    ASSERT_TRUE(protocol->IsSpinningCubeActive());
    // Shows the top right buttons, so that Quit is visible and can be clicked at the idle cube.
    Hud().ShowSpeedAndButtons(false, false);
    // A press on the arena starts the trial, so the button has to keep this one to itself.
    WindowClick(HudButton("QuitButton"));
    EXPECT_TRUE(Hud().view._popupConfirm->IsOpen());
    EXPECT_TRUE(protocol->IsSpinningCubeActive()) << "the press was the Quit button's";
    EXPECT_FALSE(FocusOnAHudButton());
    WindowClick(Hud().view._popupConfirm->view.CancelBtn);
    EXPECT_FALSE(Hud().view._popupConfirm->IsOpen());
    EXPECT_TRUE(protocol->IsSpinningCubeActive());
    // The counter-check: the cube does react to presses, so its staying idle above was due to the
    // button and the confirmation.
    WindowClick(ArenaView());
    EXPECT_FALSE(protocol->IsSpinningCubeActive()) << "a press on the arena starts it";
}

// CANCEL gives back exactly what was there before Quit: the screen, the pause, game time and
// the pointer, in each launch mode and phase; the exercise then takes its keys again.
TEST_F(ExerciseKeysTest, CancelRestoresTheStateBeforeQuit)
{
    // The way the confirmation is opened. Each fits its rows: the Quit button while running, the
    // pause menu's own button while paused, and Escape in the set-up modes, where it asks to quit
    // at once.
    enum class Way { QuitButton, PauseMenu, Escape };
    const struct {
        TrainingSceneType mode;
        const char* state;  // "idle": the idle cube
        bool paused;
        bool cursorHidden;
        Way way;
    } rows[] = {
        {TrainingSceneType::Training, "idle", false, false, Way::QuitButton},
        {TrainingSceneType::Training, "TrialPresentationState", false, true, Way::QuitButton},
        {TrainingSceneType::Training, "TrialPresentationState", true, true, Way::PauseMenu},
        {TrainingSceneType::Training, "TrialMovementState", false, true, Way::QuitButton},
        {TrainingSceneType::Training, "TrialAnswerState", false, false, Way::QuitButton},
        {TrainingSceneType::Training, "TrialAnswerState", true, false, Way::PauseMenu},
        {TrainingSceneType::OpenTraining, "idle", false, false, Way::QuitButton},
        {TrainingSceneType::OpenTraining, "TrialMovementState", false, true, Way::QuitButton},
        {TrainingSceneType::OpenTraining, "TrialAnswerState", true, false, Way::PauseMenu},
        {TrainingSceneType::WarmUp, "idle", false, false, Way::QuitButton},
        {TrainingSceneType::WarmUp, "TrialMovementState", false, true, Way::QuitButton},
        {TrainingSceneType::Demo, "TrialMovementState", false, true, Way::QuitButton},
        {TrainingSceneType::WarmUp, "TrialPresentationState", true, false, Way::PauseMenu},
        {TrainingSceneType::AnaglyphSettings, "TrialMovementState", false, false, Way::Escape},
        {TrainingSceneType::InitialSetup, "TrialMovementState", false, false, Way::Escape},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(int(row.mode)) + " " + row.state + (row.paused ? " paused" : ""));
        TearDown();
        SetUp();
        store->mode = row.mode;
        Open(row.mode);
        loaded.clear();
        // Presses of a sixtieth of a second: the phase does not run out meanwhile.
        inputStep = 1.0 / 60;
        if (std::string(row.state) != "idle") {
            // Space is only needed where the idle cube waits; a mode that starts by itself goes
            // straight to stepping.
            if (protocol->IsSpinningCubeActive()) WindowKey(Qt::Key_Space);
            ASSERT_TRUE(StepUntilState(row.state));
        }
        if (row.paused) {
            WindowKey(Qt::Key_Escape);
            ASSERT_TRUE(Hud().IsPaused);
        }
        Hud().ShowSpeedAndButtons(false, false);  // the Quit button in every phase
        // Set after the pause, which shows the pointer itself, so that the row's value is what
        // holds at the moment of Quit.
        protocol->ShowCursor(!row.cursorHidden);
        PointerCursor::Instance()->SetCursor(PointerCursor::Type::Exercise);
        // Read just before Quit and compared after CANCEL. In a paused row the scale is 0 and must
        // still be 0 afterwards: closing the confirmation must not end the pause.
        const float timeScale = Time::TimeScale();
        const PointerCursor::Type cursor = PointerCursor::Instance()->CurrentCursor();
        const QString state = StateName();
        // The tweaker is not there in each scene, so both this read and the comparison below
        // depend on it.
        const bool tweakerShown = parts.tweaker && parts.tweaker->view._overlay->isVisible();

        switch (row.way) {
        case Way::QuitButton: WindowClick(HudButton("QuitButton")); break;
        case Way::PauseMenu: WindowClick(HudButton("PauseQuitButton")); break;
        case Way::Escape: WindowKey(Qt::Key_Escape); break;
        }
        ASSERT_TRUE(Hud().view._popupConfirm->IsOpen());
        // Must hold in the rows with a hidden pointer too, since CANCEL could not be clicked
        // otherwise. The hidden state has to come back once the confirmation closes.
        EXPECT_TRUE(Hud().CursorVisible) << "the confirmation is answered with the pointer";
        WindowClick(Hud().view._popupConfirm->view.CancelBtn);

        EXPECT_FALSE(Hud().view._popupConfirm->IsOpen());
        EXPECT_FALSE(Hud().IsShowingQuitPopup());
        EXPECT_TRUE(ArenaView()->isVisible()) << "the training screen is back";
        EXPECT_EQ(Hud().IsPaused, row.paused);
        EXPECT_EQ(Hud().view._pauseMenu->isVisible(), row.paused);
        EXPECT_EQ(Time::TimeScale(), timeScale);
        EXPECT_EQ(Hud().CursorVisible, !row.cursorHidden);
        EXPECT_EQ(PointerCursor::Instance()->CurrentCursor(), cursor);
        // Still the same phase: the trial neither moved on nor started over because of the detour.
        EXPECT_EQ(StateName(), state);
        if (parts.tweaker) {
            EXPECT_EQ(parts.tweaker->view._overlay->isVisible(), tweakerShown);
        }
        EXPECT_TRUE(loaded.isEmpty());
        if (row.paused) {
            // Escape is ignored while the confirmation is open, so ending the pause with it shows
            // that the confirmation no longer holds the key.
            WindowKey(Qt::Key_Escape);
            EXPECT_FALSE(Hud().IsPaused) << "Escape works again";
        }
    }
}
