// The card shadow's tiles kept on disk: a later start reads the same pixels instead of blurring
// again, and a damaged or foreign file is made anew, never shown.
#include "ui/theme/CardShadow.h"
#include "ui/theme/ShadowTileStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The store's folder and the tiles held in memory outlast a test, so both are reset on either side
// of each one. The cache folder is only named here, not created, so finding it on disk means that
// the store made it.
class ShadowTileStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShadowTileStore::SetFolder(_dir.filePath("cache"));
        // A tile still in memory from an earlier test could be returned without a file being
        // written, and the file counts would be off.
        CardShadow::ForgetTiles();
    }
    void TearDown() override
    {
        ShadowTileStore::SetFolder({});
        CardShadow::ForgetTiles();
    }
    QStringList Files() const { return QDir(_dir.filePath("cache")).entryList(QDir::Files); }

    QTemporaryDir _dir;
};

const QColor kShade(10, 20, 30, 90);

TEST_F(ShadowTileStoreTest, ALaterStartReadsTheSamePixels)
{
    const QImage made = CardShadow::Tile(20, 16, kShade, 1.0).toImage();
    ASSERT_EQ(Files().size(), 1);
    CardShadow::ForgetTiles();
    const QImage read = CardShadow::Tile(20, 16, kShade, 1.0).toImage();
    // QImage counts images in different formats as unequal, so both are brought to one format and
    // only the pixels decide.
    EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              made.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Another look is a tile of its own.
    CardShadow::Tile(20, 16, kShade, 2.0);
    EXPECT_EQ(Files().size(), 2);
}

TEST_F(ShadowTileStoreTest, ADamagedFileIsMadeAnew)
{
    const QImage made = CardShadow::Tile(12, 8, kShade, 1.0).toImage();
    // The assert also guards constFirst below, which needs a list that is not empty.
    ASSERT_EQ(Files().size(), 1);
    const QString path = QDir(_dir.filePath("cache")).filePath(Files().constFirst());
    const QSize size = made.size();
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray whole = original.readAll();
    original.close();
    QByteArray foreign = whole;
    // Only the first byte differs and the length is right, so this case can be told apart by
    // content alone. The bytes in whole stay as they were, because QByteArray copies on write.
    foreign[0] = 'X';
    for (const Case& c : {Case{"truncated", whole.left(whole.size() / 2)}, Case{"foreign", foreign},
                          Case{"empty", QByteArray()}, Case{"too long", whole + "more"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        // Load is asked before Tile, because Tile replaces the damaged file with a whole one.
        EXPECT_TRUE(ShadowTileStore::Load(Files().constFirst().chopped(5), size).isNull()) << c.name;
        CardShadow::ForgetTiles();
        const QImage again = CardShadow::Tile(12, 8, kShade, 1.0).toImage();
        EXPECT_EQ(again.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  made.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << c.name;
        QFile rewritten(path);
        ASSERT_TRUE(rewritten.open(QIODevice::ReadOnly));
        EXPECT_EQ(rewritten.readAll(), whole) << c.name << ": saved again whole";
    }
}

TEST_F(ShadowTileStoreTest, WithoutAFolderNothingIsWritten)
{
    ShadowTileStore::SetFolder({});
    EXPECT_FALSE(CardShadow::Tile(20, 16, kShade, 1.0).isNull());
    EXPECT_FALSE(QDir(_dir.filePath("cache")).exists());
    EXPECT_TRUE(ShadowTileStore::Load("card-shadow", QSize(10, 10)).isNull());
}
}
