#pragma once
// Where the highlight's popup and its pointer go around the target, in the tours' "world"
// coordinates (origin at the window's centre, y up): the popup opens beside the target near
// the window's left or right edge (or when asked to), above or below it otherwise, always
// towards the middle of the window.
#include "core/tours/OnboardingHighlightTarget.h"

#include <QPointF>
#include <QSizeF>

struct HighlightPlacementInput {
    QPointF targetWorld;  // the target's centre
    double screenX = 0;   // the target's centre along the window's width
    double screenWidth = 0;
    QSizeF target, popup;
    QPointF margin;  // the popup's margin (x, y)
    AnchorPosition position = AnchorPosition::Auto;
    double edgeThreshold = 0.1;  // part of the width that counts as near an edge
};

struct HighlightPlacement {
    QPointF offset;   // from the target's centre to the popup's
    QPointF pointer;  // the pointer from the popup's centre
    bool nearEdge = false;
    bool horizontal = false;
};

// Near an edge: strictly inside the outer threshold of the width.
bool IsNearEdge(double screenX, double screenWidth, double threshold);
HighlightPlacement PlaceHighlightPopup(const HighlightPlacementInput& in);
