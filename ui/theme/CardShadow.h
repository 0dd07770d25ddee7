#pragma once
// A drop shadow drawn from a cached picture instead of a blur on every paint. The shadow of a
// rounded card is a blurred rounded rectangle; its corners and edges do not depend on the
// card's size, so one small blurred tile per shadow look (blur, corner radius, colour) is
// made once and drawn as a nine-slice stretched to the card. The card itself is painted as
// usual on top.
//
// It stays a QGraphicsDropShadowEffect (blur radius, offset and colour as there), so code that
// looks for the shadow effect of a card still finds it.
#include <QGraphicsDropShadowEffect>
#include <QPixmap>

class CardShadow : public QGraphicsDropShadowEffect {
    Q_OBJECT
public:
    explicit CardShadow(QObject* parent = nullptr, qreal cornerRadius = 16);
    qreal CornerRadius() const { return _cornerRadius; }

    // The nine-slice tile of a look (made on first use, then kept): a blurred rounded square
    // of 2 x (blur + radius) + 1 pixels a side, at the given device pixel ratio.
    static QPixmap Tile(qreal blur, qreal cornerRadius, const QColor& color, qreal devicePixelRatio);
    static int CachedTiles();
    // Tests: drops the tiles kept in memory (those on disk stay).
    static void ForgetTiles();

protected:
    void draw(QPainter* painter) override;

private:
    qreal _cornerRadius;
};
