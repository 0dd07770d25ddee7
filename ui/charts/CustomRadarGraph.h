#pragma once
// A radar of named whole-number values on concentric labelled rings: one axis per value from
// the innermost ring (0) to the outermost (the rounded-up maximum), a handle on each axis at
// its value with a tooltip holding the value, and lines joining the handles in order.
#include <QColor>
#include <QHash>
#include <QLineF>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

class TooltipHoverItem;

struct CustomRadarGraphCircle {
    QString Label;
    double size = 0;  // diameter in pixels
    QColor color;     // its alpha is the ring's opacity
    bool shown = true;
};

class CustomRadarGraph : public QWidget {
public:
    struct Slider {
        int maxValue = 0;
        int value = 0;
        QPointer<QWidget> handle;
    };
    struct PointData {
        QString FieldName;
        QString Caption;  // shown beyond the outer ring; empty: the field name
        Slider slider;
        QPointer<TooltipHoverItem> Tooltip;
    };

    // The rings' sizes and opacities are measured from the two given rings.
    CustomRadarGraph(QWidget* parent, const QStringList& fieldNames, CustomRadarGraphCircle minCircle,
                     CustomRadarGraphCircle maxCircle, int intermediateRings = 4, int stepsPerCircle = 2);

    void Init(const QHash<QString, int>& data);
    // The names shown for the values, in drawing order (the data keeps its field names).
    void SetCaptions(const QStringList& captions);
    int GetMaxValue(const QHash<QString, int>& data) const;
    void RenderCircles(int maxValue);
    void RenderPoints(const QHash<QString, int>& data, int maxValue);
    void RenderLines();

    const CustomRadarGraphCircle& MinCircle() const { return _minCircle; }
    const CustomRadarGraphCircle& MaxCircle() const { return _maxCircle; }
    const std::vector<CustomRadarGraphCircle>& FillCircles() const { return _fillCircles; }
    const std::vector<PointData>& Points() const { return _pointData; }
    const std::vector<QLineF>& Lines() const { return _lines; }  // about the centre
    QPointF Centre() const { return QPointF(width() / 2.0, height() / 2.0); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QPointF HandleOffset(int index) const;  // from the centre
    void PlaceHandles();

    CustomRadarGraphCircle _minCircle, _maxCircle;
    std::vector<CustomRadarGraphCircle> _fillCircles;
    std::vector<PointData> _pointData;
    std::vector<QLineF> _lines;
    int _stepsPerCircle;
    double _minCircleSize, _maxCircleSize;
    double _minCircleOpacity, _maxCircleOpacity;
};
