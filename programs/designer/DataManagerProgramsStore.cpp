/*
 * Answers the programs page from the application's DataManager and passes its changes on to it.
 * The class keeps no state: each call fetches the instance again and checks it, so without a data
 * manager a read gives false or an empty list and a write does nothing.
 */
#include "programs/designer/DataManagerProgramsStore.h"

#include "core/data/DataManager.h"

bool DataManagerProgramsStore::IsAdvancedAdmin() const
{
    // The chain is tested link by link, so missing user details count as not being an
    // administrator.
    const DataManager* d = DataManager::Instance();
    return d && d->AllUserInfo && d->AllUserInfo->Data && d->AllUserInfo->Data->AdvancedAdmin;
}

void DataManagerProgramsStore::RunTask(Task task)
{
    // Without a data manager the task is dropped here, and so is whatever it would have called
    // back.
    if (DataManager* d = DataManager::Instance()) d->RunTask(std::move(task));
}

void DataManagerProgramsStore::ClearPrograms()
{
    DataManager* d = DataManager::Instance();
    // Leaves a list that is present but empty, not an absent one.
    if (d && d->OrganizationInfo) d->OrganizationInfo->OrgPrograms = std::vector<OrgInfoProgram>{};
}

void DataManagerProgramsStore::AddOrEditProgram(const OrgInfoProgram& program)
{
    DataManager* d = DataManager::Instance();
    if (d && d->OrganizationInfo) d->OrganizationInfo->AddOrEditProgram(program);
}

void DataManagerProgramsStore::RemoveProgram(const QString& programId)
{
    DataManager* d = DataManager::Instance();
    if (d && d->OrganizationInfo) d->OrganizationInfo->RemoveProgram(programId);
}

void DataManagerProgramsStore::RememberQuestionnairePage()
{
    if (DataManager* d = DataManager::Instance()) d->PreviousOrgDashPage = OrgDashboardPage::Questionnaire;
}

void DataManagerProgramsStore::SetQuestionnairePreview(const GetOrgProgramsResponseEAD& ead, const QString& type)
{
    DataManager* d = DataManager::Instance();
    if (!d) return;
    d->EADPreview = ead;
    d->EADPreviewType = type;
}

void DataManagerProgramsStore::SetLaunchMode(TrainingSceneType type)
{
    if (DataManager* d = DataManager::Instance()) d->TrainingSceneType = type;
}

bool DataManagerProgramsStore::ReturnsToQuestionnairePage() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->PreviousOrgDashPage == OrgDashboardPage::Questionnaire;
}

std::vector<OrgInfoProgram> DataManagerProgramsStore::OrgPrograms() const
{
    // Absent and empty lists look the same to the caller, who gets a copy: changing it leaves the
    // organisation's record as it was.
    const DataManager* d = DataManager::Instance();
    if (!d || !d->OrganizationInfo || !d->OrganizationInfo->OrgPrograms) return {};
    return *d->OrganizationInfo->OrgPrograms;
}
