// The radar: the rounded-up maximum, the intermediate rings' sizes, opacities and labels, one
// handle per value with its tooltip, the lines joining the handles, and the empty radar.
#include "tests/ui/UiFixture.h"
#include "ui/charts/CustomRadarGraph.h"
#include "ui/tooltips/TooltipHoverItem.h"

namespace {
class CustomRadarGraphTest : public UiFixture {
protected:
    // The sizes 40 and 340 are diameters, so handles sit 20 to 170 px from the centre. The two
    // colours differ only in opacity, 0.1 and 0.7, which lets a test tell how far out a ring was
    // placed. The closing 2 is the step between ring labels.
    CustomRadarGraph* Make(int intermediateRings, const QStringList& names = {"A", "B", "C", "D"})
    {
        QColor inner(0x2F, 0x6F, 0xED);
        inner.setAlphaF(0.1f);
        QColor outer(0x2F, 0x6F, 0xED);
        outer.setAlphaF(0.7f);
        auto* radar = new CustomRadarGraph(screen, names, {"0", 40, inner}, {"", 340, outer}, intermediateRings, 2);
        radar->resize(460, 460);
        radar->show();
        return radar;
    }
    // The list also holds the rings not in use, so the shown flag has to be checked or they would
    // count too. The innermost and outermost circles are not part of it.
    static QStringList ShownLabels(const CustomRadarGraph& radar)
    {
        QStringList labels;
        for (const auto& ring : radar.FillCircles())
            if (ring.shown) labels << ring.Label;
        return labels;
    }
};
}

TEST_F(CustomRadarGraphTest, RingsSplitTheRoundedUpMaximumEvenly)
{
    // One radar serves all the cases in turn, so the last two also prove that rings shown earlier
    // are hidden again.
    CustomRadarGraph* radar = Make(4);
    struct Case {
        int maximum, maxValue;
        QStringList rings;
    };
    // The maximum goes up to the next multiple of 2, and rings stand at the multiples strictly
    // between 0 and it: 5 becomes 6 with rings 2 and 4, 8 stays 8, and 1 becomes 2 with no room
    // for a ring.
    for (const Case& c : {Case{5, 6, {"2", "4"}}, Case{7, 8, {"2", "4", "6"}}, Case{8, 8, {"2", "4", "6"}},
                          Case{0, 0, {}}, Case{1, 2, {}}}) {
        const QHash<QString, int> data{{"A", c.maximum}, {"B", std::min(c.maximum, 1)}, {"C", 0}, {"D", 0}};
        EXPECT_EQ(radar->GetMaxValue(data), c.maxValue) << c.maximum;
        radar->Init(data);
        EXPECT_EQ(ShownLabels(*radar), c.rings) << c.maximum;
        EXPECT_EQ(radar->MaxCircle().Label, QString::number(c.maxValue)) << c.maximum;
        EXPECT_EQ(radar->MinCircle().Label, "0") << "the innermost keeps its label";
    }
    // Maximum 5: rings 2 and 4 at a third and two thirds between the innermost and outermost.
    radar->Init({{"A", 5}, {"B", 1}, {"C", 0}, {"D", 0}});
    const auto& rings = radar->FillCircles();
    // The 300 is 340 - 40, so the two rings measure 140 and 240, with opacities 0.3 and 0.5.
    EXPECT_NEAR(rings[0].size, 40 + 300 / 3.0, 1e-9);
    EXPECT_NEAR(rings[1].size, 40 + 2 * 300 / 3.0, 1e-9);
    EXPECT_NEAR(rings[0].color.alphaF(), 0.1 + 0.6 / 3, 0.01);
    EXPECT_NEAR(rings[1].color.alphaF(), 0.1 + 2 * 0.6 / 3, 0.01);
    EXPECT_DOUBLE_EQ(radar->MaxCircle().size, 340) << "the outer ring keeps its size";
}

TEST_F(CustomRadarGraphTest, ItShowsAtMostTheRingsItHas)
{
    CustomRadarGraph* radar = Make(3);
    radar->Init({{"A", 10}, {"B", 3}, {"C", 0}, {"D", 6}});
    EXPECT_EQ(ShownLabels(*radar), QStringList({"2", "4", "6"}));
    EXPECT_EQ(radar->MaxCircle().Label, "10");
    // A maximum of 10 would take four rings, and this radar has three. Ring 8 is left out and the
    // others are not spread to fill the gap: ring 6 stays at three fifths, 40 + 180 = 220.
    EXPECT_NEAR(radar->FillCircles()[2].size, 40 + 3 * 300 / 5.0, 1e-9);
}

TEST_F(CustomRadarGraphTest, HandlesSitAtTheirValuesWithTooltipsAndLinesJoinThemInOrder)
{
    CustomRadarGraph* radar = Make(4);
    radar->Init({{"A", 8}, {"B", 4}, {"C", 0}, {"D", 2}});
    const auto& points = radar->Points();
    ASSERT_EQ(points.size(), 4u);
    const QPointF c = radar->Centre();
    // Radius from 20 px (value 0) to 170 px (the maximum, 8); A up, B right, C down, D left.
    const QPointF expected[] = {{0, -170}, {20 + 150 * 0.5, 0}, {0, 20}, {-(20 + 150 * 0.25), 0}};
    const char* texts[] = {"8", "4", "0", "2"};
    for (int i = 0; i < 4; ++i) {
        const auto& p = points[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.slider.maxValue, 8);
        ASSERT_TRUE(p.slider.handle);
        // Asks for the handle's own state, which does not depend on the window being on screen as
        // isVisible would.
        EXPECT_FALSE(p.slider.handle->isHidden());
        // Through QRectF, since the centre of a QRect is cut to whole pixels. The geometry itself
        // is in whole pixels, hence the tolerance of 1.
        const QPointF at = QRectF(p.slider.handle->geometry()).center() - c;
        EXPECT_NEAR(at.x(), expected[i].x(), 1.0) << i;
        EXPECT_NEAR(at.y(), expected[i].y(), 1.0) << i;
        ASSERT_TRUE(p.Tooltip);
        EXPECT_EQ(p.Tooltip->Text, texts[i]);
    }
    const auto& lines = radar->Lines();
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const QLineF& line = lines[static_cast<std::size_t>(i)];
        // Lines are already relative to the centre and not rounded to pixels, so they are compared
        // directly and closely.
        EXPECT_NEAR(line.p1().x(), expected[i].x(), 1e-6);
        EXPECT_NEAR(line.p1().y(), expected[i].y(), 1e-6);
        EXPECT_NEAR(line.p2().x(), expected[(i + 1) % 4].x(), 1e-6) << "the last line closes on the first";
        EXPECT_NEAR(line.p2().y(), expected[(i + 1) % 4].y(), 1e-6);
    }
}

// Past fault: a radar whose values are all 0 placed its handles by dividing by a maximum of 0.
TEST_F(CustomRadarGraphTest, ARadarWithoutValuesDrawsNoHandlesOrLines)
{
    CustomRadarGraph* radar = Make(4);
    // Starts with real values, so there are handles and lines to take away; C shows that a single
    // 0 still gets its line.
    radar->Init({{"A", 3}, {"B", 1}, {"C", 0}, {"D", 2}});
    ASSERT_EQ(radar->Lines().size(), 4u);
    // All values 0 and no values at all must end alike. The points and their handles stay in
    // place, only hidden.
    for (const QHash<QString, int>& data : {QHash<QString, int>{{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}},
                                            QHash<QString, int>{}}) {
        radar->Init(data);
        EXPECT_TRUE(radar->Lines().empty());
        for (const auto& p : radar->Points()) EXPECT_TRUE(p.slider.handle->isHidden());
        EXPECT_EQ(radar->MaxCircle().Label, "0");
        EXPECT_TRUE(ShownLabels(*radar).isEmpty());
        QImage shot(radar->size(), QImage::Format_ARGB32);
        // Paints at once into the image, without a window; the picture is not compared, only the
        // painting itself has to get through.
        radar->render(&shot);  // paints without a scale
    }
}
