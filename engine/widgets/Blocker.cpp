#include "engine/widgets/Blocker.h"

#include "engine/widgets/FocusSystem.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWindow>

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

void Blocker::SetLetControlsThrough(bool on)
{
    if (on == _letControlsThrough) return;
    _letControlsThrough = on;
    // Installed after the focus system's filter, so it runs before it.
    if (on) qApp->installEventFilter(this);
    else qApp->removeEventFilter(this);
}

bool Blocker::eventFilter(QObject* watched, QEvent* event)
{
    if (_letControlsThrough && event->type() == QEvent::MouseButtonPress && watched->isWindowType())
        return OnWindowPress(static_cast<QWindow*>(watched), static_cast<QMouseEvent*>(event)->position().toPoint());
    return Canvas::eventFilter(watched, event);
}

bool Blocker::OnWindowPress(QWindow* window, const QPoint& position)
{
    QWidget* top = this->window();
    if (!isVisible() || !top || top->windowHandle() != window) return false;
    QWidget* hit = top->childAt(position);
    if (hit != this) return false;  // the panel above, or outside this blocker
    // What lies under the blocker at that point.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QPointer<QWidget> below = top->childAt(position);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    Selectable* control = FocusSystem::SelectableAt(below);
    const bool onControl = control && control->IsInteractable();
    // Handed on only when the listener closed the panel: the press must find the blocker
    // out of the way (destroyed or hidden), and the control still there.
    const bool gone = !onClick.Invoke() || !isVisible();
    return !(onControl && gone && below);
}
