#pragma once
// The trainee dashboard's open-training page: a session outside the assigned program. The
// trainee picks one of the session modes the service lists for open training, the targets and
// the trial seconds, may add a dual task (a description, or the moving background alone), and
// trainers may set the timings; start may first ask to confirm an advice, then loads the
// training scene in the open-training launch mode.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Toggle.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/toggles/RadioGroupShape.h"

#include <QPointer>
#include <QString>

class DataManager;
class OpenTraining;
class PopupOpenTrainingAdvancedParams;

struct OpenTrainingView {
    QPointer<RadioGroupShape> _radioExercise, _radioTargets, _radioDuration;
    QPointer<Toggle> _toggleDualTask, _toggleOpticFlow;
    QPointer<InputField> _descDualTask;
    QPointer<QWidget> _descDualTaskFadeGroup, _opticFlowDualTaskFadeGroup;
    QPointer<Button> _buttonStart, _buttonAdvancedParams;
    QPointer<PopupConfirm> _popupConfirm;
    QPointer<PopupOpenTrainingAdvancedParams> _popupAdvancedTrainers;

    // The screen function: the page in `host`, its popups in `popupLayer`.
    static OpenTraining* Create(QWidget* host, QWidget* popupLayer, DataManager* data);
};

class OpenTraining : public Behaviour {
    Q_OBJECT
public:
    OpenTraining(OpenTrainingView built, DataManager* store);
    const OpenTrainingView view;
    QPointer<DataManager> data;
    float _fadeDuration = 0.1f;
    QString _selectedTemplate;

    inline static const QString EmptyDescriptionText = QStringLiteral("Dual task description cannot be empty.");
    inline static const QString NoModeText = QStringLiteral("Oops, something went wrong. Please try again later.");

    // The scene the page lives in: its tour fires at the first visit in each scene.
    QPointer<QWidget> _scene;
    inline static const QString TourName = QStringLiteral("open training");

    void StartExercise();
    void GoToTrainingScene();
    bool IsFading() const { return _fade.IsRunning(); }

protected:
    void Start() override;

private:
    void FireFirstVisitTour();
    void FillNumbers(RadioGroupShape* group, const std::vector<int>& numbers, int chosen);
    void OnDualTaskChanged(bool on);
    Task FadeDualTask(bool on);
    TaskHandle _fade;
};
