/*
 * Runs the programs page from the catalogue to the widgets. Start wires the controls and calls
 * LoadPrograms, whose reply reaches OnCatalogue; that fills the catalogue and redraws the grid,
 * palettes and purposes. Later changes update the catalogue first and then call
 * RefreshProgramList, which selects `_shown` again for the tiles to read by index. `_tab` and
 * `_selectionPage` together decide which page is visible. Callbacks handed to tasks and tiles go
 * through WhileAlive, as they may be called after the page has gone.
 */
#include "programs/designer/ProgramCreationManager.h"

#include "core/Extensions.h"
#include "core/tours/TourTriggers.h"
#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "programs/designer/PopupEditProgram.h"
#include "programs/designer/ProgramsStore.h"
#include "ui/popups/PopupConfirm.h"

#include <QLocale>

// `built` is moved into `view` before the body runs, so the widgets are read from `view` here.
ProgramCreationManager::ProgramCreationManager(ProgramCreationView built) : view(std::move(built))
{
    // Names and descriptions are the users' own texts: shown as typed, never as markup.
    for (Label* label : {view.PreviewProgramTitle.data(), view.PreviewProgramDescription.data(),
                         view.PreviewProgramPurpose.data(), view.PreviewProgramCreatedBy.data(),
                         view.LoadProblemText.data()})
        label->SetRichText(false);
    // The phase editors reach the page only through `designer`, so it is given the popup, the slot
    // and the tab switch here, before any editor is set up with it.
    designer.PopupConfirm = view.PopupConfirm;
    designer.AllGroupsSlot = view.phaseStep.QuestionnaireAllSlot;
    designer.SelectFirstTab = [this] { ChangeSessionQuestionnairePage(0); };
}

void ProgramCreationManager::Awake() { SetProgramTab(ProgramsTabs::ProgramsGrid); }

void ProgramCreationManager::Start()
{
    // Read first, because the button visibility below and the tiles filled later depend on it.
    _advancedAdmin = ProgramsStorePort::Get().IsAdvancedAdmin();
    for (std::size_t i = 0; i < view.SelectionTabButtons.size(); ++i)
        if (Button* tab = view.SelectionTabButtons[i])
            tab->onClick.AddListener(this, [this, i] { ChangeSelectionPage(int(i)); });
    // Back from a questionnaire's preview the questionnaire list shows again.
    ChangeSelectionPage(ProgramsStorePort::Get().ReturnsToQuestionnairePage() ? 2 : -1);

    // A choice changed before the catalogue has arrived does no harm: RefreshProgramList returns
    // until it is loaded.
    for (Dropdown* choice : {view.SortByDropdown.data(), view.ProgramTypeDropdown.data(), view.FilterDropdown.data()})
        choice->onValueChanged.AddListener(this, [this](int) { RefreshProgramList(); });
    view.ProgramSearch->onValueChanged.AddListener(this, [this](const QString&) { RefreshProgramList(); });
    view.RetryButton->onClick.AddListener(this, [this] { LoadPrograms(); });
    view._createProgramButton->onClick.AddListener(this, [this] { CreateProgram(); });
    view.wizard.ProgramCloseButton->onClick.AddListener(this, [this] { HideProgramCreation(true); });
    view.wizard.ProgramSaveButton->onClick.AddListener(this, [this] { SaveProgram(); });
    view.wizard.DetailsNextButton->onClick.AddListener(this, [this] { ValidateProgramNameAndPurpose(); });
    view.wizard.PhasesBackButton->onClick.AddListener(this, [this] { view.wizard.ProgramWizard->PreviousTab(); });
    for (std::size_t i = 0; i < view.phaseStep.ProgramSessionQuestionnaireTabs.size(); ++i)
        view.phaseStep.ProgramSessionQuestionnaireTabs[i]->onClick.AddListener(
            this, [this, i] { ChangeSessionQuestionnairePage(int(i)); });
    ChangeSessionQuestionnairePage(0);

    for (Button* back : {view.PreviewProgramButtonBack.data(), view.PreviewProgramButtonClose.data()})
        back->onClick.AddListener(this, [this] { SetProgramTab(ProgramsTabs::ProgramsGrid); });

    view.phaseStep.CreateNewSessionButton->onClick.AddListener(this, [this] { ClickCreateNewSessionType(); });
    view.phaseStep.CreateNewSessionButton->setVisible(_advancedAdmin);
    view._createProgramButton->setVisible(_advancedAdmin);
    // The preview's edit button stays hidden for these users, as ShowPreviewProgram touches it
    // only for advanced administrators.
    if (!_advancedAdmin) {
        view.PreviewProgramButtonEdit->setVisible(false);
        view.FilterContainer->setVisible(false);
    }
    LoadPrograms();
}

void ProgramCreationManager::SetProgramTab(ProgramsTabs tabs)
{
    _tab = tabs;
    const bool grid = tabs == ProgramsTabs::ProgramsGrid;
    const bool create = tabs == ProgramsTabs::CreateProgram;
    const bool preview = tabs == ProgramsTabs::PreviewProgram;
    // Through the engine, so a page hears that it was shown (the session-mode list renders).
    for (std::size_t i = 0; i < view.SelectionPages.size(); ++i)
        Engine::SetActive(view.SelectionPages[i], grid && int(i) == _selectionPage);
    // With a single selection page there is nothing to choose, so the tab strip stays hidden.
    view.SelectionPageTabs->setVisible(grid && view.SelectionTabButtons.size() > 1);
    view.CreateProgramWrapper->setVisible(create);
    view.PreviewProgramWrapper->setVisible(preview);
    // The tour event is sent for the first showing only. The flag is set before the event, so a
    // handler that comes back here cannot send it twice.
    if (create && !_isCreateProgramPageLoaded) {
        _isCreateProgramPageLoaded = true;
        EventSequence tour(SequenceTrigger::LoadPage);
        tour.With("name", "program creation");
        TourTriggersPort::Get().TriggerEvent(std::move(tour));
    }
}

void ProgramCreationManager::ChangeSelectionPage(int index)
{
    // A negative index keeps the current page and only redraws the tabs, which is how Start calls
    // it in the ordinary case.
    if (index >= 0) _selectionPage = index;
    // An index past the end falls back to the first page: 2 with two pages gives 0.
    if (_selectionPage >= int(view.SelectionPages.size())) _selectionPage = 0;
    for (std::size_t i = 0; i < view.SelectionTabButtons.size(); ++i)
        if (Button* tab = view.SelectionTabButtons[i])
            tab->SetStyle(int(i) == _selectionPage ? ButtonStyles::Primary() : ButtonStyles::Secondary());
    // While the wizard or the preview is up the choice is only remembered; SetProgramTab shows
    // that page on the way back to the grid.
    if (_tab == ProgramsTabs::ProgramsGrid)
        for (std::size_t i = 0; i < view.SelectionPages.size(); ++i)
            Engine::SetActive(view.SelectionPages[i], int(i) == _selectionPage);
}

void ProgramCreationManager::LoadPrograms()
{
    // One load at a time: a retry during a running load is ignored, so two replies cannot
    // overwrite each other.
    if (_loading) return;
    _loading = true;
    view.LoadProblem->setVisible(false);
    view.LoaderBlocker->setVisible(true);
    SetGridControlsEnabled(false);
    // Run on the data store, so the reply is handled even when the page went meanwhile.
    ProgramsStorePort::Get().RunTask(LoadCatalogue(WhileAlive(this, [this](CatalogueLoad load) {
        OnCatalogue(std::move(load));
    })));
}

void ProgramCreationManager::OnCatalogue(CatalogueLoad load)
{
    // Cleared before any return, so every outcome allows another load.
    _loading = false;
    view.LoaderBlocker->setVisible(false);
    if (load.dropped) return;
    if (!load.data) {
        // Without a catalogue the page says so where the grid stands and offers another try;
        // a catalogue loaded before stays.
        view.LoadProblemText->SetText(load.problem);
        view.LoadProblem->setVisible(true);
        // After a failed reload the older catalogue can still be searched and sorted; after a
        // failed first load the controls stay off.
        SetGridControlsEnabled(catalogue.IsLoaded());
        return;
    }
    // Must precede the redraws below, which all read the catalogue.
    catalogue.Load(std::move(*load.data));
    SetGridControlsEnabled(true);
    RefreshProgramList();
    RefreshSessionQuestionnaireLists();
    RefreshPurposeList();
    view.phaseStep.QuestionnaireAllSlot->Init(&designer);
}

void ProgramCreationManager::SetGridControlsEnabled(bool on)
{
    for (Dropdown* choice : {view.SortByDropdown.data(), view.ProgramTypeDropdown.data(), view.FilterDropdown.data()})
        choice->SetInteractable(on);
    view.ProgramSearch->SetInteractable(on);
}

// The widgets are the only store of the grid's choices, so each refresh reads them anew.
ProgramGridChoices ProgramCreationManager::Choices() const
{
    ProgramGridChoices choices;
    choices.type = view.ProgramTypeDropdown->Value();
    choices.archive = view.FilterDropdown->Value();
    choices.search = view.ProgramSearch->Text();
    choices.sort = view.SortByDropdown->Value();
    return choices;
}

void ProgramCreationManager::RefreshProgramList()
{
    if (!catalogue.IsLoaded()) return;
    view.LoaderBlocker->setVisible(true);
    _shown = SelectPrograms(catalogue.Data.VXp, Choices());
    // Rounds up so that a part-filled last line is counted: were Tiles 4, 9 programs would give (9
    // + 3) / 4 = 3 lines.
    const int lines = int((_shown.size() + ProgramTileRow::Tiles - 1) / ProgramTileRow::Tiles);
    const auto details = WhileAlive(this, [this](const ProgramPtr& p) { ShowPreviewProgram(p); });
    const auto edit = WhileAlive(this, [this](const ProgramPtr& p) { ShowEditProgramPopup(p); });
    const auto archive = WhileAlive(this, [this](const ProgramPtr& p) { DeleteProgram(p); });
    const auto restore = WhileAlive(this, [this](const ProgramPtr& p) { RestoreProgram(p); });
    // A windowed list: only the lines in sight are filled, again as they scroll into sight.
    view.tileRows.FillCount(lines, [this, details, edit, archive, restore](ProgramTileRow& row, int line) {
        for (int column = 0; column < ProgramTileRow::Tiles; ++column) {
            // The fill runs again on scrolling, so it reads `_shown` as it is at that moment;
            // whoever changes `_shown` must call FillCount again to keep the line count in step.
            const std::size_t at = std::size_t(line * ProgramTileRow::Tiles + column);
            ProgramSquare* tile = row.tiles[std::size_t(column)];
            // Past the last program the tile is hidden, because a reused row may still show one
            // from another line.
            if (at >= _shown.size()) {
                tile->setVisible(false);
                continue;
            }
            tile->Init(_shown[at], _advancedAdmin, details, edit, archive, restore);
            tile->setVisible(true);
        }
    });
    view.LoaderBlocker->setVisible(false);
}

ProgramSquare* ProgramCreationManager::Tile(int index) const
{
    if (index < 0 || index >= int(_shown.size())) return nullptr;
    ProgramTileRow* row = view.tileRows.At(index / ProgramTileRow::Tiles);
    return row ? row->tiles[std::size_t(index % ProgramTileRow::Tiles)].data() : nullptr;
}

void ProgramCreationManager::ShowEditProgramPopup(const ProgramPtr& program)
{
    if (program) view.PopupEditProgram->ShowPopup(this, program);
}

void ProgramCreationManager::OnProgramRenamed(const ProgramPtr& program, const QString& name,
                                              const QString& description)
{
    if (!program) return;
    // Taken before the title is overwritten, as RenameInNames needs the old name to find its
    // entry.
    const QString oldName = program->sTitle;
    program->sTitle = name;
    program->sLDesc = description;
    // The caller's object and the catalogue's may differ after a reload, so both get the new
    // texts; when they are the same object the second write changes nothing.
    if (const ProgramPtr record = catalogue.FindProgram(program->Instance)) {
        record->sTitle = name;
        record->sLDesc = description;
    }
    catalogue.RenameInNames(oldName, name);
    ProgramsStorePort::Get().AddOrEditProgram(OrgProgramOf(*program));
    RefreshProgramList();
    // The preview's labels hold copies of the texts and would go on showing the old name.
    if (_tab == ProgramsTabs::PreviewProgram) FillPreviewPage(*program);
}

void ProgramCreationManager::OnSaveVXe(std::vector<GetOrgProgramsResponseVXe> VXes, const QString& instance,
                                       bool isKeepInstance, bool isRefreshSessionRender)
{
    // Comes first, so that the lookup below finds the saved record and not the one it replaces.
    catalogue.ReplaceSessionModes(std::move(VXes));
    // Null when no program is being edited; then only the palettes are redrawn. The local copy of
    // the pointer keeps the model alive during the loop.
    const std::shared_ptr<ProgramManager::Data> model = ProgramManager::PhaseManager::Data;
    if (!instance.trimmed().isEmpty() && model) {
        const ProgramManager::VXePtr fresh = catalogue.OrgVXe.Find(instance);
        for (auto& [phaseKey, phase] : model->PhaseDict)
            for (auto& [groupKey, group] : phase.SessionGroupDict)
                for (ProgramManager::VXePtr& option : group.Options) {
                    // Empty slots and other modes are left alone; one mode may fill several slots,
                    // so the loop goes on after a match.
                    if (!option || option->Instance != instance) continue;
                    if (!isKeepInstance) option = nullptr;
                    else if (fresh) option = fresh;  // a mode the lookup lost keeps its record
                }
        if (isRefreshSessionRender) view.phaseStep.ProgramPhaseManager->RefreshSessionRender();
    }
    RefreshSessionQuestionnaireLists();
}

void ProgramCreationManager::RefreshSessionQuestionnaireLists()
{
    // The organisation's own modes open the session-mode popup from their settings button.
    ProgramManager::RefreshSessionQuestionnaireLists(
        view.phaseStep, designer,
        WhileAlive(this, [this](const QString& instance, int idx) { ClickEditExercise(instance, idx); }));
}

void ProgramCreationManager::ChangeSessionQuestionnairePage(int index)
{
    const auto& tabs = view.phaseStep.ProgramSessionQuestionnaireTabs;
    // A negative index keeps the palette and one too large is cut to the last tab: 5 with two tabs
    // gives 1.
    if (index >= 0) _palette = std::min(index, int(tabs.size()) - 1);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i]->SetStyle(int(i) == _palette ? ButtonStyles::Primary() : ButtonStyles::Secondary());
        // Pages are found by the tab's index, so there must be at least as many pages as tabs.
        view.phaseStep.ProgramSessionQuestionnairePages[i]->setVisible(int(i) == _palette);
    }
}

void ProgramCreationManager::ShowPreviewProgram(const ProgramPtr& program)
{
    if (!program) return;
    // Keeps the record alive while it is previewed, since FillPreviewPage passes its bare address
    // to the phase manager.
    _previewed = program;
    FillPreviewPage(*program);
    if (_advancedAdmin) {
        // Drops the listener of the program previewed before, or the button would open the edit
        // popup for that one too.
        view.PreviewProgramButtonEdit->onClick.RemoveAllListeners();
        // Default programs cannot be edited from here: the button is hidden and gets no listener.
        view.PreviewProgramButtonEdit->setVisible(!program->IsDefault);
        if (!program->IsDefault)
            view.PreviewProgramButtonEdit->onClick.AddListener(this, [this, program] { ShowEditProgramPopup(program); });
    }
    SetProgramTab(ProgramsTabs::PreviewProgram);
}

// A program keeps its purpose's Instance, or the text typed for "Other": a known purpose is
// shown by its title, never by its id.
QString ProgramCreationManager::PurposeCaption(const QString& purpose) const
{
    if (purpose.trimmed().isEmpty()) return QStringLiteral("Other");
    // Compares Instances, so a typed text normally matches nothing and is returned unchanged
    // below.
    for (const auto& known : catalogue.Data.Purposes)
        if (known->Instance == purpose) return known->Title;
    return purpose;
}

void ProgramCreationManager::FillPreviewPage(const GetOrgProgramsResponseVXP& program)
{
    view.PreviewProgramTitle->SetText(program.sTitle);
    view.PreviewProgramPurpose->SetText(PurposeCaption(program.Purpose));
    QString description = program.sLDesc;
    // A blank description is replaced on the page only, the record keeps its own: one phase reads
    // "Program with 1 phase.", three read "Program with 3 phases."
    if (description.trimmed().isEmpty())
        description = program.VXPPh.size() == 1 ? QStringLiteral("Program with 1 phase.")
                                                : "Program with " + QString::number(program.VXPPh.size()) + " phases.";
    view.PreviewProgramDescription->SetText(description);
    QString createdBy = QStringLiteral("Vexora");
    // Default programs show the fixed name alone; others show the administrator, or "Unknown" when
    // that is blank, and the creation day. The C locale keeps month names in English whatever the
    // user's language.
    if (!program.IsDefault) {
        const QString admin = program.AdminName.trimmed().isEmpty() ? QStringLiteral("Unknown") : program.AdminName;
        createdBy = admin + " on " +
                    QLocale::c().toString(Extensions::ToDateTimeAPI(program.CreatedOn, true), QStringLiteral("MMM dd, yyyy"));
    }
    view.PreviewProgramCreatedBy->SetText(createdBy);
    view.PreviewPhaseManager->Init(&designer, &program, true);
}
