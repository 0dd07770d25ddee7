/*
 * Hosts the arena renderer in a Qt widget. Present stores the frame and requests a repaint;
 * paintGL later draws the stored frame and then the balls' numbers over it. Qt runs initializeGL
 * before the first paint, and its result decides whether painting draws at all.
 */
#include "engine/render/GlArenaView.h"

#include <QPainter>
#include <QSurfaceFormat>

GlArenaView::GlArenaView(QWidget* parent) : QOpenGLWidget(parent)
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    // The swap does not wait for the display: the frame driver sets the pace.
    format.setSwapInterval(0);
    // The format must be set before the widget creates its context.
    setFormat(format);
    setObjectName(QStringLiteral("ArenaView"));
}

GlArenaView::~GlArenaView()
{
    // GL objects are freed while the widget's context is current.
    makeCurrent();
    _renderer.reset();
    doneCurrent();
}

void GlArenaView::Present(const ArenaFrame& frame)
{
    _frame = frame;
    ++_presents;
    // Only schedules a paint, so several calls before it show just the latest frame.
    update();
}

void GlArenaView::SetSamples(int samples) { _renderer->SetSamples(samples); }

void GlArenaView::initializeGL() { _ok = _renderer->Initialize(); }

void GlArenaView::paintGL()
{
    ++_paints;
    if (!_ok) return;
    // The framebuffer is measured in device pixels: 800 logical pixels at ratio 2 are 1600.
    const QSize pixels = size() * devicePixelRatioF();
    _renderer->Render(_frame, pixels, defaultFramebufferObject());
    DrawLabels();
}

void GlArenaView::DrawLabels()
{
    bool any = false;
    for (const ArenaSphere& s : _frame.spheres) any = any || !s.label.isEmpty();
    if (!any || _frame.stereo == ArenaStereo::SideBySide) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qMax(12, height() / 40));
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::BrightText));
    // QPainter works in logical pixels here, unlike the renderer.
    const QSize logical = size();
    for (const ArenaSphere& s : _frame.spheres) {
        if (s.label.isEmpty()) continue;
        const QPointF at = ArenaRenderer::Project(_frame, _frame.camera, s.centre, logical);
        painter.drawText(QRectF(at.x() - 20, at.y() - 12, 40, 24), Qt::AlignCenter, s.label);
    }
}
