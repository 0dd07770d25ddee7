/*
 * Paints a dark area with a centred notice and, for side-by-side frames, lays the frame's HUD
 * picture over it once per half. Present keeps that picture and asks for a repaint; paintEvent
 * reads it later.
 */
#include "training/view/ArenaUnavailableView.h"

#include "ui/theme/HudStyles.h"

#include <QPainter>

ArenaUnavailableView::ArenaUnavailableView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ArenaView"));
}

void ArenaUnavailableView::Present(const ArenaFrame& frame)
{
    ++_presents;
    const bool hadHud = !_hudInHalves.isNull();
    _hudInHalves = frame.stereo == ArenaStereo::SideBySide ? frame.hud : QImage();
    // The frame that drops the picture also asks for a repaint, so the old halves are cleared;
    // frames after it without a picture cost none.
    if (hadHud || !_hudInHalves.isNull()) update();
}

void ArenaUnavailableView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), HudStyles::BlackFade());
    const TextStyle& style = HudStyles::Caption();
    QFont font = painter.font();
    font.setPixelSize(style.pixelSize);
    font.setBold(style.bold);
    painter.setFont(font);
    painter.setPen(style.color);
    painter.drawText(rect(), Qt::AlignCenter, QString::fromLatin1(UnavailableText));
    if (_hudInHalves.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal half = width() / 2.0;
    painter.drawImage(QRectF(0, 0, half, height()), _hudInHalves);
    painter.drawImage(QRectF(half, 0, half, height()), _hudInHalves);
}
