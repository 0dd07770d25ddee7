// The three graphs drawing hand-made replies on the page: user lines past the reply, the
// band's edge cases, the report's last 20 sessions, the point tooltip and line clicks; the
// baseline markers under the pointer; the bars' scrolling frame, labels and selection.
#include "stats/compare/BarChartArea.h"
#include "stats/compare/ChartBarPointerHandler.h"
#include "stats/session/ChartWorld.h"
#include "tests/stats/compare/CompareFixture.h"
#include "ui/charts/BarChart.h"
#include "ui/charts/LineChart.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QKeyEvent>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Makes one user per count, with that many sessions each. Ids and names count from 1, and the
// scores differ by user and session so that lines can be told apart. The normalized score of the
// second user's third session, for example, is 1.0 + 0.05 * 2 + 0.2 * 1 = 1.3.
GetSessionsStatsResponse SessionsReply(const std::vector<int>& counts)
{
    GetSessionsStatsResponseData data;
    data.AggregatedSessions = GetSessionsStatsResponseAggregatedSessions{10, 2, 1, {1.0f, 1.1f}};
    data.Users.emplace();
    for (std::size_t u = 0; u < counts.size(); ++u) {
        GetSessionsStatsResponseUsers user;
        user.sVXoUserId = QStringLiteral("u%1").arg(u + 1);
        user.FirstName = QStringLiteral("User");
        user.LastName = QString::number(u + 1);
        user.fFinalBaseline = float(u + 1);
        for (int k = 0; k < counts[u]; ++k) {
            GetSessionsStatsResponseUserSession s;
            s.SessionNumber = QString::number(k);
            s.dDateRun = QStringLiteral("2025-07-01 10:00:00.000 +02:00");
            s.fScore = 1.0f + 0.1f * float(k);
            s.fNormAt4 = 1.0f + 0.05f * float(k) + 0.2f * float(u);
            user.Sessions.push_back(s);
        }
        data.Users->push_back(user);
    }
    GetSessionsStatsResponse reply;
    reply.Data = data;
    reply.Result = QStringLiteral("Success");
    return reply;
}

// Puts the same values into all three series of the widest age group, so one list decides the
// whole band; an empty list gives a band without values.
GetSessionsNormativeData NormativeWith(std::vector<float> values)
{
    GetSessionsNormativeData file;
    file.All = GetSessionsNormativeDataAges{};
    file.All->All = GetSessionsNormativeDataValues{values, values, values};
    return file;
}

class CompareGraphWidgetsTest : public CompareFixture {
protected:
    // Hands the reply to the graph and draws it in the same call, with no request, so results can
    // be checked on the next line.
    void Draw(const std::vector<int>& counts)
    {
        sessions->sessionsDataResponse = SessionsReply(counts);
        sessions->DisplayData();
    }
    QJsonObject ReportData() const
    {
        const std::optional<QString> doc = sessions->ReportDocument();
        // Without a report this gives an empty object, so a lookup in it yields empty values and
        // the expectation fails instead of the test crashing.
        return doc ? QJsonDocument::fromJson(doc->toUtf8()).object()["data"].toObject() : QJsonObject();
    }
    // The tuples give the current baseline before the initial one, the order of a marker's x and y
    // on the chart, while the reply's users take the initial one first.
    void Baselines(const std::vector<std::tuple<const char*, float, float>>& users)
    {
        GetBaselineStatsResponse reply;
        reply.Result = QStringLiteral("Success");
        reply.Data.emplace();
        reply.Data->GroupAggregation = GetBaselineStatsResponseGroupAggregation{3.0f, 4.0f};
        reply.Data->Users.emplace();
        for (auto [id, current, initial] : users)
            reply.Data->Users->push_back({QString::fromLatin1(id), QStringLiteral("X"), QString::fromLatin1(id), initial, current});
        baselines->ApplyReply(reply);
    }
    void Bars(const std::vector<float>& improvements)
    {
        GetImprovementStatsResponse reply;
        reply.Result = QStringLiteral("Success");
        reply.Data.emplace();
        reply.Data->GroupAggregation = GetImprovementStatsResponseGroupAggregation{10};
        reply.Data->Users.emplace();
        float baseline = 20;
        for (std::size_t i = 0; i < improvements.size(); ++i)
            reply.Data->Users->push_back({QStringLiteral("Bar"), QStringLiteral("User %1").arg(i), QStringLiteral("B%1").arg(i),
                                          improvements[i], baseline--});  // in reply order under HIGH TO LOW
        improvement->ApplyReply(reply);
        // The frames let the layout settle, so that widths and label places are final when a test
        // reads them.
        Step();
        Step();
    }
};

TEST_F(CompareGraphWidgetsTest, RepliesOfSevenThenThreeUsersHideLinesFourToSeven)
{
    Open();
    Draw({5, 5, 5, 5, 5, 5, 5});
    LineChart* chart = sessions->graph.Graph;
    for (int k = 1; k <= 7; ++k) EXPECT_TRUE(chart->IsCategoryEnabled(QStringLiteral("User%1").arg(k))) << k;
    // The longest user has four sessions, which sets the width of the chart; the lines left from
    // the larger reply must be switched off.
    Draw({2, 4, 4});
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(chart->IsCategoryEnabled(QStringLiteral("User%1").arg(k))) << k;
    for (int k = 4; k <= 7; ++k) EXPECT_FALSE(chart->IsCategoryEnabled(QStringLiteral("User%1").arg(k))) << k;
    EXPECT_FALSE(chart->IsCategoryEnabled("User0")) << "the look is never drawn";
    EXPECT_EQ(chart->Style("User3"), chart->Style("User0")) << "copied from User0";
    // Session 3's average is the mean of the two users that have a third session.
    const double mean = ((1.0 + 0.1 + 0.2) + (1.0 + 0.1 + 0.4)) / 2;
    // Index 2 is session 3. The users there have 1.3 and 1.5, so the average is 1.4; the first
    // user, with two sessions, is left out and not counted as zero.
    EXPECT_NEAR(chart->Category("Average")->data[2].y(), mean, 1e-5);
    EXPECT_EQ(chart->View(ChartAxis::Horizontal).size, 3) << "N = 4: size 3";
    EXPECT_TRUE(sessions->graph.scrollbarRoot->isHidden());
}

TEST_F(CompareGraphWidgetsTest, TheBandPastTheFileAndItsEdgeCases)
{
    Open();
    LineChart* chart = sessions->graph.Graph;
    // A single value is repeated for each of the four sessions, giving a flat line of four points.
    sessions->normativeDataResponse = NormativeWith({1.4f});
    Draw({4});
    ASSERT_EQ(chart->Category("NormalizedTop")->data.size(), 4u);
    for (const QPointF& p : chart->Category("NormalizedTop")->data) EXPECT_NEAR(p.y(), 1.4, 1e-6) << "one value: flat";
    sessions->normativeDataResponse = NormativeWith({});
    Draw({4});
    EXPECT_TRUE(chart->Category("NormalizedTop")->data.empty()) << "an empty band: none";
    EXPECT_EQ(chart->Category("User1")->data.size(), 4u) << "the users are still drawn";
    // Users without sessions leave nothing to measure, so the view falls back to a size of 1 where
    // the count less one would be negative.
    Draw({0, 0});
    EXPECT_EQ(chart->View(ChartAxis::Horizontal).origin, 0);
    EXPECT_EQ(chart->View(ChartAxis::Horizontal).size, 1);
    EXPECT_EQ(chart->View(ChartAxis::Vertical).size, 1) << "nothing plotted: 0 to 1";
}

TEST_F(CompareGraphWidgetsTest, TwentyFiveSessionsScrollByTheirBar)
{
    Open();
    // The longest user decides whether the chart scrolls; the other one's three sessions do not
    // matter.
    Draw({25, 3});
    EXPECT_FALSE(sessions->graph.scrollbarRoot->isHidden());
    // The view is 19 wide because it spans twenty sessions, and the handle is 19 / 25 = 0.76 of
    // the bar.
    EXPECT_DOUBLE_EQ(sessions->ScrollbarHandleSize(), 0.76);
    EXPECT_EQ(sessions->graph.Graph->View(ChartAxis::Horizontal).size, 19);
    // The far end of the bar scrolls by 25 - 20 = 5, which brings sessions 6 to 25 into view.
    sessions->OnScrollbarValue(1);
    EXPECT_DOUBLE_EQ(sessions->graph.Graph->HorizontalScrolling(), 5);
    Draw({10});
    EXPECT_DOUBLE_EQ(sessions->graph.Graph->HorizontalScrolling(), 0) << "a new reply starts at session 1";
    EXPECT_TRUE(sessions->graph.scrollbarRoot->isHidden());
}

TEST_F(CompareGraphWidgetsTest, TheReportHoldsTheLastTwentySessions)
{
    Open();
    // Of 24 sessions the last twenty are 5 to 24. A user whose sessions all lie before that keeps
    // an entry with an empty series.
    Draw({24, 3});
    QJsonObject data = ReportData();
    const QJsonArray indexes = data["sessionIndexes"].toArray();
    ASSERT_EQ(indexes.size(), 20);
    EXPECT_EQ(indexes.first().toInt(), 5);
    EXPECT_EQ(indexes.last().toInt(), 24);
    EXPECT_TRUE(data["filter"].toString().endsWith(" [LAST 20 SESSIONS]"));
    EXPECT_EQ(data["sessions"].toArray()[0].toObject()["series"].toArray().size(), 20);
    EXPECT_EQ(data["sessions"].toArray()[1].toObject()["series"].toArray().size(), 0) << "its three are before session 5";
    // Eight sessions fit, so the report starts at session 1 and the filter text gets no addition.
    Draw({8});
    data = ReportData();
    EXPECT_EQ(data["sessionIndexes"].toArray().size(), 8);
    EXPECT_EQ(data["sessionIndexes"].toArray().first().toInt(), 1);
    EXPECT_FALSE(data["filter"].toString().contains("LAST 20"));
}

TEST_F(CompareGraphWidgetsTest, TheSelectedLinesPointsShowTheTooltipAndALineClickSelects)
{
    Open();
    Draw({5, 5});
    const int row = 0;
    sessions->OnUserClick(row, false);
    // Rows are sorted while the points stay in reply order, so the user behind row 0 has to be
    // looked up before its points are read.
    const int user = sessions->RenderedUsers[0].sVXoUserId == "u1" ? 0 : 1;
    // Index 2 is the third session, drawn at x = 3.
    const SessionPointData& third = sessions->userPoints[std::size_t(user)][2];
    sessions->TrackPointer(QPointF(3.2, third.Score + 0.1), false);
    EXPECT_EQ(sessions->pointHover, 3);
    EXPECT_TRUE(sessions->graph.tooltip->view.root->isVisible());
    EXPECT_TRUE(sessions->graph.SelectedPointCircle->isVisible());
    sessions->TrackPointer(QPointF(3.5, third.Score), false);
    EXPECT_EQ(sessions->pointHover, -1) << "0.4 apart is not close";
    EXPECT_FALSE(sessions->graph.tooltip->view.root->isVisible());
    sessions->TrackPointer(QPointF(3, third.Score), false);
    EXPECT_EQ(sessions->pointHover, 3) << "coming back shows it again";
    EXPECT_GE(sessions->graph.tooltip->view.root->y(), 0) << "never above the page's top";

    // A click on the other user's line selects that user's row.
    sessions->OnLineHovered(QStringLiteral("User%1").arg(2 - user));
    // A press without a chart position acts on the line hovered last.
    sessions->TrackPointer(std::nullopt, true);
    EXPECT_EQ(sessions->selectedUser, 1);
    EXPECT_FALSE(sessions->graph.tooltip->view.root->isVisible());
    sessions->TrackPointer(std::nullopt, true);
    EXPECT_EQ(sessions->selectedUser, 1) << "a click on the selected line keeps it";
    EXPECT_EQ(sessions->graph.Graph->Style(QStringLiteral("User%1").arg(2 - user))->line,
              ChartStyles::UserLine(ChartStyles::UserLook::Selected));
}

TEST_F(CompareGraphWidgetsTest, HiddenCategoriesStayHiddenAfterTheLabelHiding)
{
    Open();
    Draw({5, 5});
    LineChart* chart = sessions->graph.Graph;
    // Switched off by hand before the labels are hidden, so the restoring step has a category it
    // must leave alone.
    sessions->HideNormalizedData(false);
    // Hides the categories and shrinks the axis labels for a while. What was enabled has to be
    // remembered, because switching everything on afterwards would also bring back User0, which
    // only lends its look.
    sessions->HideAxisLabelsForPeriod();
    EXPECT_FALSE(chart->IsCategoryEnabled("Average"));
    EXPECT_EQ(chart->MainLabelSize(ChartAxis::Vertical), 1);
    // The labels come back on their own after a time, so the test waits for the average line to
    // return.
    ASSERT_TRUE(Pump([&] { return chart->IsCategoryEnabled("Average"); }, 2000));
    EXPECT_FALSE(chart->IsCategoryEnabled("NormalizedTop")) << "switched off before: stays off";
    EXPECT_TRUE(chart->IsCategoryEnabled("User2"));
    EXPECT_FALSE(chart->IsCategoryEnabled("User0"));
    EXPECT_EQ(chart->MainLabelSize(ChartAxis::Vertical), ChartStyles::AxisFont().mainSize);
}

TEST_F(CompareGraphWidgetsTest, MarkersUnderThePointerTheLastEnteredShowsItsCross)
{
    Open();
    // The first two markers nearly coincide, 0.02 apart in x and 0.01 in y, so one pointer
    // position lies on both; the third is far away.
    Baselines({{"a", 2.0f, 3.0f}, {"b", 2.02f, 3.01f}, {"c", 5.0f, 1.5f}});
    ASSERT_EQ(baselines->userPoints.size(), 3u);
    LineChart* chart = baselines->graph.Graph;
    baselines->TrackPointer(QPointF(2.01, 3.005), false);
    EXPECT_EQ(baselines->hoveredUserPoints, (std::vector<int>{0, 1}));
    EXPECT_NEAR(chart->Category("HoverPointX")->data[0].x(), 2.02, 1e-6) << "the cross follows the last entered";
    // Two markers are under the pointer but the click takes one, the lower index. The selected
    // user is a row, so it is translated through the rendered users.
    baselines->TrackPointer(QPointF(2.01, 3.005), true);
    ASSERT_TRUE(baselines->selectedUserPoints);
    EXPECT_EQ(*baselines->selectedUserPoints, std::vector<int>{0}) << "a click selects the lower";
    EXPECT_EQ(baselines->RenderedUsers[std::size_t(baselines->selectedUser)].sVXoUserId, "a");
    // A selection freezes hover.
    baselines->TrackPointer(QPointF(5.0, 1.5), false);
    // The pointer is on c, but the cross stays at the x of a, the selected marker.
    EXPECT_NEAR(chart->Category("HoverPointX")->data[0].x(), 2.0, 1e-6);
    baselines->OnUserClick(baselines->selectedUser, false);
    EXPECT_FALSE(baselines->areHoverPointsSelected) << "a second click ends it";

    // A hidden marker is never hovered, but moves with the chart.
    int rowOfC = -1;
    for (int r = 0; r < int(baselines->RenderedUsers.size()); ++r)
        if (baselines->RenderedUsers[std::size_t(r)].sVXoUserId == "c") rowOfC = r;
    baselines->OnToggleUser(false, rowOfC);
    QWidget* c = baselines->Marker(2);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->isHidden());
    baselines->TrackPointer(QPointF(5.0, 1.5), false);
    EXPECT_TRUE(std::find(baselines->hoveredUserPoints.begin(), baselines->hoveredUserPoints.end(), 2) ==
                baselines->hoveredUserPoints.end());
    const QPoint before = c->pos();
    // Doubling the view moves the same value to another pixel. A hidden marker has to follow, or
    // it would come back in an old place.
    chart->SetViewSize(ChartAxis::Horizontal, chart->View(ChartAxis::Horizontal).size * 2);
    EXPECT_NE(c->pos(), before);
    // The number before the name is the marker's, counted from 1: index 2 gives 3.
    EXPECT_EQ(baselines->GetSelectedUserName(rowOfC, "c X"), "3. c X");
}

TEST_F(CompareGraphWidgetsTest, AMarkerIndexStartsAtOne)
{
    Open();
    // Index 0 comes back as an error status with a message, so the caller can tell a refusal from
    // a drawn marker.
    const Status refused = baselines->AddUserPoint(0, 1, 1);
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Error(), "index should start at 1");
}

TEST_F(CompareGraphWidgetsTest, ARangeOfOneValueAndARangeOfNothing)
{
    Open();
    Baselines({{"a", 3.0f, 3.0f}});
    // A range of no width could not be scaled to the chart, so the limits are spread even when the
    // user's two baselines are equal.
    EXPECT_LT(baselines->maxX.low, baselines->maxX.high);
    // Copies, because the next reply works on the same members.
    const ChartRange x = baselines->maxX, y = baselines->maxY;
    GetBaselineStatsResponse empty;
    empty.Result = QStringLiteral("Success");
    empty.Data.emplace();
    baselines->ApplyReply(empty);
    EXPECT_EQ(baselines->maxX.low, x.low) << "neither users nor aggregate: the ranges stay";
    EXPECT_EQ(baselines->maxY.high, y.high);
}

TEST_F(CompareGraphWidgetsTest, SevenBarsScrollFourFitNarrower)
{
    Open();
    Bars({1, 2, 3, 4, 5, 6, 7});
    BarChartArea* area = improvement->graph.BarChartRect;
    // Five bars fit the frame and each further one adds 130: (7 - 5) * 130 = 260. Four bars give
    // (4 - 5) * 130 = -130, so the content becomes narrower than its frame.
    EXPECT_DOUBLE_EQ(area->RightOffset(), 260);
    EXPECT_EQ(area->Content()->width(), area->width() + 260);
    EXPECT_TRUE(improvement->ScrollbarShown());
    // The handle covers the share of bars in view, five of seven.
    EXPECT_DOUBLE_EQ(improvement->ScrollbarHandleSize(), 5.0 / 7);
    improvement->OnScroll(0.5f);
    // Half of the 260 that overhang, moved to the left.
    EXPECT_DOUBLE_EQ(area->LeftOffset(), -130);
    EXPECT_EQ(area->Content()->x(), -130);
    Bars({1, 2, 3, 4});
    EXPECT_DOUBLE_EQ(area->RightOffset(), -130);
    EXPECT_EQ(area->Content()->width(), area->width() - 130);
    EXPECT_FALSE(improvement->ScrollbarShown());
    EXPECT_EQ(improvement->graph.Bar->CategoryNames().size(), 4) << "the bars past the reply go";
}

TEST_F(CompareGraphWidgetsTest, ANegativeBarItsLabelBelowAndItsInvertedLooks)
{
    Open();
    Bars({12.5f, -7.24f});
    ASSERT_EQ(improvement->barValues.size(), 2u);
    // The negative bar is looked up by its value, so the test does not depend on the order of the
    // rows.
    const int negative = improvement->barValues[1].Improvement < 0 ? 1 : 0;
    const QString bar = QStringLiteral("Bar%1").arg(negative);
    Label* value = improvement->ValueLabel(negative);
    ASSERT_TRUE(value);
    // The label shows one decimal, so -7.24 becomes -7.2.
    EXPECT_EQ(value->Text(), "-7.2%");
    BarChart* chart = improvement->graph.Bar;
    // The end of the bar is mapped into the coordinates of the labels' parent, so the two
    // positions can be compared.
    const QPointF end = ChartWorld::Map(chart->viewport(), *chart->TrackPosition(bar, "All"), improvement->graph.BarValuesWrapper);
    // A QRect's centre rounds down and the label sits on whole pixels: up to 1.5 either way.
    EXPECT_NEAR(value->geometry().center().y(), end.y() + 15, 1.5) << "15 below the bar's end";
    EXPECT_EQ(*chart->CategoryStyle(bar), ChartStyles::Bar(ChartStyles::BarLook::NormalInverted));
    ChartBarPointerHandler* handler = improvement->HandlerOf(bar);
    ASSERT_TRUE(handler);
    // The looks are followed in order: entering gives hover, pressing selects, leaving keeps the
    // selection, and a second press ends it. The bar is then back to normal and not to hover,
    // because the pointer has left.
    handler->OnPointerEnter();
    EXPECT_EQ(*chart->CategoryStyle(bar), ChartStyles::Bar(ChartStyles::BarLook::HoverInverted));
    handler->OnPointerDown();
    EXPECT_EQ(*chart->CategoryStyle(bar), ChartStyles::Bar(ChartStyles::BarLook::SelectedInverted));
    EXPECT_EQ(improvement->selectedUser, negative) << "the bar selects its row";
    handler->OnPointerExit();
    EXPECT_EQ(*chart->CategoryStyle(bar), ChartStyles::Bar(ChartStyles::BarLook::SelectedInverted)) << "selected stays";
    handler->OnPointerDown();
    EXPECT_EQ(*chart->CategoryStyle(bar), ChartStyles::Bar(ChartStyles::BarLook::NormalInverted));
    EXPECT_EQ(improvement->selectedUser, -1);
    EXPECT_EQ(improvement->NameLabel(negative)->Text(), "Bar\nUser\n1") << "every blank a line break";
}

TEST_F(CompareGraphWidgetsTest, RowsAndBarsInStep)
{
    Open();
    Bars({50, 40, 30, 20, 10});
    improvement->OnToggleUser(false, 1);
    improvement->OnToggleUser(false, 3);
    // Visible rows before the given one are counted: rows 0 and 2 come before row 4, which gives
    // 2.
    EXPECT_EQ(improvement->GetBarIndex(4), 2) << "rows 1 and 3 hidden: row 4 is bar 2";
    EXPECT_FALSE(improvement->graph.Bar->IsCategoryEnabled("Bar1"));
    // The category keeps the number of its row, so with two bars hidden row 4 is still Bar4
    // although it is drawn third.
    improvement->OnHoverUser(true, 4);
    EXPECT_EQ(improvement->hoveredCategory, "Bar4");
    improvement->OnHoverUser(false, 4);
    EXPECT_TRUE(improvement->hoveredCategory.isEmpty());
    improvement->OnUserClick(2, false);
    EXPECT_EQ(improvement->selectedCategory, "Bar2") << "a row's click presses its bar";
    EXPECT_EQ(improvement->selectedUser, 2);
    improvement->OnUserClick(2, false);
    EXPECT_TRUE(improvement->selectedCategory.isEmpty());
    EXPECT_EQ(improvement->selectedUser, -1);
    improvement->OnUserClick(1, false);
    EXPECT_TRUE(improvement->selectedCategory.isEmpty()) << "a hidden row selects no bar";
}
}

namespace {
// Sends the key straight to the given widget and returns once it is handled. Focus does not decide
// who receives it, so a test can check where the focus went afterwards.
void Press(QWidget* target, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

TEST_F(CompareGraphWidgetsTest, KeysOverTheRows)
{
    Open();
    Bars({50, 40, 30});
    QWidget* first = improvement->view.Users.At(0)->root;
    // Down moves the focus on from the row that has it, so the first row is given it to begin
    // with.
    first->setFocus();
    Press(first, Qt::Key_Down);
    QWidget* second = improvement->view.Users.At(1)->root;
    EXPECT_TRUE(second->hasFocus()) << "Down moves to the next row";
    Press(second, Qt::Key_Space);
    EXPECT_FALSE(improvement->toggledUsers[1]) << "Space switches the row's drawing";
    EXPECT_FALSE(improvement->graph.Bar->IsCategoryEnabled("Bar1"));
    // The row was switched off by Space just before: Enter still selects it although its bar is
    // hidden.
    Press(second, Qt::Key_Return);
    EXPECT_EQ(improvement->selectedUser, 1) << "Enter selects as a click does";
    Press(second, Qt::Key_Up);
    EXPECT_TRUE(first->hasFocus());
    Press(first, Qt::Key_Up);
    EXPECT_TRUE(first->hasFocus()) << "the first row stays";
}
}

namespace {
TEST_F(CompareGraphWidgetsTest, ACrossesLabelsGiveWayToTheMarkersWhereTheyMeet)
{
    Open();
    Baselines({{"a", 2.0f, 3.0f}, {"b", 6.0f, 6.0f}});
    // The marker's labels are placed first, since the labels of the average cross are measured
    // against them.
    baselines->ShowLineLabels(QStringLiteral("userpoint"), 3.0, 2.0);
    baselines->ShowLineLabels(QStringLiteral("average"), 3.01, 2.01);
    EXPECT_FALSE(baselines->IsLabelTextShown(baselines->graph.LabelHoverX)) << "within 40 units of the marker's";
    EXPECT_FALSE(baselines->IsLabelTextShown(baselines->graph.LabelHoverY)) << "within 18 units of the marker's";
    EXPECT_FALSE(baselines->graph.LabelHoverX->isHidden()) << "the label stays, only its text goes";
    // Far from the marker's labels the texts must return, so the hiding is worked out again at
    // each placement.
    baselines->ShowLineLabels(QStringLiteral("average"), 5.5, 5.5);
    EXPECT_TRUE(baselines->IsLabelTextShown(baselines->graph.LabelHoverX));
    EXPECT_TRUE(baselines->IsLabelTextShown(baselines->graph.LabelHoverY));
    EXPECT_EQ(baselines->graph.LabelHoverX->Text(), "5.50");
}

TEST_F(CompareGraphWidgetsTest, RepliesAfterThePageWentTouchNothing)
{
    Open();
    for (const char* route : {"/api/Stats/CompareUsersSessions", "/api/Stats/CompareUsersBaseline", "/api/Stats/CompareUsersImprovement"})
        service.SetNextFault(RouteKey::Exact("GET", route), Fault::Delay(300));
    for (StatsGraph* g : page->graphs) g->FetchData(false);
    // Leaving the page (a trainee opened, a sign-out) destroys it while the replies travel.
    delete host;
    // These point into the page that has just been destroyed; unlike the host, they do not clear
    // themselves.
    sessions = nullptr;
    baselines = nullptr;
    improvement = nullptr;
    // Emptied here, so that a toast found at the end can only have come after the page went.
    toasts.clear();
    ASSERT_TRUE(Pump([&] { return Quiet(); }));
    // The replies are in once the calls are done; the extra steps run whatever they queued, which
    // is where a handler reaching for a destroyed graph would show.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(toasts.empty());
}
}
