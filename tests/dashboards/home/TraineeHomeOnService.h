/*
 * Prepares a signed-in trainee by writing the records straight into the data manager, so no
 * sign-in request is needed before the home opens. Derived fixtures call this SetUp first, then
 * add replies or change the records, and only then call Open, because the page reads the records
 * and sends its requests as it loads. The static overrides are undone in TearDown.
 */
#pragma once
// The trainee home over the data store and the fake service: an opted-in trainee with four
// past sessions and a saved expanded leaderboard, and the home's scene registered.
#include "core/SceneNames.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/PopulateEndUserDashboard.h"
#include "engine/platform/AppFolders.h"
#include "tests/core/data/DataFixture.h"
#include "tests/dashboards/home/NextSessions.h"

#include <QTemporaryDir>

class TraineeHomeOnService : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        AppFolders::SetDataFolderOverride(folder.path());
        DashboardStorePort::Install(std::make_shared<DataManagerDashboardStore>());
        SceneManager::Get().Register(SceneNames::EndUserDashboard, [](Scene& s) { PopulateEndUserDashboard::Build(s); });
        StartDataManager();
        data->SetAuthUserData(Auth("usr-1001", "END_USER", "token-1"));
        data->AllUserInfo = ::AllUserInfo{};
        UserInfo user;
        user.sFirstName = "Alex";
        user.sOrgId = "org-1";
        user.AnaglyphPreset = "VXO Anaglyph";
        user.IsOptInLeaderboard = true;
        user.LeaderboardState = "show_expand";
        data->AllUserInfo->Data = user;
        AllSessionsData sessions;
        // Four empty sessions are enough, as it is their number that counts: the next session is
        // the fifth.
        sessions.Sessions.resize(4);
        data->SetSessionsData(sessions);
        data->NextSessionInfo = NextSessionInfo{};
        data->NextSessionInfo->Data = NextSessionWith({"Core"});
    }
    void TearDown() override
    {
        DashboardStorePort::Reset();
        AppFolders::SetDataFolderOverride({});
        DataFixture::TearDown();
    }
    // Steps only two frames, so requests may still be running and the panel still moving; callers
    // pump for the state they need.
    PopulateEndUserDashboard* Open()
    {
        SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
        StepFrames(2);
        return SceneManager::Get().FindFirst<PopulateEndUserDashboard>();
    }
    QTemporaryDir folder;
};
