/*
 * Turns a text such as "POST /authenticate=delay:5000" into a route key and a fault. It cuts the
 * text at the first space, at the first equals sign after that, and the last piece at its first
 * colon. The first piece found wrong ends the parse with a message quoting the whole text.
 */
#include "tools/fakeservice/FaultOption.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace {
Result<FaultOption> Fail(const std::string& text, const std::string& why)
{
    return Result<FaultOption>::Fail(QString::fromStdString("--fault \"" + text + "\": " + why));
}

// The number must fill the whole text and both bounds are allowed: "", "50ms", "+50" and a value
// too big for an int all give nullopt.
std::optional<int> Number(const std::string& text, int minimum, int maximum)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}
}

Result<FaultOption> ParseFaultOption(const std::string& text)
{
    const size_t space = text.find(' ');
    // The first equals sign ends the path, so a path cannot hold one, but a body file's name can.
    const size_t equals = text.find('=', space == std::string::npos ? 0 : space);
    if (space == std::string::npos || equals == std::string::npos)
        return Fail(text, "expected \"VERB PATH=KIND\", e.g. \"POST /authenticate=delay:5000\"");
    const std::string verb = text.substr(0, space);
    std::string path = text.substr(space + 1, equals - space - 1);
    const std::string kind = text.substr(equals + 1);
    static const std::set<std::string> verbs = {"GET", "POST", "PUT", "DELETE", "*"};
    if (!verbs.count(verb)) return Fail(text, "the verb is one of GET, POST, PUT, DELETE or *");
    if (path.empty() || path[0] != '/') return Fail(text, "the path starts with \"/\"");

    FaultOption option;
    const bool prefix = path.back() == '*';
    if (prefix) path.pop_back();
    option.key = prefix ? RouteKey::Prefix(verb, path) : RouteKey::Exact(verb, path);
    const size_t colon = kind.find(':');
    const std::string name = kind.substr(0, colon);
    const std::string argument = colon == std::string::npos ? std::string() : kind.substr(colon + 1);
    // Tells "drop" from "drop:", whose argument is empty as well; the latter is refused.
    const bool hasArgument = colon != std::string::npos;
    if (name == "drop" && !hasArgument) {
        option.fault = Fault::Drop();
    } else if (name == "no-reply" && !hasArgument) {
        option.fault = Fault::NoReply();
    } else if (name == "malformed" && !hasArgument) {
        option.fault = Fault::Malformed();
    } else if (name == "delay") {
        const auto ms = Number(argument, 0, 600000);
        if (!ms) return Fail(text, "delay takes milliseconds from 0 to 600000");
        option.fault = Fault::Delay(*ms);
    } else if (name == "status") {
        const auto status = Number(argument, 100, 599);
        if (!status) return Fail(text, "status takes an HTTP status from 100 to 599");
        option.fault = Fault::Status(*status);
    } else if (name == "body") {
        // The file is read once, here, so later changes to it do not reach the replies.
        std::ifstream file(argument, std::ios::binary);
        if (argument.empty() || !file) return Fail(text, "cannot read the body file \"" + argument + "\"");
        std::ostringstream bytes;
        bytes << file.rdbuf();
        option.fault = Fault::Status(200, bytes.str());
    } else {
        return Fail(text, "the kind is one of delay:MS, no-reply, drop, status:CODE, body:FILE, malformed");
    }
    return option;
}
