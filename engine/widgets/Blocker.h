#pragma once
// The click-outside catcher: a transparent canvas that covers its parent, swallows every
// press and reports the click. Panels put one at their own sort order minus 1.
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Event.h"

class Blocker : public Canvas {
    Q_OBJECT
public:
    // Named "Blocker" so cursor assignment and tests can tell it.
    explicit Blocker(QWidget* parent, int sortOrder, const QString& sortingLayer = QStringLiteral("Default"));
    // One below the panel's canvas, in its layer, covering the panel canvas's parent (put
    // floating panels on the outermost canvas so the blocker covers everything).
    static Blocker* CreateBelow(Canvas* panelCanvas);

    Event<> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool _pressed = false;
};
