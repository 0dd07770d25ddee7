#include "engine/widgets/CursorImage.h"

#include <QGuiApplication>

namespace {
bool overridden = false;

void Apply(const QCursor& cursor)
{
    // One override at a time: replace it rather than stacking another.
    if (overridden) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        overridden = true;
    }
}
}

void CursorImage::Set(const QPixmap& image, QPoint hotspot)
{
    if (image.isNull()) {
        Reset();
        return;
    }
    Apply(QCursor(image, hotspot.x(), hotspot.y()));
}

void CursorImage::Set(Qt::CursorShape shape) { Apply(QCursor(shape)); }

void CursorImage::Reset()
{
    if (!overridden) return;
    QGuiApplication::restoreOverrideCursor();
    overridden = false;
}

bool CursorImage::IsSet() { return overridden; }

QCursor CursorImage::Current()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return overridden && c ? *c : QCursor(Qt::ArrowCursor);
}
