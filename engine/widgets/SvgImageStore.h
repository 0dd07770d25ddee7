#pragma once
// Keeps drawn SVG pictures on disk, so a later start shows them without parsing or drawing
// SVG at all (and without loading the SVG module). Each entry is one file named after its
// key's hash, holding the whole key (checked on reading) and either a document's own size or
// a picture's raw premultiplied pixels, with a check sum over all of it. Files are replaced in
// one step and owner-only; the folder is pruned, oldest first, so pictures of older builds do
// not pile up. Off until a folder is set: tests and tools keep everything in memory.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace SvgImageStore {
// The folder the entries go into (created owner-only on the first save); empty turns it off.
void SetFolder(const QString& folder);
QString Folder();

// What is stored under `key`, when it is a whole entry of that kind (and, for a picture, of
// that pixel size); nothing otherwise: none, unreadable, truncated, another key or size.
std::optional<QSize> LoadSize(const QByteArray& key);
QImage LoadImage(const QByteArray& key, QSize pixels);
// False when it could not be stored.
bool SaveSize(const QByteArray& key, QSize size);
bool SaveImage(const QByteArray& key, const QImage& image);

// At most this many entries and bytes stay after a prune.
inline constexpr int kMaxEntries = 400;
inline constexpr qint64 kMaxBytes = 8 << 20;
// The largest picture stored; larger ones are drawn each time.
inline constexpr qint64 kMaxImageBytes = 1 << 20;
}
