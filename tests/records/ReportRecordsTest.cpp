// Report documents: the members in the service's order and the progress report's hand-written
// points, which read back as JSON in every language.
#include "records/Json.h"
#include "records/ReportRecords.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {
// One filled document shared by the tests. It holds no session points; those are passed to
// WriteUserProgressReport separately.
ReportUserProgressDataTemplate Progress()
{
    ReportUserProgressDataTemplate doc;
    doc.template_.name = ReportNames::UserProgression;
    doc.data.name = "Riley Fox";
    doc.data.date = "November 02, 2025";
    doc.data.filter = "ALL TIME • Foundations";
    doc.data.stats = {"12%", "2.50", "2.75", "3.10", "3"};
    doc.data.initialBaseline = "0.75";
    doc.data.currentBaseline = "2.50";
    return doc;
}

// Numbers the points from 0 and raises the value by a quarter each time, so index 3 gets 1.75.
// Quarters are exact in a float.
std::vector<ReportPoint> Points(int count)
{
    std::vector<ReportPoint> out;
    for (int i = 0; i < count; ++i) out.push_back({i, 1.0f + float(i) / 4});
    return out;
}

TEST(ReportRecords, TheSessionsEndTheDataAndReadBack)
{
    // French writes decimals with a comma, which would split 0.75 into two array elements, so the
    // same text is expected under both languages.
    for (const QLocale& language : {QLocale(QLocale::English), QLocale(QLocale::French, QLocale::France)}) {
        QLocale::setDefault(language);
        const QString text = WriteUserProgressReport(Progress(), {{0, 0.75f}, {1, 1.125f}, {2, 2.5f}});
        // Points are counted from 0 but written from 1, so {0, 0.75} becomes [1,0.75]. The list
        // must be the last member of data, as the closing brackets show.
        EXPECT_TRUE(text.endsWith(R"(,"sessions": [[1,0.75],[2,1.125],[3,2.5]]}})")) << text.toStdString();
        EXPECT_TRUE(text.startsWith(R"({"template":{"name":"UserProgression"},"data":{"name":"Riley Fox",)"))
            << text.toStdString();
        // With false as the third argument the parser throws nothing and returns a discarded value
        // on bad text, which the next line tests.
        const JsonIn parsed = JsonIn::parse(text.toStdString(), nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << text.toStdString();
        EXPECT_EQ(parsed["data"]["sessions"][2][1].get<double>(), 2.5);
        EXPECT_EQ(parsed["data"]["currentBaseline"], "2.50");
    }
    // The default locale belongs to the whole process, so it is set back to the C locale for the
    // tests that follow.
    QLocale::setDefault(QLocale::c());
}

TEST(ReportRecords, OnlyTheLastTwentyPointsGo)
{
    struct Row {
        int points;
        int first;  // number of the first pair; 0: none
        std::size_t count;
    };
    // With 23 points the first three are dropped, and the rest keep their numbers: the first pair
    // is 4 and the last is 23. Exactly 20 points lose nothing, and no points give an empty array.
    for (const Row& row : {Row{23, 4, 20}, Row{20, 1, 20}, Row{3, 1, 3}, Row{0, 0, 0}}) {
        const QString text = WriteUserProgressReport(Progress(), Points(row.points));
        const JsonIn parsed = JsonIn::parse(text.toStdString(), nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << text.toStdString();
        const JsonIn& sessions = parsed["data"]["sessions"];
        ASSERT_EQ(sessions.size(), row.count) << row.points;
        // An empty array has no front or back to read.
        if (row.count == 0) continue;
        EXPECT_EQ(sessions.front()[0].get<int>(), row.first);
        EXPECT_EQ(sessions.back()[0].get<int>(), row.points);
    }
}

TEST(ReportRecords, GraphDocumentsKeepTheirMembersInOrder)
{
    ReportBaselineWidgetDataTemplate doc;
    doc.template_.name = ReportNames::Baseline;
    // The empty filter and the unnamed average must still be written, as "". Whole values such as
    // 1 come out as 1.0, since ib and cb are floating point.
    doc.data = {"Olivia Chen", "November 02, 2025", "", {"", 1.5f, 2.25f}, {"ALL GROUPS", 1, 2}, {{"Riley Fox", 1, 3}}};
    EXPECT_EQ(ToJsonText(doc),
              R"({"template":{"name":"BaselineWidget"},"data":{"name":"Olivia Chen","date":"November 02, 2025","filter":"",)"
              R"("averageSelectedUsers":{"name":"","ib":1.5,"cb":2.25},"orgData":{"name":"ALL GROUPS","ib":1.0,"cb":2.0},)"
              R"("sessions":[{"name":"Riley Fox","ib":1.0,"cb":3.0}]}})");
}
}
