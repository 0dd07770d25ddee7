/*
 * Turns a named SVG file into a one-colour pixmap: Pixmap draws the document at device resolution,
 * then floods the drawn shape with the colour. Tinted is the same call without a turn.
 */
#include "ui/theme/UiIcons.h"

#include "engine/platform/AssetPaths.h"
#include "engine/widgets/SvgDocument.h"

#include <QGuiApplication>
#include <QPainter>

QString UiIcons::Path(const QString& name) { return AssetPaths::File(QStringLiteral("ui/icons/%1.svg").arg(name)); }

QPixmap UiIcons::Tinted(const QString& name, const QColor& color, int size) { return Pixmap(name, size, color); }

QPixmap UiIcons::Pixmap(const QString& name, int size, const QColor& color, int degrees)
{
    const std::shared_ptr<SvgDocument> svg = SvgDocument::FromFile(Path(name));
    if (!svg || size <= 0) return {};
    const qreal scale = qApp ? qApp->devicePixelRatio() : 1;
    // Size 24 at a scale of 1.5 gives 36 by 36 pixels; the ratio set on the pixmap brings it back
    // to 24 in layout.
    const QSize pixels = QSize(size, size) * scale;
    QImage drawn = svg->Draw({pixels, 1, QRectF(QPointF(0, 0), QSizeF(pixels)), QPainter::Antialiasing, true, degrees});
    {
        QPainter p(&drawn);
        p.setRenderHint(QPainter::Antialiasing);
        // SourceIn keeps the drawing's alpha and replaces its colour, so smooth edges survive.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(drawn.rect(), color);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(drawn));
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}
