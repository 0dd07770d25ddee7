#pragma once
// An overlay layer. Sibling canvases stack by (sorting layer, sort order, creation), the
// later above. A canvas fills its parent by default and lets the pointer through where it
// has no child, so a full-size layer does not hide the layers below it.
#include <QStringList>
#include <QWidget>

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr, int sortOrder = 0,
                    const QString& sortingLayer = QStringLiteral("Default"));

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order);
    QString SortingLayer() const { return _layer; }
    void SetSortingLayer(const QString& layer);
    // Whether the pointer can hit this canvas's content at all.
    bool HitTesting() const { return _hitTesting; }
    void SetHitTesting(bool on);
    void SetFillParent(bool on);
    // Off: the whole canvas catches the pointer, children or not (the blocker).
    void SetPassThroughEmpty(bool on);

    // Restacks the canvases among this widget's children.
    static void Restack(QWidget* parent);
    // The sorting layers, lowest first. Unknown names sort as the first layer.
    static void SetSortingLayers(const QStringList& names);
    static int LayerIndex(const QString& name);
    // The outermost canvas above a widget (or nullptr).
    static Canvas* RootCanvasOf(QWidget* widget);
    // Recomputes the hit area of the canvas that holds this widget directly (when one does),
    // after the widget stopped or started letting the pointer through.
    static void RefreshHitAreaOf(QWidget* child);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();
    void UpdateHitArea();
    void ApplyHitArea();
    int _sortOrder = 0;
    QString _layer;
    quint64 _sequence = 0;
    bool _hitTesting = true;
    bool _fillParent = true;
    bool _passThroughEmpty = true;
};
