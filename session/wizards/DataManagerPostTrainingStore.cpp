/*
 * Serves the post-session wizard from a data store it does not own. Once that store is destroyed
 * the pointer turns null: reads give defaults, writes do nothing, and a refresh finishes at once.
 */
#include "session/wizards/DataManagerPostTrainingStore.h"

#include "core/data/DataManager.h"

DataManagerPostTrainingStore::DataManagerPostTrainingStore(DataManager* data) : _data(data) {}

TrainingSceneType DataManagerPostTrainingStore::LaunchMode() const
{
    return _data ? _data->TrainingSceneType : TrainingSceneType::Training;
}

QString DataManagerPostTrainingStore::DualTaskDescription() const { return _data ? _data->DualTaskDescription : QString(); }

std::optional<EAD> DataManagerPostTrainingStore::ChosenExerciseEAD() const
{
    return _data ? _data->ChosenExerciseEAD : std::nullopt;
}

void DataManagerPostTrainingStore::OpenIndividualStatsNext()
{
    if (_data) _data->PreviousEnduserDashPage = EnduserDashboardPage::IndividualStats;
}

void DataManagerPostTrainingStore::CountTowardsWeeklyGoal()
{
    // Without a profile there is no goal to count towards.
    if (!_data || !_data->AllUserInfo || !_data->AllUserInfo->Data) return;
    // A reference into the stored profile, so the counters change in place; with current 2, streak
    // 4 and total 3 they become 3 and 5.
    UserInfo& user = *_data->AllUserInfo->Data;
    WeeklyGoal::CountSession(user.WeeklyGoalCurrent, user.WeeklyGoalStreak, user.WeeklyGoalTotal);
}

void DataManagerPostTrainingStore::RefreshDashboardData(std::function<void()> done)
{
    // The wizard returns to the dashboard from done, so it has to run even with nothing to fetch.
    if (!_data) {
        if (done) done();
        return;
    }
    _data->RunTask(_data->GetEnduserDashboardData(std::move(done)));
}
