#pragma once
// The click-outside catcher: a transparent canvas that covers its parent, swallows every
// press and reports the click. Panels put one at their own sort order minus 1. A blocker that
// lets controls through reports a press at once and hands it on when it lands on an
// interactable control below, so that one click both closes the panel and presses the control;
// a press on anything else is still swallowed, so the selected control keeps the keyboard.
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
    void SetLetControlsThrough(bool on);
    bool LetsControlsThrough() const { return _letControlsThrough; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Seen at the window, before the focus system and the widgets get the press.
    bool OnWindowPress(QWindow* window, const QPoint& position);
    bool _pressed = false;
    bool _letControlsThrough = false;
};
