// Charts without their module: each kind shows a short notice over its whole area, and keeps
// the state screens set and read; a module that cannot be loaded says why.
#include "engine/widgets/Label.h"
#include "tests/ui/UiFixture.h"
#include "ui/charts/BarChart.h"
#include "ui/charts/ChartModule.h"
#include "ui/charts/LineChart.h"
#include "ui/charts/PieChart.h"

#include <QCoreApplication>

#include <functional>

namespace {
// Neither argument names a file that exists, so the load fails even on a machine that has the real
// module.
ChartModule Missing()
{
    return ChartModule::Load(QStringLiteral("libvxocharts-missing.so"), QStringLiteral("/nonexistent/libvxocharts.so"));
}

// The name becomes the suffix of the generated test name, so it must be unique and made of
// characters GoogleTest accepts there. The function hides which chart class is built, letting one
// test body serve all three.
struct Kind {
    const char* name;
    std::function<ChartWidget*(QWidget*, const ChartModule&)> make;
};

// Adds only the parameter interface, because UiFixture already brings the GoogleTest base;
// TestWithParam would bring a second one.
class ChartModuleTest : public UiFixture, public testing::WithParamInterface<Kind> {};
}

TEST_P(ChartModuleTest, WithoutTheModuleAChartShowsTheNoticeOverItsArea)
{
    screen->window()->show();
    // The module is a temporary that is gone after this statement, so a chart must not hold on to
    // a reference to it.
    ChartWidget* chart = GetParam().make(screen, Missing());
    chart->setGeometry(10, 10, 300, 200);
    chart->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(chart->HasChart());
    EXPECT_EQ(chart->chart(), nullptr);
    // Without a chart view the widget itself stands in, so a caller that needs a target for
    // pointer events still gets a widget.
    EXPECT_EQ(chart->viewport(), chart);
    auto* notice = chart->findChild<Label*>(QStringLiteral("ChartUnavailable"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Text(), "Chart not available");
    EXPECT_TRUE(notice->isVisible());
    // A child's geometry is in its parent's coordinates, so it matches rect(), which starts at 0,
    // 0, and not the chart's own geometry at 10, 10.
    EXPECT_EQ(notice->geometry(), chart->rect());
    // Qt sends a visible widget its resize event inside resize(), so no event processing is needed
    // before the check.
    chart->resize(500, 120);
    EXPECT_EQ(notice->geometry(), chart->rect()) << "the notice follows the chart's size";
}

TEST_P(ChartModuleTest, WithTheModuleAChartHasNoNotice)
{
    // Needs a module that loads on the test machine; if it does not, the streamed error gives the
    // cause.
    ChartWidget* chart = GetParam().make(screen, ChartModule::Shared());
    EXPECT_TRUE(chart->HasChart()) << ChartModule::Shared().Error().toStdString();
    EXPECT_NE(chart->chart(), nullptr);
    EXPECT_NE(chart->viewport(), chart);
    EXPECT_EQ(chart->findChild<Label*>(QStringLiteral("ChartUnavailable")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChartModuleTest,
                         testing::Values(Kind{"Line", [](QWidget* p, const ChartModule& m) { return new LineChart(p, m); }},
                                         Kind{"Bar", [](QWidget* p, const ChartModule& m) { return new BarChart(p, m); }},
                                         Kind{"Pie", [](QWidget* p, const ChartModule& m) { return new PieChart(p, m); }}),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

TEST(ChartModuleLoadTest, AModuleThatDoesNotLoadSaysWhy)
{
    const ChartModule module = Missing();
    EXPECT_FALSE(module.Error().isEmpty());
    // This part of the name is common to both arguments of Missing, so a message about either
    // passes.
    EXPECT_TRUE(module.Error().contains("libvxocharts")) << module.Error().toStdString();
}

namespace {
class ChartStateTest : public UiFixture {};
}

// The screens keep setting and reading a chart's state while it draws nothing.
TEST_F(ChartStateTest, ChartsWithoutTheModuleKeepTheirState)
{
    // The charts here are locals with a parent: each is destroyed at the end of the test and
    // leaves screen then, before the fixture ends.
    LineChart line(screen, Missing());
    int redrawn = 0;
    line.Redrawn.AddListener([&] { ++redrawn; });
    line.StartBatch();
    line.AddCategory("Scores", ChartCategoryKind::Line);
    line.AddPoint("Scores", QPointF(1, 2));
    line.AddPoint("Scores", QPointF(2, 5));
    line.EndBatch();
    EXPECT_EQ(redrawn, 1);
    EXPECT_EQ(line.Points("Scores").size(), 2u);
    line.SetAxisShown(ChartAxis::Vertical, false);
    EXPECT_FALSE(line.IsAxisShown(ChartAxis::Vertical));
    EXPECT_TRUE(line.IsAxisShown(ChartAxis::Horizontal));
    // The shown flags above are kept apart from the axis objects, which do not exist here.
    EXPECT_EQ(line.AxisX(), nullptr);
    EXPECT_TRUE(line.HorizontalLabels().empty());

    BarChart bars(screen, Missing());
    bars.AddCategory("Bar0");
    bars.SetValue("Bar0", "All", 4);
    // No minimum was set, so the default one is above -2 and has to move; the range ends up empty,
    // from -2 to -2.
    bars.SetMaximum(-2);
    EXPECT_EQ(bars.Value("Bar0", "All"), 4);
    EXPECT_EQ(bars.Minimum(), -2) << "a maximum below the minimum takes the minimum down";
    EXPECT_EQ(bars.Maximum(), -2);
    EXPECT_FALSE(bars.TrackPosition("Bar0", "All").has_value());

    PieChart pie(screen, Missing());
    pie.AddCategory("Active", ChartStyles::PieEmpty());
    EXPECT_TRUE(pie.SetValue("Active", 3));
    // A name that was never added is refused and not created, so the total stays 3.
    EXPECT_FALSE(pie.SetValue("Unknown", 1));
    EXPECT_EQ(pie.Total(), 3);
}
