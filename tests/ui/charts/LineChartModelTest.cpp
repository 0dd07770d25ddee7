// The line chart's state as plain data: views and conversions, fitting, batches, smoothing,
// looks, and the pointer's answers computed on a plot rectangle set by hand.
#include "ui/charts/LineChartModel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Replaces the Apply hook without calling the base, so a test can tell how often changes are
// handed on and which category names come with them. The bool argument is ignored.
class CountingModel : public LineChartModel {
public:
    int applies = 0;
    QStringList lastChanged;

protected:
    void Apply(const QStringList& changed, bool) override
    {
        ++applies;
        lastChanged = changed;
    }
};

// Spans x 40 to 640 and y 10 to 310. Pixel y grows downwards, so the low end of the vertical view
// lies at 310 and its high end at 10.
const QRectF plot(40, 10, 600, 300);
}

TEST(LineChartModelTest, FixedViewWithScrollingMapsValuesToPixelsAndBack)
{
    LineChartModel m;
    m.SetPlotArea(plot);
    m.SetAutomaticView(ChartAxis::Horizontal, false);
    m.SetAutomaticView(ChartAxis::Vertical, false);
    m.SetViewOrigin(ChartAxis::Horizontal, 1);
    m.SetViewSize(ChartAxis::Horizontal, 19);
    m.SetViewOrigin(ChartAxis::Vertical, 0);
    m.SetViewSize(ChartAxis::Vertical, 3);
    // Scrolling is added to the origin and leaves the size alone: 1 + 5.5 gives a low end of 6.5,
    // and 19 more gives 25.5.
    m.SetHorizontalScrolling(5.5);
    const ChartRange x = m.VisibleRange(ChartAxis::Horizontal);
    EXPECT_DOUBLE_EQ(x.low, 6.5);
    EXPECT_DOUBLE_EQ(x.high, 25.5);
    struct Case {
        QPointF value;
        QPointF pixel;
    };
    // One unit is 600 / 19 pixels across and 300 / 3 = 100 pixels up. For (16, 1.5), x is 40 + (16
    // - 6.5) / 19 * 600 = 340 and y is 310 - 150 = 160.
    const Case cases[] = {
        {{6.5, 0}, {40, 310}},          // left edge, bottom
        {{25.5, 3}, {640, 10}},         // right edge, top
        {{16, 1.5}, {340, 160}},        // the middle
        {{7.25, 2.2}, {40 + 0.75 / 19 * 600, 310 - 2.2 / 3 * 300}},
        {{1, -1}, {40 - 5.5 / 19 * 600, 410}},  // out of sight still maps
    };
    for (const Case& c : cases) {
        const QPointF p = m.ValueToWidget(c.value);
        EXPECT_NEAR(p.x(), c.pixel.x(), 0.01) << c.value.x();
        EXPECT_NEAR(p.y(), c.pixel.y(), 0.01) << c.value.y();
        // The round trip is compared in pixels, not values, so one tolerance suits both axes
        // although their units differ in size.
        const QPointF back = m.ValueToWidget(m.WidgetToValue(p));
        EXPECT_NEAR(back.x(), p.x(), 0.01);
        EXPECT_NEAR(back.y(), p.y(), 0.01);
    }
}

TEST(LineChartModelTest, AutomaticViewFitsTheEnabledPointsAndIgnoresScrolling)
{
    LineChartModel m;
    m.AddCategory("A", ChartCategoryKind::Line);
    m.AddCategory("B", ChartCategoryKind::Line);
    for (QPointF p : {QPointF(2, 5), QPointF(4, -1), QPointF(9, 3)}) m.AddPoint("A", p);
    m.AddPoint("B", QPointF(20, 40));
    // Would shift a fixed view. Here the fit must stay at 2 to 20 rather than become 5 to 23.
    m.SetHorizontalScrolling(3);
    auto range = [&](ChartAxis a) {
        const ChartRange r = m.VisibleRange(a);
        return std::pair(r.low, r.high);
    };
    EXPECT_EQ(range(ChartAxis::Horizontal), std::pair(2.0, 20.0));
    EXPECT_EQ(range(ChartAxis::Vertical), std::pair(-1.0, 40.0));
    // B's only point holds the maximum on both axes, so leaving it out shrinks the fit to A's own
    // 2 to 9 and -1 to 5.
    m.DisableCategory("B");
    EXPECT_EQ(range(ChartAxis::Horizontal), std::pair(2.0, 9.0));
    EXPECT_EQ(range(ChartAxis::Vertical), std::pair(-1.0, 5.0));
    // B still has its point but is disabled, so no enabled point remains and the range falls back
    // to 0 to 1.
    m.ClearCategory("A");
    EXPECT_EQ(range(ChartAxis::Vertical), std::pair(0.0, 1.0)) << "nothing to fit";
    // With low equal to high the range would have no height to divide by when mapping. Half a unit
    // is added on each side of 2.
    m.AddPoint("A", QPointF(3, 2));
    EXPECT_EQ(range(ChartAxis::Vertical), std::pair(1.5, 2.5)) << "a single value gets a range around it";
}

TEST(LineChartModelTest, NestedBatchesApplyOnceAtTheOuterEnd)
{
    CountingModel m;
    int redrawn = 0;
    // Counted apart from Apply: the notice still comes although CountingModel's override does
    // nothing to raise it.
    m.Redrawn.AddListener([&] { ++redrawn; });
    m.StartBatch();
    m.AddCategory("A", ChartCategoryKind::Line);
    m.AddCategory("B", ChartCategoryKind::Curve);
    for (int i = 0; i < 10; ++i) {
        m.StartBatch();
        // Odd k goes to A and even k to B, so each round adds 9 points to A and 10 to B. Ten
        // rounds make 90 + 100 = 190.
        for (int k = 0; k < 19; ++k) m.AddPoint(k % 2 ? "A" : "B", QPointF(k, i));
        m.SetViewSize(ChartAxis::Horizontal, i + 1);
        m.EndBatch();
        EXPECT_EQ(redrawn, 0) << "an inner end applies nothing";
    }
    m.EndBatch();
    EXPECT_EQ(redrawn, 1);
    EXPECT_EQ(m.applies, 1);
    EXPECT_EQ(m.lastChanged, QStringList({"A", "B"})) << "each changed category once";
    EXPECT_EQ(m.Points("A").size() + m.Points("B").size(), 190u);

    m.AddPoint("A", QPointF(1, 1));  // outside a batch: at once
    EXPECT_EQ(redrawn, 2);
    m.StartBatch();
    m.EndBatch();
    EXPECT_EQ(redrawn, 3) << "an empty batch still redraws";
    // No batch is open here. The end must neither redraw nor raise an error.
    m.EndBatch();
    EXPECT_EQ(redrawn, 3) << "an unmatched end is ignored";
}

// Smoothing changes what Points returns: the straight curve gives back its input points, the
// smooth one a denser run of samples that still includes them.
TEST(LineChartModelTest, SmoothCurvePassesThroughItsPointsAndOvershoots)
{
    LineChartModel m;
    m.AddCategory("Average", ChartCategoryKind::Curve);
    m.SetCurveStart("Average", QPointF(1, 0));
    for (QPointF p : {QPointF(2, 0), QPointF(3, 2), QPointF(4, 2)}) m.AddLinearSegment("Average", p);
    EXPECT_EQ(m.Points("Average").size(), 4u) << "straight until made smooth";
    m.MakeCurveSmooth("Average");
    const std::vector<QPointF>& read = m.Points("Average");
    // Four points make three segments of 12 steps each, plus the starting point: 37 samples. Input
    // point k therefore sits at index k * 12, which the loop below relies on.
    ASSERT_EQ(read.size(), 3u * 12 + 1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(read[static_cast<std::size_t>(k * 12)].x(), k + 1.0);
        EXPECT_DOUBLE_EQ(read[static_cast<std::size_t>(k * 12)].y(), k < 2 ? 0.0 : 2.0);
    }
    // The flat stretches on both sides of the rise from 0 to 2 make the curve swing past them, so
    // the samples dip below 0 and climb above 2. A fit to the input points alone would miss these
    // extremes.
    const auto [low, high] = std::minmax_element(read.begin(), read.end(),
                                                 [](QPointF a, QPointF b) { return a.y() < b.y(); });
    EXPECT_LT(low->y(), 0);
    EXPECT_GT(high->y(), 2);
    // Strictly rising x means that the samples neither fold back nor repeat the point shared by
    // two segments.
    for (std::size_t i = 1; i < read.size(); ++i) EXPECT_GT(read[i].x(), read[i - 1].x());

    m.SetCurveStart("Average", QPointF(5, 1));
    EXPECT_EQ(m.Points("Average").size(), 1u) << "a new start replaces the curve";
    // Clearing must drop the smooth state along with the points. If it stayed, the two points
    // added next would read back as 12 + 1 = 13 samples.
    m.ClearCategory("Average");
    m.AddPoint("Average", QPointF(1, 1));
    m.AddPoint("Average", QPointF(2, 1));
    EXPECT_EQ(m.Points("Average").size(), 2u) << "clearing ends the smoothing";
    m.AddCategory("Line", ChartCategoryKind::Line);
    m.AddPoint("Line", QPointF(1, 1));
    m.AddPoint("Line", QPointF(2, 3));
    m.MakeCurveSmooth("Line");
    EXPECT_EQ(m.Points("Line").size(), 2u) << "a line stays straight";
}

TEST(LineChartModelTest, CategoriesByNameAndCopiedLooks)
{
    LineChartModel m;
    ChartCategoryStyle look;
    look.line = ChartStyles::UserLine(ChartStyles::UserLook::Normal);
    look.line.dash = Qt::DotLine;
    look.fill = ChartStyles::UnderLineFill();
    look.point = ChartStyles::DataPoint();
    look.hoverEffect = true;
    m.AddCategory("User0", ChartCategoryKind::Line, look);
    m.AddCategory("User1", ChartCategoryKind::Line);
    m.AddCategory("User0", ChartCategoryKind::Curve);  // already there: unchanged
    EXPECT_EQ(m.CategoryNames(), QStringList({"User0", "User1"}));
    EXPECT_EQ(m.Category("User0")->kind, ChartCategoryKind::Line);
    // Checked before the copy, so that the equality after it can only come from CopyLook.
    EXPECT_NE(m.Style("User1"), look);
    m.CopyLook("User0", "User1");
    // Also shows that adding User0 a second time, without a look, did not overwrite the look it
    // already had.
    EXPECT_EQ(m.Style("User1"), look);
    EXPECT_TRUE(m.HasCategory("User1"));
    EXPECT_FALSE(m.HasCategory("User2"));
    EXPECT_FALSE(m.Style("User2").has_value());
    m.AddPoint("User2", QPointF(1, 1));  // missing: nothing happens
    // A missing source leaves the target's look as it was instead of resetting it.
    m.CopyLook("User2", "User1");
    EXPECT_EQ(m.Style("User1"), look);
    m.DisableCategory("User1");
    EXPECT_FALSE(m.IsCategoryEnabled("User1"));
    m.EnableCategory("User1");
    EXPECT_TRUE(m.IsCategoryEnabled("User1"));
}

TEST(LineChartModelTest, LabelSizesAreKeptPerAxis)
{
    LineChartModel m;
    m.SetLabelSizes(ChartAxis::Vertical, 14, 10);
    m.SetLabelSizes(ChartAxis::Horizontal, 1, 1);
    EXPECT_EQ(m.MainLabelSize(ChartAxis::Vertical), 14);
    EXPECT_EQ(m.SubLabelSize(ChartAxis::Vertical), 10);
    EXPECT_EQ(m.MainLabelSize(ChartAxis::Horizontal), 1);
    EXPECT_EQ(m.SubLabelSize(ChartAxis::Horizontal), 1);
    m.SetLabelSizes(ChartAxis::Horizontal, 0, -3);
    EXPECT_EQ(m.MainLabelSize(ChartAxis::Horizontal), 1) << "never below 1";
}

// Point and line hovering are tracked separately, so one move can raise a notice for each. The log
// pins down their order as well as their number.
TEST(LineChartModelTest, PointerFindsTheNearestPointWithinItsRadiusAndTheLineUnderIt)
{
    LineChartModel m;
    m.SetPlotArea(plot);
    m.SetAutomaticView(ChartAxis::Horizontal, false);
    m.SetAutomaticView(ChartAxis::Vertical, false);
    m.SetViewSize(ChartAxis::Horizontal, 10);  // 60 px a unit
    m.SetViewSize(ChartAxis::Vertical, 10);    // 30 px a unit
    ChartCategoryStyle withPoints;
    withPoints.point.size = 4;  // small: the radius is 8 px
    m.AddCategory("A", ChartCategoryKind::Line, withPoints);
    m.AddCategory("B", ChartCategoryKind::Line);  // no points: only its line answers
    for (QPointF p : {QPointF(1, 1), QPointF(5, 5), QPointF(9, 1)}) m.AddPoint("A", p);
    for (QPointF p : {QPointF(1, 8), QPointF(9, 8)}) m.AddPoint("B", p);
    QStringList log;
    m.PointHovered.AddListener([&](const ChartPointEvent& e) {
        log << QString("hover %1 %2 (%3,%4)").arg(e.category).arg(e.index).arg(e.value.x()).arg(e.value.y());
    });
    m.PointLeft.AddListener([&](const ChartPointEvent& e) { log << QString("leave %1 %2").arg(e.category).arg(e.index); });
    m.PointClicked.AddListener([&](const ChartPointEvent& e) { log << QString("click %1 %2").arg(e.category).arg(e.index); });
    m.LineHovered.AddListener([&](const QString& name) { log << "line " + name; });
    m.LineLeft.AddListener([&] { log << "line left"; });

    const QPointF five = m.ValueToWidget(QPointF(5, 5));
    // From the peak at (5, 5) A's line falls 30 pixels for every 60 across, so 7 pixels to the
    // right the pointer is about 3 pixels from the line.
    m.PointerMoved(five + QPointF(7, 0));  // within 8 px, on the line too
    // The distance to the point is the root of 36 + 9, about 6.7 pixels, still within the radius.
    m.PointerMoved(five + QPointF(6, 3));  // same point: no new notice
    m.PointerPressed(five);
    // 9 pixels is outside the point's radius, and with both segments sloping down from the peak
    // the nearest line is still about 8 pixels away.
    m.PointerMoved(five + QPointF(0, 9));  // off the point and its lines
    // Three pixels below B's line and between its two points, so a line notice comes without a
    // point notice.
    m.PointerMoved(m.ValueToWidget(QPointF(4, 8)) + QPointF(0, 3));
    // Leaving the widget closes the open line hover. No point was hovered by then, so there is no
    // point notice.
    m.PointerLeft();
    EXPECT_EQ(log, QStringList({"hover A 1 (5,5)", "line A", "click A 1", "leave A 1", "line left", "line B",
                                "line left"}));
    EXPECT_FALSE(m.HoveredPoint().has_value());

    log.clear();
    m.DisableCategory("A");
    // The same spot answered for A's point before. B's line is three units, or 90 pixels, higher
    // and out of reach.
    m.PointerMoved(five);
    EXPECT_TRUE(log.isEmpty()) << "a disabled category answers nothing";
}

TEST(LineChartModelTest, PanAndKeysScrollOnlyAScrollableFixedView)
{
    LineChartModel m;
    m.SetPlotArea(plot);
    m.AddCategory("A", ChartCategoryKind::Line);
    for (int i = 1; i <= 40; ++i) m.AddPoint("A", QPointF(i, i % 3));
    int panned = 0;
    m.Panned.AddListener([&] { ++panned; });
    // The view is still automatic and scrolling is off, so both the drag and the key are refused
    // and Panned stays silent.
    m.PanBy(-60);
    EXPECT_FALSE(m.ScrollKey(Qt::Key_Right));
    EXPECT_EQ(panned, 0) << "not scrollable yet";
    m.SetScrollable(true);
    m.SetAutomaticView(ChartAxis::Horizontal, false);
    m.SetViewOrigin(ChartAxis::Horizontal, 1);
    m.SetViewSize(ChartAxis::Horizontal, 19);
    m.PanBy(-600.0 / 19 * 2);  // dragging left by two units shows later values
    EXPECT_NEAR(m.HorizontalScrolling(), 2, 1e-9);
    EXPECT_TRUE(m.ScrollKey(Qt::Key_Right));
    EXPECT_NEAR(m.HorizontalScrolling(), 3, 1e-9);
    EXPECT_TRUE(m.ScrollKey(Qt::Key_Left));
    // The last point is at 40 and the view is 19 wide from origin 1, so scrolling becomes 40 - 19
    // - 1 = 20.
    EXPECT_TRUE(m.ScrollKey(Qt::Key_End));
    EXPECT_NEAR(m.HorizontalScrolling(), 20, 1e-9) << "the last point at the right edge";
    EXPECT_TRUE(m.ScrollKey(Qt::Key_Home));
    EXPECT_EQ(m.HorizontalScrolling(), 0);
    // Keys that do not scroll sideways return false and raise no notice.
    EXPECT_FALSE(m.ScrollKey(Qt::Key_Up));
    // One pan and four accepted keys: Right, Left, End and Home. The refused calls add nothing.
    EXPECT_EQ(panned, 5);
}
