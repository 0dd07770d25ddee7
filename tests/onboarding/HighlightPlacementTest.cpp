// Where a highlight's popup and pointer go around its target, window 1600 wide, popup 300x160,
// target 80x40, margin (0, 50).
#include "onboarding/HighlightPlacement.h"

#include <gtest/gtest.h>

// Feeds target positions, sizes and a placement mode to PlaceHighlightPopup and compares the
// popup's offset and the pointer's place exactly. A second test pins the limits of IsNearEdge, the
// check for targets close to the window's sides.
TEST(HighlightPlacementTest, PopupAndPointerTowardsTheMiddle)
{
    struct Case {
        const char* name;
        AnchorPosition position;
        // World coordinates start at the window's middle with y growing upwards, while screenX
        // counts from the left edge: world x 500 in a window 1600 wide is screenX 1300.
        QPointF world;
        double screenX;
        QPointF offset, pointer;
    };
    // In the first row the popup sits 150 below the target, which adds up from half the popup
    // (80), half the target (20) and the margin (50).
    const Case cases[] = {
        {"auto, upper right, away from the edges: below, a quarter right", AnchorPosition::Auto, {500, 200}, 1300,
         {35, -150}, {75, 80}},
        {"horizontal, lower left: beside, a quarter right", AnchorPosition::Horizontal, {-300, -100}, 500, {315, 20},
         {-150, -40}},
        {"vertical near the left edge: above, a quarter up", AnchorPosition::Vertical, {-720, 50}, 80, {40, -110},
         {-75, 80}},
        {"auto near the right edge: beside, a quarter up", AnchorPosition::Auto, {760, -300}, 1560, {-240, 60},
         {150, -40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HighlightPlacementInput in;
        in.targetWorld = c.world;
        in.screenX = c.screenX;
        in.screenWidth = 1600;
        in.target = {80, 40};
        in.popup = {300, 160};
        in.margin = {0, 50};
        in.position = c.position;
        const HighlightPlacement out = PlaceHighlightPopup(in);
        EXPECT_EQ(out.offset, c.offset);
        EXPECT_EQ(out.pointer, c.pointer);
    }
}

TEST(HighlightPlacementTest, NearAnEdgeIsStrictlyInsideTheOuterTenthOfTheWidth)
{
    struct Case {
        double x;
        bool near;
    };
    // A tenth of 1600 is 160, so the limits are 160 and 1440. Both limits themselves count as away
    // from the edge.
    for (const Case c : {Case{159.9, true}, Case{160, false}, Case{800, false}, Case{1440, false}, Case{1440.1, true},
                         Case{0, true}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(IsNearEdge(c.x, 1600, 0.1), c.near);
    }
}
