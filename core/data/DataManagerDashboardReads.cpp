// The trainee-dashboard refresh and the questionnaire definitions of the next session: the
// reads that fill the store's dashboard records. Apart from the other reads so that neither
// file's instantiations of the typed store reads make a slow compile.
#include "core/data/DataManager.h"

#include "core/data/StoreRead.h"
#include "engine/core/Time.h"

Task DataManager::GetEnduserDashboardData(Action callback)
{
    // Run on the store (RunTask), so the task ends with it.
    const double sessionLimitTimeOffset = Time::RealtimeSinceStartup();
    std::vector<Task> reads;
    // Each reply replaces what the store holds; a read that fails forgets it (its figures then
    // show unknown, not out of date beside the fresh ones).
    reads.push_back(ReadIntoStore<AllSessionsData>(
        this, QStringLiteral("enduser/GetUserVXoResults"),
        [](DataManager& store, AllSessionsData reply) { store.SetSessionsData(std::move(reply)); }, {},
        [](DataManager& store) { store.SetSessionsData(std::nullopt); }));
    reads.push_back(ReadIntoStore<AllEadResultData>(
        this, QStringLiteral("enduser/GetAllEADResults"),
        [](DataManager& store, AllEadResultData reply) { store.AllEadResults = std::move(reply); }, {},
        [](DataManager& store) { store.AllEadResults.reset(); }));
    reads.push_back(ReadIntoStore<::AllUserStats>(
        this, QStringLiteral("Account/getanalytics"),
        [](DataManager& store, ::AllUserStats reply) { store.AllUserStats = std::move(reply); }, {},
        [](DataManager& store) { store.AllUserStats.reset(); }));
    reads.push_back(ReadIntoStore<::UserProgramInfo>(
        this, QStringLiteral("Account/GetUserPrograms"),
        [](DataManager& store, ::UserProgramInfo reply) { store.UserProgramInfo = std::move(reply); }, {},
        [](DataManager& store) { store.UserProgramInfo.reset(); }));
    reads.push_back(ReadIntoStore<::NextSessionInfo>(
        this, QStringLiteral("Account/GetCurrentUserProgram"),
        [](DataManager& store, ::NextSessionInfo reply) { store.NextSessionInfo = std::move(reply); },
        [](DataManager& store) { return store.EADReads(); },
        [](DataManager& store) { store.NextSessionInfo.reset(); }));

    // The five replies, and the questionnaire definitions the next session sets off, are in.
    co_await WhenAll(std::move(reads));
    CorrectTimeUntilNextSession(sessionLimitTimeOffset);
    if (callback) callback();
}

void DataManager::GetEADInfo()
{
    EADReads();  // they run on the store; nobody waits for them here
}

std::vector<Task> DataManager::EADReads()
{
    const int generation = ++_eadGeneration;
    const QString path = QStringLiteral("account/GetEAD&Instance=");
    std::vector<Task> reads;
    if (!NextSessionInfo || !NextSessionInfo->Data) {
        ExerciseEADs.reset();
        return reads;
    }
    const CurrentSessionInfo& data = *NextSessionInfo->Data;
    const QString programEadId = data.CurrentProgramInfo ? data.CurrentProgramInfo->sEADId : QString();
    reads.push_back(ReadIntoStore<NextEADInfo>(this, path + programEadId, [generation](DataManager& store, NextEADInfo reply) {
        if (store._eadGeneration == generation) store.ProgramEAD = std::move(reply);
    }));

    if (data.CurrentSessionGroup.empty()) {
        ExerciseEADs.reset();
        return reads;
    }
    const ::CurrentSessionGroup& group = data.CurrentSessionGroup.front();
    reads.push_back(ReadIntoStore<NextEADInfo>(this, path + group.sEADId, [generation](DataManager& store, NextEADInfo reply) {
        if (store._eadGeneration == generation) store.PhaseEAD = std::move(reply);
    }));
    if (!group.aVXe) {
        ExerciseEADs.reset();
        return reads;
    }
    const std::vector<VXe> modes = *group.aVXe;
    ExerciseEADs = std::vector<NextEADInfo>(modes.size());
    for (std::size_t i = 0; i < modes.size(); ++i) {
        reads.push_back(
            ReadIntoStore<NextEADInfo>(this, path + modes[i].sEADId, [generation, i](DataManager& store, NextEADInfo reply) {
                if (store._eadGeneration != generation || !store.ExerciseEADs) return;
                if (i < store.ExerciseEADs->size()) (*store.ExerciseEADs)[i] = std::move(reply);
            }));
    }
    return reads;
}
