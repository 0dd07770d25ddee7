// The drawing line chart on the offscreen screen: one replace per changed series a batch,
// the axes following the view, and real pointer events answering with category and value.
#include "tests/engine/widgets/MouseHelpers.h"
#include "tests/ui/UiFixture.h"
#include "ui/charts/LineChart.h"

#include <QCoreApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QScatterSeries>
#include <QXYSeries>
#include <QValueAxis>

#include <cmath>

namespace {
class LineChartTest : public UiFixture {
protected:
    LineChart* MakeChart()
    {
        screen->window()->show();
        auto* chart = new LineChart(screen);
        chart->setGeometry(0, 0, 640, 400);
        chart->show();
        Settle();
        return chart;
    }
    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            Step();
        }
    }
};
}

TEST_F(LineChartTest, ABatchReplacesEachChangedSeriesOnceAndSetsTheAxes)
{
    LineChart* chart = MakeChart();
    ChartCategoryStyle pointed;
    pointed.point = ChartStyles::DataPoint();
    int redrawn = 0;
    chart->Redrawn.AddListener([&] { ++redrawn; });
    chart->StartBatch();
    for (int c = 0; c < 10; ++c) {
        const QString name = QString("C%1").arg(c);
        chart->AddCategory(name, ChartCategoryKind::Line, c == 0 ? pointed : ChartCategoryStyle{});
        for (int i = 0; i < 500; ++i) chart->AddPoint(name, QPointF(i, c));
    }
    chart->SetAutomaticView(ChartAxis::Horizontal, false);
    chart->SetViewOrigin(ChartAxis::Horizontal, 1);
    chart->SetViewSize(ChartAxis::Horizontal, 19);
    chart->SetHorizontalScrolling(5.5);
    chart->EndBatch();
    EXPECT_EQ(redrawn, 1);
    EXPECT_EQ(chart->SeriesReplaceCount(), 11) << "ten lines and one point series";
    EXPECT_DOUBLE_EQ(chart->AxisX()->min(), 6.5);
    EXPECT_DOUBLE_EQ(chart->AxisX()->max(), 25.5);
    EXPECT_DOUBLE_EQ(chart->AxisY()->min(), 0);
    EXPECT_DOUBLE_EQ(chart->AxisY()->max(), 9);
    // The model's conversion agrees with where Qt Charts draws the value.
    Settle();
    const QPointF qt = chart->mapFromScene(chart->chart()->mapToPosition(QPointF(10, 4)));
    const QPointF ours = chart->ValueToWidget(QPointF(10, 4));
    EXPECT_NEAR(ours.x(), qt.x(), 1.0);
    EXPECT_NEAR(ours.y(), qt.y(), 1.0);
    const QPointF back = chart->ScreenToValue(chart->ValueToScreen(QPointF(10, 4)));
    EXPECT_NEAR(back.x(), 10, 1e-6);
    EXPECT_NEAR(back.y(), 4, 1e-6);
}

TEST_F(LineChartTest, PointerMovesAnswerWithCategoryAndValue)
{
    LineChart* chart = MakeChart();
    ChartCategoryStyle pointed;
    pointed.point = ChartStyles::DataPoint();
    chart->StartBatch();
    chart->AddCategory("Baseline1", ChartCategoryKind::Line, pointed);
    chart->AddCategory("Baseline0", ChartCategoryKind::Line);
    for (int i = 1; i <= 5; ++i) {
        chart->AddPoint("Baseline1", QPointF(i, i));
        chart->AddPoint("Baseline0", QPointF(i, 8));
    }
    chart->SetAutomaticView(ChartAxis::Horizontal, false);
    chart->SetAutomaticView(ChartAxis::Vertical, false);
    chart->SetViewOrigin(ChartAxis::Horizontal, 0);
    chart->SetViewSize(ChartAxis::Horizontal, 6);
    chart->SetViewSize(ChartAxis::Vertical, 10);
    chart->EndBatch();
    Settle();
    QStringList log;
    chart->PointHovered.AddListener([&](const ChartPointEvent& e) {
        log << QString("hover %1 %2,%3").arg(e.category).arg(e.value.x()).arg(e.value.y());
    });
    chart->PointClicked.AddListener([&](const ChartPointEvent& e) {
        log << QString("click %1 %2,%3").arg(e.category).arg(e.value.x()).arg(e.value.y());
    });
    chart->PointLeft.AddListener([&](const ChartPointEvent& e) { log << "leave " + e.category; });
    chart->LineHovered.AddListener([&](const QString& name) { log << "line " + name; });
    chart->LineLeft.AddListener([&] { log << "line left"; });

    QWidget* area = chart->viewport();
    const QPoint three = chart->ValueToWidget(QPointF(3, 3)).toPoint();
    Mouse::Move(area, QPoint(5, 5));
    Mouse::Move(area, three + QPoint(3, -2));
    Mouse::Click(area, three);
    Mouse::Move(area, three + QPoint(0, 40));
    Mouse::Move(area, chart->ValueToWidget(QPointF(2.5, 8)).toPoint());
    Mouse::Move(area, chart->ValueToWidget(QPointF(2.5, 9.5)).toPoint());
    EXPECT_EQ(log, QStringList({"hover Baseline1 3,3", "line Baseline1", "click Baseline1 3,3", "leave Baseline1",
                                "line left", "line Baseline0", "line left"}));
}

TEST_F(LineChartTest, DraggingAScrollableChartPansItAndKeysScrollIt)
{
    LineChart* chart = MakeChart();
    chart->StartBatch();
    chart->AddCategory("ResponseTime", ChartCategoryKind::Curve);
    chart->SetCurveStart("ResponseTime", QPointF(1, 0.5));
    for (int i = 2; i <= 30; ++i) chart->AddLinearSegment("ResponseTime", QPointF(i, 0.5 + (i % 4) * 0.1));
    chart->SetAutomaticView(ChartAxis::Horizontal, false);
    chart->SetViewOrigin(ChartAxis::Horizontal, 1);
    chart->SetViewSize(ChartAxis::Horizontal, 19);
    chart->SetScrollable(true);
    chart->EndBatch();
    Settle();
    int panned = 0;
    chart->Panned.AddListener([&] { ++panned; });
    QWidget* area = chart->viewport();
    const QPoint from = chart->PlotArea().center().toPoint();
    const double unit = chart->PlotArea().width() / 19;
    Mouse::Move(area, from);
    Mouse::Press(area, from);
    Mouse::Move(area, from - QPoint(int(unit * 3), 0), Qt::LeftButton);
    Mouse::Release(area, from - QPoint(int(unit * 3), 0));
    EXPECT_GE(panned, 1);
    EXPECT_NEAR(chart->HorizontalScrolling(), 3, 0.1);
    EXPECT_NEAR(chart->AxisX()->min(), 1 + chart->HorizontalScrolling(), 1e-9);

    chart->setFocus();
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &end);
    EXPECT_NEAR(chart->HorizontalScrolling(), 10, 1e-9);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &left);
    EXPECT_NEAR(chart->HorizontalScrolling(), 9, 1e-9);
}

TEST_F(LineChartTest, AHoveredLineWithAHoverEffectThickensAndLabelSizesReachTheAxes)
{
    LineChart* chart = MakeChart();
    ChartCategoryStyle hover;
    hover.line = ChartStyles::UserLine(ChartStyles::UserLook::Normal);
    hover.hoverEffect = true;
    ChartCategoryStyle plain = hover;
    plain.hoverEffect = false;
    chart->StartBatch();
    chart->AddCategory("User1", ChartCategoryKind::Line, hover);
    chart->AddCategory("User2", ChartCategoryKind::Line, plain);
    for (int i = 1; i <= 4; ++i) {
        chart->AddPoint("User1", QPointF(i, 2));
        chart->AddPoint("User2", QPointF(i, 6));
    }
    chart->SetAutomaticView(ChartAxis::Vertical, false);
    chart->SetViewSize(ChartAxis::Vertical, 8);
    chart->SetLabelSizes(ChartAxis::Horizontal, 1, 1);
    chart->SetLabelSizes(ChartAxis::Vertical, 15, 9);
    chart->EndBatch();
    Settle();
    auto width = [&](int index) {
        return static_cast<QLineSeries*>(chart->chart()->series().at(index))->pen().widthF();
    };
    const double rest = width(0);
    QWidget* area = chart->viewport();
    Mouse::Move(area, chart->ValueToWidget(QPointF(2.5, 2)).toPoint());
    EXPECT_EQ(chart->HoveredLine(), "User1");
    EXPECT_GT(width(0), rest);
    Mouse::Move(area, chart->ValueToWidget(QPointF(2.5, 6)).toPoint());
    EXPECT_EQ(chart->HoveredLine(), "User2");
    EXPECT_DOUBLE_EQ(width(0), rest);
    EXPECT_DOUBLE_EQ(width(1), rest) << "no hover effect";

    EXPECT_EQ(chart->AxisLabelFont(ChartAxis::Horizontal).pixelSize(), 1);
    EXPECT_EQ(chart->AxisLabelFont(ChartAxis::Vertical).pixelSize(), 15);
    EXPECT_EQ(chart->AxisY()->titleFont().pixelSize(), 9);
}

namespace {
// The x values a chart's Qt series of `type` hold, per series in the chart's order.
std::vector<std::vector<double>> HeldX(LineChart* chart, QAbstractSeries::SeriesType type)
{
    std::vector<std::vector<double>> held;
    for (QAbstractSeries* s : chart->chart()->series()) {
        if (s->type() != type) continue;
        std::vector<double> xs;
        for (const QPointF& p : static_cast<QXYSeries*>(s)->points()) xs.push_back(p.x());
        held.push_back(xs);
    }
    return held;
}
std::vector<double> Range(double from, double to)
{
    std::vector<double> xs;
    for (double x = from; x <= to; ++x) xs.push_back(x);
    return xs;
}
}

// The series hold the window's points and one beyond each side, and take the new ones as the
// window moves; a line that turns back along x is held whole.
TEST_F(LineChartTest, SeriesHoldTheWindowsPointsAndFollowTheScrolling)
{
    LineChart* chart = MakeChart();
    ChartCategoryStyle pointed;
    pointed.point = ChartStyles::DataPoint();
    chart->StartBatch();
    chart->AddCategory("Score", ChartCategoryKind::Line, pointed);
    chart->AddCategory("Loop", ChartCategoryKind::Line);
    for (int i = 1; i <= 500; ++i) chart->AddPoint("Score", QPointF(i, i % 7));
    for (double x : {1.0, 400.0, 2.0}) chart->AddPoint("Loop", QPointF(x, 1));
    chart->SetAutomaticView(ChartAxis::Horizontal, false);
    chart->SetViewOrigin(ChartAxis::Horizontal, 1);
    chart->SetViewSize(ChartAxis::Horizontal, 19);
    chart->SetScrollable(true);
    chart->EndBatch();
    const struct {
        double scrolling;
        double first, last;  // the score's points held
    } steps[] = {{0, 1, 21}, {5.5, 6, 26}, {481, 481, 500}, {0, 1, 21}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.scrolling);
        chart->SetHorizontalScrolling(step.scrolling);
        const auto lines = HeldX(chart, QAbstractSeries::SeriesTypeLine);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], Range(step.first, step.last));
        EXPECT_EQ(lines[1], (std::vector<double>{1, 400, 2})) << "out of order: whole";
        const auto points = HeldX(chart, QAbstractSeries::SeriesTypeScatter);
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points[0], Range(step.first, step.last));
    }
    // Automatic: every point is in sight.
    chart->SetAutomaticView(ChartAxis::Horizontal, true);
    EXPECT_EQ(HeldX(chart, QAbstractSeries::SeriesTypeLine)[0], Range(1, 500));
    // The pointer still answers for points the series do not hold.
    EXPECT_EQ(chart->Points("Score").size(), 500u);
}

// Points are one image stamped at each point (no graphics item painted per point), drawn in the
// category's look and repainted when the look changes.
TEST_F(LineChartTest, PointsAreStampedFromOneImageInTheirLook)
{
    LineChart* chart = MakeChart();
    ChartCategoryStyle pointed;
    pointed.point = ChartStyles::DataPoint();
    chart->StartBatch();
    chart->AddCategory("Score", ChartCategoryKind::Line, pointed);
    for (int i = 1; i <= 50; ++i) chart->AddPoint("Score", QPointF(i, i % 7));
    chart->EndBatch();
    Settle();
    QScatterSeries* points = nullptr;
    for (QAbstractSeries* s : chart->chart()->series())
        if (s->type() == QAbstractSeries::SeriesTypeScatter) points = static_cast<QScatterSeries*>(s);
    ASSERT_TRUE(points);
    const QImage stamp = points->lightMarker();
    ASSERT_FALSE(stamp.isNull());
    EXPECT_GT(points->markerSize(), pointed.point.size) << "the border's outer half is in the image";
    const QColor centre = stamp.pixelColor(stamp.width() / 2, stamp.height() / 2);
    EXPECT_EQ(centre.rgb(), pointed.point.color.rgb());

    ChartCategoryStyle other = pointed;
    other.point = ChartStyles::HighlightPoint();
    chart->SetStyle("Score", other);
    const QImage restamped = points->lightMarker();
    EXPECT_EQ(restamped.pixelColor(restamped.width() / 2, restamped.height() / 2).rgb(), other.point.color.rgb());
}

// The chart paints what its Qt series hold: a line in its colour where its points map, nothing
// for a disabled category, and the grid on whole pixels in its own colour.
TEST_F(LineChartTest, TheChartPaintsItsSeriesAndACrispGrid)
{
    LineChart* chart = MakeChart();
    ChartCategoryStyle score;
    score.line = ChartStyles::ScoreLine();
    score.fill = ChartStyles::UnderLineFill();
    score.point = ChartStyles::DataPoint();
    ChartCategoryStyle off;
    off.line = ChartStyles::ZeroLine();
    chart->StartBatch();
    chart->AddCategory("Score", ChartCategoryKind::Line, score);
    chart->AddCategory("Off", ChartCategoryKind::Line, off);
    for (int i = 1; i <= 40; ++i) {
        chart->AddPoint("Score", QPointF(i, 2));
        chart->AddPoint("Off", QPointF(i, 6.5));
    }
    chart->DisableCategory("Off");
    chart->SetAutomaticView(ChartAxis::Horizontal, false);
    chart->SetAutomaticView(ChartAxis::Vertical, false);
    chart->SetViewOrigin(ChartAxis::Horizontal, 1);
    chart->SetViewSize(ChartAxis::Horizontal, 19);
    chart->SetViewSize(ChartAxis::Vertical, 8);
    chart->SetScrollable(true);
    chart->SetHorizontalScrolling(7);
    chart->EndBatch();
    Settle();
    const QImage shot = chart->grab().toImage();
    auto at = [&](double x, double y) { return shot.pixelColor(chart->ValueToWidget(QPointF(x, y)).toPoint()).rgb(); };
    const QRgb background = ChartStyles::PlotBackground().rgb();
    EXPECT_EQ(at(12.5, 2), ChartStyles::ScoreLine().color.rgb());
    EXPECT_NE(at(12.5, 1), background) << "the fill under the line";
    EXPECT_EQ(at(12.5, 6.5), background) << "a disabled category is not painted";
    // The grid line of 4 (steps of 1 on the vertical axis) covers one whole row.
    const int x = int(chart->ValueToWidget(QPointF(12.5, 4)).x());
    const int row = int(std::lround(chart->ValueToWidget(QPointF(12.5, 4)).y() - 0.5));
    EXPECT_EQ(shot.pixelColor(x, row).rgb(), ChartStyles::AxisFont().grid.rgb());
    EXPECT_EQ(shot.pixelColor(x, row - 1).rgb(), background);
    EXPECT_EQ(shot.pixelColor(x, row + 1).rgb(), background);
}

// Qt Charts makes a label for every tick at each change of range or step: widening a scrolled
// view to all of a long line, and narrowing it back, never holds more than a view's few ticks
// (the chart's own labels below, Qt's on the vertical axis).
TEST_F(LineChartTest, AWidenedOrNarrowedViewNeverHoldsThousandsOfTicks)
{
    LineChart* chart = MakeChart();
    double most = 0;
    auto count = [&] {
        most = std::max(most, double(chart->HorizontalLabels().size()));
        const QValueAxis* y = chart->AxisY();
        if (y->tickType() == QValueAxis::TicksDynamic && y->tickInterval() > 0)
            most = std::max(most, (y->max() - y->min()) / y->tickInterval());
    };
    chart->Redrawn.AddListener(count);
    QObject::connect(chart->AxisY(), &QValueAxis::rangeChanged, chart, count);
    QObject::connect(chart->AxisY(), &QValueAxis::tickIntervalChanged, chart, count);
    QObject::connect(chart->AxisY(), &QValueAxis::tickTypeChanged, chart, count);
    chart->StartBatch();
    chart->AddCategory("Score", ChartCategoryKind::Line);
    for (int i = 1; i <= 2000; ++i) chart->AddPoint("Score", QPointF(i, i % 7 + (i > 1000 ? 2000 : 0)));
    chart->SetAutomaticView(ChartAxis::Horizontal, false);
    chart->SetViewOrigin(ChartAxis::Horizontal, 1);
    chart->SetViewSize(ChartAxis::Horizontal, 19);
    chart->EndBatch();
    for (bool automatic : {true, false, true, false}) {
        chart->SetAutomaticView(ChartAxis::Horizontal, automatic);
        chart->SetAutomaticView(ChartAxis::Vertical, automatic);
        EXPECT_NEAR(chart->AxisX()->max() - chart->AxisX()->min(), automatic ? 1999 : 19, 1e-9);
    }
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 12);
}

namespace {
QStringList Texts(const std::vector<ChartAxisLabel>& labels)
{
    QStringList texts;
    for (const ChartAxisLabel& l : labels) texts << l.text;
    return texts;
}
}

// The chart draws the horizontal axis's labels itself, as Qt Charts placed them: the format's
// text at each tick in sight, centred under it on whole pixels below the plot, inside the
// widget (the room for the last one's half is kept beside the plot), "..." where a label's
// share of the axis is too narrow, never overlapping.
TEST_F(LineChartTest, TheChartDrawsTheHorizontalLabelsWhereQtChartsPutThem)
{
    const struct {
        const char* name;
        double origin, size;
        int width;
        QStringList texts;
    } cases[] = {
        {"steps of two", 1, 19, 640, {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}},
        {"wide numbers at the right edge", 1990, 10, 640, {"1990", "1992", "1994", "1996", "1998", "2000"}},
        // 0.3 plus ten steps of 0.02 adds up past 0.5: Qt Charts labels no tick there.
        {"fractions", 0.3, 0.2, 640, {"0.30", "0.32", "0.34", "0.36", "0.38", "0.40", "0.42", "0.44", "0.46", "0.48"}},
        {"too narrow", 1, 1999, 120, {"...", "...", "...", "..."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineChart* chart = MakeChart();
        chart->resize(c.width, 400);
        chart->StartBatch();
        chart->AddCategory("Score", ChartCategoryKind::Line);
        for (int i = 0; i <= 2000; ++i) chart->AddPoint("Score", QPointF(i, i % 7));
        chart->SetAutomaticView(ChartAxis::Horizontal, false);
        chart->SetViewOrigin(ChartAxis::Horizontal, c.origin);
        chart->SetViewSize(ChartAxis::Horizontal, c.size);
        chart->EndBatch();
        Settle();
        const std::vector<ChartAxisLabel> labels = chart->HorizontalLabels();
        EXPECT_EQ(Texts(labels), c.texts);
        const QRectF plot = chart->PlotArea();
        double previousRight = -1e9;
        for (const ChartAxisLabel& l : labels) {
            EXPECT_EQ(l.rect.top(), plot.bottom() + ChartAxisLabels::Padding);
            EXPECT_EQ(l.rect.left(), std::round(l.rect.left())) << "on whole pixels";
            EXPECT_LE(l.rect.right(), c.width) << qPrintable(l.text);
            EXPECT_GE(l.rect.left(), previousRight) << qPrintable(l.text);
            previousRight = l.rect.right();
        }
        if (c.texts.front() != "...") {
            const double value = c.texts.front().toDouble();
            EXPECT_NEAR(labels.front().rect.center().x(), chart->ValueToWidget({value, 0}).x(), 0.5);
        }
        delete chart;
    }
}

// The labels are painted in the axis's colour below the plot; a hidden horizontal axis shows
// no labels and gives their room back to the plot.
TEST_F(LineChartTest, HorizontalLabelsArePaintedAndGoWithTheirAxis)
{
    LineChart* chart = MakeChart();
    chart->StartBatch();
    chart->AddCategory("Score", ChartCategoryKind::Line);
    for (int i = 1; i <= 20; ++i) chart->AddPoint("Score", QPointF(i, i % 7));
    chart->EndBatch();
    Settle();
    const std::vector<ChartAxisLabel> labels = chart->HorizontalLabels();
    ASSERT_FALSE(labels.empty());
    const QImage shot = chart->grab().toImage();
    const QRgb background = shot.pixel(labels.front().rect.topLeft().toPoint() - QPoint(0, 1));
    bool inked = false;
    for (int y = int(labels.front().rect.top()); y < int(labels.front().rect.bottom()); ++y)
        for (int x = int(labels.front().rect.left()); x < int(labels.front().rect.right()); ++x)
            inked = inked || shot.pixel(x, y) != background;
    EXPECT_TRUE(inked) << "the first label is painted";
    EXPECT_GT(chart->height() - chart->PlotArea().bottom(), labels.front().rect.height());

    const double bottom = chart->PlotArea().bottom();
    chart->SetAxisShown(ChartAxis::Horizontal, false);
    Settle();
    EXPECT_FALSE(chart->IsAxisShown(ChartAxis::Horizontal));
    EXPECT_TRUE(chart->HorizontalLabels().empty());
    EXPECT_GT(chart->PlotArea().bottom(), bottom + labels.front().rect.height() / 2);
    chart->SetAxisShown(ChartAxis::Horizontal, true);
    Settle();
    EXPECT_EQ(Texts(chart->HorizontalLabels()), Texts(labels));
    EXPECT_DOUBLE_EQ(chart->PlotArea().bottom(), bottom);
}

// A chart laid out too small for its labels' room (as a card's chart is before the card has
// its size) reserves no more room on each redraw: once sized, its plot is a fresh chart's.
TEST_F(LineChartTest, AChartFirstLaidOutTooSmallGetsTheRoomOfAFreshOne)
{
    auto fill = [](LineChart* chart, int batches) {
        for (int b = 0; b < batches; ++b) {
            chart->StartBatch();
            if (!chart->HasCategory("Score")) chart->AddCategory("Score", ChartCategoryKind::Line);
            chart->AddPoint("Score", QPointF(b + 1, b % 3));
            chart->EndBatch();
        }
    };
    LineChart* fresh = MakeChart();
    fill(fresh, 6);
    Settle();
    LineChart* squeezed = MakeChart();
    squeezed->resize(100, 30);
    Settle();
    fill(squeezed, 6);
    Settle();
    squeezed->resize(fresh->size());
    Settle();
    EXPECT_EQ(squeezed->PlotArea(), fresh->PlotArea());
    EXPECT_EQ(Texts(squeezed->HorizontalLabels()), Texts(fresh->HorizontalLabels()));
}

namespace {
// The vertical axis's labels as Qt Charts shows them: the text items left of the plot.
QStringList VerticalLabelTexts(LineChart* chart)
{
    QStringList texts;
    const QRectF plot = chart->chart()->plotArea();
    for (QGraphicsItem* item : chart->chart()->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty()) continue;
        if (text->sceneBoundingRect().right() <= plot.left() + 1) texts << text->toPlainText();
    }
    texts.sort();
    return texts;
}
}

// Qt Charts cuts a vertical label to "..." when its ticks are closer than it is tall: on a
// short plot the vertical axis takes a wider round step, and every label shows its number.
TEST_F(LineChartTest, VerticalLabelsShowTheirNumbersOnAShortPlot)
{
    const struct {
        const char* name;
        double size;
        int height;
        int fewest;
    } cases[] = {
        {"a statistics card's chart", 2.02, 268, 5},
        {"single digits", 9, 268, 4},
        {"hundreds", 600, 268, 4},
        {"fractions", 0.6, 268, 4},
        {"a low chart", 2.02, 120, 2},
        {"a tall chart keeps its fine steps", 2.02, 700, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineChart* chart = MakeChart();
        chart->resize(335, c.height);
        chart->StartBatch();
        chart->AddCategory("Score", ChartCategoryKind::Line);
        for (int i = 1; i <= 20; ++i) chart->AddPoint("Score", QPointF(i, c.size * (i % 7) / 6));
        chart->SetAutomaticView(ChartAxis::Horizontal, false);
        chart->SetAutomaticView(ChartAxis::Vertical, false);
        chart->SetViewOrigin(ChartAxis::Horizontal, 1);
        chart->SetViewSize(ChartAxis::Horizontal, 19);
        chart->SetViewOrigin(ChartAxis::Vertical, 0);
        chart->SetViewSize(ChartAxis::Vertical, c.size);
        chart->EndBatch();
        Settle();
        const QStringList shown = VerticalLabelTexts(chart);
        EXPECT_GE(shown.size(), c.fewest) << qPrintable(shown.join(' '));
        for (const QString& t : shown) {
            bool number = false;
            t.toDouble(&number);
            EXPECT_TRUE(number) << qPrintable(t);
        }
        delete chart;
    }
}
