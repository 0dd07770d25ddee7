#pragma once
// The click catcher behind a panel that opens over a screen: a "Blocker" under the outermost
// canvas above the panel, covering it, one sort order below the panel's own canvas. Floating
// panels put their canvas directly on that outermost canvas, so the two stack as siblings.
#include <QWidget>
#include <functional>

class Blocker;
class Canvas;

namespace PanelBlocker {
// The canvas that draws the panel: the panel itself when it is one, else the nearest above.
Canvas* CanvasOf(QWidget* panel);
// nullptr when no canvas lies above the panel. The click goes to onClick while owner lives.
Blocker* Create(QWidget* panel, const QObject* owner, std::function<void()> onClick);
}

namespace PanelPlacement {
// Whether a panel attached to anchor opens downwards: the anchor lies in the upper half of
// its window.
bool OpensDownward(const QWidget* anchor);
// Puts panel (its size kept) right under or right over anchor, gap pixels apart, left edges
// aligned, in the panel's parent's coordinates.
void PlaceBeside(QWidget* panel, const QWidget* anchor, bool below, int gap = 0);
// The height a row made from a template takes: its fixed height when it has one, else its
// preferred height.
int RowHeight(const QWidget* row);
}
