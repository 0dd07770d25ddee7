#pragma once
// Keeps the blurred shadow tiles on disk, so a start draws its cards' shadows without blurring
// them again. A tile is stored as its raw premultiplied pixels (a picture format would round
// the faint edge pixels on the way through straight alpha). Off until a folder is set: tests
// and tools keep their tiles in memory only.
#include <QImage>
#include <QString>

namespace ShadowTileStore {
// The folder the tiles go into (created owner-only on the first save); empty turns it off.
void SetFolder(const QString& folder);
QString Folder();

// The stored tile of that name when it is a whole one of that size; a null image otherwise
// (none, unreadable, truncated, another size), and the caller makes it anew.
QImage Load(const QString& name, QSize size);
// Saves the tile under that name, replacing the file in one step; false when it could not.
bool Save(const QString& name, const QImage& tile);
}
