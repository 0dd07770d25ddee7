#pragma once
// Which requests a route or a fault applies to, and what a route answers.
// Paths compare without regard to ASCII letter case, as the real service's routing does;
// only the path part counts, the query is left to the handler.
#include "tools/fakeservice/RecordedRequest.h"

#include <functional>
#include <string>

enum class MatchKind { Exact, Prefix, Pattern };

struct RouteKey {
    std::string verb;  // "GET", "POST", ...; "*" for any verb (HEAD counts as GET)
    std::string path;  // the path, the prefix, or an ECMAScript regular expression
    MatchKind match = MatchKind::Exact;

    static RouteKey Exact(std::string verb, std::string path);
    static RouteKey Prefix(std::string verb, std::string prefix);
    static RouteKey Pattern(std::string verb, std::string regex);

    // -1 when the request is not covered; otherwise a rank: exact beats the longest prefix,
    // which beats a pattern.
    int MatchRank(const std::string& requestVerb, const std::string& requestPath) const;
    bool SameAs(const RouteKey& other) const;
};

struct FakeReply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    TextPairs headers;

    static FakeReply Json(std::string body, int status = 200);
    static FakeReply Text(std::string body, int status = 200);
};

// Runs on a server thread: handlers must not touch Qt objects of the test's main thread.
using RouteHandler = std::function<FakeReply(const RecordedRequest&)>;
