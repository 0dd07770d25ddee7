/*
 * Lays a backend's view, or a notice when there is none, over the whole widget and forwards
 * queries to it. Every access goes through Backend(), which gives null once the view is gone, so
 * the bare backend pointer is not used after its view.
 */
#include "ui/charts/ChartWidget.h"

#include "engine/widgets/Label.h"
#include "ui/theme/ChartStyles.h"

#include <QEvent>

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent)
{
    // As Qt's chart views take the room they are given.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

ChartLook ChartWidget::ThemeLook()
{
    return {ChartStyles::PlotBackground(), ChartStyles::AxisFont(), ChartStyles::PieEmpty()};
}

void ChartWidget::SetBackend(ChartBackend* backend)
{
    _backend = backend;
    if (backend) {
        _view = backend->View();
        _view->setGeometry(rect());
        // The view takes the keyboard focus in this widget's place.
        setFocusProxy(_view);
        return;
    }
    const ChartAxisFont font = ChartStyles::AxisFont();
    _notice = Label::Create(QString::fromLatin1(UnavailableText), this, font.mainSize, font.color);
    _notice->setObjectName(QStringLiteral("ChartUnavailable"));
    _notice->SetAlignment(Qt::AlignCenter);
    _notice->setGeometry(rect());
}

void ChartWidget::DropBackend()
{
    // Cleared before the delete, so that calls arriving while the view is being destroyed already
    // find no backend. Deleting a null view does nothing.
    _backend = nullptr;
    delete _view.data();
}

QWidget* ChartWidget::viewport() const
{
    const ChartBackend* backend = Backend();
    return backend ? backend->Viewport() : const_cast<ChartWidget*>(this);
}

QChart* ChartWidget::chart() const
{
    const ChartBackend* backend = Backend();
    return backend ? backend->Chart() : nullptr;
}

QPoint ChartWidget::mapFromScene(const QPointF& point) const
{
    const ChartBackend* backend = Backend();
    return backend ? backend->FromScene(point) : point.toPoint();
}

QSize ChartWidget::sizeHint() const { return _view ? _view->sizeHint() : QWidget::sizeHint(); }
QSize ChartWidget::minimumSizeHint() const { return _view ? _view->minimumSizeHint() : QWidget::minimumSizeHint(); }

void ChartWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (_view) _view->setGeometry(rect());
    if (_notice) _notice->setGeometry(rect());
}
