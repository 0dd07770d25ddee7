/*
 * Builds the editing model from a catalogue program and keeps a row of phase panels in step with
 * it. Init replaces the shared model, copies the known phases into it under fresh keys and fills
 * the panels; later additions and removals change the key list and then refill. Panels get a weak
 * reference to the model plus a key, and report back through callbacks. The expanded states are
 * shared with the panels, so they outlast the reuse of a row for another phase.
 */
#include "programs/editor/PhaseManager.h"

#include "programs/editor/PopupCreateEditPhase.h"
#include "programs/editor/QuestionnaireAllSlot.h"
#include "ui/builder/Builder.h"
#include "ui/cursor/PointerCursor.h"

#include "engine/core/EngineObject.h"

namespace ProgramManager {

Builder::Item PhaseManagerView::Item(PhaseManagerView& v, QPointer<PhaseManager>& made, QWidget* popupLayer)
{
    using namespace Builder;
    // Without a layer the popup pointer stays null, and ShowCreateEditPhasePopup then returns
    // without doing anything.
    if (popupLayer) v._createEditPhasePopup = PopupCreateEditPhaseView::Create(popupLayer);
    return Column{List<PhaseRow>(v.phases, [](PhaseRow& row) { return PhaseSlotItem(row); })
                      .Spacing(Space::M)
                      .Name("PhaseSlotContainer")
                      .Bind(v._phaseSlotContainer),
                  PushButton(QStringLiteral("+ Add phase"), ButtonStyles::Secondary())
                      .Name("AddPhaseButton")
                      .Align(Qt::AlignLeft)
                      .Bind(v._addPhaseButton)}
        .Spacing(Space::M)
        .Margins(Insets::None)
        .Name("PhaseManager")
        .With([&v, &made](QWidget* w) { made = Engine::AddComponent<PhaseManager>(w, v); });
}

PhaseManager::PhaseManager(PhaseManagerView built) : view(std::move(built)) {}

void PhaseManager::Init(Designer* programManager, const GetOrgProgramsResponseVXP* program, bool isPreview)
{
    Data = std::make_shared<ProgramManager::Data>();
    // The key list restarts but _phaseCounter does not: after keys 1 to 3, the next program's
    // first phase gets 4.
    _phaseSlots.clear();
    _states = std::make_shared<PanelStates>();
    _isPreview = isPreview;
    _programManager = programManager;
    if (programManager) {
        if (programManager->SelectFirstTab) programManager->SelectFirstTab();
        // Reset before the panels are filled, so a group added later does not inherit the previous
        // program's questionnaire, and listeners added while filling are not wiped.
        programManager->QuestionnaireOnAll = nullptr;
        programManager->OnQuestionnaireAllApply.RemoveAllListeners();
    }
    if (view._createEditPhasePopup)
        view._createEditPhasePopup->OnSubmitCreate = [this](VXPPh phase) {
            AddPhase(std::move(phase));
            FillPanels();
        };
    // A phase the catalogue cannot find is skipped and uses up no key.
    if (program && programManager)
        for (const QString& instance : program->VXPPh)
            if (const auto phase = programManager->FindPhase(instance)) {
                VXPPh formatted = FormatVXPPh(*phase);
                const int key = ++_phaseCounter;
                Data->PhaseDict.emplace(key, std::move(formatted));
                _phaseSlots.push_back(key);
            }
    view._addPhaseButton->onClick.RemoveAllListeners();
    if (!isPreview) {
        if (programManager && programManager->AllGroupsSlot) programManager->AllGroupsSlot->Render();
        view._addPhaseButton->setVisible(true);
        if (PointerCursor* cursor = PointerCursor::Instance()) cursor->AssignHoverEvent(view._addPhaseButton);
        view._addPhaseButton->onClick.AddListener(this, [this] { ShowCreateEditPhasePopup(-1, nullptr); });
    } else {
        view._addPhaseButton->setVisible(false);
    }
    // Every panel starts collapsed but the first.
    if (!_phaseSlots.empty()) _states->expandedPhases.insert(_phaseSlots.front());
    FillPanels();
}

// Converts a catalogue phase into an editing record. Modes are shared with the catalogue, not
// copied, and an unknown one leaves its own position empty: with the second of three unknown,
// options 0 and 2 stay where they are. Though const, each call advances the shared group counter.
VXPPh PhaseManager::FormatVXPPh(const GetOrgProgramsResponseVXPPh& phase) const
{
    VXPPh formatted;
    formatted.Instance = phase.Instance;
    formatted.Title = phase.sTitle;
    formatted.Description = phase.sLDesc;
    for (const GetOrgProgramsResponseVXPPhGroups& source : phase.SessionGroups) {
        VXPPhSG group;
        const QString options[3] = {source.Option1, source.Option2, source.Option3};
        for (std::size_t k = 0; k < 3; ++k)
            group.Options[k] = _programManager ? _programManager->FindMode(options[k]) : nullptr;
        group.sEADId = _programManager && _programManager->FindQuestionnaire(source.sEADId) ? source.sEADId : QString();
        formatted.SessionGroupDict.emplace(++SessionGroupCounter, std::move(group));
    }
    return formatted;
}

// Adds to the model and the key list without touching the panels, so the caller must run
// FillPanels. The new key is not among the expanded ones, so its panel opens collapsed.
int PhaseManager::AddPhase(VXPPh phase)
{
    if (!Data) Data = std::make_shared<ProgramManager::Data>();
    const int key = ++_phaseCounter;
    Data->PhaseDict.emplace(key, std::move(phase));
    _phaseSlots.push_back(key);
    return key;
}

void PhaseManager::FillPanels()
{
    const ModelRef model = Data;
    view.phases.FillCount(int(_phaseSlots.size()), [&](PhaseRow& row, int i) {
        const int key = _phaseSlots[std::size_t(i)];
        // The callbacks capture the key, not the row number, because row i can show another phase
        // after a removal.
        row.panel->Init(
            _programManager, model, key, _isPreview,
            [this, key](Label* title) { ShowCreateEditPhasePopup(key, title); },
            [this](int removed) { OnPhaseRemoved(removed); }, _states);
    });
}

// The panel has already erased the record from the model; with keys 1, 2, 3 and 2 removed, the
// second row now takes key 3.
void PhaseManager::OnPhaseRemoved(int phaseKey)
{
    std::erase(_phaseSlots, phaseKey);
    FillPanels();
}

void PhaseManager::RefreshSessionRender()
{
    for (int i = 0; i < int(_phaseSlots.size()); ++i)
        if (PhaseSlot* panel = Panel(i)) panel->RenderGroups();
}

PhaseSlot* PhaseManager::Panel(int index) const
{
    PhaseRow* row = view.phases.At(index);
    return row ? row->panel.data() : nullptr;
}

void PhaseManager::ShowCreateEditPhasePopup(int phaseKey, Label* phaseText)
{
    PopupCreateEditPhase* popup = view._createEditPhasePopup;
    if (!popup) return;
    QPointer<Label> title(phaseText);
    const ModelRef model = Data;
    // Both captures are weak: the model may be replaced and the label destroyed while the popup is
    // open.
    popup->OnSubmitEdit = [model, title](int key, VXPPh renamed) {
        // The phase keeps its groups: only its title changes, in place.
        if (VXPPh* phase = FindPhase(model, key)) phase->Title = renamed.Title;
        if (title) title->SetText(renamed.Title);
    };
    // The popup gets a copy, so an edit reaches the model through the submit callback alone. A key
    // that is not found opens the popup as for a new phase, with nullopt and -1.
    const VXPPh* phase = phaseKey >= 0 ? FindPhase(model, phaseKey) : nullptr;
    popup->ShowPopup(phase ? std::optional<VXPPh>(*phase) : std::nullopt, phase ? phaseKey : -1);
}

}  // namespace ProgramManager
