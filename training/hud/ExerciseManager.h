#pragma once
// The exercise HUD and the trainee's ways out: the trial tracker, the speed, duration and
// overload texts, the core-plus progress bar, the pause menu (Escape) with its pause records,
// the quit confirmation and the return to a dashboard. At each session reset it also picks
// the scene's display mode.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Image.h"
#include "records/TrainingSceneType.h"
#include "training/hud/ExerciseHudView.h"
#include "ui/cursor/PointerCursor.h"

#include <QPointer>
#include <QVector3D>
#include <QWidget>
#include <vector>

class ExecuteProtocol;
class SwitchRenderCamera;

class ExerciseManager : public Behaviour {
    Q_OBJECT
public:
    // Sprites of the trial tracker.
    enum class Sprite { None, Circle1_1, Circle1_2, Circle1_3, Circle2_1, Circle2_2, Circle3_1, Circle3_2 };

    // Builds the HUD over host (the arena's cell) and the quit confirmation in overlay.
    static ExerciseManager* Build(QWidget* host, QWidget* overlay, ExecuteProtocol* protocol);

    // The HUD's widgets come built (Build), so none is null while the HUD lives; a HUD made
    // without them (tests of the ways out alone) has none.
    explicit ExerciseManager(ExerciseHudView built = {}, ExecuteProtocol* protocol = nullptr);

    // The HUD's widgets; the controller holds them for as long as it lives.
    const ExerciseHudView view;
    // Scene references.
    QPointer<ExecuteProtocol> _protocol;
    QPointer<SwitchRenderCamera> _renderCamera;
    // Shown at the idle cube of a full reset, with the set that fits the session.
    void ShowKeyboardControls(bool corePlus);

    bool IsPaused = false;
    // Whether the exercise shows the system cursor (the controller's ShowCursor).
    bool CursorVisible = true;
    std::vector<QPointer<Image>> TrialTracker;  // the controller's marks, in trial order
    std::vector<Sprite> TrialTrackerSprites;

    void Init();
    void CreateTrialTracker();
    void ChangePauseCircle(Sprite pauseSprite);
    void TogglePauseMenu();
    void UpdateCounter() {}
    void CheckAnswer();
    void DisableKeyboardControls() { _canUseKeyboardControls = false; }
    bool CanUseKeyboardControls() const { return _canUseKeyboardControls; }
    bool IsShowingQuitPopup() const { return _isShowingQuitPopup; }
    void ExitExerciseIncomplete();
    void ReturnToDashboard();
    // After a sent session: the trainee dashboard's data are fetched again first (its figures
    // and session list hold the new session); the organisation road fetches them anyway.
    void ReturnToDashboardWithFreshData();
    void ExitApp();
    static Sprite LoadAssetForEvaluation(const QString& status, const QString& vxtaStatus);
    static Sprite GetStaminaFailSprite() { return Sprite::Circle1_3; }
    void SetTrialMark(int index, Sprite sprite);
    void HideTrialTrackerparent();
    void ShowTrialTrackerparent();
    void HideSpeedAndButtons();
    void ShowSpeedAndButtons(bool isShowScore, bool isShowDuration);
    void UpdateProgressBar(float currentProgress, float totalProgress);
    void SetCursorVisible(bool visible);
    // The local scale that makes a canvas screenHeight pixels high fill a camera's view at
    // distance: the view's height there is 2 × the orthographic size, or
    // 2 × distance × tan(half the vertical field of view).
    static QVector3D FitUIToCamera(bool orthographic, float orthographicSize, float fieldOfView, float distance,
                                   float screenHeight);
    static QColor SpriteColour(Sprite sprite);
    static QColor SpriteRing(Sprite sprite);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    TrainingSceneType SceneType() const;
    void RestoreBeforeQuit();
    struct BeforeQuit {
        float timeScale = 1;
        bool cursorVisible = true;
        PointerCursor::Type cursor = PointerCursor::Type::Default;
    };
    BeforeQuit _beforeQuit;
    bool _canUseKeyboardControls = true;  // Escape works from the start
    bool _isShowingQuitPopup = false;
    bool _isShowingCursorBeforePause = false;
    PointerCursor::Type _cursorBeforePause = PointerCursor::Type::Default;
    float _prePauseTimeScale = 1;
};
