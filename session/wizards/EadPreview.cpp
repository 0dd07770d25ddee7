/*
 * Walks through a fixed list of questionnaire pages, taken from the store once at the start, one
 * page per step. SetStep draws the page, and stepping off either end leaves for the dashboard.
 */
#include "session/wizards/EadPreview.h"

#include "engine/core/EngineObject.h"
#include "session/wizards/WizardStore.h"

#include <QtDebug>

EadPreview::EadPreview(TrainingPopupView built) : TrainingPopup(std::move(built)) {}

void EadPreview::Start()
{
    if (_dataManager) _pages = _dataManager->PreviewPages();
    Init();
    SetStep(0);
}

void EadPreview::RenderStepNavigator()
{
    // The count has to be set before the base draws the navigator from it.
    _totalSteps = int(_pages.size());
    TrainingPopup::RenderStepNavigator();
}

EADItem EadPreview::GetStepEAD(int step)
{
    if (step < 0 || step >= int(_pages.size())) return EADItem();
    return _pages[std::size_t(step)];
}

void EadPreview::SaveStepInfo(int step)
{
    if (step >= 0 && step < _totalSteps) StoreStepAnswers(step);
}

void EadPreview::SetStep(int step)
{
    TrainingPopup::SetStep(step);
    if (step < 0) {
        _currentStep = 0;
        ReturnToDashboard();
        return;
    }
    // This also covers an empty preview: with no pages the total is 0, so the opening step 0
    // already goes back to the dashboard.
    if (step >= _totalSteps) {
        ReturnToDashboard();
        return;
    }
    ResetItems();
    const EADItem page = GetStepEAD(step);
    const QString description = CurrentText(page.Desc);
    view._descriptionUI->SetText(description);
    view._descriptionUI->setVisible(!description.isEmpty());
    if (page.Type == WizardSteps::DualTaskType) RenderEADDualTask(page, true);
    else if (page.Type == WizardSteps::QuestionsType) RenderEADQuestionnaire(page);
    RenderHeaderTitle(page);
    LoadPostStep();
}

void EadPreview::SetupButtons(int step)
{
    if (view._skipButton) {
        Engine::SetActive(view._skipButton, _totalSteps >= 2 && step < _totalSteps - 1);
        view._skipButton->SetText(QStringLiteral("Skip"));
    }
    // With three pages, steps 0 and 1 offer Skip, and step 2 hides it and turns the next button
    // into the end button.
    const bool last = step >= _totalSteps - 1;
    if (last) view._nextPageButton->SetText(EndText);
    SetNextButtonCTAEnabled(last);
}

void EadPreview::ClickSkipButton() { ReturnToDashboard(); }

void EadPreview::ReturnToDashboard()
{
    if (_left) return;  // a second way out while the dashboard loads changes nothing
    _left = true;
    if (_loader) {
        Engine::SetActive(_loader, true);
        _loader->raise();
    }
    TrainingPopup::ReturnToDashboard();
}

void EadPreview::SaveEAD() { qWarning("The questionnaire preview records nothing"); }
