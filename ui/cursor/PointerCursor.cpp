/*
 * Keeps one image per cursor kind and turns a requested kind into the cursor on screen: its image
 * if it has one, else a system shape, else a reset. Hover requests and scene requests both end in
 * Show, but only SetCursor records the kind. The assigning methods attach HoverEvents to controls,
 * and those later call back into SetCursor as the pointer enters and leaves.
 */
#include "ui/cursor/PointerCursor.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/CursorImage.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Selectable.h"
#include "ui/cursor/HoverEvents.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
int Index(PointerCursor::Type type) { return static_cast<int>(type); }

// An enum can be cast from any integer, so array access is guarded by this check; 0 to 6 pass.
bool InRange(PointerCursor::Type type) { return Index(type) >= 0 && Index(type) < PointerCursor::TypeCount; }

std::optional<Qt::CursorShape> SystemShape(PointerCursor::Type type)
{
    switch (type) {
    case PointerCursor::Type::Hand: return Qt::PointingHandCursor;
    case PointerCursor::Type::HandDrag: return Qt::OpenHandCursor;
    case PointerCursor::Type::HandHold: return Qt::ClosedHandCursor;
    case PointerCursor::Type::Text: return Qt::IBeamCursor;
    case PointerCursor::Type::Exercise:
    case PointerCursor::Type::Exercise3D: return Qt::CrossCursor;
    case PointerCursor::Type::Default: break;
    }
    return std::nullopt;
}

bool IsTextControl(QWidget* w)
{
    return qobject_cast<InputField*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QTextEdit*>(w);
}
}

QPoint PointerCursor::Hotspot(Type type)
{
    switch (type) {
    case Type::HandDrag:
    case Type::HandHold:
    case Type::Exercise:
    case Type::Exercise3D: return {16, 16};
    case Type::Text: return {6, 8};
    case Type::Default:
    case Type::Hand: break;
    }
    return {6, 1};
}

void PointerCursor::SetCursorTexture(Type type, const QPixmap& image)
{
    if (InRange(type)) _textures[Index(type)] = image;
}

QPixmap PointerCursor::CursorTexture(Type type) const { return InRange(type) ? _textures[Index(type)] : QPixmap(); }

// Default never counts, even with an image stored for it, because Show resets before looking at
// images.
bool PointerCursor::HasCursor(Type type) const
{
    if (!InRange(type) || type == Type::Default) return false;
    return !_textures[Index(type)].isNull() || (_systemShapes && SystemShape(type));
}

void PointerCursor::Show(Type type)
{
    if (!InRange(type) || type == Type::Default) {
        CursorImage::Reset();
        return;
    }
    const QPixmap& image = _textures[Index(type)];
    if (!image.isNull()) {
        CursorImage::Set(image, Hotspot(type));
    } else if (auto shape = SystemShape(type); shape && _systemShapes) {
        CursorImage::Set(*shape);
    } else {
        CursorImage::Reset();
    }
}

void PointerCursor::SetCursor(Type type)
{
    // Records what was asked for, not what is visible: a kind with neither image nor shape is
    // still returned by CurrentCursor.
    _currentCursor = type;
    Show(type);
}

void PointerCursor::SetCursorForScene(const std::optional<QString>& scene)
{
    // No scene becomes a name that matches neither case below and so ends at Default, while an
    // empty scene asks the mode source: "Anaglyph" gives Exercise3D, and "2D" or no source gives
    // Exercise.
    QString name = scene.value_or(QStringLiteral("-"));
    if (scene && scene->isEmpty()) {
        const QString mode = _renderingMode ? _renderingMode() : QString();
        name = mode == QLatin1String("Anaglyph") ? QStringLiteral("Exercise3D") : QStringLiteral("Exercise");
    }
    if (name == QLatin1String("Exercise")) Show(Type::Exercise);
    else if (name == QLatin1String("Exercise3D")) Show(Type::Exercise3D);
    else Show(Type::Default);
}

void PointerCursor::AssignHoverEvent(QWidget* control)
{
    if (!control) return;
    const QString name = control->objectName();
    // The match is case-sensitive and may fall anywhere in the object name; such widgets get no
    // hover cursor.
    if (name.contains(QLatin1String("Blocker")) || name.contains(QLatin1String("OverlayFade"))) return;
    // One component per control: assigning again keeps the first one with its cursor kind and
    // listeners.
    if (Engine::GetComponent<HoverEvents>(control)) return;
    auto* events = Engine::AddComponent<HoverEvents>(control);
    // The kind is settled here, once. A text control falls back to Hand if Text has no image and
    // system shapes are off at this moment, and later changes to either do not alter it.
    events->cursorType = IsTextControl(control) && HasCursor(Type::Text) ? Type::Text : Type::Hand;
    events->cursorMode = cursorMode;
}

void PointerCursor::AssignHoverEvent(const QList<QWidget*>& controls)
{
    for (QWidget* control : controls) AssignHoverEvent(control);
}

void PointerCursor::AssignHoverEventsToChildren(QWidget* parent)
{
    if (!parent) return;
    QList<QWidget*> controls;
    // findChildren returns descendants only, so the parent itself has to be added separately.
    if (qobject_cast<Selectable*>(parent)) controls.append(parent);
    for (Selectable* s : parent->findChildren<Selectable*>()) controls.append(s);  // hidden ones too
    AssignHoverEvent(controls);
}
