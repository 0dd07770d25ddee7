#include "programs/designer/ProgramCreationManager.h"

#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/tours/TourTriggers.h"
#include "programs/catalogue/ProgramNameRule.h"
#include "programs/designer/ProgramsStore.h"
#include "programs/wizard/PhaseStructure.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/toasts/ShowToast.h"

// The wizard's side of the programs page: a new program or a copy, the details step's check,
// the save and its reply, and leaving the wizard.
namespace {
void Toast(NotificationType type, const QString& text) { Toasts::Show(type, text, 8); }

// A catalogue category as the category choice shows it: 0 core, 1 baseline, 2 any other.
int CategoryIndex(const QString& category)
{
    if (category == QStringLiteral("core")) return 0;
    if (category == QStringLiteral("baseline")) return 1;
    return 2;
}

// The writer sends a null text as null: an empty field is sent as "".
QString Sent(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }
}  // namespace

void ProgramCreationManager::CreateProgram()
{
    if (!catalogue.IsLoaded()) return;
    const ProgramManager::ProgramWizardView& w = view.wizard;
    w.ProgramName->SetText(QString());
    w.ProgramDescription->SetText(QString());
    w.CategoryDropdown->SetValue(view.ProgramTypeDropdown->Value());  // "All types" clamps to the last
    w.PurposesGrid->SelectFirstItem();
    _otherCategory.clear();
    // Every preset phase, resolved through the lookup (an organisation phase with the same
    // Instance wins).
    GetOrgProgramsResponseVXP program;
    for (const auto& phase : catalogue.Data.VXPPhPreset) program.VXPPh.push_back(phase->Instance);
    view.phaseStep.ProgramPhaseManager->Init(&designer, &program, false);
    w.ProgramPageTitle->SetText(QStringLiteral("Creating a New Program"));
    w.ProgramWizard->SelectTab(ProgramManager::ProgramWizardView::DetailsStep);
    SetProgramTab(ProgramsTabs::CreateProgram);
}

void ProgramCreationManager::DuplicateProgram(const ProgramPtr& program)
{
    if (!program || !catalogue.IsLoaded()) return;
    const ProgramManager::ProgramWizardView& w = view.wizard;
    w.ProgramWizard->SelectTab(ProgramManager::ProgramWizardView::DetailsStep);
    SetProgramTab(ProgramsTabs::CreateProgram);
    w.ProgramName->SetText(program->sTitle + QStringLiteral(" (Copy)"));
    w.ProgramDescription->SetText(program->sLDesc);
    const int category = CategoryIndex(program->Category);
    w.CategoryDropdown->SetValue(category);
    // Index 2 stands for every other category: the copy keeps the source's own.
    _otherCategory = category == 2 ? program->Category : QString();
    w.PurposesGrid->SelectItem(program->Purpose);
    view.phaseStep.ProgramPhaseManager->Init(&designer, program.get(), false);
    w.ProgramPageTitle->SetText(QStringLiteral("Copying a Program"));
}

void ProgramCreationManager::ValidateProgramNameAndPurpose()
{
    const ProgramManager::ProgramWizardView& w = view.wizard;
    if (!CheckProgramNameWithToast(w.ProgramName->Text(), QString(), catalogue.OrgVXpNames)) return;
    if (w.PurposesGrid->GetSelectedItems().empty()) {
        Toast(NotificationType::ERROR, QStringLiteral("Please select the program's purpose"));
        return;
    }
    w.ProgramWizard->NextTab();
    if (!_isManagePhasePageLoaded) {
        _isManagePhasePageLoaded = true;
        EventSequence tour(SequenceTrigger::LoadPage);
        tour.With("name", "program creation phase");
        TourTriggersPort::Get().TriggerEvent(std::move(tour));
    }
}

void ProgramCreationManager::RefreshPurposeList()
{
    std::vector<CheckboxItem> items;
    for (const auto& purpose : catalogue.Data.Purposes)
        items.push_back({purpose->Instance, purpose->Title, purpose->Desc, false});
    items.push_back({QStringLiteral(""), QStringLiteral("Other"), QStringLiteral(""), true});
    // The empty text is the Instance of "Other": it stays selected until a create or a copy.
    view.wizard.PurposesGrid->SetItems(std::move(items), QStringLiteral(""));
    view.wizard.RefreshDetailsKeys();
}

OrgProgramsVXp ProgramCreationManager::DetailsBody() const
{
    const ProgramManager::ProgramWizardView& w = view.wizard;
    OrgProgramsVXp body;
    body.name = Sent(w.ProgramName->Text());
    body.description = Sent(w.ProgramDescription->Text());
    const int category = w.CategoryDropdown->Value();
    body.category = Sent(category == 0 ? QStringLiteral("core") : category == 1 ? QStringLiteral("baseline") : _otherCategory);
    const std::vector<CheckboxItem> purposes = w.PurposesGrid->GetSelectedItems();
    if (!purposes.empty())
        body.purpose = Sent(purposes.front().Instance.trimmed().isEmpty() ? w.PurposesGrid->GetOtherFieldValue()
                                                                          : purposes.front().Instance);
    return body;
}

void ProgramCreationManager::SaveProgram()
{
    const std::shared_ptr<ProgramManager::Data> model = ProgramManager::PhaseManager::Data;
    if (_saving || !model) return;
    OrgProgramsVXp body = DetailsBody();
    body.VXPPh = ProgramManager::WritePhaseStructure(*model);
    if (model->Phases.empty()) {
        Toast(NotificationType::ERROR, QStringLiteral("Please enter at least one phase for this program"));
        return;
    }
    SetSaving(true);
    StartTask(Save(std::move(body)));
}

void ProgramCreationManager::SetSaving(bool on)
{
    _saving = on;
    view.wizard.ProgramSaveButton->SetInteractable(!on);
    view.wizard.ProgramCloseButton->SetInteractable(!on);
    view.wizard.ProgramLoader->setVisible(on);
}

Task ProgramCreationManager::Save(OrgProgramsVXp body)
{
    DataEditManager* hub = DataEditManager::Instance();
    std::optional<std::tuple<bool, std::optional<GetOrgProgramsResponse>, QString>> reply;
    const QString name = body.name;
    if (hub)
        reply = co_await AwaitWrite<bool, std::optional<GetOrgProgramsResponse>, QString>(
            [&](auto done) { return hub->ProgramsVXp(body, QStringLiteral(""), done); });
    SetSaving(false);
    // A success without a catalogue in it cannot be followed: the next load shows the program.
    const bool ok = reply && std::get<0>(*reply) && std::get<1>(*reply) && std::get<1>(*reply)->Data;
    if (!ok) {
        QString message = reply ? std::get<2>(*reply) : QString();
        if (message.trimmed().isEmpty()) message = QStringLiteral("Error saving the program. Please try again later.");
        Toast(NotificationType::ERROR, message);
        co_return;
    }
    OnProgramSaved(std::move(*std::get<1>(*reply)->Data), name);
}

void ProgramCreationManager::OnProgramSaved(GetOrgProgramsResponseData reply, const QString& name)
{
    const QString programId = reply.NewVXpInstance;
    catalogue.TakeSavedProgram(std::move(reply), name);
    // What the saved program's own phases use (all the organisation's phases would mark
    // modes of other programs and miss those of preset phases).
    std::vector<std::shared_ptr<GetOrgProgramsResponseVXPPh>> phases;
    if (const ProgramPtr saved = catalogue.FindProgram(programId))
        for (const QString& phaseId : saved->VXPPh) phases.push_back(catalogue.OrgVXPPh.Find(phaseId));
    const ProgramManager::UsedIds used = ProgramManager::CollectUsedIds(phases);
    catalogue.AddToInUse(programId, used.sessionModes, used.questionnaires);
    RefreshProgramList();
    HideProgramCreation(false);
    ProgramsStore& store = ProgramsStorePort::Get();
    store.ClearPrograms();
    for (const ProgramPtr& program : catalogue.Data.VXp)
        if (!program->bDeleted) store.AddOrEditProgram(OrgProgramOf(*program));
}

void ProgramCreationManager::HideProgramCreation(bool cancelPopup)
{
    // Phase changes alone do not ask: only typed texts would be lost unnoticed.
    if (!cancelPopup || (view.wizard.ProgramName->Text().isEmpty() && view.wizard.ProgramDescription->Text().isEmpty())) {
        SetProgramTab(ProgramsTabs::ProgramsGrid);
        return;
    }
    view.PopupConfirm->ShowPopup(
        QStringLiteral("Changes you made so far will not be saved. Are you sure you want to cancel?"),
        WarningColor::Yellow, QStringLiteral("Continue"));
    view.PopupConfirm->OnContinue.AddListener(this, [this] { SetProgramTab(ProgramsTabs::ProgramsGrid); });
}
