/*
 * Decides whether a route key covers a request and how closely. MatchRank checks the verb first
 * and then the path by the key's kind, and gives a number by which callers pick the best of
 * several keys. SameAs compares two keys with each other, whatever requests they cover.
 */
#include "tools/fakeservice/Route.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <regex>

namespace {
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && EqualsIgnoringCase(std::string_view(text).substr(0, prefix.size()), prefix);
}

bool VerbCovers(const std::string& routeVerb, const std::string& requestVerb)
{
    if (routeVerb == "*") return true;
    if (EqualsIgnoringCase(routeVerb, requestVerb)) return true;
    return EqualsIgnoringCase(routeVerb, "GET") && EqualsIgnoringCase(requestVerb, "HEAD");
}

bool PatternMatches(const std::string& regex, const std::string& path)
{
    try {
        // regex_match needs the whole path to fit, so "/api" does not cover "/api/x". The pattern
        // is compiled on each call, inside the try because a malformed one throws there.
        return std::regex_match(path, std::regex(regex, std::regex::ECMAScript | std::regex::icase));
    } catch (const std::exception&) {
        return false;  // a bad pattern matches nothing rather than failing the request
    }
}
}

RouteKey RouteKey::Exact(std::string verb, std::string path)
{
    return {std::move(verb), std::move(path), MatchKind::Exact};
}
RouteKey RouteKey::Prefix(std::string verb, std::string prefix)
{
    return {std::move(verb), std::move(prefix), MatchKind::Prefix};
}
RouteKey RouteKey::Pattern(std::string verb, std::string regex)
{
    return {std::move(verb), std::move(regex), MatchKind::Pattern};
}

int RouteKey::MatchRank(const std::string& requestVerb, const std::string& requestPath) const
{
    if (!VerbCovers(verb, requestVerb)) return -1;
    switch (match) {
    case MatchKind::Exact: return EqualsIgnoringCase(path, requestPath) ? std::numeric_limits<int>::max() : -1;
    case MatchKind::Prefix:
        // The 1 keeps even an empty prefix above a pattern's 0, and the cap keeps a long one below
        // an exact match; "/api/" ranks 6.
        return StartsWithIgnoringCase(requestPath, path) ? 1 + static_cast<int>(std::min<size_t>(path.size(), 1 << 20))
                                                         : -1;
    case MatchKind::Pattern: return PatternMatches(path, requestPath) ? 0 : -1;
    }
    return -1;
}

bool RouteKey::SameAs(const RouteKey& other) const
{
    // Patterns compare with letter case, since it changes their meaning: "\d" is a digit and "\D"
    // anything else. The kind must agree too, so an exact and a prefix key for one path are
    // different keys.
    return match == other.match && EqualsIgnoringCase(verb, other.verb) &&
           (match == MatchKind::Pattern ? path == other.path : EqualsIgnoringCase(path, other.path));
}

FakeReply FakeReply::Json(std::string body, int status) { return {status, "application/json", std::move(body), {}}; }
FakeReply FakeReply::Text(std::string body, int status) { return {status, "text/plain", std::move(body), {}}; }
