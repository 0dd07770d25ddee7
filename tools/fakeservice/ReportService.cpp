/*
 * Turns a JSON report document into the bytes of a PDF and serves that as a route. Install hooks
 * Render to the POST path; Render checks the document's shape, picks a layout by the template's
 * name and lets that layout's function draw on a Page. Page keeps a cursor that text lines push
 * down, and a chart takes the space below it, so a layout must write its lines before it asks for
 * an area. The JSON helpers turn missing or mistyped members into empty values, so the layouts can
 * read them without checking first.
 */
#include "tools/fakeservice/ReportService.h"

#include "tools/fakeservice/FakeService.h"

#include <QBuffer>
#include <QColor>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
using Json = nlohmann::json;

// Numbers take QString::number's default form with six significant digits, so 12.3456789 reads
// "12.3457". Anything but a string or a number gives an empty text, which Heading takes as a line
// to leave out.
QString Text(const Json& object, const char* key)
{
    if (!object.is_object() || !object.contains(key)) return {};
    const Json& v = object[key];
    if (v.is_string()) return QString::fromStdString(v.get<std::string>());
    if (v.is_number()) return QString::number(v.get<double>());
    return {};
}

double Number(const Json& v) { return v.is_number() ? v.get<double>() : 0.0; }

// A member of an object, or null: the documents come from outside and may be any shape.
Json Member(const Json& object, const char* key)
{
    return object.is_object() && object.contains(key) ? object[key] : Json();
}

Json List(const Json& object, const char* key)
{
    const Json v = Member(object, key);
    return v.is_array() ? v : Json::array();
}

// One page: a heading, the meta lines, then the drawing in the area left below them.
class Page {
public:
    explicit Page(QPainter& p) : _p(p), _width(p.device()->width()), _height(p.device()->height()) {}

    // The font left at the end, 11 point and not bold, is the one the layout goes on with. With a
    // name and a date but no filter, the cursor moves from 48 to 48 + 40 + 2 * 22 + 10 = 142.
    void Heading(const QString& title, const Json& data)
    {
        QFont f = _p.font();
        f.setPointSize(20);
        f.setBold(true);
        _p.setFont(f);
        Line(title, 40);
        f.setPointSize(11);
        f.setBold(false);
        _p.setFont(f);
        for (const char* key : {"name", "date", "filter"})
            if (const QString t = Text(data, key); !t.isEmpty()) Line(t, 22);
        _y += 10;
    }
    void Line(const QString& text, int height)
    {
        _p.setPen(Qt::black);
        _p.drawText(QRect(kMargin, _y, _width - 2 * kMargin, height), Qt::AlignLeft | Qt::AlignVCenter, text);
        _y += height;
    }
    // Starts at the cursor without moving it; the height asked for is cut down to what remains
    // above the bottom margin.
    QRect Area(int height) const { return QRect(kMargin, _y, _width - 2 * kMargin, std::min(height, _height - _y - kMargin)); }
    void Skip(int height) { _y += height; }
    QPainter& painter() { return _p; }

private:
    static constexpr int kMargin = 48;
    QPainter& _p;
    int _width;
    int _height;
    int _y = kMargin;
};

void Axes(QPainter& p, const QRect& r)
{
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topLeft());
}

// Lines of values over their positions, each scaled into the area.
void Lines(QPainter& p, const QRect& r, const std::vector<std::vector<double>>& series)
{
    Axes(p, r);
    // One scale serves all the series, so they can be compared. With a top of 200 a value of 50
    // sits a quarter of the way up, and with a longest series of five the third value sits halfway
    // across, even in a series that ends there.
    double top = 0;
    std::size_t longest = 1;
    for (const auto& s : series) {
        for (double v : s) top = std::max(top, v);
        longest = std::max(longest, s.size());
    }
    // Avoids dividing by zero when the lists are empty or hold no positive value.
    if (top <= 0) top = 1;
    const std::vector<QColor> colours = {QColor(47, 111, 237), QColor(30, 158, 98), QColor(232, 163, 23),
                                         QColor(217, 59, 59), QColor(106, 76, 224)};
    for (std::size_t k = 0; k < series.size(); ++k) {
        p.setPen(QPen(colours[k % colours.size()], 3));
        QPolygonF line;
        for (std::size_t i = 0; i < series[k].size(); ++i)
            line << QPointF(r.left() + r.width() * double(i) / double(std::max<std::size_t>(longest - 1, 1)),
                            r.bottom() - r.height() * series[k][i] / top);
        p.drawPolyline(line);
    }
}

void Progression(Page& page, const Json& data)
{
    std::vector<std::vector<double>> series;
    for (const Json& s : List(data, "sessions")) {
        std::vector<double> values;
        // A value that is not a number counts as 0 instead of being dropped, so later values keep
        // their positions.
        for (const Json& v : List(s, "series")) values.push_back(Number(v));
        series.push_back(values);
        page.Line(Text(s, "name") + QString(" (%1 sessions)").arg(values.size()), 20);
    }
    page.Skip(10);
    Lines(page.painter(), page.Area(420), series);
}

void Baselines(Page& page, const Json& data)
{
    const Json avg = Member(data, "averageSelectedUsers");
    const Json org = Member(data, "orgData");
    page.Line(QString("Selected users: initial %1, current %2")
                  .arg(Number(Member(avg, "ib")), 0, 'f', 2)
                  .arg(Number(Member(avg, "cb")), 0, 'f', 2),
              20);
    // The three-argument arg fills all the places in one pass, so a "%2" inside the name is not
    // taken for a placeholder.
    page.Line(QString("%1: initial %2, current %3").arg(Text(org, "name"), QString::number(Number(Member(org, "ib")), 'f', 2),
                                                        QString::number(Number(Member(org, "cb")), 'f', 2)),
              20);
    const QRect r = page.Area(380);
    QPainter& p = page.painter();
    Axes(p, r);
    // Scaled to the largest baselines drawn, so no marker is pinned to an edge.
    double right = 1, top = 1;
    for (const Json& s : List(data, "sessions")) {
        // The extra tenth leaves room: if the largest "cb" is 10, right is 11 and that marker sits
        // at about 91 % of the width. Starting both from 1 keeps the divisors above zero.
        right = std::max(right, Number(Member(s, "cb")) * 1.1);
        top = std::max(top, Number(Member(s, "ib")) * 1.1);
    }
    int n = 1;
    for (const Json& s : List(data, "sessions")) {
        const double x = Number(Member(s, "cb")) / right;
        const double y = Number(Member(s, "ib")) / top;
        const QPointF at(r.left() + r.width() * std::clamp(x, 0.0, 1.0), r.bottom() - r.height() * std::clamp(y, 0.0, 1.0));
        p.setBrush(QColor(47, 111, 237));
        p.setPen(Qt::NoPen);
        p.drawEllipse(at, 9, 9);
        p.setPen(Qt::white);
        p.drawText(QRectF(at.x() - 9, at.y() - 9, 18, 18), Qt::AlignCenter, QString::number(n));
        p.setPen(Qt::black);
        p.drawText(QPointF(at.x() + 12, at.y() + 4), Text(s, "name"));
        ++n;
    }
}

void Improvement(Page& page, const Json& data)
{
    const Json sessions = List(data, "sessions");
    const QRect r = page.Area(420);
    QPainter& p = page.painter();
    Axes(p, r);
    const int count = std::max<int>(1, int(sessions.size()));
    // The area spans 150 points, 100 of them above the zero line: in a height of 420 that line
    // runs 280 below the top.
    const double zero = r.top() + r.height() * 100.0 / 150.0;  // from -50 % to 100 %
    int i = 0;
    for (const Json& s : sessions) {
        const double value = std::clamp(Number(Member(s, "value")), -50.0, 100.0);
        const double w = double(r.width()) / count;
        // Negative for a loss. At height 420 a value of 50 gives h = 140, a bar rising from the
        // zero line; -30 gives -84, which min and abs below turn into a bar hanging 84 under it.
        const double h = r.height() * value / 150.0;
        p.setPen(Qt::NoPen);
        p.setBrush(value >= 0 ? QColor(30, 158, 98) : QColor(217, 59, 59));
        p.drawRect(QRectF(r.left() + w * i + w * 0.15, std::min(zero, zero - h), w * 0.7, std::abs(h)));
        p.setPen(Qt::black);
        p.drawText(QRectF(r.left() + w * i, r.bottom() + 4, w, 20), Qt::AlignCenter, Text(s, "name"));
        p.drawText(QRectF(r.left() + w * i, zero - h - 20, w, 18), Qt::AlignCenter, QString::number(value, 'f', 1) + "%");
        ++i;
    }
}

void UserProgression(Page& page, const Json& data)
{
    const Json stats = Member(data, "stats");
    page.Line("Average improvement: " + Text(stats, "avgImprovement") + "   Last score: " + Text(stats, "lastScore") +
                  "   Best score: " + Text(stats, "bestScore"),
              20);
    page.Line("Highest speed: " + Text(stats, "highestSpeed") + "   Completed sessions: " + Text(stats, "completedSessions"), 20);
    page.Line("Initial baseline: " + Text(data, "initialBaseline") + "   Current baseline: " + Text(data, "currentBaseline"), 20);
    std::vector<double> scores;
    // A usable entry is a two-element array whose second element is the score; other entries are
    // skipped and leave no gap in the line.
    for (const Json& pair : List(data, "sessions"))
        if (pair.is_array() && pair.size() == 2) scores.push_back(Number(pair[1]));
    page.Skip(10);
    Lines(page.painter(), page.Area(380), {scores});
}

std::mutex& DrawingLock()
{
    static std::mutex lock;
    return lock;
}
}

std::optional<std::string> ReportService::Render(const std::string& documentJson)
{
    // With exceptions turned off, text that is not JSON gives a discarded value, which is not an
    // object and so fails the test below.
    const Json document = Json::parse(documentJson, nullptr, false);
    if (!document.is_object() || !document.contains("template") || !document["template"].is_object() ||
        !document.contains("data") || !document["data"].is_object())
        return std::nullopt;
    const QString name = Text(document["template"], "name");
    const Json& data = document["data"];
    using Draw = void (*)(Page&, const Json&);
    struct Layout {
        const char* name;
        const char* title;
        Draw draw;
    };
    static const Layout layouts[] = {{"ProgressionWidget", "Sessions progression", Progression},
                                     {"BaselineWidget", "Baselines", Baselines},
                                     {"ImprovementWidget", "Improvement", Improvement},
                                     {"UserProgression", "Training progress", UserProgression}};
    const auto found = std::find_if(std::begin(layouts), std::end(layouts),
                                    [&name](const Layout& l) { return name == QLatin1String(l.name); });
    if (found == std::end(layouts)) return std::nullopt;

    std::lock_guard<std::mutex> hold(DrawingLock());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // At 96 dots per inch the 48-unit margin is half an inch. This must come before the Page
        // is built, as its constructor reads the device's size in these dots once.
        writer.setResolution(96);
        writer.setTitle(QString::fromLatin1(found->title));
        QPainter painter(&writer);
        Page page(painter);
        page.Heading(QString::fromLatin1(found->title), data);
        found->draw(page, data);
    }
    // The painter and the writer must be gone by now: the closing parts of the PDF are written
    // when painting ends, so bytes read earlier would be an incomplete file.
    return bytes.toStdString();
}

void ReportService::Install(FakeService& service, const std::string& path)
{
    service.SetRoute(RouteKey::Exact("POST", path), [](const RecordedRequest& request) {
        const std::optional<std::string> pdf = Render(request.body);
        if (!pdf) return FakeReply::Json(R"({"Message":"Not a report document."})", 400);
        FakeReply reply;
        reply.contentType = "application/pdf";
        reply.body = *pdf;
        return reply;
    });
}
