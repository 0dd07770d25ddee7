/*
 * Gives the session wizards their view of the data store: the next session's modes, the
 * questionnaires, and the few values the wizards write back for later screens. The store is not
 * owned and its replies may be absent, so each read checks the chain down to the data and falls
 * back to an empty value.
 */
#include "session/wizards/DataManagerWizardStore.h"

#include "core/data/DataManager.h"

DataManagerWizardStore::DataManagerWizardStore(DataManager* data) : _data(data) {}

std::optional<std::vector<VXe>> DataManagerWizardStore::FirstGroupModes() const
{
    // A missing reply, a reply without data and an empty group list all give nullopt; otherwise
    // the first group's modes are returned as a copy.
    if (!_data || !_data->NextSessionInfo || !_data->NextSessionInfo->Data) return std::nullopt;
    const auto& groups = _data->NextSessionInfo->Data->CurrentSessionGroup;
    if (groups.empty()) return std::nullopt;
    return groups.front().aVXe;
}

bool DataManagerWizardStore::IsAssessment() const
{
    if (!_data) return false;
    const auto& next = _data->NextSessionInfo;
    return next && next->Data && next->Data->CurrentProgramInfo && next->Data->CurrentProgramInfo->IsAssessment;
}

void DataManagerWizardStore::GetVXeTargetDurationSpeed(const VXe& mode, int& targets, float& duration,
                                                       float& speed) const
{
    // The mode's own values go in first, so the three outputs are set even when there is no store
    // to pass them to.
    targets = mode.iTargets;
    duration = mode.fTrialDuration;
    speed = mode.fInitial_Speed;
    if (_data) _data->GetVXeTargetDurationSpeed(mode, targets, duration, speed);
}

void DataManagerWizardStore::SetUpcomingExercise(const VXe& mode)
{
    if (_data) _data->SetUpcomingExercise(mode);
}

std::optional<EAD> DataManagerWizardStore::ProgramEAD() const
{
    return _data && _data->ProgramEAD ? _data->ProgramEAD->Data : std::nullopt;
}

std::optional<EAD> DataManagerWizardStore::PhaseEAD() const
{
    return _data && _data->PhaseEAD ? _data->PhaseEAD->Data : std::nullopt;
}

std::vector<std::optional<EAD>> DataManagerWizardStore::ExerciseEADs() const
{
    std::vector<std::optional<EAD>> list;
    if (!_data || !_data->ExerciseEADs) return list;
    // One entry per reply, empty ones included, so positions keep matching the replies: three
    // replies with the second lacking data give three entries, the second nullopt.
    for (const NextEADInfo& reply : *_data->ExerciseEADs) list.push_back(reply.Data);
    return list;
}

void DataManagerWizardStore::SetChosenExerciseEAD(const std::optional<EAD>& ead)
{
    if (_data) _data->ChosenExerciseEAD = ead;
}

QString DataManagerWizardStore::SelectedVXeInstance() const { return _data ? _data->SelectedVXeInstance : QString(); }

void DataManagerWizardStore::ClearSelectedVXeInstance()
{
    if (_data) _data->SelectedVXeInstance.clear();
}

void DataManagerWizardStore::SetCurrentSessionId(const QString& id)
{
    if (_data) _data->CurrentSessionID = id;
}

void DataManagerWizardStore::SetDualTaskDescription(const QString& text)
{
    if (_data) _data->DualTaskDescription = text;
}

std::vector<EADItem> DataManagerWizardStore::PreviewPages() const
{
    if (!_data || !_data->EADPreview) return {};
    // Only the exact text "pre" selects the pre-session pages; another value, or none, gives the
    // post-session ones.
    return _data->EADPreviewType == QLatin1String("pre") ? _data->EADPreview->Preitems : _data->EADPreview->Postitems;
}
