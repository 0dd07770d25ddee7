/*
 * Serves files from a folder over two kinds of route: a public prefix, and a signed address that
 * must first be requested from an API call. The API route checks the name, then answers with an
 * address carrying an expiry time and a signature over both. The store route recomputes that
 * signature from what the client sends back, so no issued address needs to be remembered. Both
 * kinds end in the same file reply.
 */
#include "tools/fakeservice/ContentStore.h"

#include "tools/fakeservice/FakeService.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// A fixed test key: the store only has to tell a forged or stale address from its own.
const QByteArray kSigningKey = "fake-content-store-key";
// How long an issued address stays valid.
constexpr long long kValidSeconds = 300;

long long NowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string Escape(const std::string& text)
{
    // Slashes are left unescaped so that folders remain path segments: "a b/c.png" becomes
    // "a%20b/c.png".
    return QByteArray::fromStdString(text).toPercentEncoding("/").toStdString();
}

FakeReply Envelope(const std::string& data, const std::string& result, const std::string& message = "")
{
    // The ordered JSON type keeps the fields in the order written here instead of sorting them by
    // name.
    return FakeReply::Json(nlohmann::ordered_json{{"Data", data}, {"Result", result}, {"Message", message}}.dump());
}

// Accepts only names of ordinary segments joined by single slashes, so "a//b" and "a/../b" are
// both refused.
bool IsPlainRelative(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::stringstream parts(name);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..") return false;
    // Splitting "a/" yields just "a", with no empty last part, so the loop cannot notice a
    // trailing slash.
    return name.back() != '/';
}

// Extensions are compared by exact case, so ".PNG" gets the general binary type.
std::string ContentTypeOf(const std::string& name)
{
    const std::string ext = std::filesystem::path(name).extension().string();
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".wav") return "audio/wav";
    if (ext == ".mp3") return "audio/mpeg";
    if (ext == ".gif") return "image/gif";
    if (ext == ".webp") return "image/webp";
    if (ext == ".mp4") return "video/mp4";
    if (ext == ".webm") return "video/webm";
    return "application/octet-stream";
}
}

std::string ContentStore::Signature(const std::string& name, long long expires)
{
    // The line break keeps name and expiry apart; without it, name "a1" with expiry 2 and name "a"
    // with expiry 12 would sign the same text.
    const QByteArray message = QByteArray::fromStdString(name + "\n" + std::to_string(expires));
    return QMessageAuthenticationCode::hash(message, kSigningKey, QCryptographicHash::Sha256).toHex().toStdString();
}

namespace {
FakeReply FileReply(const std::string& folder, const std::string& name)
{
    std::ifstream file(std::filesystem::path(folder) / name, std::ios::binary);
    if (!file) return FakeReply::Text("No such key", 404);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    FakeReply reply;
    reply.contentType = ContentTypeOf(name);
    reply.body = bytes.str();
    return reply;
}
}

void ContentStore::InstallPublic(FakeService& service, const std::string& folder, const std::string& prefix)
{
    // Folder and prefix are captured by value because the handler runs long after this call has
    // returned.
    service.SetRoute(RouteKey::Prefix("GET", prefix), [folder, prefix](const RecordedRequest& request) {
        const std::string name = request.path.substr(prefix.size());
        if (!IsPlainRelative(name)) return FakeReply::Text("No such file", 404);
        return FileReply(folder, name);
    });
}

void ContentStore::Install(FakeService& service, const std::string& folder, const std::string& apiBase)
{
    service.SetRoute(RouteKey::Exact("GET", apiBase + "EndUser/GetS3File"), [](const RecordedRequest& request) {
        const std::string name = request.QueryValue("path");
        if (!IsPlainRelative(name)) return Envelope("", "Fail", "No such content file");
        const long long expires = NowSeconds() + kValidSeconds;
        // Building on the request's Host header sends the client back to the host and port it
        // already reached.
        const std::string host = request.Header("Host");
        return Envelope("http://" + host + "/content-store/" + Escape(name) + "?expires=" + std::to_string(expires) +
                            "&signature=" + Signature(name, expires),
                        "Success");
    });
    service.SetRoute(RouteKey::Prefix("GET", "/content-store/"), [folder](const RecordedRequest& request) {
        if (request.HasHeader("Authorization"))
            return FakeReply::Text("A signed address takes no Authorization header", 400);
        const std::string name = request.path.substr(std::string("/content-store/").size());
        const std::string expiresText = request.QueryValue("expires");
        long long expires = 0;
        // stoll throws on a missing, non-numeric or out-of-range value, and each is answered like
        // a wrong signature.
        try {
            expires = std::stoll(expiresText);
        } catch (...) {
            return FakeReply::Text("Access denied", 403);
        }
        // The final second still counts: an address issued at 1000 works through 1300 and is
        // refused from 1301. The expiry is part of the signed text, so changing it in the address
        // invalidates the signature.
        if (!IsPlainRelative(name) || expires < NowSeconds() ||
            request.QueryValue("signature") != Signature(name, expires))
            return FakeReply::Text("Access denied", 403);
        return FileReply(folder, name);
    });
}
