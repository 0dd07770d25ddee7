/*
 * Paints a card's shadow by stretching a small blurred tile, then draws the card over it. Each
 * paint asks Tile for the picture, which looks in a hash in memory, then in the store on disk, and
 * only then paints and blurs a rounded square and saves it to both. Tile and draw must round blur
 * and radius alike, or the slices would be cut in the wrong places.
 */
#include "ui/theme/CardShadow.h"

#include "ui/theme/ShadowTileStore.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// Whole numbers keep equality and hashing exact; a pixel ratio of 1.25 is held as 125.
struct TileKey {
    int blur, radius, dpr100;
    QRgb color;
    bool operator==(const TileKey&) const = default;
};
size_t qHash(const TileKey& k, size_t seed = 0) { return qHashMulti(seed, k.blur, k.radius, k.dpr100, k.color); }

QHash<TileKey, QPixmap>& Tiles()
{
    // Shared by all the effects and without a lock, so it belongs on the GUI thread, as pixmaps
    // do. Entries stay until ForgetTiles.
    static QHash<TileKey, QPixmap> tiles;
    return tiles;
}

// Blurs a picture the way the shadow effect does (Qt's own blur), once per look.
QImage Blurred(const QImage& source, qreal radius)
{
    QGraphicsScene scene;
    QGraphicsPixmapItem item(QPixmap::fromImage(source));
    // The item takes ownership of the effect below and frees it.
    auto* blur = new QGraphicsBlurEffect;
    blur->setBlurRadius(radius);
    blur->setBlurHints(QGraphicsBlurEffect::QualityHint);
    item.setGraphicsEffect(blur);
    scene.addItem(&item);
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    // Naming the source rectangle maps one picture pixel to one output pixel, instead of leaving
    // the area to the scene's bounds.
    scene.render(&painter, QRectF(), QRectF(0, 0, source.width(), source.height()));
    painter.end();
    // addItem gave the scene ownership of an item that lives on the stack; this takes it back.
    scene.removeItem(&item);
    return out;
}
}

CardShadow::CardShadow(QObject* parent, qreal cornerRadius)
    : QGraphicsDropShadowEffect(parent),
      _cornerRadius(cornerRadius)
{}

int CardShadow::CachedTiles() { return static_cast<int>(Tiles().size()); }

void CardShadow::ForgetTiles() { Tiles().clear(); }

QPixmap CardShadow::Tile(qreal blur, qreal cornerRadius, const QColor& color, qreal devicePixelRatio)
{
    const TileKey key{static_cast<int>(std::lround(blur)), static_cast<int>(std::lround(cornerRadius)),
                      static_cast<int>(std::lround(devicePixelRatio * 100)), color.rgba()};
    // A copy is returned because a later insert may move the hash's entries; copies of a pixmap
    // share their pixels.
    if (auto it = Tiles().constFind(key); it != Tiles().constEnd()) return *it;
    // A rounded square with room for the blur around it; the blur spreads about half its radius.
    const int margin = key.blur;
    // Blur 24 and radius 16 give 2 * (24 + 16) + 1 = 81; the odd pixel is the middle that
    // stretches. At ratio 1.5 the 121.5 pixels are rounded up to 122.
    const int side = 2 * (margin + key.radius) + 1;
    const int pixels = static_cast<int>(std::ceil(side * devicePixelRatio));
    // Blurring is the costly part (about 12 ms for the sign-in card): a start reads the last one's.
    const QString stored = QStringLiteral("card-shadow-b%1-r%2-d%3-%4")
                               .arg(key.blur)
                               .arg(key.radius)
                               .arg(key.dpr100)
                               .arg(key.color, 8, 16, QLatin1Char('0'));
    if (const QImage kept = ShadowTileStore::Load(stored, QSize(pixels, pixels)); !kept.isNull()) {
        QPixmap tile = QPixmap::fromImage(kept);
        // draw divides the tile's width by this ratio to get logical units, so both paths must set
        // it.
        tile.setDevicePixelRatio(devicePixelRatio);
        Tiles().insert(key, tile);
        return tile;
    }
    QImage shape(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        // The painter ends with this block, before the shape is read for blurring.
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(devicePixelRatio, devicePixelRatio);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(margin, margin, side - 2 * margin, side - 2 * margin), key.radius, key.radius);
    }
    // The shape is in device pixels, so the blur is scaled too: 24 at ratio 2 becomes 48.
    const QImage blurred = Blurred(shape, blur * devicePixelRatio);
    ShadowTileStore::Save(stored, blurred);
    QPixmap tile = QPixmap::fromImage(blurred);
    tile.setDevicePixelRatio(devicePixelRatio);
    Tiles().insert(key, tile);
    return tile;
}

void CardShadow::draw(QPainter* painter)
{
    // Without blur, or with a fully transparent colour, the card is drawn alone, even if an offset
    // is set.
    if (blurRadius() <= 0 || color().alpha() == 0) {
        drawSource(painter);
        return;
    }
    const QRectF card = sourceBoundingRect(Qt::LogicalCoordinates);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap tile = Tile(blurRadius(), _cornerRadius, color(), dpr);
    // Rounded as in Tile's key. With blur 24, radius 16 and ratio 1, corner is 40 and side 81, so
    // the tile is cut at 0, 40, 41 and 81.
    const qreal margin = std::lround(blurRadius());
    const qreal corner = margin + std::lround(_cornerRadius);  // the slice that does not stretch
    const QRectF target = card.translated(offset()).adjusted(-margin, -margin, margin, margin);
    const qreal side = tile.width() / tile.devicePixelRatio();

    // Nine slices: corners as they are, edges stretched one way, the middle both ways.
    const qreal xs[4] = {0, corner, side - corner, side};
    const qreal ys[4] = {0, corner, side - corner, side};
    const qreal xt[4] = {target.left(), target.left() + corner, target.right() - corner, target.right()};
    const qreal yt[4] = {target.top(), target.top() + corner, target.bottom() - corner, target.bottom()};
    // With those numbers a card 20 wide has a target of 68, less than the two corners' 80.
    if (xt[2] < xt[1] || yt[2] < yt[1]) {  // smaller than the corners: one stretched picture
        painter->drawPixmap(target, tile, QRectF(0, 0, tile.width(), tile.height()));
    } else {
        const qreal ratio = tile.devicePixelRatio();
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const QRectF to(QPointF(xt[col], yt[row]), QPointF(xt[col + 1], yt[row + 1]));
                const QRectF from(QPointF(xs[col] * ratio, ys[row] * ratio),
                                  QPointF(xs[col + 1] * ratio, ys[row + 1] * ratio));
                // A card exactly 32 wide gives a target of 80, whose middle column has no width.
                if (to.isEmpty() || from.isEmpty()) continue;
                painter->drawPixmap(to, tile, from);
            }
    }
    drawSource(painter);
}
