/*
 * Picks beside or above/below, works out the offsets for a target left of and below the centre,
 * then mirrors them by the signs of targetWorld.
 */
#include "onboarding/HighlightPlacement.h"

bool IsNearEdge(double screenX, double screenWidth, double threshold)
{
    // With a width of 1000 and a threshold of 0.1, 99 and 901 are near an edge, 100 and 900 are
    // not.
    const double edge = threshold * screenWidth;
    return screenX < edge || screenX > screenWidth - edge;
}

HighlightPlacement PlaceHighlightPopup(const HighlightPlacementInput& in)
{
    HighlightPlacement out;
    const double tw = in.target.width(), th = in.target.height();
    const double pw = in.popup.width(), ph = in.popup.height();
    const double mx = in.margin.x(), my = in.margin.y();
    out.nearEdge = IsNearEdge(in.screenX, in.screenWidth, in.edgeThreshold);
    out.horizontal = (out.nearEdge && in.position == AnchorPosition::Auto) || in.position == AnchorPosition::Horizontal;
    double dx, dy, px, py;
    if (out.horizontal) {
        dx = my + pw / 2 + tw / 2;
        dy = mx + th / 2;
        px = -pw / 2;
        py = -ph / 4;
    } else {
        dx = mx + tw / 2;
        dy = my + ph / 2 + th / 2;
        px = -pw / 4;
        py = -ph / 2;
    }
    // Towards the middle of the window.
    if (in.targetWorld.x() > 0) {
        dx = -dx;
        px = -px;
    }
    if (in.targetWorld.y() > 0) {
        dy = -dy;
        py = -py;
    }
    // Target 40x20 at (-300, 100), popup 200x100, margin (10, 10), Auto, away from the edges: (30,
    // 70) is mirrored to (30, -70) and ends as offset (80, -70), with the pointer at (-50, 50).
    if (out.nearEdge) dy += ph / 4;
    else dx += pw / 4;
    out.offset = {dx, dy};
    out.pointer = {px, py};
    return out;
}
