/*
 * Passes the controller's reads and writes on to a DataManager, which each method fetches through
 * Store() and tests for null. Without one, reads give an empty value or the base class's answer
 * and plain writes are dropped, while the session record is kept by the base class instead. Data
 * about the next session sits behind several optional links, and each is checked before the next
 * is followed.
 */
#include "training/controller/DataManagerTrainingStore.h"

#include "core/data/DataManager.h"

namespace {
// The result points into the store's own data, so it is good only until the session info is
// replaced; callers here use it at once and do not keep it.
const CurrentProgramInfo* ProgramOf(const DataManager& d)
{
    if (!d.NextSessionInfo || !d.NextSessionInfo->Data || !d.NextSessionInfo->Data->CurrentProgramInfo) return nullptr;
    return &*d.NextSessionInfo->Data->CurrentProgramInfo;
}
}

// A given store counts as resolved; null leaves the lookup to the first Store() call.
DataManagerTrainingStore::DataManagerTrainingStore(DataManager* store) : _store(store), _resolved(store != nullptr) {}

DataManagerTrainingStore::~DataManagerTrainingStore() = default;

DataManager* DataManagerTrainingStore::Store() const
{
    // The instance is asked for once and the answer kept, even if it is null. The QPointer clears
    // itself when the store is destroyed, and the flag then prevents a second lookup during
    // shutdown.
    if (!_resolved) {
        _resolved = true;
        _store = DataManager::Instance();
    }
    return _store.data();
}

::TrainingSceneType DataManagerTrainingStore::TrainingSceneType() const
{
    const DataManager* d = Store();
    return d ? d->TrainingSceneType : TrainingDataStore::TrainingSceneType();
}

CurrentExerciseData DataManagerTrainingStore::CurrentSelectedData() const
{
    const DataManager* d = Store();
    return d ? d->CurrentSelectedData : CurrentExerciseData{};
}

void DataManagerTrainingStore::SetCurrentSelectedData(const CurrentExerciseData& data)
{
    if (DataManager* d = Store()) d->CurrentSelectedData = data;
}

void DataManagerTrainingStore::SetSelectedVXeInstance(const QString& instance)
{
    if (DataManager* d = Store()) d->SelectedVXeInstance = instance;
}

std::vector<CurrentSessionGroup> DataManagerTrainingStore::SessionGroups() const
{
    const DataManager* d = Store();
    if (!d || !d->NextSessionInfo || !d->NextSessionInfo->Data) return {};
    return d->NextSessionInfo->Data->CurrentSessionGroup;
}

void DataManagerTrainingStore::SetUpcomingExercise(const VXe& exercise)
{
    if (DataManager* d = Store()) d->SetUpcomingExercise(exercise);
}

bool DataManagerTrainingStore::IsAssessmentProgram() const
{
    const DataManager* d = Store();
    const CurrentProgramInfo* program = d ? ProgramOf(*d) : nullptr;
    return program && program->IsAssessment;
}

std::optional<QString> DataManagerTrainingStore::SessionGroupPhase(int index) const
{
    const DataManager* d = Store();
    if (!d || !d->NextSessionInfo || !d->NextSessionInfo->Data) return std::nullopt;
    const auto& groups = d->NextSessionInfo->Data->CurrentSessionGroup;
    // Checked as an int before the cast, since -1 turned into std::size_t would become a huge
    // index.
    if (index < 0 || index >= static_cast<int>(groups.size())) return std::nullopt;
    return groups[static_cast<std::size_t>(index)].sVXPPh;
}

QString DataManagerTrainingStore::CurrentSessionID() const
{
    const DataManager* d = Store();
    return d ? d->CurrentSessionID : QString();
}

QString DataManagerTrainingStore::CurrentVXP() const
{
    const DataManager* d = Store();
    const CurrentProgramInfo* program = d ? ProgramOf(*d) : nullptr;
    return program ? program->sCurrentVXP : QString();
}

QString DataManagerTrainingStore::SelectedVXeInstance() const
{
    const DataManager* d = Store();
    return d ? d->SelectedVXeInstance : QString();
}

QString DataManagerTrainingStore::RenderingMode() const
{
    const DataManager* d = Store();
    return d ? d->ConfigData.RenderingMode : TrainingDataStore::RenderingMode();
}

std::vector<std::vector<float>> DataManagerTrainingStore::DynamicSequences() const
{
    // Indexes may differ from the store's: {1, 2}, {}, {3} comes back as two sequences, with {3}
    // at index 1.
    std::vector<std::vector<float>> sequences;
    const DataManager* d = Store();
    if (!d || !d->DynamicSequence) return sequences;
    for (const DynamicSequence& s : d->DynamicSequence->Data)
        if (!s.Items.empty()) sequences.push_back(s.Items);  // an empty sequence has no step to take
    return sequences;
}

void DataManagerTrainingStore::HoldSessionRecord(std::shared_ptr<CapturedData> record)
{
    DataManager* d = Store();
    if (!d) return TrainingDataStore::HoldSessionRecord(std::move(record));
    // With a store present, a null record is ignored and whatever the store holds stays in place.
    if (record) d->Captured_Data.Hold(std::move(record));
}

// The reference leads to an object owned by the store, or by the base class without one, so it
// must not outlive that owner.
CapturedData& DataManagerTrainingStore::Captured_Data()
{
    DataManager* d = Store();
    if (!d) return TrainingDataStore::Captured_Data();
    if (!d->Captured_Data) d->Captured_Data.emplace();
    return *d->Captured_Data;
}
