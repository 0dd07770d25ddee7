/*
 * Clears a deleted questionnaire out of the designer in two stages: first the catalogue and the
 * open editor's data, then the redraws, which read what the first stage left.
 */
#include "programs/questionnaires/QuestionnaireRemoval.h"

#include "programs/designer/ProgramCreationManager.h"
#include "programs/editor/PhaseManager.h"
#include "programs/editor/QuestionnaireAllSlot.h"

void ForgetQuestionnaire(ProgramCreationManager& designer, const QString& instance)
{
    // An empty id is how a group says it holds none, so it names nothing to remove.
    if (instance.isEmpty()) return;
    designer.catalogue.RemoveQuestionnaire(instance);
    ProgramManager::Designer& editor = designer.designer;
    if (editor.QuestionnaireOnAll && editor.QuestionnaireOnAll->Instance == instance) editor.QuestionnaireOnAll = nullptr;
    // Without a model there are no groups to clear.
    if (const std::shared_ptr<ProgramManager::Data> model = ProgramManager::PhaseManager::Data)
        for (auto& [phaseKey, phase] : model->PhaseDict)
            for (auto& [groupKey, group] : phase.SessionGroupDict)
                if (group.sEADId == instance) group.sEADId = QString();
    if (editor.AllGroupsSlot) editor.AllGroupsSlot->Render();
    editor.OnQuestionnaireAllApply.Invoke();  // every group's slot shows what it holds now
    designer.RefreshSessionQuestionnaireLists();
}
