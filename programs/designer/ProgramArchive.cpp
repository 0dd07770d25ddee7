// Archiving and restoring a program, each after the user confirms: the catalogue, the grid and
// the organisation record follow the service's answer. Apart from the rest of the designer so
// that neither file is a slow compile.
#include "programs/designer/ProgramCreationManager.h"

#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/net/ApiFailureToasts.h"
#include "programs/designer/PopupDeleteProgramError.h"
#include "programs/designer/ProgramsStore.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/toasts/ShowToast.h"

namespace {
constexpr float kToastSeconds = 8;

void Toast(NotificationType type, const QString& text) { Toasts::Show(type, text, kToastSeconds); }
}  // namespace

// Only asks; the write starts from the popup's continue event. The listener holds the shared
// record, so it outlives the tile that was clicked.
void ProgramCreationManager::DeleteProgram(const ProgramPtr& program)
{
    if (!program) return;
    view.PopupConfirm->ShowPopup("Are you sure you want to archive " + program->sTitle +
                                     "? The program can be restored later if you change your mind.",
                                 WarningColor::Red, QStringLiteral("Yes"));
    view.PopupConfirm->OnContinue.AddListener(this, [this, program] { StartTask(Archive(program)); });
}

// Nothing local changes until the service confirms, so a failure leaves the catalogue, grid and
// organisation record as they were. The program is taken by value to keep it alive across the
// wait.
Task ProgramCreationManager::Archive(ProgramPtr program)
{
    DataEditManager* hub = DataEditManager::Instance();
    // The outer level is empty when no hub could be asked, the inner one when the reply carried no
    // result.
    std::optional<std::optional<DeleteResultArchiveProgram>> reply;
    if (hub) {
        const QString instance = program->Instance;
        reply = co_await AwaitWrite<std::optional<DeleteResultArchiveProgram>>(
            [&](auto done) { return hub->DeleteProgram(instance, done); });
    }
    // Folds both kinds of absence into one, so the tests below need a single check.
    const std::optional<DeleteResultArchiveProgram> answer = reply ? *reply : std::nullopt;
    if (answer && answer->IsSuccess()) {
        Toast(NotificationType::SUCCESS, QStringLiteral("Program has been archived."));
        // The record is looked up by Instance because the catalogue may have been reloaded since
        // the click and hold another object. It is marked, not removed, so it can still be found
        // for a restore.
        if (const ProgramPtr record = catalogue.FindProgram(program->Instance)) record->bDeleted = true;
        catalogue.RemoveFromUsedInLists(program->Instance);
        // Follows the mark, since the grid is selected from the catalogue's records.
        RefreshProgramList();
        ProgramsStorePort::Get().RemoveProgram(program->Instance);
        co_return;
    }
    // A refusal that names users gets its own popup, which tells whose queue to clear; one without
    // users falls through to the general error.
    if (answer && answer->Data && !answer->Data->Users.empty()) {
        view.PopupDeleteProgramError->ShowPopup(*answer->Data, program->sTitle);
        co_return;
    }
    Toast(NotificationType::ERROR, ApiFailureToasts::GenericText);
}

void ProgramCreationManager::RestoreProgram(const ProgramPtr& program)
{
    if (!program) return;
    view.PopupConfirm->ShowPopup("Are you sure you want to restore " + program->sTitle + "?", WarningColor::Yellow,
                                 QStringLiteral("Yes"));
    view.PopupConfirm->OnContinue.AddListener(this, [this, program] { StartTask(Restore(program)); });
}

// The counterpart of Archive, with the same rule: the service answers first, then the catalogue,
// the grid and the organisation record change.
Task ProgramCreationManager::Restore(ProgramPtr program)
{
    DataEditManager* hub = DataEditManager::Instance();
    // The reply holds the success flag, the optional data and a text; the text is not used here.
    std::optional<std::tuple<bool, std::optional<OrgProgramsRestoreResponseData>, QString>> reply;
    if (hub) {
        const QString instance = program->Instance;
        reply = co_await AwaitWrite<bool, std::optional<OrgProgramsRestoreResponseData>, QString>(
            [&](auto done) { return hub->RestoreProgram(instance, done); });
    }
    // Both a missing reply and a false flag stop here, before any mark is changed.
    if (!reply || !std::get<0>(*reply)) {
        Toast(NotificationType::ERROR, ApiFailureToasts::GenericText);
        co_return;
    }
    Toast(NotificationType::SUCCESS, QStringLiteral("Program has been restored."));
    const std::optional<OrgProgramsRestoreResponseData>& data = std::get<1>(*reply);
    // Stay empty when a successful reply brings no data; the program is then restored all the
    // same, with no modes or questionnaires to mark as in use.
    std::vector<QString> modes, questionnaires;
    if (data) {
        modes.assign(data->VXe.begin(), data->VXe.end());
        questionnaires.assign(data->EAD.begin(), data->EAD.end());
    }
    catalogue.AddToInUse(program->Instance, modes, questionnaires);
    const ProgramPtr record = catalogue.FindProgram(program->Instance);
    // Cleared before the refresh below, so the grid selects the program by its new state.
    if (record) record->bDeleted = false;
    RefreshProgramList();
    // Sends the catalogue's record where there is one, otherwise the object the caller held.
    ProgramsStorePort::Get().AddOrEditProgram(OrgProgramOf(record ? *record : *program));
}
