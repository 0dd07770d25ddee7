#pragma once
// The HUD canvas in active 3D: instead of lying over the screen, the HUD is drawn once per
// frame into a picture that the stereo view puts into each eye's half, and a press in either
// half reaches the HUD control drawn under it. In 2D and anaglyph the HUD is a plain overlay
// again. The HUD is every child widget of the canvas (the arena view).
#include "engine/core/Behaviour.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <vector>

class QPainter;

class WorldSpaceHud : public Behaviour {
    Q_OBJECT
public:
    QPointer<QWidget> canvas;

    void SetWorldSpace(bool on);
    bool IsWorldSpace() const { return _worldSpace; }
    // The HUD as it would lie over the whole canvas (transparent where it shows nothing).
    QImage Picture();
    // The canvas point of the HUD drawn under a point of either half.
    static QPoint HudPoint(QPoint inHalves, QSize canvasSize);
    // Whether a point of either half shows a HUD part (a press there is the HUD's).
    bool Covers(QPoint inHalves) const { return _worldSpace && canvas && TargetAt(HudPoint(inHalves, canvas->size())); }
    // Draws a child of the canvas where it lies (a masked child only inside its mask).
    static void Draw(QPainter& painter, QWidget* child);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnDestroy() override;
    bool WantsFrames() const override { return false; }

private:
    void HideFromScreen(QWidget* child);
    void Restore();
    QWidget* TargetAt(QPoint hudPoint) const;
    bool _worldSpace = false;
    std::vector<QPointer<QWidget>> _hidden;
    QPointer<QWidget> _pressed;
};
