#include "engine/widgets/Blocker.h"

#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

Blocker::Blocker(QWidget* parent, int sortOrder, const QString& sortingLayer) : Canvas(parent, sortOrder, sortingLayer)
{
    setObjectName(QStringLiteral("Blocker"));
    SetPassThroughEmpty(false);
}

Blocker* Blocker::CreateBelow(Canvas* panelCanvas)
{
    if (!panelCanvas) return nullptr;
    // A sibling of the panel, so the two stack against each other by order.
    QWidget* host = panelCanvas->parentWidget();
    if (!host) return nullptr;
    auto* blocker = new Blocker(host, panelCanvas->SortOrder() - 1, panelCanvas->SortingLayer());
    blocker->show();
    return blocker;
}

void Blocker::mousePressEvent(QMouseEvent* event)
{
    _pressed = true;
    event->accept();
}

void Blocker::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool click = _pressed && rect().contains(event->position().toPoint());
    _pressed = false;
    if (click) onClick.Invoke();
}

void Blocker::wheelEvent(QWheelEvent* event) { event->accept(); }
