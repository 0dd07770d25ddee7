/*
 * Writes tiles as a small header followed by raw pixel rows, and reads them back only if header,
 * file length and requested size agree. Both directions go through one shared folder setting, so
 * SetFolder must run first; until then Load gives a null image and Save gives false.
 */
#include "ui/theme/ShadowTileStore.h"

#include "engine/platform/AppFolders.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstring>

namespace {
// Exactly eight characters with no closing zero, hence memcpy and memcmp rather than string
// functions.
constexpr char kMagic[8] = {'V', 'X', 'S', 'H', 'D', 'W', '0', '1'};

// Written to disk byte for byte, 8 + 4 + 4 = 16 bytes, in the machine's own byte order. Changing a
// field changes the file format, so kMagic must change too or old files may be misread.
struct Header {
    char magic[8];
    qint32 width, height;
};

QString& StoreFolder()
{
    static QString folder;
    return folder;
}

QString PathOf(const QString& name) { return QDir(StoreFolder()).filePath(name + QStringLiteral(".tile")); }
}

void ShadowTileStore::SetFolder(const QString& folder) { StoreFolder() = folder; }

QString ShadowTileStore::Folder() { return StoreFolder(); }

QImage ShadowTileStore::Load(const QString& name, QSize size)
{
    if (StoreFolder().isEmpty() || size.isEmpty()) return {};
    QFile file(PathOf(name));
    // Header and picture are read straight into place; a read buffer would be one more copy.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
    // Widened before multiplying so that large sizes cannot overflow an int. A 100 x 50 tile needs
    // 20000 bytes, and its file must be exactly 20016 long.
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (file.size() != qint64(sizeof(Header)) + bytes) return {};
    Header header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header)) return {};
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.width != size.width() ||
        header.height != size.height())
        return {};
    QImage tile(size, QImage::Format_ARGB32_Premultiplied);
    // 32-bit rows lie end to end (a row is width x 4 bytes), so one read fills the picture.
    if (tile.sizeInBytes() != bytes || file.read(reinterpret_cast<char*>(tile.bits()), bytes) != bytes) return {};
    return tile;
}

bool ShadowTileStore::Save(const QString& name, const QImage& tile)
{
    if (StoreFolder().isEmpty() || tile.isNull() || !AppFolders::MakePrivatePath(StoreFolder())) return false;
    const QImage pixels = tile.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = pixels.width();
    header.height = pixels.height();
    QSaveFile file(PathOf(name));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    const qint64 row = qint64(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y) file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), row);
    // The write results need no check of their own: QSaveFile remembers a failed write, and commit
    // then returns false and leaves the previous file in place.
    return file.commit();
}
