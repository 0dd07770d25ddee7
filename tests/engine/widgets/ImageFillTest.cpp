// Fill amounts cut the drawn shape from the side the fill starts at; out-of-range amounts
// are clamped.
#include "engine/widgets/Image.h"
#include "tests/engine/widgets/WidgetFixture.h"

#include <QImage>

namespace {
class ImageFillTest : public WidgetFixture {
protected:
    // Whether the image's (red or blue, so green-less) colour shows at (x, y) of the window,
    // over the window's light background.
    bool Drawn(Image& image, int x, int y)
    {
        const QImage shot = window->grab().toImage();
        const QPoint at = image.mapTo(window.get(), QPoint(x, y)) * shot.devicePixelRatio();
        return qGreen(shot.pixel(at)) < 128;
    }
};
}

TEST_F(ImageFillTest, FillsStartAtTheirSide)
{
    struct Row {
        const char* name;
        Image::FillMethod method;
        bool fromEnd;
        QPoint kept, cut;
    };
    const Row rows[] = {
        {"horizontal from the left", Image::FillMethod::Horizontal, false, {10, 50}, {90, 50}},
        {"horizontal from the right", Image::FillMethod::Horizontal, true, {90, 50}, {10, 50}},
        {"vertical from the bottom", Image::FillMethod::Vertical, false, {50, 90}, {50, 10}},
        {"vertical from the top", Image::FillMethod::Vertical, true, {50, 10}, {50, 90}},
    };
    for (const Row& row : rows) {
        Image image(window.get());
        image.setGeometry(0, 0, 100, 100);
        image.SetColor(Qt::red);
        image.SetFillFromEnd(row.fromEnd);
        image.SetFill(row.method, 0.4f);
        image.show();
        EXPECT_TRUE(Drawn(image, row.kept.x(), row.kept.y())) << row.name;
        EXPECT_FALSE(Drawn(image, row.cut.x(), row.cut.y())) << row.name;
    }
}

TEST_F(ImageFillTest, AmountIsClampedAndZeroDrawsNothing)
{
    Image image(window.get());
    image.setGeometry(0, 0, 40, 40);
    image.SetColor(Qt::blue);
    image.show();
    image.SetFill(Image::FillMethod::Horizontal, 7);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
    EXPECT_TRUE(Drawn(image, 35, 20));
    image.SetFillAmount(-3);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0);
    EXPECT_FALSE(Drawn(image, 5, 20));
}

// A turn in the screen plane: positive is counter-clockwise, so a wedge painted by a
// horizontal fill from the left ends up at the bottom after +90 degrees.
TEST_F(ImageFillTest, RotationTurnsTheDrawnImageInTheScreenPlane)
{
    Image image(window.get());
    image.setGeometry(0, 0, 100, 100);
    image.SetColor(Qt::red);
    image.SetFill(Image::FillMethod::Horizontal, 0.5f);
    image.show();
    EXPECT_TRUE(Drawn(image, 20, 50));
    EXPECT_FALSE(Drawn(image, 50, 85));
    image.SetRotation(90);
    EXPECT_FLOAT_EQ(image.Rotation(), 90);
    EXPECT_TRUE(Drawn(image, 50, 85)) << "the left half turned down";
    EXPECT_FALSE(Drawn(image, 20, 50) && Drawn(image, 50, 15));
    image.Rotate(180);
    EXPECT_TRUE(Drawn(image, 50, 15)) << "a further half turn puts it on top";
    image.Rotate(90);
    EXPECT_FLOAT_EQ(image.Rotation(), 0) << "a whole turn wraps to 0";
    EXPECT_TRUE(Drawn(image, 20, 50));
}
