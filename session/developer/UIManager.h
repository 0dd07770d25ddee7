#pragma once
// The developer's exercise picker: the packaged exercises as toggles, the chosen one's title,
// short description and icon, the normal or active-3D camera, and a run that starts the
// training scene on the chosen exercise without a program. A hidden button opens the
// developer customisation scene.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ToggleGroup.h"
#include "records/ExerciseRecords.h"
#include "session/developer/ButtonEventHandler.h"

#include <QPointer>
#include <optional>
#include <vector>

class DataManager;
class Scene;
class UIManager;

struct DeveloperPickerView {
    QPointer<ToggleGroup> toggleGroup;
    std::vector<QPointer<ButtonEventHandler>> toggles;  // in order; the group's first child first
    QPointer<QWidget> descriptionPanel;
    QPointer<Label> optionTitle, description;
    QPointer<Image> descriptionIcon;
    QPointer<Dropdown> renderModeDropdown;
    QPointer<Button> closeDescription, run, hidden;
    QPointer<QWidget> canvas;  // the screen's canvas, scaled to the camera

    static UIManager* Create(Scene& scene, DataManager* data);
};

class UIManager : public Behaviour {
    Q_OBJECT
public:
    UIManager(DeveloperPickerView built, DataManager* store);
    const DeveloperPickerView view;
    QPointer<DataManager> _dataManager;
    std::optional<CurrentExerciseData> CurrentData;
    QString alternativeSceneName;  // the stereoscopic scene, when the screen sets it
    bool mainCameraOn = true, active3DCameraOn = false;

    inline static const QString StereoscopicScene = QStringLiteral("StereoCopicTrainingScene 1");
    inline static const QString NormalIcons = QStringLiteral("Sprites/LoadedIcons/Normal/");
    inline static const QString ClickedIcons = QStringLiteral("Sprites/LoadedIcons/Clicked/");

    // h / screen height, with h = 2 x the orthographic size, or 2 x distance x tan(fov / 2).
    static float CanvasScale(bool orthographic, float orthographicSize, float distance, float fieldOfViewDegrees,
                             float screenHeight);

    void ToggleValueChanged();
    void CloseDescription();
    void RenderModeDropdownValueChanged(int entry);
    void RunExercise();
    void HiddenButton();

protected:
    void Start() override;
};
