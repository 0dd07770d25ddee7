#pragma once
// One row of the program queue: its number, tick box, title, order buttons and, on the
// member's current program, the skip button with its arrow. Rows past the queue's end are
// empty rows with their own background.
#include "ui/toggles/ToggleSwapColor.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>

struct ListReorderingItem {
    QPointer<::Label> ID;
    QPointer<Image> Background;
    QPointer<Toggle> Checkbox;
    QPointer<::Label> Label;
    QPointer<Image> Lock;  // on entries at or before the current one
    QPointer<Button> OrderDownBtn, OrderUpBtn, SkipProgramBtn;
    QPointer<::Label> SkipArrow;
    QPointer<QWidget> OrderButtons;  // the holder of the two order buttons
    QPointer<ToggleSwapColor> SwapColor;

    // Title, tick box, lock and order buttons shown (an entry) or hidden (an empty row), with
    // the background to match.
    void SetElementsVisible(bool visible);
    bool IsEmptyRow() const { return _empty; }

private:
    bool _empty = false;
};
