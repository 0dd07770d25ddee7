#include "engine/widgets/Canvas.h"

#include <QChildEvent>
#include <QEvent>
#include <QRegion>
#include <algorithm>
#include <vector>

namespace {
QStringList& Layers()
{
    static QStringList layers{QStringLiteral("Default")};
    return layers;
}
quint64 nextSequence = 0;
}

Canvas::Canvas(QWidget* parent, int sortOrder, const QString& sortingLayer)
    : QWidget(parent),
      _sortOrder(sortOrder),
      _layer(sortingLayer),
      _sequence(++nextSequence)
{
    if (parent) parent->installEventFilter(this);
    Fit();
    UpdateHitArea();
    Restack(parent);
}

void Canvas::SetSortOrder(int order)
{
    if (_sortOrder == order) return;
    _sortOrder = order;
    Restack(parentWidget());
}

void Canvas::SetSortingLayer(const QString& layer)
{
    if (_layer == layer) return;
    _layer = layer;
    Restack(parentWidget());
}

void Canvas::SetHitTesting(bool on)
{
    _hitTesting = on;
    UpdateHitArea();
}

void Canvas::SetFillParent(bool on)
{
    _fillParent = on;
    Fit();
}

void Canvas::SetPassThroughEmpty(bool on)
{
    _passThroughEmpty = on;
    UpdateHitArea();
}

void Canvas::SetSortingLayers(const QStringList& names)
{
    Layers() = names.isEmpty() ? QStringList{QStringLiteral("Default")} : names;
}

int Canvas::LayerIndex(const QString& name) { return std::max(0, int(Layers().indexOf(name))); }

void Canvas::Restack(QWidget* parent)
{
    if (!parent) return;
    std::vector<Canvas*> canvases;
    for (QObject* child : parent->children())
        if (auto* c = qobject_cast<Canvas*>(child)) canvases.push_back(c);
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        const int la = LayerIndex(a->_layer), lb = LayerIndex(b->_layer);
        if (la != lb) return la < lb;
        if (a->_sortOrder != b->_sortOrder) return a->_sortOrder < b->_sortOrder;
        return a->_sequence < b->_sequence;
    });
    for (Canvas* c : canvases) c->raise();
}

Canvas* Canvas::RootCanvasOf(QWidget* widget)
{
    Canvas* root = nullptr;
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* c = qobject_cast<Canvas*>(w)) root = c;
    return root;
}

void Canvas::RefreshHitAreaOf(QWidget* child)
{
    if (!child) return;
    if (auto* canvas = qobject_cast<Canvas*>(child->parentWidget())) canvas->UpdateHitArea();
}

void Canvas::Fit()
{
    if (_fillParent && parentWidget()) setGeometry(parentWidget()->rect());
}

void Canvas::UpdateHitArea()
{
    ApplyHitArea();
    // A canvas inside another canvas: the outer one's hit area follows the inner one's.
    if (auto* outer = qobject_cast<Canvas*>(parentWidget())) outer->UpdateHitArea();
}

void Canvas::ApplyHitArea()
{
    // The mask is both where the pointer is caught and where the canvas paints, so a canvas
    // whose hit testing is off keeps the shape of its content (it must still show) and only
    // lets the pointer pass.
    if (!_passThroughEmpty) {
        clearMask();
        setAttribute(Qt::WA_TransparentForMouseEvents, !_hitTesting);
        return;
    }
    // Only the children's rectangles catch the pointer; elsewhere it reaches what lies below.
    QRegion area;
    for (QObject* child : children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isHidden()) continue;
        auto* inner = qobject_cast<Canvas*>(w);
        // A child canvas that ignores the pointer still paints: its area stays in the mask.
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents) && !(inner && !inner->_hitTesting)) continue;
        // An inner canvas catches only its own hit area, not its whole rectangle.
        if (inner && inner->_passThroughEmpty) area += inner->mask().translated(inner->pos());
        else area += w->geometry();
    }
    area &= rect();
    setAttribute(Qt::WA_TransparentForMouseEvents, area.isEmpty() || !_hitTesting);
    if (area.isEmpty()) clearMask();
    else setMask(area);
}

bool Canvas::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) w->installEventFilter(this);
        UpdateHitArea();
        break;
    case QEvent::ChildRemoved: UpdateHitArea(); break;
    case QEvent::ParentAboutToChange:
        if (parentWidget()) parentWidget()->removeEventFilter(this);
        break;
    case QEvent::ParentChange:
        if (parentWidget()) parentWidget()->installEventFilter(this);
        Fit();
        Restack(parentWidget());
        break;
    case QEvent::Resize: UpdateHitArea(); break;
    default: break;
    }
    return QWidget::event(event);
}

bool Canvas::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched == parentWidget()) {
        if (type == QEvent::Resize) Fit();
    } else if (watched->parent() == this) {
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)
            UpdateHitArea();
    }
    return false;
}
