#include "engine/widgets/SvgImageStore.h"

#include "engine/platform/AppFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstddef>
#include <cstring>

namespace {
constexpr char kMagic[8] = {'V', 'X', 'S', 'V', 'G', 'C', '0', '1'};
const QString kSuffix = QStringLiteral(".svgc");

struct Header {
    char magic[8];
    qint32 width, height;
    qint32 keyBytes;
    qint32 hasPixels;
    quint64 check;  // of the fields above, the key and the pixels: a damaged entry is not taken
};

// FNV-1a, 64 bits.
quint64 Checked(quint64 sum, const void* data, qint64 bytes)
{
    const auto* p = static_cast<const unsigned char*>(data);
    for (qint64 i = 0; i < bytes; ++i) sum = (sum ^ p[i]) * 1099511628211ull;
    return sum;
}
quint64 HeaderCheck(const Header& header, const QByteArray& key)
{
    return Checked(Checked(14695981039346656037ull, &header, offsetof(Header, check)), key.constData(), key.size());
}

QString& StoreFolder()
{
    static QString folder;
    return folder;
}
int savedSinceSet = 0;  // the first save into a folder prunes it, then every 32nd

QString PathOf(const QByteArray& key)
{
    const QByteArray name = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex();
    return QDir(StoreFolder()).filePath(QString::fromLatin1(name) + kSuffix);
}

// The entry's header once its magic and key match; the file is left just after the key.
std::optional<Header> OpenEntry(QFile& file, const QByteArray& key, qint64 payloadBytes)
{
    if (StoreFolder().isEmpty()) return std::nullopt;
    // Header, key and pixels are read straight into place; a read buffer would be one more copy.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
    if (file.size() != qint64(sizeof(Header)) + key.size() + payloadBytes) return std::nullopt;
    Header header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header)) return std::nullopt;
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.keyBytes != key.size()) return std::nullopt;
    if (file.read(key.size()) != key) return std::nullopt;
    if (payloadBytes == 0 && header.check != HeaderCheck(header, key)) return std::nullopt;
    return header;
}

// Oldest first, until both limits hold; run now and then, as entries are added.
void Prune()
{
    QDir folder(StoreFolder());
    // Newest first, with any half-written file a stopped run may have left ("<entry>.svgc.XXXXXX").
    const QStringList names{QStringLiteral("*") + kSuffix + QStringLiteral("*")};
    const QFileInfoList entries = folder.entryInfoList(names, QDir::Files, QDir::Time);
    qint64 bytes = 0;
    for (int i = 0; i < entries.size(); ++i) {
        bytes += entries[i].size();
        if (i >= SvgImageStore::kMaxEntries || bytes > SvgImageStore::kMaxBytes) QFile::remove(entries[i].filePath());
    }
}

bool Write(const QByteArray& key, QSize size, const QImage* pixels)
{
    if (StoreFolder().isEmpty() || !AppFolders::MakePrivatePath(StoreFolder())) return false;
    if (savedSinceSet++ % 32 == 0) Prune();
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = size.width();
    header.height = size.height();
    header.keyBytes = key.size();
    header.hasPixels = pixels ? 1 : 0;
    header.check = HeaderCheck(header, key);
    const qint64 row = pixels ? qint64(pixels->width()) * 4 : 0;
    for (int y = 0; pixels && y < pixels->height(); ++y)
        header.check = Checked(header.check, pixels->constScanLine(y), row);
    QSaveFile file(PathOf(key));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(key);
    for (int y = 0; pixels && y < pixels->height(); ++y)
        file.write(reinterpret_cast<const char*>(pixels->constScanLine(y)), row);
    return file.commit();
}
}

void SvgImageStore::SetFolder(const QString& folder)
{
    StoreFolder() = folder;
    savedSinceSet = 0;
}

QString SvgImageStore::Folder() { return StoreFolder(); }

std::optional<QSize> SvgImageStore::LoadSize(const QByteArray& key)
{
    QFile file(PathOf(key));
    const std::optional<Header> header = OpenEntry(file, key, 0);
    if (!header || header->hasPixels != 0 || header->width < 0 || header->height < 0) return std::nullopt;
    return QSize(header->width, header->height);
}

QImage SvgImageStore::LoadImage(const QByteArray& key, QSize pixels)
{
    if (pixels.isEmpty()) return {};
    const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
    QFile file(PathOf(key));
    const std::optional<Header> header = OpenEntry(file, key, bytes);
    if (!header || header->hasPixels != 1 || header->width != pixels.width() || header->height != pixels.height())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // 32-bit rows lie end to end (a row is width x 4 bytes), so one read fills the picture.
    if (image.sizeInBytes() != bytes || file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes) return {};
    if (header->check != Checked(HeaderCheck(*header, key), image.constBits(), bytes)) return {};
    return image;
}

bool SvgImageStore::SaveSize(const QByteArray& key, QSize size) { return Write(key, size, nullptr); }

bool SvgImageStore::SaveImage(const QByteArray& key, const QImage& image)
{
    if (image.isNull() || image.sizeInBytes() > kMaxImageBytes) return false;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return Write(key, pixels.size(), &pixels);
}
