#pragma once
// The arena on screen: an OpenGL 3.3 core widget around ArenaRenderer. Present() only keeps
// the frame and asks Qt for one repaint, so the arena is drawn at most once per engine frame
// (repaints asked for in one frame fold into one) and never by a timer of its own.
#include "engine/render/qt/ArenaRenderer.h"
#include "engine/render/IArenaView.h"

#include <QOpenGLPaintDevice>
#include <QOpenGLWidget>
#include <memory>

class GlArenaView final : public QOpenGLWidget, public IArenaView {
    Q_OBJECT
public:
    explicit GlArenaView(QWidget* parent = nullptr);
    ~GlArenaView() override;

    void Present(const ArenaFrame& frame) override;
    QWidget* Widget() override { return this; }
    int PresentCount() const override { return _presents; }
    int PaintCount() const { return _paints; }
    void SetSamples(int samples) override;
    const ArenaFrame& Frame() const { return _frame; }

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void DrawLabels();
    void DrawHudInHalves();
    QOpenGLPaintDevice* OverlayDevice();  // the labels' and the HUD's painter target
    std::unique_ptr<ArenaRenderer> _renderer = std::make_unique<ArenaRenderer>();
    std::unique_ptr<QOpenGLPaintDevice> _labelDevice;  // the numbers' painter target, made on first use
    ArenaFrame _frame;
    bool _ok = false;
    int _presents = 0;
    int _paints = 0;
};
