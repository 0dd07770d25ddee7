/*
 * Sends hand-built bytes to a running FakeService through SendRaw, because a normal HTTP client
 * would not produce such requests. The reply must be an HTTP error, and a following /ping from an
 * ordinary client must still work, which shows that the bad input did not take the service down.
 * The parameterised rows cover broken request lines, the two later tests long paths and headers.
 */
#include "tests/tools/fakeservice/FakeServiceTestUtil.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
struct RawCase {
    const char* name;
    // A std::string carries its own length, so a row may contain NUL bytes, where a plain C string
    // would end early.
    std::string bytes;
};
// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const RawCase& c, std::ostream* os) { *os << c.name; }

class MalformedRequestTest : public ::testing::TestWithParam<RawCase> {
protected:
    void SetUp() override { ASSERT_GT(service.Start(), 0); }
    FakeService service;
};
}

TEST_P(MalformedRequestTest, IsAnswered400AndTheServiceGoesOn)
{
    const std::string reply = SendRaw(service.Port(), GetParam().bytes);
    // rfind with position 0 matches only at the very start, so the status line itself is tested.
    EXPECT_EQ(reply.rfind("HTTP/1.1 400", 0), 0u) << reply;
    EXPECT_NE(reply.find("\"Message\""), std::string::npos) << reply;
    auto client = ClientFor(service);
    EXPECT_EQ(client.Get("/ping")->body, "pong");
}

INSTANTIATE_TEST_SUITE_P(Raw, MalformedRequestTest,
                         ::testing::Values(RawCase{"Garbage", "GARBAGE\r\n\r\n"},
                                           RawCase{"UnknownVerb", "BREW /pot HTTP/1.1\r\nHost: x\r\n\r\n"},
                                           RawCase{"NoVersion", "GET /ping\r\nHost: x\r\n\r\n"},
                                           RawCase{"BinaryNoise",
                                                   std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\r\n\r\n", 14)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Paths near and past the request-line limit: a clear HTTP error, never a crashed worker.
TEST(MalformedRequestLimits, VeryLongPathsGetAnHttpErrorAndTheServiceGoesOn)
{
    FakeService service;
    ASSERT_GT(service.Start(), 0);
    for (const size_t length : {size_t(8000), size_t(20000), size_t(200000)}) {
        const std::string request = "GET /" + std::string(length, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n";
        const std::string reply = SendRaw(service.Port(), request);
        // Only the first status digit is compared, so a path that fits but has no route passes as
        // well as one refused for its length.
        ASSERT_EQ(reply.rfind("HTTP/1.1 4", 0), 0u) << length << ": " << reply.substr(0, 200);
        EXPECT_NE(reply.find("\"Message\""), std::string::npos) << length;
    }
    auto client = ClientFor(service);
    EXPECT_EQ(client.Get("/ping")->body, "pong");
}

// Headers that are too long or too many: refused with an HTTP error; the service goes on.
TEST(MalformedRequestLimits, OversizedHeadersGetAnHttpError)
{
    FakeService service;
    ASSERT_GT(service.Start(), 0);
    // /ping without the extra header is answered normally, so a 4xx here comes from the 20000-byte
    // value.
    const std::string request = "GET /ping HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(20000, 'b') + "\r\n\r\n";
    const std::string reply = SendRaw(service.Port(), request);
    EXPECT_EQ(reply.rfind("HTTP/1.1 4", 0), 0u) << reply.substr(0, 200);
    auto client = ClientFor(service);
    EXPECT_EQ(client.Get("/ping")->body, "pong");
}
