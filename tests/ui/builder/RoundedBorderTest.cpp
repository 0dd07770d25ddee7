// A rounded block's border painted in pieces matches the one stroke along its outline, pixel
// for pixel (within rounding), for large and small blocks, wider borders and translucent ones.
#include "ui/builder/RoundedBorder.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {
// Returns the widest gap found in a single channel of a single pixel, 0 for equal images. For
// example, (10, 20, 30) against (10, 22, 29) gives 2. Both images must have the same size, since
// the loops take their bounds from a only.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}
}

TEST(RoundedBorderTest, PiecesPaintWhatTheWholeStrokePaints)
{
    // The alpha belongs to the border alone; the fill stays opaque in each case.
    const struct {
        QSize size;
        double radius, width;
        int alpha;
    } cases[] = {{{1280, 640}, 12, 1, 255}, {{300, 40}, 8, 1, 255}, {{200, 100}, 10, 2, 255}, {{640, 320}, 12, 1, 120},
                 {{90, 60}, 6.5, 3, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1x%2 r%3 w%4").arg(c.size.width()).arg(c.size.height()).arg(c.radius).arg(c.width).toStdString());
        const QRect area(QPoint(0, 0), c.size);
        // Paint is compared only for blocks that Fits accepts, so a refused case fails here and
        // not as a pixel difference.
        ASSERT_TRUE(RoundedBorder::Fits(area, c.radius, c.width));
        const QColor fill(250, 251, 252), border(0x9A, 0x7B, 0xE8, c.alpha);
        // A pen stroke is centred on its path, so moving the path in by half the width keeps the
        // stroke inside the block. With width 1 the 1280 x 640 outline runs from 0.5 to 1279.5,
        // and the stroke covers 0 to 1280.
        const double inset = c.width / 2;
        const QRectF outline = QRectF(area).adjusted(inset, inset, -inset, -inset);
        QImage whole(c.size, QImage::Format_ARGB32_Premultiplied), pieces(c.size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so both must be cleared before they can be
        // compared.
        whole.fill(Qt::transparent);
        pieces.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read.
            QPainter p(&whole);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(border, c.width));
            p.setBrush(fill);
            p.drawRoundedRect(outline, c.radius, c.radius);
        }
        {
            QPainter p(&pieces);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            // The fill uses the same outline as the whole stroke, so it ends under the middle of
            // the border. A translucent border shows where the fill stops, and any other edge
            // would differ.
            p.drawRoundedRect(outline, c.radius, c.radius);
            RoundedBorder::Paint(p, area, c.radius, border, c.width);
        }
        EXPECT_LE(LargestDifference(whole, pieces), 1);
    }
}

// With radius 12 and width 1, two corners and two border widths take 2 x 12 + 2 x 1 = 26 pixels. A
// side of 26 is refused in either direction, and 27 is accepted.
TEST(RoundedBorderTest, FitsOnlyWholePixelWidthsWithRoomBetweenTheCorners)
{
    const struct {
        QSize size;
        double radius, width;
        bool fits;
    } cases[] = {{{200, 100}, 12, 1, true},  {{200, 100}, 12, 1.5, false}, {{200, 100}, 0, 1, false},
                 {{200, 26}, 12, 1, false},  {{26, 200}, 12, 1, false},    {{200, 27}, 12, 1, true}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundedBorder::Fits(QRect(QPoint(0, 0), c.size), c.radius, c.width), c.fits)
            << c.size.width() << "x" << c.size.height() << " r" << c.radius << " w" << c.width;
}
