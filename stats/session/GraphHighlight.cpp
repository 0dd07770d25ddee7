/*
 * Sets up a small plain-text label once and moves it above a given point on request.
 */
#include "stats/session/GraphHighlight.h"

#include "ui/theme/TextStyles.h"

#include <cmath>

GraphHighlight::GraphHighlight(QWidget* parent) : Label({}, parent)
{
    setObjectName(QStringLiteral("GraphHighlight"));
    SetRichText(false);
    const TextStyle& style = TextStyles::CaptionStrong();
    QFont f = font();
    f.setPixelSize(style.pixelSize);
    f.setBold(style.bold);
    setFont(f);
    SetColor(style.color);
    SetRaycastTarget(false);
    SetAlignment(Qt::AlignCenter);
    SetAutoSize(true);
}

void GraphHighlight::PlaceAbove(QPointF anchor)
{
    // Width and height are read next, so they must fit the current text first. A label 41 by 16 at
    // anchor (100,50) moves to (80,34).
    adjustSize();
    move(int(std::lround(anchor.x() - width() / 2.0)), int(std::lround(anchor.y())) - height());
}
