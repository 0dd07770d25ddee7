#pragma once
// What the programs page reads from and writes to the session's data store. app/ installs the
// adapter over the running store (ProgramsStorePort with DataManagerProgramsStore); the
// defaults describe no store: no right to change programs, tasks not run, nothing kept.
#include "engine/core/Port.h"
#include "engine/core/Task.h"
#include "records/OrgRecords.h"
#include "records/ProgramCatalogue.h"
#include "records/TrainingSceneType.h"

#include <QString>

class ProgramsStore {
public:
    virtual ~ProgramsStore() = default;
    // The signed-in user's advanced-administrator right (create, copy, rename, archive, restore).
    virtual bool IsAdvancedAdmin() const { return false; }
    // Runs a task on the long-lived store, so it outlives the page that started it.
    virtual void RunTask(Task) {}
    // The organisation record's program list follows the catalogue's changes.
    virtual void ClearPrograms() {}  // a new, empty list
    virtual void AddOrEditProgram(const OrgInfoProgram&) {}
    virtual void RemoveProgram(const QString& /*programId*/) {}

    // The questionnaire preview's hand-over, in this order before the training scene loads:
    // the dashboard is to reopen the questionnaire list, the questionnaire and its kind of
    // pages ("pre" or "post"), the launch mode.
    virtual void RememberQuestionnairePage() {}
    virtual void SetQuestionnairePreview(const GetOrgProgramsResponseEAD&, const QString& /*type*/) {}
    virtual void SetLaunchMode(TrainingSceneType) {}
    // Whether the dashboard was to reopen the questionnaire list (back from a preview).
    virtual bool ReturnsToQuestionnairePage() const { return false; }
    // The organisation record's program list, in its stored order; program assignment offers it.
    virtual std::vector<OrgInfoProgram> OrgPrograms() const { return {}; }
};

using ProgramsStorePort = Port<ProgramsStore>;

// The organisation record's entry for a catalogue program.
inline OrgInfoProgram OrgProgramOf(const GetOrgProgramsResponseVXP& program)
{
    OrgInfoProgram entry;
    entry.Instance = program.Instance;
    entry.sTitle = program.sTitle;
    entry.Category = program.Category;
    return entry;
}
