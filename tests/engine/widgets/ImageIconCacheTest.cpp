// Icon-sized images share their drawn layers and their parsed files: what shows must still
// follow every change of colour, fill, size or sprite, and a file that does not load is
// refused each time.
#include "engine/widgets/Image.h"
#include "tests/engine/widgets/WidgetFixture.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {
class ImageIconCacheTest : public WidgetFixture {};

const QByteArray kDisc = "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'>"
                         "<circle cx='12' cy='12' r='10' fill='white'/></svg>";
const QByteArray kBar = "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'>"
                        "<rect x='0' y='10' width='24' height='4' fill='white'/></svg>";

QImage Drawn(Image& image)
{
    QImage shot(image.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::white);
    image.render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
    return shot;
}
}

TEST_F(ImageIconCacheTest, TheSharedDrawingFollowsEachLook)
{
    QTemporaryDir dir;
    const QString disc = dir.filePath("disc.svg"), bar = dir.filePath("bar.svg");
    for (const auto& [path, data] : {std::pair{disc, kDisc}, std::pair{bar, kBar}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    Image a(window.get()), b(window.get());
    for (Image* i : {&a, &b}) {
        i->setGeometry(0, 0, 24, 24);
        i->SetColor(Qt::red);
        ASSERT_TRUE(i->SetSvg(disc));
    }
    const QImage redDisc = Drawn(a);
    EXPECT_EQ(redDisc.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_EQ(Drawn(b), redDisc);
    // From data, the same file draws the same.
    Image fromData(window.get());
    fromData.setGeometry(0, 0, 24, 24);
    fromData.SetColor(Qt::red);
    fromData.SetSvgData(kDisc);
    EXPECT_EQ(Drawn(fromData), redDisc);

    struct Change {
        const char* what;
        std::function<void(Image&)> apply;
    };
    const Change changes[] = {
        {"colour", [](Image& i) { i.SetColor(Qt::blue); }},
        {"fill", [](Image& i) { i.SetFill(Image::FillMethod::Horizontal, 0.5f); }},
        {"size", [](Image& i) { i.resize(20, 20); }},
        {"file", [&](Image& i) { ASSERT_TRUE(i.SetSvg(bar)); }},
        {"pixmap", [](Image& i) {
             QPixmap square(24, 24);
             square.fill(Qt::white);
             i.SetSprite(square);
         }},
    };
    for (const Change& change : changes) {
        Image changed(window.get());
        changed.setGeometry(0, 0, 24, 24);
        changed.SetColor(Qt::red);
        ASSERT_TRUE(changed.SetSvg(disc));
        EXPECT_EQ(Drawn(changed), redDisc) << change.what;
        change.apply(changed);
        EXPECT_NE(Drawn(changed).copy(0, 0, 20, 20), redDisc.copy(0, 0, 20, 20)) << change.what;
    }
    EXPECT_EQ(Drawn(a), redDisc);  // the others' changes leave it as it was

    // A missing file is refused and the image keeps what it showed; once there, it loads.
    const QString late = dir.filePath("late.svg");
    EXPECT_FALSE(a.SetSvg(late));
    EXPECT_EQ(Drawn(a), redDisc);
    QFile f(late);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kBar);
    f.close();
    EXPECT_TRUE(a.SetSvg(late));
    EXPECT_NE(Drawn(a), redDisc);
}
