/*
 * Runs the questionnaire page: it waits for the catalogue, lists the matching questionnaires, and
 * handles preview, edit and deletion. Start wires the controls and begins the wait; once the first
 * list is drawn, a change of search or sorting, a return to the page and a finished deletion all
 * go through RenderList. _hasRenderedOnce and _waiting decide whether showing the page draws the
 * list or resumes the wait. _deleting holds the ids whose deletion is still running, so that none
 * is sent twice.
 */
#include "programs/questionnaires/QuestionnaireList.h"

#include "core/SceneNames.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/net/ApiFailureToasts.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WhileAlive.h"
#include "programs/designer/ProgramCreationManager.h"
#include "programs/designer/ProgramsStore.h"
#include "programs/questionnaires/QuestionnaireRemoval.h"
#include "ui/dropdowns/DropdownAction.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/toasts/ShowToast.h"

namespace {
constexpr float kToastSeconds = 8;
}

void QuestionnaireList::SetProgramCreationManager(ProgramCreationManager* manager)
{
    _programCreationManager = manager;
}

void QuestionnaireList::Start()
{
    _advancedAdmin = ProgramsStorePort::Get().IsAdvancedAdmin();
    view._createButton->setVisible(_advancedAdmin);
    // A null questionnaire stands for creating a new one.
    view._createButton->onClick.AddListener(this, [this] { OnEdit(nullptr); });
    view.editor.backButton->onClick.AddListener(this, [this] { ShowList(); });
    view._sortByDropdown->onValueChanged.AddListener(this, [this](int) {
        // Before the first list is drawn, a change needs no redraw: RenderList reads the search
        // text and sorting when the wait ends.
        if (_hasRenderedOnce) RenderList();
    });
    view._search->onValueChanged.AddListener(this, [this](const QString&) {
        if (_hasRenderedOnce) RenderList();
    });
    // Set before the task starts, so OnEnable can tell an interrupted wait from a page that has
    // not started yet.
    _waiting = true;
    StartTask(WaitForCatalogue());
}

void QuestionnaireList::OnEnable()
{
    // Shown again: the lookup may have changed meanwhile (a save, a deletion, a reload). A
    // page hidden while it still waited for the catalogue waits again.
    if (_hasRenderedOnce) RenderList();
    else if (_waiting) StartTask(WaitForCatalogue());
}

Task QuestionnaireList::WaitForCatalogue()
{
    // The manager may be set after Start, so the wait covers both its arrival and the loading of
    // its catalogue.
    co_await WaitUntil([&] { return _programCreationManager && _programCreationManager->catalogue.IsLoaded(); });
    // Another wait may have finished first; the list is then already drawn.
    if (_hasRenderedOnce) co_return;
    RenderList();
    _hasRenderedOnce = true;
    _waiting = false;
    view._sortByDropdown->RefreshShownValue();
}

void QuestionnaireList::RenderList()
{
    ProgramCreationManager* manager = _programCreationManager;
    if (!manager || !manager->catalogue.IsLoaded()) return;
    _shown = SelectQuestionnaires(manager->catalogue.OrgEADs.InOrder(), view._search->Text(),
                                  view._sortByDropdown->Value());
    const auto preview = WhileAlive(this, [this](const QuestionnairePtr& ead, const QString& type) { OnPreview(ead, type); });
    const auto edit = WhileAlive(this, [this](const QuestionnairePtr& ead) { OnEdit(ead); });
    const auto remove = WhileAlive(this, [this](const QString& id) { OnDelete(id); });
    const bool mayChange = MayChange();
    // Rows are filled later, while scrolling, so they hold a guarded pointer that turns null if
    // the manager is destroyed. The row callbacks likewise copy the questionnaire or its id and do
    // not depend on _shown, which the next RenderList replaces.
    const QPointer<ProgramCreationManager> designer = manager;
    // A windowed list: only the rows in sight are filled, again as they scroll into sight.
    view._container.Fill(_shown, [designer, preview, edit, remove, mayChange](QuestionnaireRow& row,
                                                                            const QuestionnairePtr& ead) {
        row.Init(
            designer, ead, [preview, ead](const QString& type) { preview(ead, type); }, [edit, ead] { edit(ead); },
            [remove, id = ead->Instance] { remove(id); }, mayChange);
    });
    view._loading->setVisible(false);
    view._noQuestionnaires->setVisible(_shown.empty());
}

void QuestionnaireList::OnPreview(const QuestionnairePtr& ead, const QString& type)
{
    if (!ead) return;
    // The dashboard comes back to this page; the training scene's entry reads the launch mode.
    ProgramsStore& store = ProgramsStorePort::Get();
    // All of this is stored before the scene loads, because the training scene reads it on entry.
    store.RememberQuestionnairePage();
    store.SetQuestionnairePreview(*ead, type);
    store.SetLaunchMode(TrainingSceneType::EADPreview);
    SceneManager::Get().LoadScene(SceneNames::Training);
}

void QuestionnaireList::OnEdit(const QuestionnairePtr& ead)
{
    if (view._programsMenu) view._programsMenu->TogglePanel(false);
    // The list and the editor share the page, so one is hidden as the other appears; ShowList
    // reverses this and redraws the list.
    view._selectionPage->setVisible(false);
    view._questionnaireEditor->setVisible(true);
    QuestionnaireEditor::Init(ead.get());
}

void QuestionnaireList::ShowList()
{
    view._questionnaireEditor->setVisible(false);
    view._selectionPage->setVisible(true);
    RenderList();
}

void QuestionnaireList::OnDelete(const QString& eadId)
{
    ProgramCreationManager* manager = _programCreationManager;
    PopupConfirm* confirm = manager ? manager->view.PopupConfirm.data() : nullptr;
    // A second press while the first deletion is on its way would be refused as unknown.
    if (!MayChange() || !confirm || _deleting.contains(eadId)) return;
    confirm->ShowPopup(QStringLiteral("ARE YOU SURE YOU WANT TO DELETE THIS QUESTIONNAIRE?"), WarningColor::Yellow,
                       QStringLiteral("YES, DELETE IT"), false, true, nullptr, false);
    // Removes the handler of an earlier question, which would otherwise delete that questionnaire
    // as well.
    confirm->OnContinue.RemoveAllListeners();
    confirm->OnContinue.AddListener(this, [this, eadId] {
        // Checked again at confirmation, since a deletion of this id may have begun after the
        // popup opened.
        if (_deleting.contains(eadId)) return;
        // On the data store: the answer still reaches the catalogue when the page is hidden.
        ProgramsStorePort::Get().RunTask(Delete(this, eadId));
    });
}

// Both parameters are taken by value because the coroutine outlives the click that started it. The
// page can be destroyed during the wait, so self is tested again after it.
Task QuestionnaireList::Delete(QPointer<QuestionnaireList> self, QString eadId)
{
    if (self) self->_deleting.insert(eadId);
    co_await EndWith(self);
    DataEditManager* hub = DataEditManager::Instance();
    // Stays empty when there is no DataEditManager. Empty and false are both reported as failure;
    // only true removes the questionnaire from the catalogue.
    std::optional<bool> deleted;
    if (hub) deleted = co_await AwaitWrite<bool>([&](auto done) { return hub->DeleteEAD(eadId, done); });
    // Released on failure too, so the user can try again.
    if (self) self->_deleting.remove(eadId);
    if (!deleted || !*deleted) {
        Toasts::Show(NotificationType::ERROR, ApiFailureToasts::GenericText, kToastSeconds);
        co_return;
    }
    Toasts::Show(NotificationType::SUCCESS, QStringLiteral("The questionnaire has been deleted."), kToastSeconds);
    if (!self) co_return;
    // The catalogue entry goes first, or RenderList would list the deleted questionnaire again. A
    // hidden page still passes the check above; a destroyed one ends there.
    if (ProgramCreationManager* manager = self->_programCreationManager) ForgetQuestionnaire(*manager, eadId);
    self->RenderList();
}
