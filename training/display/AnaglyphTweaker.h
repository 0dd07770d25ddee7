#pragma once
// The anaglyph settings screen over the moving balls: the glasses preset, the balls' colour
// and the walls' brightness act on the picture at once; Apply saves the preset for the user,
// Cancel asks and returns to the dashboard with the colours and the preset as they were, and
// Restore picks the first entry. Shown in the anaglyph settings scene and in the initial set-up.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "records/TrainingSceneType.h"
#include "training/display/AnaglyphTweakerView.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class PopupConfirm;
class SwitchRenderCamera;

class AnaglyphTweaker : public Behaviour {
    Q_OBJECT
public:
    // Builds the screen over host; the confirmation opens in overlay (a new one unless given).
    // The screen starts when host is first shown.
    static AnaglyphTweaker* Build(QWidget* host, QWidget* overlay, SwitchRenderCamera* camera,
                                  TrainingSceneType sceneType, bool addNoneOption = false,
                                  PopupConfirm* confirm = nullptr);

    inline static const QString NoneOption = QStringLiteral("None");
    inline static const QString CancelText =
        QStringLiteral("Are you sure you want to cancel? Your settings revert back to how they were before.");
    inline static const QString ReturnText = QStringLiteral("Are you sure you want to return?");

    // The screen's widgets come built (Build), so none is null while the screen lives.
    explicit AnaglyphTweaker(AnaglyphTweakerView built = {});

    // The screen's widgets; the controller holds them for as long as it lives.
    const AnaglyphTweakerView view;
    QPointer<SwitchRenderCamera> switchRenderCamera;
    bool _addNoneOption = false;
    QPointer<QObject> _exercise;
    TrainingSceneType SceneType = TrainingSceneType::AnaglyphSettings;

    // Selects the dropdown entry one frame later (an index outside the entries: the first).
    Task SelectUserSettings(int index);
    void OnAnaglyphTypeChanged(int index);
    void OnRedChanged(float value);
    void OnGreenChanged(float value);
    void OnBlueChanged(float value);
    void OnWallChanged(float value);
    void CancelSetting();
    void ApplySettings();
    void RestoreDefaultSettings();
    void ReturnToDashboard();

protected:
    void Start() override;
    bool WantsFrames() const override { return false; }

private:
    void SetTargetChannel(int channel, float value);
    void RevertToBefore();
    int OptionOf(const QString& preset) const;
    QColor _targetBefore, _rimBefore;
};
