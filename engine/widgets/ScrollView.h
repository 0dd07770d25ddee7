#pragma once
// A scrolled viewport over one content widget, vertical and/or horizontal, with thin
// scrollbars that show only while the content overflows. Normalized positions run from 0
// to 1: vertical 1 is the top, 0 the bottom; horizontal 0 is the left.
#include "engine/widgets/Event.h"

#include <QPointF>
#include <QScrollArea>

class ScrollView : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollView(QWidget* parent = nullptr);

    QWidget* Content() const { return widget(); }
    QWidget* Viewport() const { return viewport(); }
    // Takes ownership of content; the content keeps its width in step with the viewport's
    // while only vertical scrolling is on.
    void SetContent(QWidget* content);
    void SetVertical(bool on);
    void SetHorizontal(bool on);
    bool Vertical() const { return _vertical; }
    bool Horizontal() const { return _horizontal; }
    // Off: the view stays where it is (wheel, bars and keys do nothing) while the rest of the
    // screen is made to ignore the pointer behind a modal panel.
    void SetScrollingEnabled(bool on);
    bool ScrollingEnabled() const { return _scrolling; }

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    QPointF NormalizedPosition() const;
    void SetNormalizedPosition(QPointF position);

    Event<QPointF> onValueChanged;  // normalized position

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyPolicies();
    bool _vertical = true;
    bool _horizontal = false;
    bool _scrolling = true;
};
