#pragma once
// An HttpClient against an in-process fake service; replies are awaited on the event loop.
#include "engine/net/HttpClient.h"
#include "tests/support/WaitFor.h"
#include "tools/fakeservice/FakeService.h"

#include <gtest/gtest.h>

#include <optional>

class HttpClientFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(service.Start(), 0); }

    QUrl Url(const QString& pathAndQuery) const
    {
        return QUrl(QString::fromStdString(service.BaseUrl()) + pathAndQuery);
    }

    // The reply, or none when no callback came within the deadline.
    std::optional<HttpReply> SendAndWait(const HttpRequest& request, int timeoutMs = 10000)
    {
        std::optional<HttpReply> got;
        client.Send(request, nullptr, [&](const HttpReply& reply) { got = reply; });
        if (!WaitFor([&] { return got.has_value(); }, timeoutMs)) return std::nullopt;
        return got;
    }

    bool WaitForRequests(size_t count)
    {
        return WaitFor([&] { return service.Log().Count() >= count; });
    }

    FakeService service;
    HttpClient client;  // destroyed before the service
};
