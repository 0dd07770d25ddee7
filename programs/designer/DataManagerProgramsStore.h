/*
 * Lets the programs page reach the application-wide data manager through the ProgramsStore
 * interface; with no fields of its own, an object of this class can be made or dropped without
 * affecting the data it reads and changes.
 */
#pragma once
// The programs page's view of the running data store.
#include "programs/designer/ProgramsStore.h"

class DataManagerProgramsStore final : public ProgramsStore {
public:
    bool IsAdvancedAdmin() const override;
    void RunTask(Task task) override;
    void ClearPrograms() override;
    void AddOrEditProgram(const OrgInfoProgram& program) override;
    void RemoveProgram(const QString& programId) override;
    void RememberQuestionnairePage() override;
    void SetQuestionnairePreview(const GetOrgProgramsResponseEAD& ead, const QString& type) override;
    void SetLaunchMode(TrainingSceneType type) override;
    bool ReturnsToQuestionnairePage() const override;
    std::vector<OrgInfoProgram> OrgPrograms() const override;
};
