// The try-out's demo data: every canned reply reads as the record the client expects, and
// "/authenticate" checks the user name and the password digest.
#include "records/AuthData.h"
#include "records/DashboardRecords.h"
#include "records/EAD.h"
#include "records/ExerciseRecords.h"
#include "records/OrgRecords.h"
#include "records/StatsRecords.h"
#include "records/UserInfo.h"
#include "records/UserPrograms.h"
#include "tools/fakeservice/DemoService.h"
#include "tools/fakeservice/FakeService.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";

template <class T>
bool Parses(const std::string& file)
{
    QFile f(QString::fromStdString(kDemo + "/" + file));
    if (!f.open(QIODevice::ReadOnly)) return false;
    return FromJsonText<T>(f.readAll()).Ok();
}

TEST(DemoDataTest, EveryReplyReadsAsItsRecord)
{
    EXPECT_TRUE(Parses<AllUserInfo>("profiles/alex.json"));
    EXPECT_TRUE(Parses<AllUserInfo>("profiles/olivia.json"));
    EXPECT_TRUE(Parses<AllUserInfo>("profiles/sam.json"));
    EXPECT_TRUE(Parses<AllSessionsData>("sessions.json"));
    EXPECT_TRUE(Parses<AllUserStats>("analytics.json"));
    EXPECT_TRUE(Parses<AllEadResultData>("ead-results.json"));
    EXPECT_TRUE(Parses<NextSessionInfo>("next-session.json"));
    EXPECT_TRUE(Parses<UserProgramInfo>("programs.json"));
    EXPECT_TRUE(Parses<OpenTrainingInfo>("open-training.json"));
    EXPECT_TRUE(Parses<DynamicSequenceInfo>("dynamic-sequences.json"));
    EXPECT_TRUE(Parses<NextEADInfo>("ead.json"));
    EXPECT_TRUE(Parses<OrgInfoDataResult>("org-details.json"));
    EXPECT_TRUE(Parses<OrgUsersDataResult>("org-users.json"));
}

TEST(DemoDataTest, TheDemoAccountsCoverTheThreeRoles)
{
    const auto accounts = DemoService::LoadAccounts(kDemo);
    ASSERT_TRUE(accounts.Ok());
    std::vector<std::string> roles;
    for (const DemoAccount& a : accounts.Value()) roles.push_back(a.role);
    // The fourth is a trainee who must choose a new password at the first sign-in.
    EXPECT_EQ(roles, (std::vector<std::string>{"END_USER", "ORG_SUADMIN", "ORG_ADMIN", "END_USER"}));
}
}
