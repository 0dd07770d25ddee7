#pragma once
// The clipping frame of the improvement graph's bars: its one content widget spans the frame
// from a left offset to a right offset (both from the frame's own edges, a right offset above
// 0 reaching past the right edge), so the bars can be drawn wider than the view and scrolled.
// Its content's children span the content; its other children (overlays) span the frame.
#include <QWidget>

class BarChartArea : public QWidget {
    Q_OBJECT
public:
    explicit BarChartArea(QWidget* parent = nullptr);

    QWidget* Content() const { return _content; }
    void SetOffsets(double left, double right);
    double LeftOffset() const { return _left; }
    double RightOffset() const { return _right; }

signals:
    void Relaid();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Place();
    QWidget* _content;
    double _left = 0, _right = 0;
};
