/*
 * Runs the wizard shown before a session, from the choice of a session mode through the
 * questionnaire pages to the start of the exercise. Start copies the program and phase
 * questionnaires out of the store, lists the modes and opens step 0; choosing a mode adds its own
 * questionnaire, which changes the number of steps. SetStep directs the flow: a negative step asks
 * to cancel, 0 draws the choice, a step below _totalSteps draws a page, and a higher one saves and
 * starts. The page list and the answer offsets in SaveEAD rely on the same order (program, phase,
 * chosen mode) and must change together.
 */
#include "session/wizards/PreTraining.h"

#include "core/tours/TourTriggers.h"
#include "engine/core/EngineObject.h"
#include "session/questionnaires/EADAnswerList.h"
#include "session/wizards/WizardStore.h"
#include "training/recording/RecordedDataManager.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/toasts/ShowToast.h"

#include <QDateTime>
#include <QLayout>
#include <QUuid>
#include <QtDebug>

namespace {
constexpr float kToastSeconds = 8;
const QString kStepZeroTitle = QStringLiteral("Your Exercise");
const QString kSkipToExercise = QStringLiteral("Skip to Exercise");
const QString kSkip = QStringLiteral("Skip");
const QString kStart = QStringLiteral("Start");

// Turns a questionnaire that does not count as present into nullopt, so later code only has to
// test the optional.
std::optional<EAD> Present(const std::optional<EAD>& ead)
{
    return EADAnswerList::IsPresent(ead) ? ead : std::nullopt;
}

// Counts through the same StepPages filter that builds the page list, so the count and the list
// agree. An absent questionnaire adds 0.
int StepCount(const std::optional<EAD>& ead) { return ead ? int(WizardSteps::StepPages(ead->Preitems).size()) : 0; }

// The default match is exact, as in DualTaskPage; the tour check in Start asks for a
// case-insensitive one.
bool HasDualTaskPage(const std::optional<EAD>& ead, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
{
    if (!ead) return false;
    for (const EADItem& page : ead->Preitems)
        if (page.Type.compare(WizardSteps::DualTaskType, sensitivity) == 0) return true;
    return false;
}

// The first question of a dual-task page's first section: its options are the dual tasks.
const EADQuestion* DualTaskQuestion(const std::optional<EADItem>& page)
{
    if (!page || page->Items.empty() || page->Items.front().Items.empty()) return nullptr;
    // The pointer looks into the caller's page, so it holds only until that optional is assigned
    // again.
    return &page->Items.front().Items.front();
}

void Show(QWidget* widget, bool on)
{
    if (widget) Engine::SetActive(widget, on);
}
}

PreTraining::PreTraining(TrainingPopupView built, QWidget* popupLayer) : TrainingPopup(std::move(built))
{
    _popupConfirm = PopupConfirmView::Create(popupLayer, QStringLiteral("PreTrainingPopupConfirm"));
}

void PreTraining::Start()
{
    // CountSteps reads these three members, so they have to be set ahead of Init.
    if (_dataManager) {
        _program = Present(_dataManager->ProgramEAD());
        _phase = Present(_dataManager->PhaseEAD());
        _hasModeList = _dataManager->FirstGroupModes().has_value();  // counted by Init's navigator
    }
    Init();
    if (!_dataManager) {
        qWarning("The pre-session wizard has no data store: nothing is shown");
        return;
    }
    // Set ahead of the assessment branch, so that path also runs under a new id.
    _dataManager->SetCurrentSessionId(QUuid::createUuid().toString(QUuid::WithoutBraces));
    const std::optional<std::vector<VXe>> modes = _dataManager->FirstGroupModes();
    // Keeps the order of FirstGroupModes: the index of a row made from this list is used by
    // SelectExercise as an index into the store's own list.
    ExercisesAvailableList.clear();
    for (const VXe& mode : modes.value_or(std::vector<VXe>())) {
        PreTrainingVXeItem item{mode.Instance, mode.sTitle, mode.sLDesc, mode.vurl};
        float speed = 0;
        _dataManager->GetVXeTargetDurationSpeed(mode, item.Targets, item.Seconds, speed);
        ExercisesAvailableList.push_back(item);
    }
    if (_dataManager->IsAssessment()) {
        StartAssessment();
        return;
    }
    SetStep(0);
    // With a single mode, drawing step 0 has already chosen it, so _chosen can be filled by now
    // and raise the tour by itself. With several modes that happens only when a remembered
    // selection was turned on again.
    if (HasDualTaskPage(_program, Qt::CaseInsensitive) || HasDualTaskPage(_phase, Qt::CaseInsensitive) ||
        HasDualTaskPage(_chosen, Qt::CaseInsensitive)) {
        EventSequence tour(SequenceTrigger::StartSession);
        tour.With("mode", "dualtask");
        TourTriggersPort::Get().TriggerEvent(std::move(tour));
    }
}

void PreTraining::StartAssessment()
{
    const std::size_t modes = _dataManager->FirstGroupModes().value_or(std::vector<VXe>()).size();
    const std::size_t questionnaires = _dataManager->ExerciseEADs().size();
    // SelectExercise(0) needs an entry at 0 in both lists. On a missing one it only logs and
    // returns, and StartExercise would still run, so the check has to stop the start here.
    if (modes == 0 || questionnaires == 0) {
        // Starting would run whatever parameters an earlier run left, as an assessment.
        qWarning().noquote() << NoModeLog << "The assessment has no first session mode to start.";
        Toasts::Show(NotificationType::ERROR, FailedText, kToastSeconds);
        // Names the base version to leave directly; the override would first ask the user to
        // confirm.
        TrainingPopup::ReturnToDashboard();
        return;
    }
    SelectExercise(0);
    StartExercise();
}

std::vector<const EADItem*> PreTraining::StepPages() const
{
    // Slot 0 stands for the choice and has no page. With two program pages, no phase and one page
    // for the chosen mode the list is null, P1, P2, C1, so step 3 is the mode's page. The pointers
    // look into _program, _phase and _chosen and go stale when one of these is assigned.
    std::vector<const EADItem*> pages{nullptr};
    for (const std::optional<EAD>* level : {&_program, &_phase, &_chosen})
        if (*level)
            for (const EADItem* page : WizardSteps::StepPages((*level)->Preitems)) pages.push_back(page);
    return pages;
}

int PreTraining::CountSteps() const
{
    return (_hasModeList ? 1 : 0) + StepCount(_program) + StepCount(_phase) + StepCount(_chosen);
}

void PreTraining::RenderStepNavigator()
{
    // The base draws from _totalSteps, so the count is renewed first.
    _totalSteps = CountSteps();
    TrainingPopup::RenderStepNavigator();
}

EADItem PreTraining::GetStepEAD(int step)
{
    const std::vector<const EADItem*> pages = StepPages();
    // Step 0 and steps out of range give an empty item instead of failing.
    if (step <= 0 || step >= int(pages.size()) || !pages[std::size_t(step)]) return EADItem();
    return *pages[std::size_t(step)];
}

int PreTraining::GetNextMandatoryStep()
{
    std::vector<const EADItem*> pages = StepPages();
    // Without a mode list the count leaves out the choice while the page list keeps its slot 0, so
    // the list can be one longer than the count. Steps from _totalSteps on are cut, because
    // SetStep takes them as the end of the wizard.
    if (int(pages.size()) > _totalSteps) pages.resize(std::size_t(std::max(_totalSteps, 0)));
    return WizardSteps::NextMandatoryStep(pages, _stepAnswers, _currentStep);
}

void PreTraining::SaveStepInfo(int step) { StoreStepAnswers(step); }

void PreTraining::SetStep(int step)
{
    TrainingPopup::SetStep(step);
    if (step < 0) {
        // A step below 0 means leaving. The wizard is put back on step 0 before the question is
        // asked, so it is in a valid state if the user decides to stay.
        _currentStep = 0;
        SetupButtons(0);
        RefreshTabOrder();
        ReturnToDashboard();
        return;
    }
    if (step == 0) {
        ResetItems();
        RenderExercises();
        view._headerText->SetText(kStepZeroTitle);
        LoadPostStep();
        return;
    }
    // With _totalSteps at 3, steps 1 and 2 draw pages and step 3 falls through to saving and
    // starting. Step 0 was handled above, so it is drawn even when the count is 0.
    if (step < _totalSteps) {
        RenderPageStep(GetStepEAD(step), false);
        return;
    }
    SaveEAD();
    StartExercise();
}

void PreTraining::SetupButtons(int step)
{
    // With three steps, Skip shows on steps 0 and 1, and step 2 gets the Start caption. With one
    // step, step 0 is already the last.
    const bool skip = _totalSteps > 1 && step < _totalSteps - 1;
    Show(view._skipButton, skip);
    // GetNextMandatoryStep works from _currentStep and not from the step argument, so the two must
    // agree when this is called.
    if (skip) view._skipButton->SetText(GetNextMandatoryStep() == -1 ? kSkipToExercise : kSkip);
    const bool last = step >= _totalSteps - 1 || _totalSteps == 1;
    if (last) view._nextPageButton->SetText(kStart);
    SetNextButtonCTAEnabled(last);
}

void PreTraining::ClickSkipButton()
{
    if (!IsEADInputValid()) return;
    const int next = GetNextMandatoryStep();
    if (next != -1) {
        SetStep(next);  // at once; the step change stores this step's answers
        return;
    }
    // No step change happens on this path, so the answers of the current step are stored by hand
    // before SaveEAD reads them.
    SaveStepInfo(_currentStep);
    SaveEAD();
    StartExercise();
}

void PreTraining::ReturnToDashboard()
{
    if (!_popupConfirm) {
        TrainingPopup::ReturnToDashboard();
        return;
    }
    _popupConfirm->ShowPopup(CancelText, WarningColor::Yellow, QStringLiteral("YES"), false, true, nullptr);
    // The base version is named on purpose: calling the override from here would open the question
    // again.
    _popupConfirm->OnContinue.AddListener(this, [this] { TrainingPopup::ReturnToDashboard(); });
}

void PreTraining::SelectExercise(int index)
{
    const std::vector<VXe> modes = _dataManager ? _dataManager->FirstGroupModes().value_or(std::vector<VXe>()) : std::vector<VXe>();
    const std::vector<std::optional<EAD>> questionnaires =
        _dataManager ? _dataManager->ExerciseEADs() : std::vector<std::optional<EAD>>();
    // A mode and its questionnaire share one index, so it must lie inside both lists. A bad index
    // leaves the earlier choice as it was.
    if (index < 0 || index >= int(modes.size()) || index >= int(questionnaires.size())) {
        qWarning().noquote() << NoModeLog;
        return;
    }
    const std::optional<EAD>& chosen = questionnaires[std::size_t(index)];
    _dataManager->SetChosenExerciseEAD(chosen);
    _chosen = Present(chosen);
    // Recounts the steps now that _chosen has changed. OnChoice sets the button captions
    // afterwards from this count.
    RenderStepNavigator();
    _dataManager->SetUpcomingExercise(modes[std::size_t(index)]);
    EnableNext(true);
}

void PreTraining::StartExercise()
{
    if (_exercise) Engine::SetActive(_exercise, true);
    else qWarning("The pre-session wizard has no exercise to start");
    ClosePopup();
}

void PreTraining::EnableNext(bool enabled)
{
    Enable(view._skipButton, enabled);
    Enable(view._nextPageButton, enabled);
    if (view._nextPageButtonStyling) view._nextPageButtonStyling->SetIsDisabled(!enabled);
    Enable(view._nextPageArrowBtn, enabled);
}

std::optional<EADItem> PreTraining::DualTaskPage(const std::optional<EAD>& ead)
{
    // Returns a copy, so _dualTaskPage stays valid when _chosen is replaced by the next choice.
    if (!ead) return std::nullopt;
    for (const EADItem& page : ead->Preitems)
        if (page.Type == WizardSteps::DualTaskType) return page;
    return std::nullopt;
}

void PreTraining::RenderExercises()
{
    view._descriptionUI->SetText(QString());
    view._descriptionUI->setVisible(false);
    // Must come before the Init call below: with a single mode Init reports the choice at once,
    // and that turns the buttons on again.
    EnableNext(false);
    _dualTaskPage = DualTaskPage(_program);
    if (!_dualTaskPage) _dualTaskPage = DualTaskPage(_phase);
    PreTrainingExerciseSelect* select = PreTrainingExerciseSelectView::Create(view._eadQuestionContainer);
    if (QLayout* layout = view._eadQuestionContainer->layout()) layout->addWidget(select->view.root);
    // Set before Init, because Init can call OnChoice before it returns and OnChoice reads this
    // member.
    _preTrainingExerciseSelect = select;
    select->Init(ExercisesAvailableList, _dataManager ? _dataManager->SelectedVXeInstance() : QString(), _dualTaskPage,
                 [this](int index, bool isOn) { OnChoice(index, isOn); });
    // The mode rows exist only after Init, so the Tab order is collected here and its first
    // control selected.
    RefreshTabOrder();
    if (_tabNavigation && !_tabNavigation->selectables.empty() && _tabNavigation->selectables.front())
        _tabNavigation->selectables.front()->Select();
}

void PreTraining::OnChoice(int index, bool isOn)
{
    PreTrainingExerciseSelect* select = _preTrainingExerciseSelect;
    if (!isOn) {
        // Going off undoes the choice on screen and in the store. The steps are not recounted
        // until a row goes on again.
        if (select) select->HideDualTaskColumn();
        EnableNext(false);
        if (_dataManager) _dataManager->ClearSelectedVXeInstance();
        return;
    }
    SelectExercise(index);
    // A program or phase page takes precedence and stays for all modes. Otherwise the page is
    // looked up again at each choice, so one mode's dual tasks do not carry over to a mode without
    // any.
    if (!DualTaskPage(_program) && !DualTaskPage(_phase)) _dualTaskPage = DualTaskPage(_chosen);
    const EADQuestion* question = DualTaskQuestion(_dualTaskPage);
    if (select) {
        if (!_dualTaskPage) {
            select->HideDualTaskColumn();
        } else {
            std::vector<DTItem> options;
            if (question && question->AnswerTemplateKey)
                for (const AnswerItem& item : question->AnswerTemplateKey->Items)
                    options.push_back({CurrentText(item.Text), CurrentText(item.Desc)});
            // Turns the remembered row on again, which comes back through OnDualTaskRow and renews
            // the stored answer from the new options.
            select->PopulateDualTaskItems(options, [this](int row) { OnDualTaskRow(row); }, _dualTaskSequence);
        }
    }
    // The choice recounts the steps: the captions follow the new count.
    if (_currentStep == 0) {
        SetupButtons(0);
        RefreshTabOrder();
    }
}

void PreTraining::OnDualTaskRow(int row)
{
    const EADQuestion* question = DualTaskQuestion(_dualTaskPage);
    _dualTaskInstance = question ? question->Instance : QString();
    _dualTaskSequence = row;
    // Cleared first, so that "None" or a row past the options leaves an empty answer.
    _dualTaskAnswer.clear();
    if (row > 0 && question && question->AnswerTemplateKey) {
        const std::vector<AnswerItem>& items = question->AnswerTemplateKey->Items;
        // Row 0 is "None", so the options start at row 1: row 2 takes items[1].
        if (row - 1 < int(items.size())) _dualTaskAnswer = CurrentText(items[std::size_t(row - 1)].Text);
    }
}

void PreTraining::RefreshTabOrder()
{
    if (!_tabNavigation) return;
    // Rebuilt whole, since rows come and go with the choice. Once the step-0 widget is gone only
    // the buttons are listed.
    _tabNavigation->selectables.clear();
    if (_preTrainingExerciseSelect)
        for (Selectable* selectable : _preTrainingExerciseSelect->Selectables()) _tabNavigation->selectables.emplace_back(selectable);
    AppendButtonsToTabOrder();
}

void PreTraining::AddDualTaskAnswer(const std::vector<EADItem>& pages, std::vector<EADAnswer>& answers)
{
    for (const EADItem& page : pages) {
        if (page.Type != WizardSteps::DualTaskType) continue;
        EADAnswer answer;
        answer.Instance = _dualTaskInstance;
        answer.Answer = _dualTaskAnswer;
        answers.push_back(answer);
        if (_dataManager) _dataManager->SetDualTaskDescription(_dualTaskAnswer);
        // At most one dual-task answer is added per questionnaire, for its first such page. It is
        // empty when "None" was chosen.
        return;
    }
}

void PreTraining::SaveEAD()
{
    const QDateTime date = QDateTime::currentDateTime();
    const QString mode = _dataManager ? _dataManager->SelectedVXeInstance() : QString();
    struct Level {
        EADType type;
        const std::optional<EAD>* ead;
    };
    // Step 0 is the choice, so answers start at step 1. With two program pages and one phase page
    // the offsets are 1 for the program, 3 for the phase and 4 for the chosen mode. An absent
    // questionnaire moves nothing.
    int offset = 1;
    for (const Level& level : {Level{EADType::Program, &_program}, Level{EADType::Phase, &_phase}, Level{EADType::Exercise, &_chosen}}) {
        const std::optional<EAD>& ead = *level.ead;
        if (!ead) continue;
        std::vector<EADAnswer> answers = GetFormattedEADAnswers(ead->Preitems, offset, QStringLiteral("pre"));
        AddDualTaskAnswer(ead->Preitems, answers);
        if (_recordedDataManager) {
            _recordedDataManager->SaveEADInfo(level.type, ead->Instance, CurrentText(ead->Title), date, QString(), 0, mode);
            _recordedDataManager->SavePreEADAnswers(level.type, answers);
        } else {
            qWarning("The pre-session wizard has no recorder: its answers are not kept");
        }
        offset += StepCount(ead);
    }
    // With no dual-task page at any level, AddDualTaskAnswer has not touched the description, so
    // it is emptied here rather than left with an earlier value.
    if (!HasDualTaskPage(_program) && !HasDualTaskPage(_phase) && !HasDualTaskPage(_chosen) && _dataManager)
        _dataManager->SetDualTaskDescription(QString());
}
