#pragma once
// A tooltip trigger on a control: when the pointer rests on it, the scene's tooltip view shows
// its text after SecondsBeforeDisplay real seconds. Leaving does not hide it: the next press
// of the primary button does, or on a touch screen the next touch after the one that opened it.
#include "engine/core/Task.h"
#include "engine/widgets/PointerHandler.h"
#include "ui/tooltips/TooltipHover.h"

#include <QColor>
#include <QString>

class TooltipHoverItem : public PointerHandler {
    Q_OBJECT
public:
    bool IsHoverable = true;
    QString Text;
    TooltipHover::Anchor Anchor = TooltipHover::Anchor::Top;
    bool IsOverrideAlignment = false;
    Qt::Alignment TextAlign = Qt::AlignCenter;
    float PosOffset = 2;
    bool IsOverrideColor = false;
    QColor Color;
    bool IsRestrictWidth = true;
    float OverwriteWidth = 0;
    bool IsEnableAnimation = true;
    int TextBoxPadding = 20;
    float TextLineHeight = 15;
    float SecondsBeforeDisplay = 0;

    void OnPointerExit(const PointerEventData&) override {}
    void OnPointerEnter(const PointerEventData&) override;
    bool WantsPress() const override { return false; }  // hover only: presses reach the control

    int HoverCounter() const { return _hoverCounter; }
    bool IsTooltipOpen() const { return _isTooltipOpen; }

protected:
    // A trigger must catch the pointer: text and pictures let it through by default, and
    // would never hear it enter.
    void Awake() override;
    void Update() override;
    bool WantsFrames() const override { return false; }  // follows touches
    // The show step: counts a new generation and shows after the delay unless a newer one came.
    void BeginShow();

private:
    Task ShowAfterDelay(int generation);
    int _hoverCounter = 0;
    bool _isTooltipOpen = false;
    bool _tooltipPressed = false;
};
