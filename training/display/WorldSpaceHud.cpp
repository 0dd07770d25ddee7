/*
 * Draws the HUD canvas's children into an image for the side-by-side view and sends mouse presses
 * back to them. While world space is on, Picture hides each visible child on the screen through a
 * zero-opacity effect and renders it at full strength into the image. The event filter takes the
 * presses that then land on the canvas, maps them from the squeezed half to HUD coordinates and
 * forwards them. Switching off or destroying the object removes the filter and restores the
 * children.
 */
#include "training/display/WorldSpaceHud.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>

void WorldSpaceHud::SetWorldSpace(bool on)
{
    if (on == _worldSpace || !canvas) {
        // Without a canvas the state stays off, so a later call can still install the filter once
        // there is one.
        _worldSpace = on && canvas;
        return;
    }
    _worldSpace = on;
    if (on) canvas->installEventFilter(this);
    else {
        canvas->removeEventFilter(this);
        Restore();
    }
}

void WorldSpaceHud::HideFromScreen(QWidget* child)
{
    // Invisible on the screen but still shown (its components keep running) and still
    // drawable into the picture; presses go to the canvas, which hands them on.
    for (const QPointer<QWidget>& h : _hidden)
        if (h == child) return;
    if (child->graphicsEffect()) return;  // a fading layer keeps its own effect
    auto* effect = new QGraphicsOpacityEffect(child);
    effect->setOpacity(0);
    child->setGraphicsEffect(effect);
    child->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    _hidden.emplace_back(child);
}

void WorldSpaceHud::Restore()
{
    for (const QPointer<QWidget>& child : _hidden) {
        if (!child) continue;
        // Clearing the effect also deletes it, as the widget owns the effect set on it.
        child->setGraphicsEffect(nullptr);
        child->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    _hidden.clear();
    _pressed = nullptr;
}

void WorldSpaceHud::OnDestroy()
{
    if (canvas) canvas->removeEventFilter(this);
    Restore();
}

QImage WorldSpaceHud::Picture()
{
    if (!_worldSpace || !canvas || canvas->size().isEmpty()) return {};
    const qreal ratio = canvas->devicePixelRatioF();
    // Allocated in device pixels but painted in logical ones: an 800 by 600 canvas at ratio 1.5
    // gets a 1200 by 900 image.
    QImage picture(canvas->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (QObject* object : canvas->children()) {  // in stacking order, the topmost last
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || !child->isVisibleTo(canvas)) continue;
        HideFromScreen(child);
        auto* effect = child->graphicsEffect();
        // The mouse attribute tells the hiding effect from a child's own fade, which stays enabled
        // and shows in the picture.
        const bool ours = effect && child->testAttribute(Qt::WA_TransparentForMouseEvents);
        // With the zero opacity left on, the child would be rendered invisible here too.
        if (ours) effect->setEnabled(false);
        Draw(painter, child);
        if (ours) effect->setEnabled(true);
    }
    return picture;
}

void WorldSpaceHud::Draw(QPainter& painter, QWidget* child)
{
    // render() puts the top left of what it draws at the offset, and a mask cuts that area.
    const QRegion area = child->mask().isEmpty() ? QRegion(child->rect()) : child->mask() & child->rect();
    child->render(&painter, child->pos() + area.boundingRect().topLeft(), area, QWidget::DrawChildren);
}

QPoint WorldSpaceHud::HudPoint(QPoint inHalves, QSize canvasSize)
{
    const int half = canvasSize.width() / 2;
    if (half <= 0) return inHalves;
    // Both halves show the whole HUD at half width. On a 1920 wide canvas, x = 1200 lies 240 into
    // the right half and maps to 480, just as x = 240 does.
    const int x = inHalves.x() < half ? inHalves.x() : inHalves.x() - half;
    return {x * 2, inHalves.y()};
}

QWidget* WorldSpaceHud::TargetAt(QPoint hudPoint) const
{
    const QObjectList& children = canvas->children();
    // Walked from the topmost child down by hand, because childAt on the canvas skips widgets that
    // are transparent for the mouse, as the hidden ones are.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* child = qobject_cast<QWidget*>(*it);
        if (!child || !child->isVisibleTo(canvas) || !child->geometry().contains(hudPoint)) continue;
        if (QWidget* inner = child->childAt(hudPoint - child->pos())) return inner;
        return child;
    }
    return nullptr;
}

bool WorldSpaceHud::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != canvas || !_worldSpace) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint hud = HudPoint(mouse->position().toPoint(), canvas->size());
    // A release goes to the widget that took the press, wherever the pointer is now, so a pressed
    // button is not left held down.
    QWidget* target = type == QEvent::MouseButtonRelease ? _pressed.data() : TargetAt(hud);
    if (type == QEvent::MouseButtonRelease) _pressed = nullptr;
    else _pressed = target;
    if (!target) return false;
    // A double click arrives in place of the second press, so it is sent as a press and quick
    // repeated clicks all count.
    const QEvent::Type sent = type == QEvent::MouseButtonDblClick ? QEvent::MouseButtonPress : type;
    QMouseEvent forwarded(sent, target->mapFrom(canvas, QPointF(hud)), mouse->globalPosition(), mouse->button(),
                          mouse->buttons(), mouse->modifiers());
    QCoreApplication::sendEvent(target, &forwarded);
    return true;
}
