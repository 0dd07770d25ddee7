#pragma once
// The warm-up's settings (staff's demo run): at the first opening the session mode, targets,
// seconds and speed; once the mode is chosen only the three values, which the run's settings
// reopen it to change. Closing during the run asks to leave the exercise.
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "ui/inputs/InputFieldNumber.h"
#include "ui/popups/PopupFrameView.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class DataManager;
class WarmUp;

struct WarmUpView {
    PopupFrameView frame;
    QPointer<Label> _title, _instructionsTop, _instructionsBottom;
    QPointer<InputFieldNumber> _inputTarget, _inputDuration, _inputSpeed;
    QPointer<Label> _inputSpeedLabel;
    QPointer<QWidget> _inputSpeedLayout;
    QPointer<ToggleGroup> _toggleSessionsGroup;
    std::vector<QPointer<Toggle>> _sessionToggles;  // named after the session modes, in order
    QPointer<QWidget> _sessionModeLayout;
    QPointer<Button> _closeButton;  // the frame's cancel
    QPointer<Image> _settingsIcon;  // over the arena, outside the card

    // Built closed into `layer`; the settings icon goes into `hud`.
    static WarmUp* Create(QWidget* layer, QWidget* hud, DataManager* data);
};

class WarmUp : public PopupManager {
    Q_OBJECT
public:
    WarmUp(WarmUpView built, DataManager* store);
    const WarmUpView view;
    QPointer<DataManager> data;

    // The session modes offered, in order, each a toggle of that name.
    static const QStringList& ModeNames();
    inline static const QString NoModeText = QStringLiteral("Oops, something went wrong. Please try again later.");
    float _warmupWidthParametersOnly = 542;
    bool _isFirstSetup = true;

    std::function<void(int targets, int duration, float speed)> OnSubmit;
    // The training engine's exit of an incomplete exercise (the close button's cancel).
    std::function<void()> ExitExerciseIncomplete;

    void ShowPopup() override;
    bool HidePopup(bool isResetFields) override;
    void CancelFlow(bool isResetFields) override;
    // Open, or closed within this frame: a quick click on its button must not reach the arena
    // underneath as a press that reopens it.
    bool IsShowingThisFrame() const;
    void PrepareToShowPopup(bool active);
    void SetSettingsActive(bool visible);
    // The target limits for a session-mode toggle's name; false for another name.
    static bool TargetLimits(const QString& name, int* from, int* to);

protected:
    void Submit() override;

private:
    bool ChooseSessionMode();
    long long _hiddenInFrame = -1;
    void OnModeToggled(const QString& name, bool on);
};
