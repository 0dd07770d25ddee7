/*
 * Settles the layouts of a widget subtree at once and answers questions about sizes and screen
 * points. A rebuild takes two passes over the tree: cached sizes are dropped first, then geometry
 * is applied from the top down. The queries change nothing and accept a null widget.
 */
#include "engine/widgets/LayoutUtility.h"

#include "engine/widgets/LayoutGroup.h"

#include <QLayout>
#include <QWidget>

namespace {
template <class Fn>
void ForChildren(QWidget* widget, Fn fn)
{
    // Child windows are skipped, since their geometry does not depend on this widget.
    for (QObject* child : widget->children())
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow()) fn(static_cast<QWidget*>(child));
}

// Sizes are measured innermost first...
void Invalidate(QWidget* widget)
{
    ForChildren(widget, Invalidate);
    if (QLayout* layout = widget->layout()) layout->invalidate();
}

// ...and placed outermost first, so each layout sees its owner's final size. Placing by hand
// also covers owners that are not shown yet, which QLayout::activate skips.
void Place(QWidget* widget)
{
    if (QLayout* layout = widget->layout()) {
        // Activation can resize an owner that is fitted to its content, so rect() must be read
        // after it.
        layout->activate();
        layout->setGeometry(widget->rect());
    }
    ForChildren(widget, Place);
}
}

void LayoutUtility::ForceRebuildLayoutImmediate(QWidget* widget)
{
    if (!widget) return;
    Invalidate(widget);
    Place(widget);
}

QSize LayoutUtility::MinimumSize(const QWidget* widget)
{
    if (!widget) return {};
    // The layout is asked directly, so a widget's own minimumSizeHint is ignored once it has a
    // layout.
    if (QLayout* l = widget->layout()) return l->minimumSize().expandedTo(widget->minimumSize());
    return widget->minimumSizeHint().expandedTo(widget->minimumSize()).expandedTo(QSize(0, 0));
}

QSize LayoutUtility::PreferredSize(const QWidget* widget)
{
    if (!widget) return {};
    return LayoutGroup::PreferredSize(widget);
}

bool LayoutUtility::ScreenPointToLocalPointInRectangle(const QWidget* rect, QPoint screenPoint, QPointF* local)
{
    if (!rect) return false;
    if (local) *local = rect->mapFromGlobal(QPointF(screenPoint));
    return true;
}

bool LayoutUtility::RectangleContainsScreenPoint(const QWidget* rect, QPoint screenPoint)
{
    // Only the widget's own rectangle counts: a point clipped or covered by other widgets is still
    // inside.
    return rect && rect->rect().contains(rect->mapFromGlobal(screenPoint));
}
