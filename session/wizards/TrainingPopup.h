#pragma once
// The abstract base of the training scene's step wizards (the pre-session wizard, the
// post-session wizard, the questionnaire preview): a row of step circles, back, next and skip,
// a fade between steps, a per-step answer store, questionnaire pages rendered into question
// widgets and checked before next, the page title with its "REQUIRED" mark, the stored
// answers as keyed answers for the recorder, and the way back to the dashboard. Subclasses
// decide the steps, what each shows, the captions and what finishing means.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "records/EADAnswer.h"
#include "session/questions/EADQuestionWidget.h"
#include "session/wizards/TrainingPopupView.h"
#include "session/wizards/WizardSteps.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class RecordedDataManager;
class StepCircle;
class TabNavigation;
class WizardStore;

class TrainingPopup : public Behaviour {
    Q_OBJECT
public:
    explicit TrainingPopup(TrainingPopupView built);
    const TrainingPopupView view;  // tests reach the widgets as wizard->view._headerText

    QPointer<RecordedDataManager> _recordedDataManager;
    std::shared_ptr<WizardStore> _dataManager;
    float _fadeDuration = 0.1f;
    WizardSteps::AnswerStore _stepAnswers;
    std::vector<QPointer<StepCircle>> _stepCircles;
    std::vector<QPointer<EADQuestionWidget>> _questionWidgets;
    QPointer<TabNavigation> _tabNavigation;
    int _currentStep = 0;
    int _totalSteps = 0;

    // The ten slots, in order.
    virtual void Init();
    virtual void ClickSkipButton() {}
    virtual int GetNextMandatoryStep() { return -1; }
    virtual void SaveStepInfo(int /*step*/) {}
    virtual void SetStep(int step);
    virtual void SetupButtons(int /*step*/) {}
    virtual EADItem GetStepEAD(int /*step*/) { return EADItem(); }
    virtual void RenderStepNavigator();
    virtual void ReturnToDashboard();
    virtual void SaveEAD() = 0;

    void ClickBackButton();
    void ClickNextButton();
    bool IsEADInputValid();
    void FadeInStep();
    void FadeOutStep(std::function<void()> callback);
    void FadeContent(bool isFadeIn);
    void ClosePopup();
    void ResetItems();
    void LoadPostStep();
    static int GetEADItemQuestionCount(const EADItem& page);
    void SetNextButtonCTAEnabled(bool value);
    void ClearStepNavigator();
    void RenderEADQuestionnaire(const EADItem& page);
    void RenderEADDualTask(const EADItem& page, bool hasNoneOption);
    void RenderDTSelect(const EADQuestion& question, bool hasNoneOption);
    void SelectDualTask(const QString& questionId, int itemIndex);
    std::vector<EADAnswer> GetFormattedEADAnswers(const std::vector<EADItem>& pages, int stepOffset,
                                                  const QString& prefix) const;
    void RenderHeaderTitle(const EADItem& page);
    // A questionnaire page's step: its description, its questions (only a "QA" page's unless
    // `anyType`) and its title, then the step fades in.
    void RenderPageStep(const EADItem& page, bool anyType);

    bool IsFading() const { return _fadeTask.IsRunning(); }

    inline static const QString DualTaskTemplate = QStringLiteral("DTSelect");

protected:
    // The store rule of the subclasses' SaveStepInfo: the answers of the step's widgets.
    void StoreStepAnswers(int step);
    // After a step's renderer: the wizard's own buttons follow its inputs in the Tab order.
    void AppendButtonsToTabOrder();
    // Shows or hides a control and lets it take clicks.
    static void Enable(Button* button, bool enabled);

private:
    Task FadeOutThen(int rememberedStep, std::function<void()> callback);
    Task Fade(bool isFadeIn);
    TaskHandle _fadeTask;
};
