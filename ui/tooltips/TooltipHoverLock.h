#pragma once
// A lock over a feature that cannot be used: greys out and disables the feature's controls,
// hides some of its objects and explains why in its own tooltip.
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Selectable.h"
#include "ui/hover/HoverStyling.h"
#include "ui/theme/ControlColors.h"
#include "ui/tooltips/TooltipHoverItem.h"

#include <QPointer>
#include <vector>

class TooltipHoverLock : public TooltipHoverItem {
    Q_OBJECT
public:
    std::vector<QPointer<::Image>> _images;
    QColor _imageColorEnabled = ControlColors::LockImageEnabled();
    QColor _imageColorDisabled = ControlColors::LockImageDisabled();
    std::vector<QPointer<Label>> _texts;
    QColor _textColorEnabled = ControlColors::LockTextEnabled();
    QColor _textColorDisabled = ControlColors::LockTextDisabled();
    std::vector<QPointer<Selectable>> _selectables;
    std::vector<QPointer<HoverStyling>> _hoverStylings;
    std::vector<QPointer<QObject>> _objects;

    // true: the feature is usable and the lock hidden; false: greyed, disabled, lock shown.
    void SetContent(bool status);
};
