/*
 * Sets its widget's width from the reference's whenever that differs from the width last used,
 * with a floor of zero.
 */
#include "ui/layout/ItemWidthResizer.h"

#include <algorithm>
#include <cmath>

void ItemWidthResizer::Awake()
{
    if (!rtThis) rtThis = qobject_cast<QWidget*>(Host());
}

void ItemWidthResizer::Update()
{
    // refPrevWidth starts at -1, which no real width equals, so the first check resizes.
    if (ReferenceItem && float(ReferenceItem->width()) != refPrevWidth) Resize();
}

void ItemWidthResizer::Resize()
{
    if (!ReferenceItem || !rtThis) return;
    refPrevWidth = float(ReferenceItem->width());
    // The right edge follows; the left edge, top and height stay.
    const int width = std::max(0, int(std::lround(refPrevWidth + offset)));
    rtThis->setGeometry(rtThis->x(), rtThis->y(), width, rtThis->height());
}
