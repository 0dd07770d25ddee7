/*
 * Feeds the label's current text to the base trigger at each enter that finds the label truncated.
 */
#include "ui/tooltips/TooltipHoverLabel.h"

#include <QFontMetricsF>

void TooltipHoverLabel::Start()
{
    if (!_textUI) _textUI = qobject_cast<Label*>(Host());
    if (Anchor == TooltipHover::Anchor::Auto) Anchor = TooltipHover::Anchor::Top;
}

void TooltipHoverLabel::OnPointerEnter(const PointerEventData& data)
{
    if (!_textUI || !_textUI->IsTruncated()) return;
    Text = _textUI->Text();
    // A zero offset becomes 12% of the font's height, 2.4 for a height of 20, and is then kept for
    // later enters.
    if (PosOffset == 0 && !_textUI->Text().isEmpty())
        PosOffset = 0.12f * float(QFontMetricsF(_textUI->font()).height());
    TooltipHoverItem::OnPointerEnter(data);
}
