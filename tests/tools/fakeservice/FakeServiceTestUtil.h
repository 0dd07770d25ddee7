#pragma once
// Blocking clients for testing the fake service itself.
#include "tools/fakeservice/FakeService.h"

#include <httplib.h>

#include <string>

inline httplib::Client ClientFor(const FakeService& service, int readTimeoutSec = 10)
{
    httplib::Client client("127.0.0.1", service.Port());
    client.set_read_timeout(readTimeoutSec, 0);
    client.set_connection_timeout(5, 0);
    return client;
}

// Sends raw bytes over a plain socket and returns everything the service wrote back before
// it closed the connection (bounded by a receive time-out).
std::string SendRaw(int port, const std::string& bytes);
