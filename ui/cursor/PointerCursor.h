#pragma once
// The application's cursor manager, alive for the whole run: one image and hot spot per
// cursor kind, the exercise cursors of the training scene, and the hover cursors that every
// control gets through HoverEvents.
#include "engine/core/Singleton.h"

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

enum class CursorMode { Auto, ForceSoftware };

class PointerCursor : public Singleton<PointerCursor> {
public:
    enum class Type { Default = 0, Hand = 1, HandDrag = 2, HandHold = 3, Text = 4, Exercise = 5, Exercise3D = 6 };
    static constexpr int TypeCount = 7;

    static QPoint Hotspot(Type type);

    void SetCursorTexture(Type type, const QPixmap& image);
    QPixmap CursorTexture(Type type) const;
    // Without an image a kind shows the matching system shape (hand, I-beam, cross);
    // off: it shows the system arrow.
    void SetUseSystemShapes(bool on) { _systemShapes = on; }
    bool HasCursor(Type type) const;

    CursorMode cursorMode = CursorMode::Auto;

    void SetCursor(Type type);
    Type CurrentCursor() const { return _currentCursor; }
    // "Exercise" or "Exercise3D"; empty picks by the rendering mode; anything else (or none)
    // shows the system cursor. The current kind is left as it is.
    void SetCursorForScene(const std::optional<QString>& scene);
    // Where the configured rendering mode ("2D", "Anaglyph", "Active 3D") comes from: app/
    // points it at the data store's configuration; without a source the mode counts as 2D.
    void SetRenderingModeSource(std::function<QString()> source) { _renderingMode = std::move(source); }

    void AssignHoverEvent(QWidget* control);
    void AssignHoverEvent(const QList<QWidget*>& controls);
    void AssignHoverEventsToChildren(QWidget* parent);

private:
    void Show(Type type);
    std::array<QPixmap, TypeCount> _textures;
    Type _currentCursor = Type::Default;
    bool _systemShapes = true;
    std::function<QString()> _renderingMode;
};
