#pragma once
// What the chart fronts share: the chart module's view laid over the whole widget, its size
// hints passed on, and without the module a short notice in place of the chart. The fronts
// keep their whole state themselves, so screens read and set it either way.
#include "ui/charts/ChartBackends.h"

#include <QPointer>
#include <QWidget>

class Label;

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* UnavailableText = "Chart not available";

    // Where the chart draws and takes the pointer: the module's view, else the widget itself.
    QWidget* viewport() const;
    // Qt's chart and the scene's place in the widget, for tests; null without the module.
    QChart* chart() const;
    QPoint mapFromScene(const QPointF& point) const;
    bool HasChart() const { return Backend() != nullptr; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    explicit ChartWidget(QWidget* parent);
    static ChartLook ThemeLook();
    // The module's view (null: the notice shows instead).
    void SetBackend(ChartBackend* backend);
    ChartBackend* Backend() const { return _view ? _backend : nullptr; }
    // Before a front's own state goes: the view may still call it while it is destroyed.
    void DropBackend();
    void resizeEvent(QResizeEvent* event) override;

private:
    ChartBackend* _backend = nullptr;  // the view's, which the widget owns as its child
    QPointer<QWidget> _view;
    QPointer<Label> _notice;
};
