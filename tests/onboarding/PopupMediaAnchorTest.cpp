// The popup step's media by render method: "fit" shows the whole media inside its area, the
// others cover the area and keep its top, bottom or middle in view.
#include "engine/widgets/RawImage.h"
#include "onboarding/SequenceStepPopupUI.h"

#include <gtest/gtest.h>

namespace {
// 100 x 300: a red top third, a green middle, a blue bottom third.
QImage Stripes()
{
    QImage image(100, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 100; ++x) image.setPixelColor(x, y, y < 100 ? Qt::red : y < 200 ? Qt::green : Qt::blue);
    return image;
}
}

TEST(PopupMediaAnchorTest, PicturesKeepTheirTopBottomOrMiddleInViewOrShowWhole)
{
    struct Case {
        const char* method;
        QSize size;
        QColor kept;
    };
    // Cut to the area's aspect: 100 x 25 of the picture.
    for (const Case& c : {Case{"TOP", {100, 25}, Qt::red}, Case{"bottom", {100, 25}, Qt::blue},
                          Case{"", {100, 25}, Qt::green}, Case{"fit", {100, 300}, Qt::green}}) {
        SCOPED_TRACE(c.method);
        const MediaRenderMethod mode = SequenceStepPopupUI::GetMediaRenderMethod(c.method);
        // A media area four times as wide as high.
        const QImage shown = SequenceStepPopupUI::CoveredPicture(Stripes(), QSize(400, 100), mode);
        EXPECT_EQ(shown.size(), c.size);
        EXPECT_EQ(shown.pixelColor(50, shown.height() / 2), c.kept);
    }
}

TEST(PopupMediaAnchorTest, VideosCoverTheirAreaAtThePivotOrLetterbox)
{
    RawImage surface;
    surface.resize(400, 100);
    surface.SetAspectRatio(1);  // a square video
    EXPECT_EQ(surface.FittedRect(), QRectF(150, 0, 100, 100)) << "letterboxed";
    surface.SetCover(SequenceStepPopupUI::MediaPivotY(MediaRenderMethod::Top));
    EXPECT_EQ(surface.FittedRect(), QRectF(0, 0, 400, 400));
    surface.SetCover(SequenceStepPopupUI::MediaPivotY(MediaRenderMethod::Bottom));
    EXPECT_EQ(surface.FittedRect(), QRectF(0, -300, 400, 400));
    surface.SetCover(SequenceStepPopupUI::MediaPivotY(MediaRenderMethod::Center));
    EXPECT_EQ(surface.FittedRect(), QRectF(0, -150, 400, 400));
}
