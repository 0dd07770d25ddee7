/*
 * Finds the canvas a floating panel is drawn on, puts a click catcher one step beneath it, and
 * places panels against an anchor. Widgets are measured as they stand at the call, so a panel that
 * opens upwards needs its final height first.
 */
#include "ui/dropdowns/PanelBlocker.h"

#include "engine/widgets/Blocker.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/LayoutGroup.h"

#include <QPointer>

Canvas* PanelBlocker::CanvasOf(QWidget* panel)
{
    for (QWidget* w = panel; w; w = w->parentWidget())
        if (auto* c = qobject_cast<Canvas*>(w)) return c;
    return nullptr;
}

Blocker* PanelBlocker::Create(QWidget* panel, const QObject* owner, std::function<void()> onClick)
{
    Canvas* own = CanvasOf(panel);
    Canvas* root = Canvas::RootCanvasOf(panel);
    if (!own || !root) return nullptr;
    // A panel drawn by the outermost canvas itself gets its blocker beside that canvas.
    Blocker* blocker =
        own == root ? Blocker::CreateBelow(own) : new Blocker(root, own->SortOrder() - 1, own->SortingLayer());
    if (!blocker) return nullptr;
    blocker->onClick.AddListener(owner, std::move(onClick));
    blocker->show();
    return blocker;
}

bool PanelPlacement::OpensDownward(const QWidget* anchor)
{
    const QWidget* window = anchor ? anchor->window() : nullptr;
    if (!window || window == anchor) return true;
    const QPoint centre = anchor->mapTo(window, anchor->rect().center());
    // In a window 600 high, a centre at y 299 opens down and one at 300 opens up.
    return centre.y() < window->height() / 2.0;
}

void PanelPlacement::PlaceBeside(QWidget* panel, const QWidget* anchor, bool below, int gap)
{
    if (!panel || !anchor) return;
    QWidget* parent = panel->parentWidget();
    // mapTo needs an ancestor of the anchor, which the panel's parent may not be, so the position
    // goes through the window.
    const QPoint topLeft = parent ? anchor->mapTo(parent->window(), QPoint(0, 0)) : anchor->mapToGlobal(QPoint(0, 0));
    QPoint at = parent ? parent->mapFrom(parent->window(), topLeft) : topLeft;
    // With gap 2, a 30-high anchor moves the panel down 32; above it, a 100-high panel moves up
    // 102.
    at.ry() += below ? anchor->height() + gap : -panel->height() - gap;
    panel->move(at);
}

int PanelPlacement::RowHeight(const QWidget* row)
{
    if (!row) return 0;
    if (row->minimumHeight() == row->maximumHeight()) return row->minimumHeight();
    return LayoutGroup::PreferredSize(row).height();
}
