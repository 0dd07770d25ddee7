#pragma once
// A trigger on a label that shows the label's full text, only while the text is cut off.
#include "engine/widgets/Label.h"
#include "ui/tooltips/TooltipHoverItem.h"

#include <QPointer>

class TooltipHoverLabel : public TooltipHoverItem {
    Q_OBJECT
public:
    QPointer<Label> _textUI;

    void OnPointerEnter(const PointerEventData& data) override;

protected:
    void Start() override;
};
