/*
 * Sizes a widget to its parent once, then again on each parent resize through an event filter.
 */
#include "ui/popups/ParentFill.h"

#include <QEvent>

// Owned by the widget, so the filter goes when the widget does.
ParentFill::ParentFill(QWidget* widget) : QObject(widget), _widget(widget)
{
    if (QWidget* parent = widget->parentWidget()) {
        parent->installEventFilter(this);
        widget->setGeometry(parent->rect());
    }
}

void ParentFill::Apply(QWidget* widget)
{
    if (widget && widget->parentWidget()) new ParentFill(widget);
}

bool ParentFill::eventFilter(QObject* watched, QEvent* event)
{
    if (_widget && watched == _widget->parentWidget() && event->type() == QEvent::Resize)
        _widget->setGeometry(_widget->parentWidget()->rect());
    return false;
}
