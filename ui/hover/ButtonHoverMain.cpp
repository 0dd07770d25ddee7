/*
 * Turns pointer enter and exit into one recolour-and-hide step that finds its targets by child
 * position on each call.
 */
#include "ui/hover/ButtonHoverMain.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Label.h"

#include <QVariant>

namespace {
QList<QWidget*> ChildWidgets(QWidget* w)
{
    return w ? w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly) : QList<QWidget*>();
}
}

void ButtonHoverMain::Apply(bool hovered)
{
    QWidget* w = Widget();
    if (!w) return;
    // Child order decides the roles, so raising or lowering a child can change which one is
    // recoloured or hidden.
    const QList<QWidget*> children = ChildWidgets(w);
    if (w->property(TagProperty).toString() == QLatin1String("WelcomeButton") && !children.isEmpty()) {
        Label* text = qobject_cast<Label*>(children[0]);
        if (!text) text = children[0]->findChild<Label*>();
        if (text) text->SetColor(hovered ? hoverEnterColor : hoverExitColor);
    }
    if (hideOutlineOnHover && children.size() > 1) Engine::SetActive(children[1], !hovered);
}
