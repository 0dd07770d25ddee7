#pragma once
// Faults a test can inject on a route: the service misbehaving the way real ones do.
#include <string>

enum class FaultKind {
    HttpStatus,  // answer with this status and body instead of the route
    Delay,       // wait, then answer normally
    Malformed,   // answer the route's reply cut in half (truncated JSON)
    Drop,        // close the connection without a reply
    NoReply,     // hold the request until the client gives up or the service stops
};

struct Fault {
    FaultKind kind = FaultKind::HttpStatus;
    int delayMs = 0;  // waited before any kind acts
    int status = 500;
    std::string body;
    std::string contentType = "application/json";

    static Fault Status(int status, std::string body = {});
    static Fault Delay(int delayMs);
    static Fault Malformed();
    static Fault Drop();
    static Fault NoReply();
};
