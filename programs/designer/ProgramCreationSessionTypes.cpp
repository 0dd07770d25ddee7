// The program wizard's session-mode popup, opened over the designer.
#include "programs/designer/ProgramCreationManager.h"

#include "programs/sessionmodes/EditSessionType.h"

void ProgramCreationManager::ClickCreateNewSessionType()
{
    view.EditSessionType->ShowPopup();
    view.EditSessionType->InitCreate(this);
}

void ProgramCreationManager::ClickEditExercise(const QString& sessionId, int /*idx*/)
{
    const ProgramManager::VXePtr mode = catalogue.OrgVXe.Find(sessionId);
    if (!mode) return;  // a pill of a mode the catalogue no longer has opens nothing
    view.EditSessionType->ShowPopup();
    view.EditSessionType->InitEdit(ProgramManager::EditSessionType::SessionType::From(*mode), this);
}

void ProgramCreationManager::CloseSessionType() { view.EditSessionType->HidePopup(false); }
