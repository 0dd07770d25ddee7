/*
 * Reads canned replies from JSON and sets them on a service. LoadRouteFile reads the text and
 * passes on the file's own folder; LoadRouteText turns each item into an Entry through ParseEntry
 * and hands the entries to the service only once all have parsed. Failures come back as a Status
 * with a message, JSON exceptions included.
 */
#include "tools/fakeservice/RouteFile.h"

#include "tools/fakeservice/FakeService.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
struct Entry {
    RouteKey key;
    FakeReply reply;
};

Status Fail(const std::string& message) { return Status::Fail(QString::fromStdString(message)); }

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Result<Entry> ParseEntry(const nlohmann::ordered_json& item, const std::filesystem::path& baseFolder)
{
    using R = Result<Entry>;
    if (!item.is_object()) return R::Fail("a route is not an object");
    // value gives the default only when the member is missing; one of the wrong type, such as a
    // number for "verb", throws and is caught in LoadRouteText.
    const std::string verb = item.value("verb", "GET");
    const std::string path = item.value("path", "");
    const std::string match = item.value("match", "exact");
    if (path.empty()) return R::Fail("a route has no path");
    Entry entry;
    if (match == "exact") entry.key = RouteKey::Exact(verb, path);
    else if (match == "prefix") entry.key = RouteKey::Prefix(verb, path);
    else if (match == "pattern") entry.key = RouteKey::Pattern(verb, path);
    else return R::Fail(QString::fromStdString("unknown match \"" + match + "\" for " + path));
    entry.reply.status = item.value("status", 200);
    entry.reply.contentType = item.value("contentType", "application/json");
    // "file" wins when both are given; with neither, the body stays empty.
    if (item.contains("file")) {
        const auto file = baseFolder / item["file"].get<std::string>();
        auto text = ReadFile(file);
        if (!text) return R::Fail(QString::fromStdString("cannot read " + file.string()));
        entry.reply.body = std::move(*text);
    } else if (item.contains("body")) {
        const auto& body = item["body"];
        // ordered_json keeps members in the order of the route file, so the text sent has them in
        // that order, though without the file's spacing.
        entry.reply.body = body.is_string() ? body.get<std::string>() : body.dump();
    }
    return entry;
}
}

Status LoadRouteText(FakeService& service, const std::string& jsonText, const std::string& baseFolder)
{
    std::vector<Entry> entries;
    try {
        const auto root = nlohmann::ordered_json::parse(jsonText);
        if (!root.is_object() || !root.contains("routes") || !root["routes"].is_array())
            return Fail("route file has no \"routes\" list");
        for (const auto& item : root["routes"]) {
            auto entry = ParseEntry(item, baseFolder);
            if (!entry) return Fail("route file: " + entry.Error().toStdString());
            entries.push_back(std::move(entry).Value());
        }
    } catch (const nlohmann::json::exception& error) {
        return Fail(std::string("route file is not valid: ") + error.what());
    }
    for (auto& entry : entries) service.SetReply(std::move(entry.key), std::move(entry.reply));
    return Success();
}

Status LoadRouteFile(FakeService& service, const std::string& path)
{
    const auto text = ReadFile(path);
    if (!text) return Fail("cannot read route file " + path);
    // For "fixtures/routes.json" the base folder is "fixtures", so a "file" of "userinfo.json" is
    // read from "fixtures/userinfo.json".
    return LoadRouteText(service, *text, std::filesystem::path(path).parent_path().string());
}
