#include "ui/theme/UiIcons.h"

#include "engine/platform/AssetPaths.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

QString UiIcons::Path(const QString& name) { return AssetPaths::File(QStringLiteral("ui/icons/%1.svg").arg(name)); }

QPixmap UiIcons::Tinted(const QString& name, const QColor& color, int size) { return Pixmap(name, size, color); }

QPixmap UiIcons::Pixmap(const QString& name, int size, const QColor& color, int degrees)
{
    QSvgRenderer svg(Path(name));
    if (!svg.isValid() || size <= 0) return {};
    const qreal scale = qApp ? qApp->devicePixelRatio() : 1;
    QPixmap pixmap(QSize(size, size) * scale);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal half = pixmap.width() / 2.0;
        p.translate(half, half);
        p.rotate(degrees);
        p.translate(-half, -half);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
        p.resetTransform();
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(pixmap.rect(), color);
    }
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}
