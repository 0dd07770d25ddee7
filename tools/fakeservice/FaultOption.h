#pragma once
// Faults named on the command line, one per "--fault" text: "VERB PATH=KIND", where PATH is
// the request's path without query ("/api/Account/GetUserInfo"; a final "*" makes it a
// prefix), VERB is GET, POST, PUT, DELETE or "*", and KIND is one of
//   delay:MS      wait MS milliseconds, then answer normally
//   no-reply      hold the request until the client gives up
//   drop          close the connection without a reply
//   status:CODE   answer CODE with an empty body
//   body:FILE     answer 200 with the bytes of FILE (a malformed body, say)
//   malformed     answer the route's own reply cut in half
#include "engine/core/Result.h"
#include "tools/fakeservice/Fault.h"
#include "tools/fakeservice/Route.h"

#include <string>

struct FaultOption {
    RouteKey key;
    Fault fault;
};

Result<FaultOption> ParseFaultOption(const std::string& text);
