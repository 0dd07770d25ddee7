#pragma once
// The pre-session wizard: step 0 chooses one of the session modes of the next session group
// (with its targets and seconds) and a dual task when a dual-task page exists; the following
// steps show the pre-session pages of the program, the phase and the chosen mode's
// questionnaire (dual-task pages are not steps). Finishing stores the answers in the recorder
// and starts the exercise; an assessment program starts its first mode at once.
#include "session/wizards/PreTrainingExerciseSelect.h"
#include "session/wizards/TrainingPopup.h"

#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

class PopupConfirm;

class PreTraining : public TrainingPopup {
    Q_OBJECT
public:
    PreTraining(TrainingPopupView built, QWidget* popupLayer);

    QPointer<QObject> _exercise;  // activated on start
    QPointer<PopupConfirm> _popupConfirm;
    QPointer<PreTrainingExerciseSelect> _preTrainingExerciseSelect;  // the step-0 widget while shown
    QString _dualTaskInstance;
    int _dualTaskSequence = 0;
    QString _dualTaskAnswer;
    std::vector<PreTrainingVXeItem> ExercisesAvailableList;

    void ClickSkipButton() override;
    int GetNextMandatoryStep() override;
    void SaveStepInfo(int step) override;
    void SetStep(int step) override;
    void SetupButtons(int step) override;
    EADItem GetStepEAD(int step) override;
    void RenderStepNavigator() override;
    void ReturnToDashboard() override;
    void SaveEAD() override;

    void SelectExercise(int index);
    void StartExercise();

    inline static const QString CancelText =
        QStringLiteral("Are you sure you want to cancel? Your answers will not be saved.");
    inline static const QString NoModeLog = QStringLiteral("Trying to access non-existant VXe.");
    inline static const QString FailedText = QStringLiteral("Oops, something went wrong. Please try again later.");

protected:
    void Start() override;

private:
    // The pages that are steps, by step: [0] is the exercise choice (none), then the program's,
    // the phase's and the chosen mode's non-dual-task pages.
    std::vector<const EADItem*> StepPages() const;
    int CountSteps() const;
    void RenderExercises();
    void OnChoice(int index, bool isOn);
    void OnDualTaskRow(int row);
    void EnableNext(bool enabled);
    // The first pre-session dual-task page of a questionnaire.
    static std::optional<EADItem> DualTaskPage(const std::optional<EAD>& ead);
    void AddDualTaskAnswer(const std::vector<EADItem>& pages, std::vector<EADAnswer>& answers);
    void StartAssessment();
    void RefreshTabOrder();

    // The questionnaires as the wizard read them at its start and at each choice.
    std::optional<EAD> _program, _phase, _chosen;
    std::optional<EADItem> _dualTaskPage;
    bool _hasModeList = false;
};
