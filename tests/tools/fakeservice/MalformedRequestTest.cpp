#include "tests/tools/fakeservice/FakeServiceTestUtil.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
struct RawCase {
    const char* name;
    std::string bytes;
};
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
    EXPECT_EQ(reply.rfind("HTTP/1.1 400", 0), 0u) << reply;
    EXPECT_NE(reply.find("\"Message\""), std::string::npos) << reply;
    auto client = ClientFor(service);
    EXPECT_EQ(client.Get("/ping")->body, "pong");
}

INSTANTIATE_TEST_SUITE_P(Raw, MalformedRequestTest,
    ::testing::Values(RawCase {"Garbage", "GARBAGE\r\n\r\n"},
                      RawCase {"UnknownVerb", "BREW /pot HTTP/1.1\r\nHost: x\r\n\r\n"},
                      RawCase {"NoVersion", "GET /ping\r\nHost: x\r\n\r\n"},
                      RawCase {"BinaryNoise", std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\r\n\r\n", 14)}),
    [](const auto& info) { return std::string(info.param.name); });
