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
#include <set>
#include <gtest/gtest.h>

namespace {
// Checks the canned JSON straight from the fixture folder, without running a service. Read turns a
// file into a typed record and Parses reduces that to yes or no. The tests then go deeper step by
// step: every listed file converts, the accounts carry the expected roles in order, and the next
// session leads by id to its questionnaires, whose contents are tallied.
const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";

// A file that cannot be opened and a text that does not convert both give an empty result, so a
// missing fixture fails a test just as a malformed one does.
template <class T>
std::optional<T> Read(const std::string& file)
{
    QFile f(QString::fromStdString(kDemo + "/" + file));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    auto parsed = FromJsonText<T>(f.readAll());
    if (!parsed.Ok()) return std::nullopt;
    return std::move(parsed).Value();
}

// Says only that the conversion succeeded; the values inside the record are not looked at.
template <class T>
bool Parses(const std::string& file)
{
    return Read<T>(file).has_value();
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
    EXPECT_TRUE(Parses<NextSessionInfo>("next-session-newcomer.json"));
    EXPECT_TRUE(Parses<AllSessionsData>("sessions-none.json"));
    EXPECT_TRUE(Parses<AllUserStats>("analytics-none.json"));
    // These replies share one record type, so the name is streamed to tell which of them failed.
    for (const char* ead : {"ead-program", "ead-group", "ead-core", "ead-sustain"})
        EXPECT_TRUE(Parses<NextEADInfo>(std::string("eads/") + ead + ".json")) << ead;
    EXPECT_TRUE(Parses<OrgInfoDataResult>("org-details.json"));
    EXPECT_TRUE(Parses<OrgUsersDataResult>("org-users.json"));
}

TEST(DemoDataTest, TheDemoAccountsCoverTheThreeRoles)
{
    const auto accounts = DemoService::LoadAccounts(kDemo);
    ASSERT_TRUE(accounts.Ok());
    // The roles are kept as a list in file order, so moving an account fails the test as surely as
    // changing its role.
    std::vector<std::string> roles;
    for (const DemoAccount& a : accounts.Value()) roles.push_back(a.role);
    // The fourth is a partner coach's owner account, the fifth a trainee who must choose a new
    // password at the first sign-in, the sixth a trainee with a Family Pack.
    EXPECT_EQ(roles, (std::vector<std::string>{"END_USER", "ORG_SUADMIN", "ORG_ADMIN", "ORG_SUADMIN", "END_USER",
                                               "END_USER"}));
}

// The next session's questionnaires show every question kind, a mandatory page, the dual-task
// page with its card videos, and a probe on one of the two session modes.
TEST(DemoDataTest, TheNextSessionsQuestionnairesCoverWhatTheWizardsShow)
{
    const auto next = Read<NextSessionInfo>("next-session.json");
    // A failed ASSERT leaves the test at once, so Data and CurrentProgramInfo hold a value when
    // they are dereferenced below.
    ASSERT_TRUE(next && next->Data && next->Data->CurrentProgramInfo);
    const CurrentSessionInfo& session = *next->Data;
    // Collects the program's questionnaire first, then the first session group's, then one for
    // each of that group's modes. Each id is also the name of a file under eads/.
    std::vector<std::string> ids = {session.CurrentProgramInfo->sEADId.toStdString(),
                                    session.CurrentSessionGroup.at(0).sEADId.toStdString()};
    for (const VXe& mode : *session.CurrentSessionGroup.at(0).aVXe) ids.push_back(mode.sEADId.toStdString());

    // The set merges repeats, so a kind used by ten questions counts once.
    std::set<QString> kinds;
    int mandatory = 0, cardVideos = 0, probes = 0;
    for (const std::string& id : ids) {
        const auto reply = Read<NextEADInfo>("eads/" + id + ".json");
        ASSERT_TRUE(reply && reply->Data) << id;
        // The reply must name itself by the id it is fetched under, otherwise file name and
        // content have drifted apart.
        EXPECT_EQ(reply->Data->Instance.toStdString(), id);
        // Counts questionnaires and not trials: one with three trials adds 1, one with an empty
        // trial list adds nothing.
        if (reply->Data->VXTA && !reply->Data->VXTA->VXTATrials.empty()) ++probes;
        // Pages before and after the session count alike; looping over pointers avoids copying
        // either list.
        for (const auto* pages : {&reply->Data->Preitems, &reply->Data->Postitems})
            for (const EADItem& page : *pages) {
                if (page.IsMandatory) ++mandatory;
                for (const EADSubItem& section : page.Items)
                    for (const EADQuestion& q : section.Items) {
                        ASSERT_TRUE(q.AnswerTemplateKey) << q.Instance.toStdString();
                        // Lower-casing makes "Boolean" and "boolean" one kind, in the spelling
                        // that the expected set uses.
                        kinds.insert(q.AnswerTemplateKey->Type.toLower());
                        // The skip comes after the kind is recorded, so questions on other pages
                        // still count as kinds while only cards on "DT" pages are searched for
                        // videos.
                        if (page.Type != "DT") continue;
                        for (const AnswerItem& card : q.AnswerTemplateKey->Items)
                            if (card.MediaURL && !card.MediaURL->en.isEmpty()) ++cardVideos;
                    }
            }
    }
    // Compared for equality, so a kind that disappears fails and so does a new one that is not
    // listed here.
    const std::set<QString> expected = {"boolean", "select",    "selectmulti", "list",  "rangeint",      "rangeselect",
                                        "number",  "range",     "date",        "rangedate", "textmultiline", "text",
                                        "dtselect"};
    EXPECT_EQ(kinds, expected);
    EXPECT_GE(mandatory, 1);
    EXPECT_EQ(cardVideos, 2);
    EXPECT_EQ(probes, 1) << "one session mode carries the probe";
}
}
