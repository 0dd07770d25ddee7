#pragma once
// The phase structure a program save carries as text: the editing model's phases in
// ascending key, their groups in ascending key, each group's three options as full session-
// mode records (an empty slot as a record at its empty values), members in declared order.
#include "programs/editor/EditingModel.h"
#include "records/JsonMapping.h"

namespace ProgramManager {

struct SavedSessionGroup {
    QString sEADId = QStringLiteral("");
    std::vector<GetOrgProgramsResponseVXe> Options;  // always three
    APP_FIELDS(sEADId, Options)
};

struct SavedPhase {
    QString Instance = QStringLiteral("");
    QString Title = QStringLiteral("");
    QString Description = QStringLiteral("");
    std::vector<SavedSessionGroup> SessionGroups;
    APP_FIELDS(Instance, Title, Description, SessionGroups)
};

struct SavedPhaseStructure {
    std::vector<SavedPhase> Phases;
    APP_FIELDS(Phases)
};

// Fills the model's Phases and their SessionGroups from the maps, then writes the text from
// the session-mode records as they are now.
QString WritePhaseStructure(Data& data);

// The ids a saved program uses, each once (blanks left out), in order of appearance: the three options, then
// the questionnaire of every group of every phase.
struct UsedIds {
    std::vector<QString> sessionModes;
    std::vector<QString> questionnaires;
};
UsedIds CollectUsedIds(const std::vector<std::shared_ptr<GetOrgProgramsResponseVXPPh>>& phases);

}  // namespace ProgramManager

APP_JSON_DECLARE(ProgramManager::SavedSessionGroup, ProgramManager::SavedPhase, ProgramManager::SavedPhaseStructure)
