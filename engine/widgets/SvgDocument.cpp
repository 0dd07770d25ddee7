/*
 * Serves SVG pictures while putting off the use of the SVG module as long as possible. FromFile
 * shares one document per path, FromData answers from a stored size where it can, and Draw from a
 * stored picture; Open parses the bytes only when the store has no answer. Sizes and pictures are
 * saved only after a successful open, so a failure does not enter the store.
 */
#include "engine/widgets/SvgDocument.h"

#include "engine/widgets/SvgImageStore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>

namespace {
// Drawings by another Qt may differ in their pixels, so they are not taken.
QByteArray KeyPrefix(const char* kind) { return QByteArray(kind) + " 1 " + qVersion() + ' '; }

QHash<QString, std::shared_ptr<SvgDocument>>& Files()
{
    static QHash<QString, std::shared_ptr<SvgDocument>> files;
    return files;
}

constexpr int kStoredPerDocument = 8;

// 17 significant digits tell any two doubles apart, so nearly equal sizes do not share a key.
QByteArray Number(qreal value) { return QByteArray::number(value, 'g', 17); }
}

SvgDocument::SvgDocument(const QByteArray& data, QByteArray hash) : _data(data), _hash(std::move(hash)) {}

SvgDocument::~SvgDocument() { _module.Close(_opened); }

std::shared_ptr<SvgDocument> SvgDocument::FromData(const QByteArray& data)
{
    if (data.isEmpty()) return nullptr;
    auto document = std::make_shared<SvgDocument>(
        data, QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex() + '-' + QByteArray::number(data.size()));
    const QByteArray sizeKey = KeyPrefix("svg-size") + document->_hash;
    // A size is saved only after the bytes have opened, so finding one also shows they are an SVG
    // without loading the module.
    if (const std::optional<QSize> stored = SvgImageStore::LoadSize(sizeKey)) {
        document->_defaultSize = *stored;
        return document;
    }
    if (!SvgModule::Shared().Loaded()) return document;  // cannot tell; it draws nothing
    if (!document->Open()) return nullptr;
    SvgImageStore::SaveSize(sizeKey, document->_defaultSize);
    return document;
}

std::shared_ptr<SvgDocument> SvgDocument::FromFile(const QString& path)
{
    if (const auto found = Files().constFind(path); found != Files().constEnd()) return *found;
    QFile file(path);
    // A file that does not open gives empty bytes, which FromData turns into null.
    std::shared_ptr<SvgDocument> document =
        FromData(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? file.readAll() : QByteArray());
    if (document) Files().insert(path, document);
    return document;
}

void SvgDocument::ForgetFiles() { Files().clear(); }

bool SvgDocument::Open()
{
    // One attempt per document: a failure is remembered and not repeated on each draw.
    if (_triedOpen) return _opened != nullptr;
    _triedOpen = true;
    _module = SvgModule::Shared();
    QSize defaultSize;
    _opened = _module.Open(_data, defaultSize);
    if (_opened) _defaultSize = defaultSize;
    return _opened != nullptr;
}

QImage SvgDocument::Draw(const Drawing& drawing)
{
    const QRectF& t = drawing.target;
    // Every field of Drawing goes into the key; one left out would bring back a wrong picture. A
    // 64 by 64 picture at ratio 2 with a 32 by 32 target at the origin has 64x64@2 0,0,32,32 after
    // the hash.
    const QByteArray key = KeyPrefix("svg-drawing") + _hash + ' ' + QByteArray::number(drawing.pixels.width()) + 'x' +
                           QByteArray::number(drawing.pixels.height()) + '@' + Number(drawing.devicePixelRatio) + ' ' +
                           Number(t.x()) + ',' + Number(t.y()) + ',' + Number(t.width()) + ',' + Number(t.height()) +
                           " h" + QByteArray::number(int(drawing.hints)) + " t" + QByteArray::number(drawing.turned) +
                           ',' + QByteArray::number(drawing.degrees);
    QImage picture = SvgImageStore::LoadImage(key, drawing.pixels);
    if (!picture.isNull()) {
        picture.setDevicePixelRatio(drawing.devicePixelRatio);
        return picture;
    }
    picture = QImage(drawing.pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(drawing.devicePixelRatio);
    picture.fill(Qt::transparent);
    // The picture is null when its size is empty or memory runs out; when the document does not
    // open, the blank picture is returned but not stored.
    if (picture.isNull() || !Open()) return picture;
    {
        // The enclosing scope ends the painter before the picture is saved and returned.
        QPainter painter(&picture);
        painter.setRenderHints(drawing.hints);
        if (drawing.turned) {
            const qreal half = drawing.pixels.width() / 2.0;
            painter.translate(half, half);
            painter.rotate(drawing.degrees);
            painter.translate(-half, -half);
        }
        _module.Render(_opened, painter, t);
    }
    // Only successful saves count towards the limit.
    if (_stored < kStoredPerDocument && SvgImageStore::SaveImage(key, picture)) ++_stored;
    return picture;
}
