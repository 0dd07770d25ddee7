#pragma once
// The training scene's entry: reads the launch mode once, when the scene has loaded, and
// activates the matching part of the scene (the exercise, a tour, a wizard, a popup or a
// settings screen). The display set-up and the demo change the launch mode when their tour
// closes and load the scene again, which runs this entry again.
#include "engine/core/Behaviour.h"
#include "records/TrainingSceneType.h"

#include <QPointer>
#include <QString>
#include <memory>

class PostDemoPopup;
class PreDemoPopup;
class QWidget;
class SessionEntryStore;
class SwitchRenderCamera;
class WarmUpPopup;

class TrainingSceneMode : public Behaviour {
    Q_OBJECT
public:
    inline static const QString DefaultAnaglyphPreset = QStringLiteral("VXO Anaglyph");

    // Set by the scene; a part that is missing is logged and skipped when its mode comes.
    std::shared_ptr<SessionEntryStore> store;  // the launch mode and the hand-over fields
    QPointer<QObject> _exercise;              // the exercise object; shown, it starts its run
    QPointer<SwitchRenderCamera> renderCamera;
    QPointer<QObject> _anaglyphTweaker;       // the anaglyph settings screen
    QPointer<QObject> _preTraining;           // the pre-session wizard
    QPointer<QObject> _wizardsPanel;          // the panel that frames the wizards
    QPointer<QObject> _eadPreview;            // the questionnaire preview
    std::shared_ptr<PreDemoPopup> _preDemo;
    std::shared_ptr<PostDemoPopup> _postDemo;
    std::shared_ptr<WarmUpPopup> _warmpUp;
    QPointer<QWidget> _loader;
    int selectedRenderIndex = 0;  // the set-up's last display-mode choice

    // The tour callbacks of the display set-up and of the demo.
    void OnRenderOptionSelected(int index);
    void OnSetUpClosed(bool);
    void OnDemoStarted();
    void OnDemoClosed(bool);
    void OnWarmUpSubmitted(int targets, float duration, float speed);

protected:
    void Start() override;

private:
    void Enter(TrainingSceneType mode);
    void StartInitialSetup();
    void StartDemo();
    void StartTraining();
    void StartOpenTraining();
    void StartWarmUp();
    void ActivateExercise();
    void ReloadScene(TrainingSceneType mode);
};
