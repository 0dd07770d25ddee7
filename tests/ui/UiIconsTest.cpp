// The toolkit's tinted icons: drawn through the stored drawings they are the same pixels as the
// icon drawn straight onto a pixmap and tinted there, at every turn; a later start draws them
// without the SVG module, and a name with no file gives no pixmap.
#include "engine/widgets/SvgDocument.h"
#include "engine/widgets/SvgImageStore.h"
#include "engine/widgets/SvgModule.h"
#include "tests/ui/UiFixture.h"
#include "ui/theme/UiIcons.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

namespace {
// The icon drawn onto the pixmap itself, then tinted in place.
QImage DrawnInPlace(const QString& name, int size, const QColor& color, int degrees)
{
    QFile file(UiIcons::Path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const SvgModule& module = SvgModule::Shared();
    QSize defaultSize;
    void* document = module.Open(file.readAll(), defaultSize);
    EXPECT_NE(document, nullptr) << name.toStdString();
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal half = pixmap.width() / 2.0;
        p.translate(half, half);
        p.rotate(degrees);
        p.translate(-half, -half);
        module.Render(document, p, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
        p.resetTransform();
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(pixmap.rect(), color);
    }
    module.Close(document);
    return pixmap.toImage();
}

class UiIconsTest : public UiFixture {
protected:
    void TearDown() override
    {
        SvgModule::ReplaceShared(nullptr);
        SvgImageStore::SetFolder({});
        SvgDocument::ForgetFiles();
        UiFixture::TearDown();
    }
};
}

TEST_F(UiIconsTest, TheStoredIconIsTheIconDrawnInPlace)
{
    QTemporaryDir dir;
    SvgImageStore::SetFolder(dir.path());
    SvgDocument::ForgetFiles();
    const QColor tint(200, 40, 90);
    struct Case {
        const char* name;
        int size, degrees;
    };
    const Case cases[] = {{"chevron-down", 16, 0}, {"chevron-down", 16, 90}, {"lock", 24, 180}, {"user", 13, 45}};
    const QImage blueChevron = DrawnInPlace("chevron-down", 16, Qt::blue, 0);
    std::vector<QImage> first;
    for (const Case& c : cases) {
        const QPixmap icon = UiIcons::Pixmap(c.name, c.size, tint, c.degrees);
        ASSERT_FALSE(icon.isNull()) << c.name;
        EXPECT_EQ(icon.toImage(), DrawnInPlace(c.name, c.size, tint, c.degrees)) << c.name << " " << c.degrees;
        first.push_back(icon.toImage());
    }
    // A later start: the files read anew, the module gone; the stored drawings tint the same.
    const SvgModule missing =
        SvgModule::Load(QStringLiteral("libvxosvg-missing.so"), QStringLiteral("/nonexistent/x.so"));
    SvgModule::ReplaceShared(&missing);
    SvgDocument::ForgetFiles();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(UiIcons::Pixmap(cases[i].name, cases[i].size, tint, cases[i].degrees).toImage(), first[i])
            << cases[i].name;
    // Another tint needs no drawing either: only the drawn shape is stored.
    EXPECT_EQ(UiIcons::Tinted("chevron-down", Qt::blue, 16).toImage(), blueChevron);
    EXPECT_TRUE(UiIcons::Pixmap("no-such-icon", 16, tint).isNull());
}
