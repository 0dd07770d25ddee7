/*
 * Rewrites the label's font with bold, italic and strike-out cleared, so only the underline
 * depends on the pointer.
 */
#include "ui/hover/UnderlineTextOnHover.h"

void UnderlineTextOnHover::SetUnderline(bool on)
{
    if (!TextToUnderline) return;
    TextToUnderline->SetBold(false);
    QFont font = TextToUnderline->font();
    font.setBold(false);
    font.setItalic(false);
    font.setStrikeOut(false);
    font.setUnderline(on);
    TextToUnderline->setFont(font);
}
