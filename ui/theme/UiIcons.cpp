#include "ui/theme/UiIcons.h"

#include "engine/platform/AssetPaths.h"

#include <QPainter>
#include <QSvgRenderer>

QString UiIcons::Path(const QString& name) { return AssetPaths::File(QStringLiteral("ui/icons/%1.svg").arg(name)); }

QPixmap UiIcons::Tinted(const QString& name, const QColor& color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(Path(name));
    QPainter painter(&pixmap);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    return pixmap;
}
