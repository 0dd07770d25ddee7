#pragma once
// The look every filled-or-empty slot shares: a title, the placeholder shown while empty, a
// remove button, the slot's background (full or empty look, tinted) and the hover mark.
#include "ui/builder/BuilderItem.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <functional>

namespace ProgramManager {

struct SlotView {
    QPointer<Label> _textUI, _emptyText;
    QPointer<Button> _removeButton;
    QPointer<Image> _slotImage;
    QPointer<QWidget> _hoverImage;  // shown while an acceptable pill is over the slot

    // The background: the full look in the colour, or the empty look (a rim of it).
    void ShowLook(bool full, const QColor& color) const;
    bool ShowsFull() const { return _full; }

private:
    mutable bool _full = false;
};

// The collapse arrow's turn while a panel is collapsed and while it is expanded.
inline constexpr float CollapsedArrowDegrees = 90;
inline constexpr float ExpandedArrowDegrees = -90;

// A panel's collapse button with its arrow over it (the arrow turns with the state).
Builder::Item CollapseArrow(QPointer<Button>& button, QPointer<Image>& arrow, const QString& name);

// The slot as a builder item; `attach` puts the slot's component on the made widget.
Builder::Item SlotItem(SlotView& v, const QString& name, std::function<void(QWidget*)> attach);

}  // namespace ProgramManager
