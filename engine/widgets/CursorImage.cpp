#include "engine/widgets/CursorImage.h"

#include <QGuiApplication>
#include <optional>

namespace {
bool overridden = false;
bool hidden = false;
std::optional<QCursor> wanted;  // what shows once the cursor is no longer hidden

void ApplyOverride(const QCursor& cursor)
{
    // One override at a time: replace it rather than stacking another.
    if (overridden) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        overridden = true;
    }
}

void DropOverride()
{
    if (!overridden) return;
    QGuiApplication::restoreOverrideCursor();
    overridden = false;
}

void Apply()
{
    if (hidden) ApplyOverride(QCursor(Qt::BlankCursor));
    else if (wanted) ApplyOverride(*wanted);
    else DropOverride();
}
}

void CursorImage::Set(const QPixmap& image, QPoint hotspot)
{
    if (image.isNull()) {
        Reset();
        return;
    }
    wanted = QCursor(image, hotspot.x(), hotspot.y());
    Apply();
}

void CursorImage::Set(Qt::CursorShape shape)
{
    wanted = QCursor(shape);
    Apply();
}

void CursorImage::Reset()
{
    wanted.reset();
    Apply();
}

bool CursorImage::IsSet() { return wanted.has_value(); }

QCursor CursorImage::Current() { return wanted ? *wanted : QCursor(Qt::ArrowCursor); }

void CursorImage::SetHidden(bool on)
{
    if (hidden == on) return;
    hidden = on;
    Apply();
}

bool CursorImage::IsHidden() { return hidden; }
