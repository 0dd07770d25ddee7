/*
 * Drives a multi-step wizard: a click leads through a fade-out to SetStep, which saves the step
 * being left, moves the lit circle and calls the virtual SetupButtons. RenderPageStep fills the
 * question container, _questionWidgets and the Tab list, then has LoadPostStep fade the content
 * back in. The renderers, the validity check and StoreStepAnswers share _questionWidgets, so it
 * must match the step on screen. _stepAnswers outlives those widgets, which ResetItems destroys,
 * and refills them when a step is shown again.
 */
#include "session/wizards/TrainingPopup.h"

#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "session/questionnaires/EADAnswerList.h"
#include "session/questions/EADQuestionSelectBig.h"
#include "session/questions/EADSection.h"
#include "training/hud/TrainingExit.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/popups/PopupScrollScaler.h"
#include "ui/steps/StepCircle.h"

#include <QLayout>
#include <QScrollBar>

#include <algorithm>

namespace {
void Show(QWidget* widget, bool on)
{
    if (widget) Engine::SetActive(widget, on);
}

void AddToContainer(QWidget* container, QWidget* child)
{
    if (container && container->layout()) container->layout()->addWidget(child);
}
}

TrainingPopup::TrainingPopup(TrainingPopupView built) : view(std::move(built)) {}

void TrainingPopup::Init()
{
    _stepAnswers.clear();
    view._previousPageArrowBtn->onClick.AddListener(this, [this] { ClickBackButton(); });
    view._nextPageButton->onClick.AddListener(this, [this] { ClickNextButton(); });
    view._nextPageArrowBtn->onClick.AddListener(this, [this] { ClickNextButton(); });
    view._skipButton->onClick.AddListener(this, [this] { ClickSkipButton(); });
    // The back arrow hides on the first step: the corner's close leaves from every step.
    view._closeButton->onClick.AddListener(this, [this] { ReturnToDashboard(); });
    _tabNavigation = view._tabNavigation;
    // The circles are made for the _totalSteps of this moment; if the count changes later,
    // RenderStepNavigator has to run again.
    RenderStepNavigator();
}

void TrainingPopup::RenderStepNavigator()
{
    for (int step = 0; step < _totalSteps; ++step) _stepAnswers.try_emplace(step);  // stored answers stay
    ClearStepNavigator();
    // A single step gets no circles, so SetStep has to cope with an empty row.
    if (_totalSteps >= 2 && view.circleTemplate) {
        for (int i = 0; i < _totalSteps; ++i) {
            StepCircle* circle = view.circleTemplate(view._stepCircleContainer);
            if (!circle) continue;
            circle->Init(i, nullptr);
            _stepCircles.emplace_back(circle);
        }
        if (!_stepCircles.empty() && _stepCircles.front()) _stepCircles.front()->SetActive(true, _fadeDuration);
    }
    if (PointerCursor* cursors = PointerCursor::Instance()) cursors->AssignHoverEventsToChildren(view._stepCircleContainer);
}

void TrainingPopup::SetStep(int step)
{
    // Must come first: the widgets still belong to the step being left, and _currentStep still
    // names it.
    SaveStepInfo(_currentStep);
    const int circles = int(_stepCircles.size());
    // The step can lie outside the row: of three steps, next on step 2 asks for 3 and back on step
    // 0 asks for -1. The lit circle then stays as it is.
    if (circles > 0 && step >= 0 && step < circles) {
        if (_currentStep >= 0 && _currentStep < circles && _stepCircles[std::size_t(_currentStep)])
            _stepCircles[std::size_t(_currentStep)]->SetActive(false, _fadeDuration);
        if (_stepCircles[std::size_t(step)]) _stepCircles[std::size_t(step)]->SetActive(true, _fadeDuration);
    }
    _currentStep = step;
    Show(view._previousPageArrowBtn, _currentStep > 0 && _totalSteps > 1);
    // Emptied before SetupButtons, so that inputs registered from there on don't follow those of
    // the old step.
    if (_tabNavigation) _tabNavigation->selectables.clear();
    SetupButtons(step);
}

void TrainingPopup::ClickNextButton()
{
    if (!IsEADInputValid()) return;
    // The last step moves on at once, with its content still visible. With _totalSteps 3, step 2
    // meets 2 >= 2 and calls SetStep(3).
    if (_currentStep >= _totalSteps - 1) {
        SetStep(_currentStep + 1);
        return;
    }
    FadeOutStep([this] { SetStep(_currentStep + 1); });
}

void TrainingPopup::ClickBackButton()
{
    // Going back skips the validity check, so a half-filled step can be left; SetStep still calls
    // SaveStepInfo for it. Step 0 has nothing before it and calls SetStep(-1) without a fade.
    if (_currentStep <= 0) {
        SetStep(_currentStep - 1);
        return;
    }
    FadeOutStep([this] { SetStep(_currentStep - 1); });
}

bool TrainingPopup::IsEADInputValid()
{
    QPointer<EADQuestionWidget> firstInvalid;
    for (const QPointer<EADQuestionWidget>& widget : _questionWidgets) {
        if (!widget || widget->IsOptional) continue;
        // IsInputValid stands first in the test so that it runs on each required widget, even once
        // a failure has been found.
        if (!widget->IsInputValid() && !firstInvalid) firstInvalid = widget;
    }
    if (!firstInvalid) return true;
    ScrollView* scroll = view._mainContentScrollView;
    if (QWidget* content = scroll ? scroll->Content() : nullptr) {
        // Pending layout changes are applied first, or mapTo could give an outdated position to
        // scroll to.
        if (content->layout()) content->layout()->activate();
        const int top = firstInvalid->mapTo(content, QPoint(0, 0)).y();
        scroll->verticalScrollBar()->setValue(top);
    }
    return false;
}

void TrainingPopup::FadeInStep() { FadeContent(true); }

void TrainingPopup::FadeOutStep(std::function<void()> callback)
{
    FadeContent(false);
    StartTask(FadeOutThen(_currentStep, std::move(callback)));
}

Task TrainingPopup::FadeOutThen(int rememberedStep, std::function<void()> callback)
{
    co_await WaitSecondsRealtime(_fadeDuration);
    // A step change meanwhile (a second click's fade, a skip) cancels this one.
    if (_currentStep == rememberedStep && callback) callback();
}

void TrainingPopup::FadeContent(bool isFadeIn)
{
    // Two fades running together would write the same alphas against each other, so the newer one
    // replaces the older.
    _fadeTask.Stop();
    _fadeTask = StartTask(Fade(isFadeIn));
}

Task TrainingPopup::Fade(bool isFadeIn)
{
    co_await NextFrame();
    CanvasGroup* title = CanvasGroup::On(view._canvasGroupTitle);
    CanvasGroup* content = CanvasGroup::On(view._canvasGroupContent);
    // Starting from the alpha reached so far keeps a fade that interrupts another from jumping.
    // Fading out from 1 with _fadeDuration 0.1, an elapsed 0.05 gives 1 + (0 - 1) * 0.5 = 0.5. A
    // zero duration skips the loop, and its division, and goes straight to the end value.
    const float from = content->Alpha();
    const float to = isFadeIn ? 1 : 0;
    double elapsed = 0;
    while (elapsed < _fadeDuration) {
        const float alpha = from + (to - from) * std::clamp(float(elapsed / _fadeDuration), 0.0f, 1.0f);
        title->SetAlpha(alpha);
        content->SetAlpha(alpha);
        co_await NextFrame();
        // Unscaled, to match the realtime wait in FadeOutThen whatever the time scale is.
        elapsed += Time::UnscaledDeltaTime();
    }
    title->SetAlpha(to);
    content->SetAlpha(to);
}

// Hides the panel around the root as well. Nothing is destroyed, and the stored answers remain.
void TrainingPopup::ClosePopup()
{
    Show(view.root, false);
    if (view.root) Show(view.root->parentWidget(), false);
}

void TrainingPopup::ResetItems()
{
    if (QWidget* container = view._eadQuestionContainer) {
        for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Hidden and out of the layout before Destroy, so the old widgets take no room beside
            // the next step's. findChildren returned a list of its own, so removing a child
            // doesn't disturb the loop.
            Engine::SetActive(child, false);
            if (container->layout()) container->layout()->removeWidget(child);
            Engine::Destroy(child);
        }
    }
    _questionWidgets.clear();
}

void TrainingPopup::LoadPostStep()
{
    // Runs after a step's inputs are rendered, as the buttons are appended behind them. The scroll
    // area is resized before it is sent back to the top, and the fade-in comes last so the
    // finished step is what appears.
    AppendButtonsToTabOrder();
    if (view._popupScrollScaler) view._popupScrollScaler->RefreshPopupScrollSize(true, -1, 2);
    if (view._mainContentScrollView) view._mainContentScrollView->verticalScrollBar()->setValue(0);
    if (PointerCursor* cursors = PointerCursor::Instance()) cursors->AssignHoverEventsToChildren(view.root);
    FadeInStep();
}

int TrainingPopup::GetEADItemQuestionCount(const EADItem& page) { return WizardSteps::QuestionCount(page); }

void TrainingPopup::SetNextButtonCTAEnabled(bool value)
{
    Show(view._nextPageButton, value);
    Show(view._nextPageArrowBtn, !value);
}

void TrainingPopup::ClearStepNavigator()
{
    for (const QPointer<StepCircle>& circle : _stepCircles) {
        if (!circle) continue;
        if (auto* host = qobject_cast<QWidget*>(circle->Host())) {
            Engine::SetActive(host, false);
            if (view._stepCircleContainer && view._stepCircleContainer->layout())
                view._stepCircleContainer->layout()->removeWidget(host);
            Engine::Destroy(host);
        }
    }
    _stepCircles.clear();
}

void TrainingPopup::RenderEADQuestionnaire(const EADItem& page)
{
    // A copy, so nothing the widgets do while they are filled can change the answers being read.
    const WizardSteps::StepAnswers answers = _stepAnswers[_currentStep];
    for (const EADSubItem& sectionRecord : page.Items) {
        auto* section = new EADSection(view._eadQuestionContainer);
        AddToContainer(view._eadQuestionContainer, section);
        section->Init(sectionRecord, page.IsMandatory, false);
        for (const QPointer<EADQuestionWidget>& widget : section->QuestionWidgets) {
            if (!widget) continue;
            if (_tabNavigation)
                if (Selectable* input = widget->GetSelectableInput()) _tabNavigation->selectables.emplace_back(input);
            widget->AutocompleteAnswer(answers);
            _questionWidgets.push_back(widget);
        }
    }
    // The wizard's buttons join the list only later, in LoadPostStep, so the focus lands on a
    // question's input.
    if (_tabNavigation && !_tabNavigation->selectables.empty() && _tabNavigation->selectables.front())
        _tabNavigation->selectables.front()->Select();
}

// Picks the DTSelect questions out of the page's sections and passes over the rest. Unlike
// RenderPageStep it neither clears the old items nor calls LoadPostStep, so both are left to the
// caller.
void TrainingPopup::RenderEADDualTask(const EADItem& page, bool hasNoneOption)
{
    for (const EADSubItem& section : page.Items)
        for (const EADQuestion& question : section.Items)
            if (question.AnswerTemplateKey && question.AnswerTemplateKey->Type == DualTaskTemplate)
                RenderDTSelect(question, hasNoneOption);
    if (_tabNavigation && !_tabNavigation->selectables.empty() && _tabNavigation->selectables.front())
        _tabNavigation->selectables.front()->Select();
}

void TrainingPopup::RenderDTSelect(const EADQuestion& question, bool hasNoneOption)
{
    auto* cards = new EADQuestionSelectBig(view._eadQuestionContainer);
    AddToContainer(view._eadQuestionContainer, cards);
    const QString id = question.Instance;
    cards->Init(
        question, [this, id](int index) { SelectDualTask(id, index); }, false, true, hasNoneOption);
    cards->AutocompleteAnswer(_stepAnswers[_currentStep]);
    if (_tabNavigation)
        if (Selectable* input = cards->GetSelectableInput()) _tabNavigation->selectables.emplace_back(input);
    _questionWidgets.emplace_back(cards);
}

// The choice lives in the cards until the step is saved.
void TrainingPopup::SelectDualTask(const QString&, int) {}

std::vector<EADAnswer> TrainingPopup::GetFormattedEADAnswers(const std::vector<EADItem>& pages, int stepOffset,
                                                             const QString& prefix) const
{
    // Answers stored beyond the current step count are kept: with _totalSteps 3 and a highest
    // stored step of 4, the list covers 5 steps. The map is ordered, so rbegin is the highest
    // step.
    const int steps = std::max(_totalSteps, _stepAnswers.empty() ? 0 : _stepAnswers.rbegin()->first + 1);
    return EADAnswerList::Format(pages, stepOffset, prefix, WizardSteps::ByStep(_stepAnswers, steps));
}

void TrainingPopup::RenderPageStep(const EADItem& page, bool anyType)
{
    ResetItems();
    const QString description = CurrentText(page.Desc);
    view._descriptionUI->SetText(description);
    view._descriptionUI->setVisible(!description.isEmpty());
    // A page of another type leaves _questionWidgets empty, so next passes its check and
    // StoreStepAnswers leaves the store alone.
    if (anyType || page.Type == WizardSteps::QuestionsType) RenderEADQuestionnaire(page);
    RenderHeaderTitle(page);
    LoadPostStep();
}

void TrainingPopup::RenderHeaderTitle(const EADItem& page)
{
    view._headerText->SetText(WizardSteps::HeaderTitle(page));
}

// The organisation dashboard waits for its data, and its time scale follows when it shows.
void TrainingPopup::ReturnToDashboard()
{
    Time::SetTimeScale(1);
    TrainingExit::ReturnToDashboard();
}

void TrainingPopup::StoreStepAnswers(int step)
{
    // The steps -1 and _totalSteps, which back and next can reach, have no answers of their own.
    // Without widgets there is nothing to read, and earlier answers stay.
    if (step < 0 || step >= _totalSteps || _questionWidgets.empty()) return;
    std::vector<std::pair<QString, QString>> answers;
    for (const QPointer<EADQuestionWidget>& widget : _questionWidgets)
        if (widget) answers.emplace_back(widget->Instance, widget->GetAnswer());
    WizardSteps::Store(_stepAnswers[step], answers);
}

void TrainingPopup::AppendButtonsToTabOrder()
{
    if (!_tabNavigation) return;
    for (Button* button : {view._previousPageArrowBtn.data(), view._skipButton.data(), view._nextPageArrowBtn.data(),
                           view._nextPageButton.data(), view._closeButton.data()})
        if (button) _tabNavigation->selectables.emplace_back(button);
}

void TrainingPopup::Enable(Button* button, bool enabled)
{
    if (button) button->SetInteractable(enabled);
}
