/*
 * Remembers the label's text once at start, then swaps in the notice on pointer enter and restores
 * it on exit.
 */
#include "ui/steps/ComingSoonHoverText.h"

void ComingSoonHoverText::Start()
{
    if (!Text) Text = qobject_cast<Label*>(Host());
    if (Text) initialText = Text->Text();
}

void ComingSoonHoverText::OnPointerEnter(const PointerEventData&)
{
    if (Text) Text->SetText(QStringLiteral("COMING SOON"));
}

void ComingSoonHoverText::OnPointerExit(const PointerEventData&)
{
    if (Text) Text->SetText(initialText);
}
