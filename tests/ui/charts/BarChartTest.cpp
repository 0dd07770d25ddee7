// The bar chart on the offscreen screen: categories with their values and looks, the track
// position of a bar's end under a changed range, and the pointer reaching the handlers of
// the bar under it only.
#include "tests/engine/widgets/MouseHelpers.h"
#include "tests/ui/UiFixture.h"
#include "ui/charts/BarChart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>

namespace {
// One list takes the calls of every Probe, so the pointer test can compare the order across bars
// as well as within one. It outlives a single test, hence the clear in SetUp.
QStringList calls;

// Writes bar name, tag and event as one entry, so "Bar1a.Enter" comes from the probe tagged a on
// Bar1. CategoryName is read when the event arrives, because the factory takes no argument that
// could tell a new probe its bar.
class Probe : public BarPointerHandler {
public:
    explicit Probe(QString tag) : _tag(std::move(tag)) {}
    void OnPointerEnter() override { calls << CategoryName + _tag + ".Enter"; }
    void OnPointerExit() override { calls << CategoryName + _tag + ".Exit"; }
    void OnPointerDown() override { calls << CategoryName + _tag + ".Down"; }

private:
    QString _tag;
};

class BarChartTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        calls.clear();
        screen->window()->show();
        chart = new BarChart(screen);
        chart->setGeometry(0, 0, 600, 400);
        chart->show();
    }
    // Alternates Qt's event queue with the fixture's Step, three rounds, so that work one of them
    // leaves for the other is also done before a test reads the plot area or a track position.
    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            Step();
        }
    }
    BarChart* chart = nullptr;
};
}

TEST_F(BarChartTest, TrackPositionIsTheMiddleOfTheBarsEndAndFollowsTheRange)
{
    const double values[] = {5, -4, 8};
    for (int i = 0; i < 3; ++i) {
        chart->AddCategory(QString("Bar%1").arg(i));
        chart->SetValue(QString("Bar%1").arg(i), "All", values[i]);
    }
    chart->SetMinimum(-10);
    chart->SetMaximum(10);
    Settle();
    EXPECT_EQ(chart->CategoryNames(), QStringList({"Bar0", "Bar1", "Bar2"}));
    EXPECT_EQ(chart->Value("Bar1", "All"), -4);
    EXPECT_FALSE(chart->Value("Bar1", "Other").has_value());
    // A copy, read once and reused after the range changes and after a bar is disabled, so the
    // later checks also need the plot area to stay where it is.
    const QRectF plot = chart->chart()->plotArea();
    // Dereferences the optional unchecked, so it may only be asked for an enabled bar; the
    // disabled and removed ones go through TrackPosition directly.
    auto track = [&](int i) { return *chart->TrackPosition(QString("Bar%1").arg(i), "All"); };
    // Zero is at the centre only because the range is -10 to 10. Of its 20 units, 5 is a quarter
    // of the height above and -4 a fifth below.
    const double zero = plot.center().y();
    EXPECT_NEAR(track(0).y(), zero - plot.height() * 5 / 20, 0.5) << "the top of a bar at 0 or more";
    EXPECT_NEAR(track(1).y(), zero + plot.height() * 4 / 20, 0.5) << "the bottom of a bar below 0";
    EXPECT_LT(track(0).x(), track(1).x());
    EXPECT_LT(track(1).x(), track(2).x());
    EXPECT_NEAR(track(1).x(), plot.center().x(), 0.5) << "the middle bar of three is in the middle";

    chart->SetMinimum(0);
    chart->SetMaximum(20);
    Settle();
    // With 0 to 20 the zero line is the plot's bottom edge, and -4 lies below the range.
    EXPECT_NEAR(track(0).y(), plot.bottom() - plot.height() * 5 / 20, 0.5);
    EXPECT_NEAR(track(1).y(), plot.bottom(), 0.5) << "clamped to the range";
    EXPECT_NEAR(track(2).y(), plot.bottom() - plot.height() * 8 / 20, 0.5);

    chart->SetCategoryEnabled("Bar1", false);
    Settle();
    EXPECT_FALSE(chart->TrackPosition("Bar1", "All").has_value());
    EXPECT_LT(track(0).x(), plot.center().x());
    EXPECT_GT(track(2).x(), plot.center().x());
    chart->SetCategoryEnabled("Bar1", true);
    // Read without Settle, so the bar set must be back as soon as the call returns. Index 1 is
    // between Bar0 and Bar2; appending it would give 2.
    EXPECT_EQ(static_cast<QBarSeries*>(chart->chart()->series().at(0))->barSets().at(1)->label(), "Bar1")
        << "an enabled bar goes back to its place";
    chart->RemoveCategory("Bar0");
    EXPECT_FALSE(chart->HasCategory("Bar0"));
    EXPECT_FALSE(chart->TrackPosition("Bar0", "All").has_value());
    EXPECT_EQ(chart->CategoryNames(), QStringList({"Bar1", "Bar2"}));
}

TEST_F(BarChartTest, EachBarsHandlersGetItsNameAndOnlyItsPointerNotices)
{
    chart->SetHandlerFactory([] {
        BarChart::Handlers list;
        list.push_back(std::make_unique<Probe>("a"));
        list.push_back(std::make_unique<Probe>("b"));
        return list;
    });
    for (int i = 0; i < 3; ++i) {
        chart->AddCategory(QString("Bar%1").arg(i));
        chart->SetValue(QString("Bar%1").arg(i), "All", i == 1 ? -6 : 6);
    }
    chart->SetMinimum(-10);
    chart->SetMaximum(10);
    Settle();
    ASSERT_EQ(chart->HandlersOf("Bar2").size(), 2u);
    EXPECT_EQ(chart->HandlersOf("Bar2")[0]->CategoryName, "Bar2");
    EXPECT_EQ(chart->HandlersOf("Bar2")[1]->CategoryName, "Bar2");
    EXPECT_EQ(chart->HandlersOf("Bar0")[0]->Chart(), chart);

    QWidget* area = chart->viewport();
    // The track position is on the bar's end, so 20 px towards zero lands inside: down for Bar0,
    // up for Bar1, which is negative. A bar of 6 in 20 units is three tenths of the plot's height,
    // so 20 px stays inside in a plot taller than 67 px.
    const QPoint inside0 = (*chart->TrackPosition("Bar0", "All") + QPointF(0, 20)).toPoint();
    const QPoint inside1 = (*chart->TrackPosition("Bar1", "All") - QPointF(0, 20)).toPoint();
    // Starts in a corner off the bars, so the next move is a real entry; the same corner at the
    // end gives Bar0 its exit.
    Mouse::Move(area, QPoint(2, 2));
    Mouse::Move(area, inside1);
    Mouse::Press(area, inside1);
    Mouse::Release(area, inside1);
    Mouse::Move(area, inside0);
    Mouse::Move(area, QPoint(2, 2));
    // Both handlers of a bar hear an event before the next one is sent, and Bar1 is left before
    // Bar0 is entered. The release adds no entry, as Probe does not override anything for it.
    EXPECT_EQ(calls, QStringList({"Bar1a.Enter", "Bar1b.Enter", "Bar1a.Down", "Bar1b.Down", "Bar1a.Exit",
                                  "Bar1b.Exit", "Bar0a.Enter", "Bar0b.Enter", "Bar0a.Exit", "Bar0b.Exit"}));

    // A handler restyles its own bar.
    chart->HandlersOf("Bar0")[0]->SetBarStyle(ChartStyles::Bar(ChartStyles::BarLook::Selected));
    EXPECT_EQ(chart->CategoryStyle("Bar0"), ChartStyles::Bar(ChartStyles::BarLook::Selected));
    EXPECT_EQ(chart->CategoryStyle("Bar1"), ChartStyles::Bar(ChartStyles::BarLook::Normal));
}
