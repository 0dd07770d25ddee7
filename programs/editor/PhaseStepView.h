#pragma once
// The program wizard's phase step: the two palettes (session modes, questionnaires) behind
// their tab bar, the slot that applies a questionnaire to every group, and the phase editor.
// The wizard's page around it holds the title, the steps before it and the save.
#include "programs/editor/PhaseManager.h"
#include "programs/editor/Pill.h"
#include "programs/editor/QuestionnaireAllSlot.h"
#include "programs/editor/SlotView.h"
#include "ui/builder/List.h"

#include <array>

namespace ProgramManager {

struct PillRow {
    PillView view;
    QPointer<Pill> pill;
};

Builder::Item PillItem(PillRow& row);

struct PhaseStepView {
    std::array<QPointer<Button>, 2> ProgramSessionQuestionnaireTabs;
    std::array<QPointer<QWidget>, 2> ProgramSessionQuestionnairePages;
    mutable ListRows<PillRow> ProgramDefaultSessionList, ProgramCustomSessionList, ProgramDefaultQuestionnaireList,
        ProgramCustomQuestionnaireList;
    QPointer<QWidget> CustomQuestionnaireExtras;  // shown while the organisation has questionnaires
    QPointer<Button> CreateNewSessionButton;
    SlotView allGroupsView;
    QPointer<ProgramManager::QuestionnaireAllSlot> QuestionnaireAllSlot;
    PhaseManagerView phaseEditorView;
    QPointer<PhaseManager> ProgramPhaseManager;

    static Builder::Item Item(PhaseStepView& v, QWidget* popupLayer);
};

// Redraws both palettes from the lookups: live session modes not hidden in the designer,
// presets apart from the organisation's own (which get `editMode` as their settings action),
// and every questionnaire; each pill numbered within its palette.
void RefreshSessionQuestionnaireLists(const PhaseStepView& v, const Designer& designer, Pill::ButtonAction editMode);

}  // namespace ProgramManager
