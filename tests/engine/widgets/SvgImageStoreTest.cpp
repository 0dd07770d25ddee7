// Drawn SVG pictures kept on disk: a later start shows the same pixels without the SVG module,
// any change to what is drawn (the bytes, the size, the scale, the place, the turn) draws
// anew, a damaged entry is drawn again and rewritten, and the folder does not grow without end.
// Without the module a picture that was never stored draws nothing.
#include "engine/widgets/Image.h"
#include "engine/widgets/SvgDocument.h"
#include "engine/widgets/SvgImageStore.h"
#include "engine/widgets/SvgModule.h"
#include "tests/engine/widgets/WidgetFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {
const QByteArray kDisc =
    "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='20'>"
    "<circle cx='12' cy='10' r='9' fill='white'/></svg>";
// The same document size as the disc, so a mix-up of the two shows in the pixels and not in the
// size.
const QByteArray kBar =
    "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='20'>"
    "<rect x='0' y='8' width='24' height='4' fill='white'/></svg>";

// 48x40 pixels at a ratio of 2 cover the 24x20 units of the document exactly.
const SvgDocument::Drawing kIcon{QSize(48, 40), 2, QRectF(0, 0, 24, 20), QPainter::Antialiasing, false, 0};

const SvgModule& Missing()
{
    // Static because ReplaceShared gets its address: the module has to outlive each test that puts
    // it in place.
    static const SvgModule missing =
        SvgModule::Load(QStringLiteral("libvxosvg-missing.so"), QStringLiteral("/nonexistent/libvxosvg.so"));
    return missing;
}

bool AllTransparent(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return false;
    return true;
}

// Gives each test a store folder of its own and undoes the process-wide settings afterwards: the
// shared module, the store folder and the remembered files. Tests switch between a first start,
// through DrawnFirst, and a later one, by putting Missing() in place of the module.
class SvgImageStoreTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        SvgImageStore::SetFolder(Folder());
        SvgDocument::ForgetFiles();
    }
    void TearDown() override
    {
        // Null brings the real module back; otherwise the next test would start with the missing
        // one.
        SvgModule::ReplaceShared(nullptr);
        SvgImageStore::SetFolder({});
        SvgDocument::ForgetFiles();
        WidgetFixture::TearDown();
    }
    // A subfolder that the fixture does not create, so a test can tell whether the store made it.
    QString Folder() const { return _dir.filePath("cache/svg"); }
    QStringList Entries() const { return QDir(Folder()).entryList(QDir::Files); }
    // Drawn with the module, as on a first start.
    QImage DrawnFirst(const QByteArray& svg, const SvgDocument::Drawing& drawing = kIcon)
    {
        // An earlier step may have left the missing module in place, so the real one is put back
        // before each drawing.
        SvgModule::ReplaceShared(nullptr);
        return SvgDocument::FromData(svg)->Draw(drawing);
    }

    QTemporaryDir _dir;
};
}

TEST_F(SvgImageStoreTest, ALaterStartShowsTheStoredPixelsWithoutTheModule)
{
    const QImage first = DrawnFirst(kDisc);
    // Without this check two blank pictures would compare equal below and prove nothing.
    ASSERT_FALSE(AllTransparent(first));
    EXPECT_EQ(first.devicePixelRatio(), 2);
    // The document's own size and the drawing, each an owner-only file in an owner-only folder.
    EXPECT_EQ(Entries().size(), 2);
    // In Qt's permission flags 0x0070 is the group and 0x0007 is everyone else, so no bit of
    // either may be set.
    EXPECT_EQ(QFileInfo(Folder()).permissions() & 0x0077, 0);
    for (const QString& entry : Entries())
        EXPECT_EQ(QFile::permissions(QDir(Folder()).filePath(entry)) & 0x7077,  // without the "this user" bits
                  QFile::ReadOwner | QFile::WriteOwner)
            << entry.toStdString();

    SvgModule::ReplaceShared(&Missing());
    // The missing module cannot read the SVG, yet a document is still returned, and its size has
    // to come from the stored entry.
    const std::shared_ptr<SvgDocument> later = SvgDocument::FromData(kDisc);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->DefaultSize(), QSize(24, 20));
    const QImage stored = later->Draw(kIcon);
    EXPECT_EQ(stored, first);
    // Checked by itself, since the ratio is not part of the pixels: a picture with the wrong one
    // would show at the wrong size.
    EXPECT_EQ(stored.devicePixelRatio(), 2);
    EXPECT_EQ(stored.format(), first.format());
}

TEST_F(SvgImageStoreTest, AnyChangeToWhatIsDrawnIsAMiss)
{
    // Stores the one drawing that the cases below are looked up against.
    DrawnFirst(kDisc);
    struct Case {
        const char* what;
        QByteArray svg;
        std::function<void(SvgDocument::Drawing&)> change;
    };
    // The first row is the control: it has to hit, or the misses after it would prove nothing. The
    // extra space leaves the picture as it was, so that row shows that the bytes count and not
    // their meaning.
    const Case cases[] = {
        {"the same", kDisc, [](SvgDocument::Drawing&) {}},
        {"another file's bytes", kBar, [](SvgDocument::Drawing&) {}},
        {"one byte more", kDisc + ' ', [](SvgDocument::Drawing&) {}},
        {"pixel size", kDisc, [](SvgDocument::Drawing& d) { d.pixels = QSize(24, 20); }},
        {"scale", kDisc, [](SvgDocument::Drawing& d) { d.devicePixelRatio = 1; }},
        {"place", kDisc, [](SvgDocument::Drawing& d) { d.target.translate(1, 0); }},
        {"look", kDisc, [](SvgDocument::Drawing& d) { d.hints = {}; }},
        {"turn", kDisc,
         [](SvgDocument::Drawing& d) {
             d.turned = true;
             d.degrees = 90;
         }},
    };
    SvgModule::ReplaceShared(&Missing());  // a miss draws nothing, a hit draws the disc
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one change does not carry over into the next.
        SvgDocument::Drawing drawing = kIcon;
        c.change(drawing);
        const std::shared_ptr<SvgDocument> document = SvgDocument::FromData(c.svg);
        ASSERT_NE(document, nullptr) << c.what;
        const QImage drawn = document->Draw(drawing);
        // Even a miss returns a picture of the asked size, only fully transparent.
        EXPECT_EQ(drawn.size(), drawing.pixels) << c.what;
        // The std::string makes this compare the text; two plain const char pointers would be
        // compared by address.
        EXPECT_EQ(AllTransparent(drawn), c.what != std::string("the same")) << c.what;
    }
    // With the module again, the changed bytes draw as they are now.
    EXPECT_NE(DrawnFirst(kBar), DrawnFirst(kDisc));
}

TEST_F(SvgImageStoreTest, ADamagedEntryIsDrawnAgainAndRewritten)
{
    const QImage first = DrawnFirst(kDisc);
    // Borrows a well-formed entry of another picture, made in a second folder. The store is
    // pointed back to the test's folder before the file is read. The file object goes out of scope
    // before the temporary folder does, so it is closed by the time the folder is removed.
    const QByteArray otherEntry = [&] {
        QTemporaryDir other;
        SvgImageStore::SetFolder(other.path());
        DrawnFirst(kBar);
        const QStringList files = QDir(other.path()).entryList(QDir::Files);
        QFile f(QDir(other.path()).filePath(files.constFirst()));
        SvgImageStore::SetFolder(Folder());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(otherEntry.isEmpty());
    struct Damage {
        const char* what;
        std::function<QByteArray(const QByteArray&)> apply;
    };
    // Some cases keep the length and some change it, so a check of the length alone would not
    // catch them all. The borrowed entry is whole in itself and must still be refused, as it
    // belongs to another picture.
    const Damage damages[] = {
        {"empty", [](const QByteArray&) { return QByteArray(); }},
        {"truncated", [](const QByteArray& b) { return b.left(b.size() - 7); }},
        {"one byte more", [](const QByteArray& b) { return b + 'x'; }},
        {"foreign", [](const QByteArray& b) { return QByteArray(b.size(), 'z'); }},
        {"another entry's content", [&](const QByteArray&) { return otherEntry; }},
        {"last byte flipped",
         [](const QByteArray& b) {
             QByteArray d = b;
             // Flips just the lowest bit, the smallest damage a byte can take.
             d[d.size() - 1] = char(d[d.size() - 1] ^ 1);
             return d;
         }},
        {"another size in the header",
         [](const QByteArray& b) {
             QByteArray d = b;
             d[8] = char(d[8] + 1);
             return d;
         }},
    };
    for (const Damage& damage : damages) {
        // Damages both entries, the document's size and the drawing. The round before left them
        // whole, so each damage starts from good files.
        for (const QString& entry : Entries()) {
            QFile f(QDir(Folder()).filePath(entry));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            const QByteArray damaged = damage.apply(f.readAll());
            f.resize(0);
            // Reading left the position at the old end; writing from there would put a gap of zero
            // bytes before the data.
            f.seek(0);
            f.write(damaged);
        }
        // Three steps: without the module the damaged entry must not show, with it the picture is
        // drawn anew, and without it again the rewritten entry must give the same pixels.
        SvgModule::ReplaceShared(&Missing());
        EXPECT_TRUE(AllTransparent(SvgDocument::FromData(kDisc)->Draw(kIcon))) << damage.what;
        EXPECT_EQ(DrawnFirst(kDisc), first) << damage.what;  // drawn again
        SvgModule::ReplaceShared(&Missing());
        EXPECT_EQ(SvgDocument::FromData(kDisc)->Draw(kIcon), first) << damage.what;  // and stored whole
    }
}

TEST_F(SvgImageStoreTest, TheFolderIsPrunedOldestFirst)
{
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QDateTime old = QDateTime::currentDateTime().addDays(-30);
    // File i is given a time i seconds after the first, so a lower index means an older file. With
    // 50 files over the limit, the drawing below has to trigger the pruning.
    for (int i = 0; i < SvgImageStore::kMaxEntries + 50; ++i) {
        // The oldest as a stopped run's half-written file would be named.
        QFile f(QDir(Folder()).filePath(QString::fromLatin1(i == 0 ? "old%1.svgc.Ab12Cd" : "old%1.svgc").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stale");
        f.setFileTime(old.addSecs(i), QFileDevice::FileModificationTime);
    }
    const QImage first = DrawnFirst(kDisc);
    // The 2 leaves room for the entries this drawing adds, the document's size and the picture.
    EXPECT_LE(Entries().size(), SvgImageStore::kMaxEntries + 2);
    EXPECT_FALSE(QFile::exists(QDir(Folder()).filePath("old0.svgc.Ab12Cd")));  // the oldest go
    EXPECT_FALSE(QFile::exists(QDir(Folder()).filePath("old1.svgc")));
    // The youngest of the old files has to stay: pruning trims the folder down and does not empty
    // it.
    EXPECT_TRUE(
        QFile::exists(QDir(Folder()).filePath(QStringLiteral("old%1.svgc").arg(SvgImageStore::kMaxEntries + 49))));
    SvgModule::ReplaceShared(&Missing());
    EXPECT_EQ(SvgDocument::FromData(kDisc)->Draw(kIcon), first);  // the new ones stay
}

TEST_F(SvgImageStoreTest, WithoutAFolderNothingIsWritten)
{
    SvgImageStore::SetFolder({});
    EXPECT_FALSE(AllTransparent(DrawnFirst(kDisc)));
    // Looks for the parent folder, so that even an empty cache folder would fail the test.
    EXPECT_FALSE(QDir(_dir.filePath("cache")).exists());
    SvgModule::ReplaceShared(&Missing());
    EXPECT_TRUE(AllTransparent(SvgDocument::FromData(kDisc)->Draw(kIcon)));
}

TEST_F(SvgImageStoreTest, WithoutTheModuleAnImageDrawsNothing)
{
    SvgImageStore::SetFolder({});
    EXPECT_FALSE(Missing().Loaded());
    EXPECT_TRUE(Missing().Error().contains("libvxosvg")) << Missing().Error().toStdString();
    SvgModule::ReplaceShared(&Missing());
    QTemporaryDir dir;
    const QString file = dir.filePath("bar.svg");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The trailing XML comment changes the bytes but not the picture, so no entry or document kept
    // from the plain kBar can answer for it.
    f.write(kBar + "<!-- not drawn before -->");
    f.close();
    // Both are children of the window but live on the stack: they are destroyed at the end of the
    // test, before TearDown deletes the window, and so leave their parent in time.
    Image fromFile(window.get()), fromData(window.get());
    EXPECT_TRUE(fromFile.SetSvg(file));
    fromData.SetSvgData(kDisc + "<!-- not drawn before -->");
    for (Image* image : {&fromFile, &fromData}) {
        image->setGeometry(0, 0, 24, 20);
        // Red on white, so that a single drawn pixel would show in the comparison.
        image->SetColor(Qt::red);
        EXPECT_TRUE(image->HasSprite());
        QImage shot(image->size(), QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::white);
        // Empty flags leave out the widget's background, which the default flags would paint over
        // the white.
        image->render(&shot, QPoint(), QRegion(), QWidget::RenderFlags());
        QImage white(shot.size(), shot.format());
        white.fill(Qt::white);
        EXPECT_EQ(shot, white);
    }
    // A file that is not there is still refused.
    EXPECT_FALSE(fromFile.SetSvg(dir.filePath("none.svg")));
}

TEST_F(SvgImageStoreTest, APictureDrawnAtEverNewSizesStopsStoring)
{
    // As while a picture grows in an animation: each frame a size of its own.
    const std::shared_ptr<SvgDocument> document = SvgDocument::FromData(kDisc);
    // Thirty sizes, 10 to 39. With 8 drawings stored, those from 18 on are drawn without being
    // kept, and each must still show a picture.
    for (int side = 10; side < 40; ++side) {
        const QImage drawn = document->Draw({QSize(side, side), 1, QRectF(0, 0, side, side), {}, false, 0});
        EXPECT_FALSE(AllTransparent(drawn)) << side;
    }
    EXPECT_EQ(Entries().size(), 1 + 8);  // the document's size and its first few drawings
}
