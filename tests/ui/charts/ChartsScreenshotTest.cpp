// The chart kit as a person sees it: user lines with points over a filled smoothed band and a
// smoothed average, bars either side of zero; the radar, both gauges and a ring with two fills.
#include "tests/ui/ScreenshotSupport.h"
#include "ui/charts/BarChart.h"
#include "ui/charts/ChartGauge.h"
#include "ui/charts/CustomRadarGraph.h"
#include "ui/charts/LineChart.h"
#include "ui/charts/RadialChart.h"
#include "ui/charts/RadialChartGauge.h"

#include <cmath>

namespace {
class ChartsScreenshotTest : public ScreenshotFixture {};

// True as soon as one sampled pixel differs from the area's top left pixel, so it shows only that
// the area is not one flat colour. Sampling every third pixel each way keeps it cheap: a 660 by
// 560 area takes at most 220 by 187 reads. The area must lie inside the image.
bool SomethingDrawn(const QImage& shot, QRect area)
{
    const QRgb first = shot.pixel(area.topLeft());
    for (int y = area.top(); y < area.bottom(); y += 3)
        for (int x = area.left(); x < area.right(); x += 3)
            if (shot.pixel(x, y) != first) return true;
    return false;
}
}

TEST_F(ChartsScreenshotTest, LinesBandAndBars)
{
    Image* page = Page();
    QVBoxLayout* lines = Card(page, "Sessions progression", QRect(30, 30, 760, 740));
    // Card hands back a layout, and its parent widget is the card itself, so the chart is created
    // inside the card it is then laid out in.
    auto* chart = new LineChart(lines->parentWidget());
    lines->addWidget(chart, 1);
    ChartCategoryStyle bottom, top, average;
    bottom.line = ChartStyles::BandEdge();
    top.line = ChartStyles::BandEdge();
    top.fill = ChartStyles::BandFill(false);
    // Fills down to another category rather than to the axis, so this must match the name given to
    // the lower edge in the loop below.
    top.fillTo = "NormalizedBottom";
    average.line = ChartStyles::AverageLine();
    // Everything up to EndBatch, the view included, is one change to the chart.
    chart->StartBatch();
    for (auto [name, look] : {std::pair{"NormalizedBottom", bottom}, std::pair{"NormalizedTop", top},
                              std::pair{"Average", average}}) {
        chart->AddCategory(name, ChartCategoryKind::Curve, look);
        for (int i = 0; i < 12; ++i) {
            const double x = i + 1;
            // At x = 1 the logarithm is 0, so the band runs from 0.65 to 1.35; at x = 12 it runs
            // from about 1.77 to 2.47. The average strays at most 0.2 from the base and so stays
            // inside the band's 0.35.
            const double base = 1 + 0.45 * std::log(x);
            // The name is a plain C string here; the QString makes this a comparison of text and
            // not of pointers.
            const double y = QString(name) == "NormalizedBottom" ? base - 0.35
                             : QString(name) == "NormalizedTop"  ? base + 0.35
                                                                 : base + 0.2 * std::sin(x);
            if (i == 0) chart->SetCurveStart(name, QPointF(x, y));
            else chart->AddLinearSegment(name, QPointF(x, y));
        }
        // Smoothing comes last, once the curve has its start and all eleven segments.
        chart->MakeCurveSmooth(name);
    }
    const ChartStyles::UserLook looks[] = {ChartStyles::UserLook::Normal, ChartStyles::UserLook::Selected,
                                           ChartStyles::UserLook::Dimmed};
    for (int k = 1; k <= 3; ++k) {
        ChartCategoryStyle user;
        user.line = ChartStyles::UserLine(looks[k - 1]);
        user.point = ChartStyles::UserPoint();
        user.point.color = user.line.color;
        const QString name = QString("User%1").arg(k);
        chart->AddCategory(name, ChartCategoryKind::Line, user);
        // User k gets 9 + k points, so the lines end at 10, 11 and 12. The remainder term makes
        // them zigzag. The highest point, user 3 at 12, is 0.9 + 2.16 = 3.06 and fits the view's
        // height of 4.
        for (int i = 1; i <= 9 + k; ++i) chart->AddPoint(name, QPointF(i, 0.9 + 0.12 * i * (0.6 + 0.3 * k) - 0.1 * (i % 3)));
    }
    // The automatic view is turned off before a fixed one is set: 1 to 12 across, the span of the
    // curves, and 0 to 4 up.
    chart->SetAutomaticView(ChartAxis::Horizontal, false);
    chart->SetAutomaticView(ChartAxis::Vertical, false);
    chart->SetViewOrigin(ChartAxis::Horizontal, 1);
    chart->SetViewSize(ChartAxis::Horizontal, 11);
    chart->SetViewOrigin(ChartAxis::Vertical, 0);
    chart->SetViewSize(ChartAxis::Vertical, 4);
    chart->EndBatch();

    QVBoxLayout* bars = Card(page, "Improvement", QRect(810, 30, 440, 740));
    auto* bar = new BarChart(bars->parentWidget());
    bars->addWidget(bar, 1);
    const double values[] = {42.5, -18, 73, 12.5, -35};
    for (int i = 0; i < 5; ++i) {
        const QString name = QString("Bar%1").arg(i);
        using ChartStyles::BarLook;
        // The look follows the sign, with 0 counted as positive; only the third bar, 73, is
        // selected.
        bar->AddCategory(name, ChartStyles::Bar(values[i] >= 0 ? (i == 2 ? BarLook::Selected : BarLook::Normal)
                                                               : BarLook::NormalInverted));
        bar->SetValue(name, "All", values[i]);
    }
    bar->SetMinimum(-50);
    bar->SetMaximum(100);
    bar->SetLabelFontSize(6);
    const QImage shot = Save("charts-lines-bars");
    EXPECT_TRUE(SomethingDrawn(shot, QRect(80, 120, 660, 560)));
    EXPECT_TRUE(SomethingDrawn(shot, QRect(860, 120, 340, 560)));
}

TEST_F(ChartsScreenshotTest, RadarGaugesAndRing)
{
    Image* page = Page();
    QVBoxLayout* radarCard = Card(page, "Trial classes", QRect(30, 30, 560, 600));
    QColor inner = ChartStyles::RadarRing(), outer = ChartStyles::RadarRing();
    inner.setAlphaF(0.12f);
    outer.setAlphaF(0.6f);
    // The names must match the keys given to Init. The largest value there is 8, an even number,
    // so the scale ends at 8 and rings 2, 4 and 6 show; the fourth ring has no use.
    auto* radar = new CustomRadarGraph(radarCard->parentWidget(),
                                       {"Dynamic", "Optic flow", "Selective", "Distribute", "Sustain", "Hit",
                                        "Miss", "Late", "Early"},
                                       {"0", 40, inner}, {"", 340, outer}, 4, 2);
    radarCard->addWidget(radar, 1);
    radar->Init({{"Dynamic", 7}, {"Optic flow", 4}, {"Selective", 5}, {"Distribute", 2}, {"Sustain", 6},
                 {"Hit", 8}, {"Miss", 1}, {"Late", 3}, {"Early", 5}});

    QVBoxLayout* gauges = Card(page, "Session score", QRect(610, 30, 640, 600));
    // The gauges are placed by hand and not added to the layout, so their positions count from the
    // card's corner.
    QWidget* host = gauges->parentWidget();
    auto* score = new RadialChartGauge(host, 24);
    score->setGeometry(30, 100, 240, 240);
    auto* probe = new ChartGauge(host, 12);
    probe->setGeometry(30, 390, 260, 16);
    auto* ring = new RadialChart(host, true);
    ring->setGeometry(340, 100, 240, 240);
    auto* ringTurned = new RadialChart(host);
    ringTurned->SetBackground(-45);
    ringTurned->setGeometry(380, 380, 160, 160);
    score->SetFill(0.7f, {}, false);
    probe->SetFill(0.5f, {}, true);
    ring->SetFill1(0.62f);
    ring->SetFill2(0.35f);
    ringTurned->SetFill1(0.8f);
    const QImage shot = Save("charts-widgets", 90);
    // 24 x 0.7 is 16.8, rounded down to 16. The other gauge is animated, so its 6 of 12 steps also
    // need Save to have let the fill finish.
    EXPECT_EQ(score->ShownSteps(), 16);
    EXPECT_EQ(probe->ShownSteps(), 6);
    EXPECT_TRUE(SomethingDrawn(shot, QRect(80, 120, 460, 460)));
    // The first ring on the page: card corner 610, 30 plus its own 340, 100.
    EXPECT_TRUE(SomethingDrawn(shot, QRect(950, 130, 240, 240)));
}
