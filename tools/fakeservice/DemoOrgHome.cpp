/*
 * Serves the organisation's home page data from fixture files whose placeholders are filled in for
 * each request. Install reads all four files once and fails if one is missing, before any route is
 * set. Each handler then passes its shared text through Expand with the request's Host header, so
 * links lead back to the address the client used and dates stay relative to the current day.
 */
#include "tools/fakeservice/DemoOrgHome.h"

#include "tools/fakeservice/FakeService.h"

#include <QDate>

#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

namespace {
// No value means the file could not be opened; an empty file gives an empty text.
std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A reply from a fixture read once, expanded per request for the host that asked.
RouteHandler Expanding(std::shared_ptr<const std::string> text, bool json)
{
    // The handler shares ownership of the text, which therefore outlives Install. Expanding here
    // rather than once at start keeps the dates right when the process runs past midnight.
    return [text, json](const RecordedRequest& request) {
        const std::string body = DemoOrgHome::Expand(*text, request.Header("Host"));
        FakeReply reply = json ? FakeReply::Json(body) : FakeReply::Text(body);
        if (!json) reply.contentType = "text/html; charset=utf-8";
        return reply;
    };
}
}

std::string DemoOrgHome::Expand(const std::string& text, const std::string& host)
{
    std::string out;
    // Compiled once, on first use. Group 1 takes part only in the "daysAgo" form, which is how the
    // loop tells the two placeholders apart.
    static const std::regex token(R"(\{content\}|\{daysAgo:(\d+)\})");
    auto begin = std::sregex_iterator(text.begin(), text.end(), token);
    std::size_t at = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // Copies the plain text since the last placeholder, then moves `at` past this one.
        out.append(text, at, std::size_t(m.position()) - at);
        at = std::size_t(m.position() + m.length());
        if (m[1].matched) {
            // On the 10th of a month "{daysAgo:3}" gives the 7th, always at noon.
            const QDate day = QDate::currentDate().addDays(-std::stoll(m[1].str()));
            out += day.toString(Qt::ISODate).toStdString() + "T12:00:00";
        } else {
            // A request without a Host header gets the loopback address.
            out += "http://" + (host.empty() ? std::string("127.0.0.1") : host) + "/content";
        }
    }
    // The rest after the last placeholder; a text with none is returned unchanged.
    out.append(text, at, std::string::npos);
    return out;
}

Status DemoOrgHome::Install(FakeService& service, const std::string& demoFolder)
{
    struct Fixture {
        const char* file;
        std::shared_ptr<const std::string> text;
    };
    Fixture stats{"org-stats.json", nullptr}, news{"news.json", nullptr}, blog{"blog.html", nullptr},
        requests{"join-requests.json", nullptr};
    for (Fixture* f : {&stats, &news, &blog, &requests}) {
        const std::optional<std::string> text = ReadFile(demoFolder + "/" + f->file);
        if (!text) return Status::Fail(QStringLiteral("Cannot read the demo fixture %1").arg(QString::fromLatin1(f->file)));
        f->text = std::make_shared<const std::string>(*text);
    }
    service.SetRoute(RouteKey::Exact("GET", "/api/admin/GetOrgStats"), Expanding(stats.text, true));
    for (const char* path : {"/api/admin/GetNewsArticles", "/api/Admin/GetNewsArticles", "/api/Coach/GetNewsArticles"})
        service.SetRoute(RouteKey::Exact("GET", path), Expanding(news.text, true));
    service.SetRoute(RouteKey::Exact("GET", "/content/blog/"), Expanding(blog.text, false));
    service.SetRoute(RouteKey::Exact("GET", "/api/admin/GetOrgUserTransfers"), Expanding(requests.text, true));
    // Built per request because the address must name the host that asked.
    service.SetRoute(RouteKey::Exact("POST", "/api/Coach/PAPSSOLoginAsync"), [](const RecordedRequest& request) {
        const std::string address = DemoOrgHome::Expand("{content}/referral-portal.html?sso=demo-sso-token", request.Header("Host"));
        return FakeReply::Json(R"({"Data":")" + address + R"(","Result":"Success","Message":""})");
    });
    service.SetReply(RouteKey::Exact("GET", "/content/referral-portal.html"),
                     FakeReply::Text("<html><body><h1>Referral portal (demo)</h1></body></html>"));
    return Success();
}
