/*
 * Builds the exercise HUD over a host widget and runs its pause, its quit question and the marks
 * of the trial tracker. Build makes the widgets, then the manager that owns the view, and wires
 * the buttons last; Init readies the tracker, the pause indicator and the keys and picks the
 * display mode. Escape and the Continue button go through TogglePauseMenu, the quit buttons
 * through ExitExerciseIncomplete, whose popup leads to the dashboard or to RestoreBeforeQuit.
 * Pause and quit keep separate snapshots of time scale and pointer, because a quit can be asked
 * from within a pause.
 */
#include "training/hud/ExerciseManager.h"
#include "training/hud/TrainingExit.h"

#include "core/SceneNames.h"
#include "core/tours/TourEscape.h"
#include "core/tours/TourTriggers.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/widgets/CursorImage.h"
#include "training/VXOEventManager.h"
#include "engine/media/PersistentAudioHelper.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/controller/LaunchModes.h"
#include "training/display/SwitchRenderCamera.h"
#include "training/hud/TrainingExitStore.h"
#include "training/states/TrialMovementState.h"
#include "ui/builder/Builder.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/popups/PopupFrame.h"
#include "ui/theme/HudStyles.h"

#include <cmath>

namespace {
// The diameter of a tracker mark but the radius of the pause circle: a mark is 18 by 18 with
// corner radius 9, the pause circle 36 by 36 with corner radius 18, so both come out round.
constexpr int MarkSize = 18;
constexpr int QuitLayerOrder = 80;  // over the HUD and the display set-up's settings screen

// Does nothing for a null pointer, which lets a manager made without widgets run the same methods.
void Show(const QPointer<QWidget>& w, bool on)
{
    if (w) w->setVisible(on);
}
template <class T>
void Show(const QPointer<T>& w, bool on)
{
    if (w) w->setVisible(on);
}
}

// The view moves into a const member, so its pointers cannot be exchanged later; each still turns
// null by itself when its widget is deleted.
ExerciseManager::ExerciseManager(ExerciseHudView built, ExecuteProtocol* protocol)
    : view(std::move(built)),
      _protocol(protocol)
{}

// The Bind calls in the widget tree fill v, so whatever reads v has to come after the tree has
// been put into host.
ExerciseManager* ExerciseManager::Build(QWidget* host, QWidget* overlay, ExecuteProtocol* protocol)
{
    ExerciseHudView v;
    using namespace Builder;
    QPointer<Button> quit, resume, quitFromPause;  // wired below, not needed afterwards
    // The column holds what lies along the edges: tracker and texts at the top, key help and
    // progress bar at the bottom. The countdown, pause indicator, caption and pause menu are
    // separate layers of the stack, so showing one of them does not move the others.
    Stack{
        Column{
            Row{
                Card(HudStyles::Panel(), {Row{}.Spacing(Space::XS_S).Bind(v._trialResultContainer)})
                    .Across()
                    .Margins(Insets::HudPanel)
                    .Align(Qt::AlignLeft | Qt::AlignTop)
                    .Bind(v._trialTrackerPanel),
                Spacer(),
                Card(HudStyles::Panel(),
                     {Text({}, HudStyles::Value()).Name("SpeedText").Bind(v._speedText),
                      Text({}, HudStyles::Value()).Name("DurationText").Bind(v._durationText),
                      Row{Text({}, HudStyles::Caption()).Name("OverloadTargetCount").Bind(v._overloadTargetCount),
                          Divider(SurfaceStyles::Rule()).FixedWidth(Sizes::Rule).Bind(v._overloadSeparator),
                          Text({}, HudStyles::Value()).Name("OverloadCurrentScore").Bind(v._overloadCurrentScore)}
                          .Spacing(Space::S)
                          .Bind(v._overloadScoreGroup),
                      Row{Spacer(),
                          PushButton(QStringLiteral("Quit"), ButtonStyles::Ghost()).Name("QuitButton").Bind(quit)}})
                    .Margins(Insets::Band)
                    .Align(Qt::AlignRight | Qt::AlignTop)
                    .Bind(v._topRightButtons),
            },
            Spacer(),
            Row{Card(
                    HudStyles::Panel(),
                    {Text(
                         QStringLiteral(
                             "Click the balls you tracked or press their numbers \u00B7 Enter: check \u00B7 Esc: pause"),
                         HudStyles::Caption())
                         .Name("NormalControls")
                         .Bind(v._keyboaradControlsOverlay._normalControls),
                     Text(QStringLiteral("Up / Down: speed \u00B7 Space: hint \u00B7 Esc: pause"), HudStyles::Caption())
                         .Name("SustainControls")
                         .Bind(v._keyboaradControlsOverlay._sustainControls)})
                    .Margins(Insets::Chip)
                    .Bind(v._keyboardControlsCard),
                Spacer()},
            Space(Space::S),
            SliderBar(0, 1)
                .Style(HudStyles::Progress())
                .Name("ProgressBar")
                .FixedHeight(Sizes::HudProgressBar)
                .Bind(v._progressBar),
        }
            .Margins(Insets::OverlayBand),
        Text({}, HudStyles::Countdown())
            .Name("CountdownText")
            .TextAlign(Qt::AlignCenter)
            .Align(Qt::AlignCenter)
            .Bind(v._countdownText),
        // The pause indicator: the tinted circle with two bars over it.
        Column{Stack{Picture()
                         .Color(HudStyles::MarkPending())
                         .Radius(MarkSize)
                         .FixedSize(2 * MarkSize, 2 * MarkSize)
                         .Bind(v._pauseImage),
                     Row{Picture().Color(HudStyles::PauseBars()).Radius(Radius::XS).FixedSize(Sizes::PauseBarWidth, Sizes::PauseBarHeight), Space(Sizes::PauseBarGap),
                         Picture().Color(HudStyles::PauseBars()).Radius(Radius::XS).FixedSize(Sizes::PauseBarWidth, Sizes::PauseBarHeight)}
                         .Align(Qt::AlignCenter)}
                   .FixedSize(2 * MarkSize, 2 * MarkSize)}
            .Align(Qt::AlignHCenter | Qt::AlignTop)
            .Margins(Insets::Above(Space::Section))
            .Bind(v._pauseObject),
        Column{Text(QStringLiteral("Press any key to start"), HudStyles::PauseTitle())
                   .Name("SpinningCubeCaption")
                   .TextAlign(Qt::AlignCenter)
                   .Bind(v._spinningCubeCaption)}
            .Align(Qt::AlignHCenter | Qt::AlignTop)
            .Margins(Insets::Above(Space::M_L)),
        Card(HudStyles::Panel(),
             {Text(QStringLiteral("Paused"), HudStyles::PauseTitle()).TextAlign(Qt::AlignCenter),
              Text(QStringLiteral("Press Escape to continue"), HudStyles::Caption()).TextAlign(Qt::AlignCenter),
              Space(Space::S),
              PushButton(QStringLiteral("Continue"), ButtonStyles::Primary()).Name("ResumeButton").Bind(resume),
              PushButton(QStringLiteral("Quit session"), ButtonStyles::Secondary())
                  .Name("PauseQuitButton")
                  .Bind(quitFromPause)})
            .Margins(Insets::Overlay)
            .Align(Qt::AlignCenter)
            .Name("PauseMenu")
            .Bind(v._pauseMenu),
    }
        .Fill(host);
    // From here to the overload group, the parts that only some states need start hidden. They are
    // used without a null check because the tree above has just bound each of them.
    v._keyboardControlsCard->setVisible(false);
    // The HUD is a child of the arena view: a press on its empty parts goes on to the view.
    v._pauseMenu->setVisible(false);
    v._pauseObject->setVisible(false);
    v._progressBar->setVisible(false);
    v._spinningCubeCaption->setVisible(false);
    // The texts come with ShowSpeedAndButtons; empty, they would leave a gap in their panel.
    v._speedText->setVisible(false);
    v._durationText->setVisible(false);
    v._overloadScoreGroup->setVisible(false);

    // In a layer of its own: the popup hides its parent after closing, which must never be
    // the arena's view (a CANCEL would leave the window blank).
    v._popupConfirm = PopupConfirmView::Create(PopupFrame::Layer(overlay, QuitLayerOrder, QStringLiteral("QuitLayer")));
    // The exercise owns the keys (Space starts, Return confirms the answer): a HUD button
    // holding the focus would take them too.
    for (Button* pointerOnly : {quit.data(), quitFromPause.data(), resume.data()}) pointerOnly->SetKeyboardFocusable(false);
    // v is moved from here, so the popup has to be stored in it before this line.
    auto* hud = new ExerciseManager(std::move(v), protocol);
    Engine::AttachComponent(host, hud);
    quit->onClick.AddListener(hud, [hud] { hud->ExitExerciseIncomplete(); });
    quitFromPause->onClick.AddListener(hud, [hud] { hud->ExitExerciseIncomplete(); });
    // The check makes Continue a pure resume: without it, a click while the exercise runs would
    // start a pause, since the method toggles.
    resume->onClick.AddListener(hud, [hud] {
        if (hud->IsPaused) hud->TogglePauseMenu();
    });
    return hud;
}

// Without a protocol the mode is InitialSetup, so callers need no null check of their own.
TrainingSceneType ExerciseManager::SceneType() const
{
    return _protocol ? _protocol->LaunchMode() : TrainingSceneType::InitialSetup;
}

// Both listeners are registered under this object plus a name; OnDisable removes them by the
// object alone, so a listener added here under the same owner needs no extra clean-up.
void ExerciseManager::OnEnable()
{
    if (!_protocol) return;
    _protocol->Events().StartListening(QStringLiteral("OnTargetSelection"), {this, "UpdateCounter"},
                                       [this] { UpdateCounter(); });
    // After the end of the exercise Escape no longer reaches the pause menu until Init switches
    // the keys on again. The HUD's buttons do not look at this flag.
    _protocol->Events().StartListening(QStringLiteral("OnExerciseEnd"), {this, "DisableKeyboardControls"},
                                       [this] { DisableKeyboardControls(); });
}

void ExerciseManager::OnDisable()
{
    if (_protocol) _protocol->Events().StopListening(this);
    CursorImage::SetHidden(false);  // leaving the exercise never leaves the pointer hidden
}

// The rendering mode arrives as text and is compared exactly: any text but "Anaglyph", including
// the empty one given when there is no store, selects the plain exercise cursor.
void ExerciseManager::Start()
{
    const TrainingSceneType mode = SceneType();
    if (LaunchModes::IsTraining(mode) && PointerCursor::Instance()) {
        const bool anaglyph = TrainingExitPort::Get().RenderingMode() == QLatin1String("Anaglyph");
        PointerCursor::Instance()->SetCursorForScene(anaglyph ? QStringLiteral("Exercise3D")
                                                              : QStringLiteral("Exercise"));
    }
}

// Has to keep running while the game time scale is 0, because the same key that pauses also
// resumes.
void ExerciseManager::Update()
{
    // Escape on a tour closes the tour only.
    if (_canUseKeyboardControls && Input::GetKeyDown(Qt::Key_Escape) && !TourEscape::Taken() &&
        !TourTriggersPort::Get().IsSequenceActive())
        TogglePauseMenu();
}

// Tracker, pause circle and keys are reset even without a camera or protocol; only the choice of
// display mode needs both and is skipped when either is null.
void ExerciseManager::Init()
{
    CreateTrialTracker();
    ChangePauseCircle(Sprite::None);
    _canUseKeyboardControls = true;
    if (!_renderCamera || !_protocol) return;
    const TrainingSceneType mode = SceneType();
    // Modes that match neither branch stay in 2D. Set-up modes get anaglyph whatever is
    // configured, while training and warm-up follow the configured text.
    RenderingMode display = RenderingMode::Standard2D;
    if (LaunchModes::IsSetUp(mode)) {
        display = RenderingMode::Anaglyph;
    } else if (LaunchModes::IsTraining(mode) || mode == TrainingSceneType::WarmUp) {
        display = RenderingModes::FromConfigText(_protocol->Data().RenderingMode());
    }
    _renderCamera->SwitchCameraMode(display);
}

void ExerciseManager::CreateTrialTracker()
{
    // deleteLater removes the old marks only when control is back in the event loop. Both vectors
    // are emptied right away, so no index can reach an old mark in the meantime.
    for (const QPointer<Image>& mark : TrialTracker)
        if (mark) mark->deleteLater();
    TrialTracker.clear();
    TrialTrackerSprites.clear();
    if (!_protocol) return;
    const int count = _protocol->TrialTrackerCount();
    for (int i = 0; i < count; ++i) {
        Image* mark = nullptr;
        if (view._trialResultContainer) {
            // The container is the parent and so owns the mark; TrialTracker only observes it.
            mark = new Image(view._trialResultContainer);
            mark->setFixedSize(MarkSize, MarkSize);
            mark->SetCornerRadius(MarkSize / 2);
            if (view._trialResultContainer->layout()) view._trialResultContainer->layout()->addWidget(mark);
        }
        // A null entry is stored when there is no container, which keeps both vectors as long as
        // the trial count and their indexes in step.
        TrialTracker.emplace_back(mark);
        TrialTrackerSprites.push_back(Sprite::None);
        // CorePlusTrial counts from 1 and i from 0: for trial 5 the mark at index 4 is hidden. It
        // keeps its place in the vectors, so later trials are not shifted.
        if (i + 1 == _protocol->CorePlusTrial() && mark) mark->setVisible(false);
        // Has to follow the two additions above, since SetTrialMark ignores an index beyond the
        // vector. In stamina mode the marks start in the success colour, otherwise as pending.
        SetTrialMark(i, _protocol->IsStaminaMode ? Sprite::Circle1_1 : Sprite::None);
    }
}

// An index outside the tracker is ignored. The sprite is recorded even if the widget is gone, so
// TrialTrackerSprites stays a full record of the results.
void ExerciseManager::SetTrialMark(int index, Sprite sprite)
{
    if (index < 0 || index >= int(TrialTracker.size())) return;
    TrialTrackerSprites[std::size_t(index)] = sprite;
    if (Image* mark = TrialTracker[std::size_t(index)]) {
        mark->SetColor(SpriteColour(sprite));
        const QColor ring = SpriteRing(sprite);
        // An invalid colour stands for "no ring" and gives width 0, which also clears a ring left
        // by an earlier sprite.
        mark->SetBorder(ring, ring.isValid() ? 3 : 0);
    }
}

// The fill shows the first status given to LoadAssetForEvaluation, and SpriteRing shows the
// second. Circle2_2, for example, has the success fill with the probe-fail ring.
QColor ExerciseManager::SpriteColour(Sprite sprite)
{
    switch (sprite) {
    case Sprite::Circle1_1:
    case Sprite::Circle2_1:
    case Sprite::Circle2_2: return HudStyles::MarkSuccess();
    case Sprite::Circle1_2:
    case Sprite::Circle1_3:
    case Sprite::Circle3_1:
    case Sprite::Circle3_2: return HudStyles::MarkFail();
    default: return HudStyles::MarkPending();
    }
}

// The sprites with a single result have no ring, which the invalid default colour expresses.
QColor ExerciseManager::SpriteRing(Sprite sprite)
{
    switch (sprite) {
    case Sprite::Circle2_1:
    case Sprite::Circle3_1: return HudStyles::MarkProbeSuccess();
    case Sprite::Circle2_2:
    case Sprite::Circle3_2: return HudStyles::MarkProbeFail();
    default: return {};
    }
}

// Turns two status texts into one sprite. "success" with an empty second text gives Circle1_1,
// "success" with "fail" gives Circle2_2. Once the second text is not empty, both must be known
// words: "success" with any other text gives None, not Circle1_1.
ExerciseManager::Sprite ExerciseManager::LoadAssetForEvaluation(const QString& status, const QString& vxtaStatus)
{
    const bool ok = status == QLatin1String("success"), fail = status == QLatin1String("fail");
    if (vxtaStatus.isEmpty()) return ok ? Sprite::Circle1_1 : fail ? Sprite::Circle1_2 : Sprite::None;
    const bool vOk = vxtaStatus == QLatin1String("success"), vFail = vxtaStatus == QLatin1String("fail");
    if (ok && vOk) return Sprite::Circle2_1;
    if (ok && vFail) return Sprite::Circle2_2;
    if (fail && vOk) return Sprite::Circle3_1;
    if (fail && vFail) return Sprite::Circle3_2;
    return Sprite::None;
}

// Visibility follows IsPaused and not the sprite, so a call while the exercise runs only prepares
// the colour for the next pause.
void ExerciseManager::ChangePauseCircle(Sprite pauseSprite)
{
    Show(view._pauseObject, IsPaused);
    if (view._pauseImage) view._pauseImage->SetColor(SpriteColour(pauseSprite));
}

void ExerciseManager::TogglePauseMenu()
{
    if (!_protocol) return;
    const TrainingSceneType mode = SceneType();
    // Set-up modes have no pause: Escape leads straight to the quit question there.
    if (LaunchModes::IsSetUp(mode)) {
        ExitExerciseIncomplete();
        return;
    }
    if (!(LaunchModes::IsTraining(mode) || mode == TrainingSceneType::WarmUp)) return;
    IProtocolTrialStates* state = _protocol->CurrentState();
    IProtocolTrialStates* movement = &_protocol->MovementState();
    const bool popupOpen = view._popupConfirm && view._popupConfirm->IsOpen();
    // In the movement state only a core-plus trial can be paused. In another state a pause or
    // resume needs the quit question to be closed, and with no current state nothing happens.
    const bool allowed = (state == movement && _protocol->IsCorePlusTrialNow()) ||
                         (state && state != movement && !_isShowingQuitPopup && !popupOpen);
    if (!allowed) return;

    IsPaused = !IsPaused;
    Show(view._pauseMenu, IsPaused);
    Show(view._pauseObject, IsPaused);
    // Taken from real time, which runs on while the game time scale is 0, so a pause's length can
    // be read from its record.
    const float since = float(Time::RealtimeSinceStartup() - _protocol->StartTime);
    PointerCursor* cursor = PointerCursor::Instance();
    if (IsPaused) {
        PersistentAudioHelper::OnExerciseStop();
        // What the resume restores must be read before the calls below change it; read after
        // SetTimeScale(0), the saved scale would no longer be the one the exercise ran at.
        _prePauseTimeScale = Time::BaseTimeScale();
        _isShowingCursorBeforePause = CursorVisible;
        _cursorBeforePause = cursor ? cursor->CurrentCursor() : PointerCursor::Type::Default;
        _protocol->ShowCursor(true);
        PauseData pause;
        pause.fPauseTime = since;
        _protocol->PauseData.push_back(pause);
        if (cursor) cursor->SetCursor(PointerCursor::Type::Default);
        Time::SetTimeScale(0);
    } else {
        PersistentAudioHelper::OnExerciseStart();
        if (cursor) cursor->SetCursor(_cursorBeforePause);
        _protocol->ShowCursor(_isShowingCursorBeforePause);
        // Completes the record that the pause added: pausing at 12 seconds and resuming at 20
        // gives one record with 12 and 20. The check covers a list emptied in between.
        if (!_protocol->PauseData.empty()) _protocol->PauseData.back().fResumeTime = since;
        Time::SetTimeScale(_prePauseTimeScale);
    }
}

// Only raises the event; checking the answer is up to its listeners. During a pause the request is
// dropped, not kept for later.
void ExerciseManager::CheckAnswer()
{
    if (!IsPaused && _protocol) _protocol->Events().TriggerEvent(QStringLiteral("OnCheckAnswer"));
}

void ExerciseManager::ExitExerciseIncomplete()
{
    if (!view._popupConfirm) return;
    // Only the first request takes the snapshot. A second one with the question still open would
    // save the popup's own visible default pointer, and CANCEL would then restore that. Asked from
    // a pause, the snapshot holds the pause's values, so CANCEL leads back into the pause.
    if (!_isShowingQuitPopup) {
        // What CANCEL brings back; the popup itself needs the pointer.
        PointerCursor* cursor = PointerCursor::Instance();
        _beforeQuit = {Time::BaseTimeScale(), CursorVisible,
                       cursor ? cursor->CurrentCursor() : PointerCursor::Type::Default};
        // With a protocol the change goes through its ShowCursor; without one the manager sets its
        // own state directly. RestoreBeforeQuit takes the same two ways.
        if (_protocol) _protocol->ShowCursor(true);
        else SetCursorVisible(true);
        if (cursor) cursor->SetCursor(PointerCursor::Type::Default);
    }
    _isShowingQuitPopup = true;
    const TrainingSceneType mode = SceneType();
    QString text = QStringLiteral("Are you sure you want to quit?");
    bool hideParent = false;
    if (mode == TrainingSceneType::AnaglyphSettings) {
        text = QStringLiteral("Are you sure you want to quit? Your anaglyph settings will not be saved.");
    } else if (LaunchModes::IsTraining(mode)) {
        text = QStringLiteral("Are you sure you want to quit? Your session will not be saved.");
        hideParent = true;
    } else if (mode == TrainingSceneType::WarmUp) {
        text = QStringLiteral("Are you sure you want to exit the demo?");
        hideParent = true;
    }
    view._popupConfirm->ShowPopup(text, WarningColor::Yellow, QStringLiteral("YES"), false, true, nullptr, hideParent);
    // Over the display set-up's settings screen, which raises itself when it opens.
    if (QWidget* popup = view._popupConfirm->PopupWidget(); popup && popup->parentWidget()) popup->parentWidget()->raise();
    // The popup is reused, so listeners from an earlier request have to go first; otherwise, after
    // three requests, one YES would call ReturnToDashboard three times.
    view._popupConfirm->OnContinue.RemoveAllListeners();
    view._popupConfirm->OnCancel.RemoveAllListeners();
    view._popupConfirm->OnContinue.AddListener(this, [this] { ReturnToDashboard(); });
    view._popupConfirm->OnCancel.AddListener(this, [this] { RestoreBeforeQuit(); });
}

// In every launch mode and state, CANCEL leaves the exercise as it was before Quit: its
// screen, pause, game time and pointer.
void ExerciseManager::RestoreBeforeQuit()
{
    // Cleared so that the next quit request takes a fresh snapshot and the pause menu can be
    // toggled again.
    _isShowingQuitPopup = false;
    if (view._popupConfirm) {
        QWidget* popup = view._popupConfirm->PopupWidget();
        // The parent is the quit layer made in Build. It must be visible again, or the next popup
        // inside it could not appear.
        if (QWidget* parent = popup ? popup->parentWidget() : nullptr) parent->setVisible(true);
        Show(view._popupConfirm->view.BackgroundFade, false);
    }
    const BeforeQuit before = _beforeQuit;
    Time::SetTimeScale(before.timeScale);
    if (PointerCursor* cursor = PointerCursor::Instance()) cursor->SetCursor(before.cursor);
    if (_protocol) _protocol->ShowCursor(before.cursorVisible);
    else SetCursorVisible(before.cursorVisible);
    // Asking to quit leaves IsPaused alone, so an exercise that was paused gets its menu and
    // indicator back and a running one gets neither.
    Show(view._pauseMenu, IsPaused);
    Show(view._pauseObject, IsPaused);
}

void ExerciseManager::ReturnToDashboard() { TrainingExit::ReturnToDashboard(); }

// Both questions are needed, because a missing store also answers that it returns to the trainee
// dashboard. Without HasStore, ExitApp would then wait for a refresh that never calls back.
void ExerciseManager::ReturnToDashboardWithFreshData()
{
    const TrainingExitStore& store = TrainingExitPort::Get();
    if (store.HasStore() && store.ReturnsToTraineeDashboard()) ExitApp();
    else ReturnToDashboard();
}

// Leaves for the trainee dashboard and does not close the program. The scene is loaded only in the
// callback, after the refresh, so the dashboard opens with the new data. The callback captures
// nothing and so does not depend on this HUD still being alive.
void ExerciseManager::ExitApp()
{
    // A pause sets the time scale to 0, and that must not carry over into the next scene.
    Time::SetTimeScale(1);
    TrainingExitPort::Get().RefreshTraineeData([] {
        if (PointerCursor* cursor = PointerCursor::Instance()) cursor->SetCursorForScene(QStringLiteral("Dashboard"));
        SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
    });
}

// The panel goes with the marks: an empty panel would stay on screen otherwise.
void ExerciseManager::HideTrialTrackerparent()
{
    Show(view._trialResultContainer, false);
    Show(view._trialTrackerPanel, false);
}

void ExerciseManager::ShowTrialTrackerparent()
{
    Show(view._trialResultContainer, true);
    Show(view._trialTrackerPanel, true);
}

// The Quit button sits in the same panel and disappears with it; the one in the pause menu is
// separate and unaffected.
void ExerciseManager::HideSpeedAndButtons()
{
    Show(view._topRightButtons, false);
    Show(view._speedText, false);
    Show(view._overloadScoreGroup, false);
    Show(view._durationText, false);
}

// Build hides the texts one by one, so showing the panel alone would not bring them back. The
// overload score and the duration appear only if the caller asks for them.
void ExerciseManager::ShowSpeedAndButtons(bool isShowScore, bool isShowDuration)
{
    Show(view._topRightButtons, true);
    Show(view._speedText, true);
    Show(view._overloadScoreGroup, isShowScore);
    Show(view._durationText, isShowDuration);
}

// The slider runs from 0 to 1, so it gets the fraction: 30 of 120 sets 0.25. A total of 0 would
// divide by zero and leaves the bar as it was.
void ExerciseManager::UpdateProgressBar(float currentProgress, float totalProgress)
{
    if (view._progressBar && totalProgress != 0) view._progressBar->SetValue(currentProgress / totalProgress);
}

QVector3D ExerciseManager::FitUIToCamera(bool orthographic, float orthographicSize, float fieldOfView,
                                         float distance, float screenHeight)
{
    // The factor turns degrees into radians. With orthographic size 5 the view is 10 high, so a
    // canvas of 1000 pixels gets the scale 0.01; with a field of view of 90 degrees at distance 10
    // it is 20 high, giving 0.02.
    const float h = orthographic ? 2 * orthographicSize : 2 * distance * std::tan(fieldOfView / 2 * 0.017453292f);
    if (screenHeight <= 0) return {1, 1, 0};  // no screen yet: leave the canvas at its own size
    return {h / screenHeight, h / screenHeight, 0};
}

// Keeps three things in step: the flag that pause and quit save, the cursor images, and the host
// widget's own cursor. Changing only one of them would let the pointer show again or make a later
// restore wrong.
void ExerciseManager::SetCursorVisible(bool visible)
{
    CursorVisible = visible;
    CursorImage::SetHidden(!visible);  // the exercise cursor images must not show it again
    if (QWidget* host = qobject_cast<QWidget*>(Host())) {
        // Drops the host's own cursor instead of setting an arrow, so the host takes its parent's
        // cursor again.
        if (visible) host->unsetCursor();
        else host->setCursor(Qt::BlankCursor);
    }
}

// corePlus is passed to the overlay, which holds both help texts; the card around them has been
// hidden since Build and is shown here.
void ExerciseManager::ShowKeyboardControls(bool corePlus)
{
    view._keyboaradControlsOverlay.ToggleSustainControls(corePlus);
    Show(view._keyboardControlsCard, true);
}
