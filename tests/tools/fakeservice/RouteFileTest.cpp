/*
 * Loads route descriptions from JSON into a running FakeService and checks them by the replies a
 * client gets. LoadRouteFile takes a path and LoadRouteText the text plus a folder; both return a
 * result that tests false on failure. Loading is all or nothing: one bad entry must keep the good
 * ones beside it from being set.
 */
#include "tests/tools/fakeservice/FakeServiceTestUtil.h"
#include "tools/fakeservice/RouteFile.h"

#include <gtest/gtest.h>

namespace {
const std::string kFixtures = std::string(APP_SOURCE_DIR) + "/tests/tools/fakeservice/fixtures";

class RouteFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(service.Start(), 0); }
    FakeService service;
};
}

TEST_F(RouteFileTest, LoadsBodiesTextsAndFiles)
{
    ASSERT_TRUE(LoadRouteFile(service, kFixtures + "/routes.json"));
    auto client = ClientFor(service);
    // The route has to answer with a query string attached to its path.
    const auto object = client.Get("/api/Account/GetUserInfo?id=1");
    EXPECT_EQ(object->status, 200);
    EXPECT_EQ(object->body, R"({"Result":"Success","Data":{"Name":"Ann"}})");
    const auto text = client.Get("/cdn/notice.txt");
    EXPECT_EQ(text->body, "Back soon");
    EXPECT_EQ(text->get_header_value("Content-Type"), "text/plain");
    EXPECT_EQ(client.Post("/api/Stats/Daily", "", "application/json")->body,
              "{\"Result\":\"Success\",\"Data\":{\"Id\":7}}\n");
    EXPECT_EQ(client.Get("/api/Coach/List")->status, 503);
}

TEST_F(RouteFileTest, DemoFixturesLoad)
{
    EXPECT_TRUE(LoadRouteFile(service, std::string(APP_SOURCE_DIR) + "/tools/fakeservice/fixtures/demo/routes.json"));
}

TEST_F(RouteFileTest, BadFilesSetNothing)
{
    // Two rows put a good "/ok" entry before a bad one. A loader that set routes while reading
    // would leave "/ok" behind, so the whole list has to be checked before the first route is set.
    const struct {
        const char* text;
        const char* error;
    } rows[] = {
        {"{", "not valid"},
        {R"({"items": []})", "no \"routes\""},
        {R"({"routes": [{"path": "/ok", "body": "x"}, {"path": "/bad", "match": "fuzzy"}]})", "unknown match"},
        {R"({"routes": [{"path": "/ok", "body": "x"}, {"verb": "GET"}]})", "no path"},
        {R"({"routes": [{"path": "/ok", "file": "missing.json"}]})", "cannot read"},
        {R"({"routes": [{"path": "/ok", "status": "two hundred"}]})", "not valid"},
    };
    for (const auto& row : rows) {
        const Status loaded = LoadRouteText(service, row.text, kFixtures);
        EXPECT_FALSE(loaded) << row.text;
        // Only a fragment of the message is compared, so its wording may change around that
        // fragment.
        EXPECT_TRUE(loaded.Error().contains(row.error)) << qPrintable(loaded.Error());
    }
    auto client = ClientFor(service);
    // The same service took all the rows, so this single 404 shows that none of them left "/ok"
    // registered.
    EXPECT_EQ(client.Get("/ok")->status, 404);
    EXPECT_FALSE(LoadRouteFile(service, kFixtures + "/nowhere.json"));
}
