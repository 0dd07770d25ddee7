// The demo's per-trainee replies over HTTP: the questionnaires by id, each trainee's own next
// session and past sessions, the display preset that a PUT keeps, and the sessions sent while
// the service runs (kept per trainee, each once; the post-session results follow them).
#include "tests/tools/fakeservice/FakeServiceTestUtil.h"
#include "tools/fakeservice/DemoService.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {
using Json = nlohmann::ordered_json;
const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";

class DemoTraineeRoutesTest : public ::testing::Test {
protected:
    // The accounts are loaded a second time for the tests themselves, which need each user's
    // access token to sign their requests.
    void SetUp() override
    {
        ASSERT_TRUE(DemoService::Install(service, kDemo).Ok());
        ASSERT_NE(service.Start(), 0);
        const auto loaded = DemoService::LoadAccounts(kDemo);
        ASSERT_TRUE(loaded.Ok());
        accounts = loaded.Value();
    }

    // Throws on an unknown name, so a misspelt user fails the test at once and no request goes out
    // under a wrong identity. The reference points into accounts and holds as long as that vector
    // is unchanged.
    const DemoAccount& Account(const std::string& userName)
    {
        for (const DemoAccount& a : accounts)
            if (a.userName == userName) return a;
        throw std::runtime_error("no demo account " + userName);
    }

    // Signs the request with the named user's token; the service tells the trainees apart by
    // nothing else here. A body that is not JSON comes back as a discarded value, which the
    // callers' checks then reject.
    Json Get(const std::string& path, const std::string& userName, int expectedStatus = 200)
    {
        auto client = ClientFor(service);
        const auto reply = client.Get(path, {{"Authorization", "Bearer " + Account(userName).AccessToken()}});
        EXPECT_TRUE(reply);
        // The expectation above does not leave the method, and reading the status of a missing
        // reply would be undefined.
        if (!reply) return {};
        EXPECT_EQ(reply->status, expectedStatus) << path;
        return Json::parse(reply->body, nullptr, false);
    }

    FakeService service;
    std::vector<DemoAccount> accounts;
};

TEST_F(DemoTraineeRoutesTest, QuestionnairesAnswerByInstanceAndAnUnknownOneHasNoData)
{
    // Among the ids without data, "..%2Fok" decodes to "../ok", which must not be followed as a
    // path, and "EAD-CORE" differs from a known id only in case: ids are compared exactly,
    // although route paths are not.
    const struct {
        std::string id;
        bool found;
    } rows[] = {
        {"ead-program", true}, {"ead-group", true},     {"ead-core", true},     {"ead-sustain", true},
        {"ead-missing", false}, {"", false},           {"..%2Fok", false},     {"EAD-CORE", false},
    };
    for (const auto& row : rows) {
        const Json reply = Get("/api/account/GetEAD?Instance=" + row.id, "alex.trainee");
        // Guards the lookups below, as indexing a value that is not an object throws.
        ASSERT_TRUE(reply.is_object()) << row.id;
        if (row.found) {
            EXPECT_EQ(reply["Data"]["Instance"], row.id);
            EXPECT_EQ(reply["Result"], "Success");
        } else {
            // An unknown questionnaire is no HTTP error: Get has already expected status 200, and
            // only the null Data tells it apart.
            EXPECT_TRUE(reply["Data"].is_null()) << row.id;
        }
    }
}

TEST_F(DemoTraineeRoutesTest, EachTraineeGetsItsOwnNextSessionAndPastSessions)
{
    const Json riley = Get("/api/Account/GetCurrentUserProgram", "riley.newcomer");
    EXPECT_EQ(riley["Data"]["CurrentProgramInfo"]["iCurrentVXP"], 1);
    EXPECT_EQ(riley["Data"]["CurrentProgramInfo"]["IsAssessment"], true) << "the newcomer starts with the assessment";
    EXPECT_EQ(riley["Data"]["CurrentSessionGroup"].size(), 2u) << "of two groups";
    // The list of past sessions and the analytics count are separate routes that must agree: none
    // and 0 for the newcomer, 30 and 30 for alex below.
    EXPECT_TRUE(Get("/api/EndUser/GetUserVXoResults", "riley.newcomer")["Sessions"].empty());
    EXPECT_EQ(Get("/api/Account/GetAnalytics", "riley.newcomer")["Data"]["iSessionsCompleted"], 0);

    const Json alex = Get("/api/Account/GetCurrentUserProgram", "alex.trainee");
    EXPECT_FALSE(alex["Data"]["CurrentSessionGroup"].empty());
    EXPECT_EQ(Get("/api/enduser/GetUserVXoResults", "alex.trainee")["Sessions"].size(), 30u) << "paths ignore case";
    EXPECT_EQ(Get("/api/Account/getanalytics", "alex.trainee")["Data"]["iSessionsCompleted"], 30);

    // A bare client is used because Get always adds a token, and this request must go out without
    // one.
    auto client = ClientFor(service);
    EXPECT_EQ(client.Get("/api/Account/GetCurrentUserProgram")->status, 401) << "no token";
}

TEST_F(DemoTraineeRoutesTest, TheDisplayPresetIsPerAccountAndKeptAfterThePut)
{
    // The starting values differ: alex already has a preset and riley has none, so riley's change
    // below can be seen.
    EXPECT_EQ(Get("/api/Account/GetUserInfo", "alex.trainee")["Data"]["AnaglyphPreset"], "VXO Anaglyph");
    EXPECT_EQ(Get("/api/Account/GetUserInfo", "riley.newcomer")["Data"]["AnaglyphPreset"], "");

    auto client = ClientFor(service);
    // Used for both PUTs, the good one and the unreadable one, so both act on the same account.
    const httplib::Headers riley = {{"Authorization", "Bearer " + Account("riley.newcomer").AccessToken()}};
    const auto put = client.Put("/api/Account/PutUserRenderingSettings", riley, R"({"AnaglyphPreset":"VXO Anaglyph"})",
                                "application/json");
    ASSERT_TRUE(put);
    EXPECT_EQ(Json::parse(put->body)["Result"], "Success");
    const Json profile = Get("/api/Account/GetUserInfo", "riley.newcomer");
    EXPECT_EQ(profile["Data"]["AnaglyphPreset"], "VXO Anaglyph");
    EXPECT_EQ(profile["Data"]["ForceChangePassword"], true) << "the rest of the profile as it was";
    EXPECT_EQ(Get("/api/Account/GetUserInfo", "sam.trainer")["Data"]["AnaglyphPreset"], "") << "others unchanged";

    // A body that is not JSON must be refused with 400 before anything is stored; the last check
    // finds the preset from the first PUT still in place.
    const auto bad = client.Put("/api/Account/PutUserRenderingSettings", riley, "{not json", "application/json");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
    EXPECT_EQ(Get("/api/Account/GetUserInfo", "riley.newcomer")["Data"]["AnaglyphPreset"], "VXO Anaglyph");
}
}

namespace {
// The sessions sent while the service runs.
class DemoSessionRoutesTest : public DemoTraineeRoutesTest {
protected:
    // Unlike Account, an unknown name does not throw here but gives a token that no account holds,
    // which is how the 401 case below is made.
    std::string Token(const std::string& userName)
    {
        for (const DemoAccount& a : accounts)
            if (a.userName == userName) return "Bearer " + a.AccessToken();
        return "Bearer no-such-token";
    }
    // Returns the trainee's list as the service holds it now, so a test can call it before and
    // after a post and compare. Without a reply it gives null, whose size is 0.
    Json Sessions(const std::string& userName)
    {
        auto client = ClientFor(service);
        const auto reply = client.Get("/api/EndUser/GetUserVXoResults", {{"Authorization", Token(userName)}});
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? Json::parse(reply->body, nullptr, false)["Sessions"] : Json();
    }
    // Returns 0 when no reply came, a value that no HTTP status has, so a lost connection fails
    // any comparison. The answer is filled only when a reply came, and stays as it was otherwise.
    int Post(const std::string& path, const std::string& userName, const std::string& body, Json* answer = nullptr)
    {
        auto client = ClientFor(service);
        const auto reply = client.Post(path, {{"Authorization", Token(userName)}}, body, "application/json");
        if (!reply) return 0;
        if (answer) *answer = Json::parse(reply->body, nullptr, false);
        return reply->status;
    }
    // Holds two records: a first trial with iLastRun 0 and score 0.5, then the final one with
    // iLastRun 1 and the given score and comment. The SessionID is fixed, so two bodies from this
    // method stand for the same session. Building it as JSON escapes quotes and line breaks in the
    // comment.
    static std::string SessionBody(double score, const std::string& comment)
    {
        const Json body = {{"Sessions",
                            Json::array({{{"iLastRun", 0}, {"fScore", 0.5}},
                                         {{"iLastRun", 1}, {"fScore", score}, {"sComment", comment}, {"SessionID", "s-new"}}})}};
        return body.dump();
    }

};
}

TEST_F(DemoSessionRoutesTest, ASentSessionJoinsItsTraineesPastSessionsOnly)
{
    const Json before = Sessions("alex.trainee");
    ASSERT_TRUE(before.is_array());
    // Counted before the post so that the session can be shown not to reach another trainee.
    const std::size_t others = Sessions("riley.newcomer").size();
    const int lastNumber = before.back().value("SessionNumber", 0);

    // The quotes and the line break in the comment must come back unchanged after being stored and
    // listed again.
    ASSERT_EQ(Post("/api/enduser/SetUserVXoResults", "alex.trainee", SessionBody(2.5, "Felt \"sharp\"\nall along")), 200);
    const Json after = Sessions("alex.trainee");
    // Has to hold before the checks below, which take the last entry to be the new session.
    ASSERT_EQ(after.size(), before.size() + 1);
    // The service numbers the session itself, one past the last it listed; the body carries no
    // number.
    EXPECT_EQ(after.back()["SessionNumber"], lastNumber + 1);
    EXPECT_EQ(after.back()["SessionID"], "s-new") << "the final record, not the first trial";
    EXPECT_EQ(after.back()["sComment"], "Felt \"sharp\"\nall along");
    // The mark that picks the final record out of the sent ones is not carried into the list.
    EXPECT_FALSE(after.back().contains("iLastRun"));
    EXPECT_EQ(Sessions("riley.newcomer").size(), others);

    Json again;
    // Sends the same SessionID with another comment, and it still counts as the session already
    // held. The refusal is in the body, Result "Fail", while the HTTP status stays 200.
    ASSERT_EQ(Post("/api/enduser/SetUserVXoResults", "alex.trainee", SessionBody(2.5, ""), &again), 200);
    EXPECT_EQ(again["Result"], "Fail");
    EXPECT_NE(again.value("Message", "").find("already"), std::string::npos) << "the client's sign of a held session";
    EXPECT_EQ(Sessions("alex.trainee").size(), after.size()) << "held once";

    // Two of these are not JSON; "[1]" is, but it is no object. All must answer 400 and still
    // carry a JSON body with Result "Fail".
    for (const std::string bad : {"", "{", "[1]"}) {
        Json answer;
        EXPECT_EQ(Post("/api/enduser/SetUserVXoResults", "alex.trainee", bad, &answer), 400) << bad;
        EXPECT_EQ(answer["Result"], "Fail") << bad;
    }
    for (const std::string empty : {R"({"Sessions":[]})", R"({"Sessions":"x"})"})
        EXPECT_EQ(Post("/api/enduser/SetUserVXoResults", "alex.trainee", empty), 200) << "taken, nothing to list: " << empty;
    // Covers both loops above: neither the refused bodies nor the accepted ones without sessions
    // have added anything.
    EXPECT_EQ(Sessions("alex.trainee").size(), after.size());
    EXPECT_EQ(Post("/api/enduser/SetUserVXoResults", "nobody", SessionBody(1, "")), 401);
}

TEST_F(DemoSessionRoutesTest, ThePostSessionResultsFollowTheSessionAboutToBeSent)
{
    // alex's current baseline is 1.58: a higher final score is the new one; a lower one keeps it, with a tip.
    struct Row {
        double score;
        double baseline;
        bool tip;
    };
    // A score of 2.5 is above 1.58 and becomes the baseline, without a tip; 1.2 is below, so 1.58
    // stays and a tip comes with it.
    for (const Row& row : {Row{2.5, 2.5, false}, Row{1.2, 1.58, true}}) {
        Json answer;
        ASSERT_EQ(Post("/api/Account/GetPostSessionResults", "alex.trainee", SessionBody(row.score, ""), &answer), 200);
        EXPECT_EQ(answer["Result"], "Success");
        // Compared within 1e-5, since a decimal such as 1.58 has no exact binary form and may have
        // been rounded on its way.
        EXPECT_NEAR(answer["Data"]["fFinalBaseline"].get<double>(), row.baseline, 1e-5) << row.score;
        EXPECT_EQ(!answer["Data"]["Tip"].is_null(), row.tip) << row.score;
        ASSERT_EQ(answer["Data"]["Achievements"].size(), 1u);
    }
    Json answer;
    // This route answers 200 to a body it cannot read, where sending a session answers 400, and
    // falls back to the current baseline.
    ASSERT_EQ(Post("/api/Account/GetPostSessionResults", "alex.trainee", "not json", &answer), 200);
    EXPECT_NEAR(answer["Data"]["fFinalBaseline"].get<double>(), 1.58, 1e-5) << "an unreadable session scores nothing";
}
