#include "engine/render/qt/GlArenaView.h"

#include "engine/render/ArenaProjection.h"

#include <QLineF>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QSurfaceFormat>

#include <algorithm>
#include <array>
#include <span>
#include <tuple>

GlArenaView::GlArenaView(QWidget* parent) : QOpenGLWidget(parent)
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    // The swap does not wait for the display: the frame driver sets the pace.
    format.setSwapInterval(0);
    setFormat(format);
    setObjectName(QStringLiteral("ArenaView"));
}

GlArenaView::~GlArenaView()
{
    // GL objects are freed while the widget's context is current.
    makeCurrent();
    _renderer.reset();
    _labelDevice.reset();
    doneCurrent();
}

void GlArenaView::Present(const ArenaFrame& frame)
{
    _frame = frame;
    ++_presents;
    update();
}

void GlArenaView::SetSamples(int samples) { _renderer->SetSamples(samples); }

void GlArenaView::initializeGL() { _ok = _renderer->Initialize(); }

void GlArenaView::paintGL()
{
    ++_paints;
    if (!_ok) return;
    const QSize pixels = size() * devicePixelRatioF();
    _renderer->Render(_frame, pixels, defaultFramebufferObject());
    DrawLabels();
    DrawHudInHalves();
}

QOpenGLPaintDevice* GlArenaView::OverlayDevice()
{
    // Painted into the view's framebuffer through a device of its own: a painter on the widget
    // would be redirected when the window is grabbed, and the picture would cover the figures.
    if (!_labelDevice) _labelDevice = std::make_unique<QOpenGLPaintDevice>();  // kept: its paint engine is costly to set up
    _labelDevice->setSize(size() * devicePixelRatioF());
    _labelDevice->setDevicePixelRatio(devicePixelRatioF());
    return _labelDevice.get();
}

void GlArenaView::DrawHudInHalves()
{
    if (_frame.hud.isNull() || _frame.stereo != ArenaStereo::SideBySide) return;
    // Into the view's framebuffer like the labels, so a window grab shows the HUD too.
    QPainter painter(OverlayDevice());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal half = width() / 2.0;
    painter.drawImage(QRectF(0, 0, half, height()), _frame.hud);
    painter.drawImage(QRectF(half, 0, half, height()), _frame.hud);
}

void GlArenaView::DrawLabels()
{
    bool any = false;
    for (const ArenaSphere& s : _frame.spheres) any = any || !s.label.isEmpty();
    if (!any) return;
    QPainter painter(OverlayDevice());
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setBold(true);
    painter.setPen(palette().color(QPalette::BrightText));
    const QSize logical = size();
    // Side by side, each eye's half gets its own labels.
    std::array<ArenaCamera, 2> cameras{_frame.camera};
    std::size_t count = 1;
    if (_frame.stereo == ArenaStereo::SideBySide) {
        std::tie(cameras[0], cameras[1]) = ArenaProjection::Eyes(_frame);
        count = 2;
    }
    for (const ArenaCamera& camera : std::span(cameras.data(), count)) {
        // An eye drawn at a fixed aspect squeezes its half; its figures are squeezed alike.
        const double halfAspect = logical.height() > 0
                                      ? logical.width() * camera.viewport.width() / (logical.height() * camera.viewport.height())
                                      : 1;
        const double squeeze = camera.aspectOverride > 0 ? halfAspect / camera.aspectOverride : 1;
        for (const ArenaSphere& s : _frame.spheres) {
            if (s.label.isEmpty()) continue;
            const QPointF at = ArenaProjection::Project(_frame, camera, s.centre, logical);
            if (at.x() < 0) continue;  // behind the eye
            // The figure is sized by the ball as drawn, so it shrinks with depth like the ball.
            const QPointF rim = ArenaProjection::Project(_frame, camera, s.centre + QVector3D(0, s.radius, 0), logical);
            const double r = std::max(4.0, QLineF(at, rim).length());
            font.setPixelSize(std::clamp(int(r * 1.1), 9, 96));
            painter.setFont(font);
            painter.save();
            painter.translate(at);
            painter.scale(squeeze, 1);
            painter.drawText(QRectF(-2 * r, -r, 4 * r, 2 * r), Qt::AlignCenter, s.label);
            painter.restore();
        }
    }
}
