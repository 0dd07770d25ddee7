/*
 * Covers a widget group with a translucent child and disables the group's other direct children.
 * Set finds or creates the veil, and an event filter on the group keeps it at the group's size and
 * on top.
 */
#include "admin/popups/DimVeil.h"

#include "ui/theme/ThemePalette.h"

#include <QEvent>
#include <QPainter>

DimVeil::DimVeil(QWidget* group) : QWidget(group)
{
    setObjectName(QStringLiteral("DimVeil"));
    group->installEventFilter(this);
    setGeometry(group->rect());
}

// Only direct children are searched, so the veil of a nested group is not taken for this one.
DimVeil* DimVeil::On(QWidget* group)
{
    // No meta-object of its own: found by name.
    if (auto* veil = group->findChild<QWidget*>(QStringLiteral("DimVeil"), Qt::FindDirectChildrenOnly))
        return static_cast<DimVeil*>(veil);
    return new DimVeil(group);
}

void DimVeil::Set(QWidget* group, bool dimmed)
{
    if (!group) return;
    DimVeil* veil = On(group);
    // Disabling the group disables its whole subtree; the veil itself catches the pointer.
    for (QObject* child : group->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w != veil) w->setEnabled(!dimmed);
    veil->setVisible(dimmed);
    if (dimmed) veil->raise();
}

bool DimVeil::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        setGeometry(parentWidget()->rect());
    // A child added while dimmed would otherwise lie above the veil.
    if (watched == parent() && event->type() == QEvent::ChildAdded && isVisible()) raise();
    // The filter only observes; the group still gets its events.
    return false;
}

void DimVeil::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::OnAccentSoft());
}
