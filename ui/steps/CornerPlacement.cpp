/*
 * Centres a badge on a control's upper right corner and keeps it there. Place asks ChooseHolder
 * for a parent, calls Rehome if that parent changed, then moves and raises the badge. Rehome also
 * puts event filters on the control and its ancestors below the holder, through which eventFilter
 * turns moves into Place and shows or hides into ShowIfWanted.
 */
#include "ui/steps/CornerPlacement.h"

#include "engine/core/EngineObject.h"

#include <QAbstractScrollArea>
#include <QEvent>

#include <algorithm>

CornerPlacement::CornerPlacement(QWidget* control, QWidget* badge) : QObject(control), _control(control), _badge(badge)
{
    if (!_control || !_badge) return;
    Engine::SetActive(_badge, false);
    Rehome(_control->parentWidget() ? _control->parentWidget() : _control.data());
}

CornerPlacement::~CornerPlacement()
{
    delete _badge.data();
}

void CornerPlacement::SetWanted(bool wanted)
{
    _wanted = wanted;
    ShowIfWanted();
}

QWidget* CornerPlacement::ChooseHolder() const
{
    QWidget* holder = _control->parentWidget();
    if (!holder) return _control;
    const QSize size = _badge->size();
    for (QWidget* w = holder; w; w = w->parentWidget()) {
        holder = w;
        // For a control 100 wide and a 20 by 20 badge this rectangle starts at (90, -10) in the
        // control's coordinates, so a parent that fits the control tightly is passed over.
        const QRect around(_control->mapTo(w, QPoint(_control->width(), 0)) - QPoint(size.width() / 2, size.height() / 2),
                           size);
        if (w->rect().contains(around) || w->isWindow()) break;
        if (qobject_cast<QAbstractScrollArea*>(w->parentWidget())) break;  // the viewport clips the control too
    }
    return holder;
}

void CornerPlacement::Rehome(QWidget* holder)
{
    for (const QPointer<QWidget>& w : _chain)
        if (w) w->removeEventFilter(this);
    _chain.clear();
    // A control without a parent is its own holder, so the loop ends at once and nothing is
    // watched.
    for (QWidget* w = _control; w && w != holder; w = w->parentWidget()) {
        _chain.emplace_back(w);
        w->installEventFilter(this);
    }
    if (_badge->parentWidget() != holder) Engine::SetParent(_badge, holder);
}

void CornerPlacement::Place()
{
    if (!_control || !_badge) return;
    if (QWidget* holder = ChooseHolder(); holder != _badge->parentWidget()) Rehome(holder);
    QWidget* holder = _badge->parentWidget();
    const QSize size = _badge->size();
    QPoint at = _control->mapTo(holder, QPoint(_control->width(), 0)) - QPoint(size.width() / 2, size.height() / 2);
    // The inner max keeps the upper bound at 0 or more, because std::clamp needs its low bound not
    // above its high one.
    at.setX(std::clamp(at.x(), 0, std::max(0, holder->width() - size.width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, holder->height() - size.height())));
    _badge->move(at);
    _badge->raise();
}

void CornerPlacement::ShowIfWanted()
{
    if (!_control || !_badge) return;
    bool shown = _wanted;
    // isHidden tells only of a widget's own hiding, so each link of the chain has to be asked.
    for (const QPointer<QWidget>& w : _chain)
        if (w && w->isHidden()) shown = false;
    if (shown) Place();
    Engine::SetActive(_badge, shown);
}

bool CornerPlacement::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (_badge && !_badge->isHidden()) Place();
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent: ShowIfWanted(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
